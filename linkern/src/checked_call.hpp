// One body for every level-2 and level-3 routine: test the arguments by the routine's rules,
// and only when they all hold hand them, in the same order, to the CBLAS routine.
#pragma once

#include <cblas.h>

#include "argument_rules.hpp"
#include "letters.hpp"
#include "linkern/blas.hpp"

namespace linkern {

// Option letters and scalars are tagged: their plain pointer type does not say what CBLAS needs.
struct Trans {
  const char* letter;
};
struct Uplo {
  const char* letter;
};
struct Diag {
  const char* letter;
};
struct Side {
  const char* letter;
};
template <class T>
struct Scalar {
  const T* value;
};

template <class Tagged>
requires requires(Tagged t) { t.letter; }
const void* address(Tagged option) { return option.letter; }
template <class T>
const void* address(Scalar<T> scalar) {
  return scalar.value;
}
inline const void* address(const void* argument) { return argument; }

inline CBLAS_TRANSPOSE pass(Trans option) { return transpose(option.letter); }
inline CBLAS_UPLO pass(Uplo option) { return triangle(option.letter); }
inline CBLAS_DIAG pass(Diag option) { return diagonal(option.letter); }
inline CBLAS_SIDE pass(Side option) { return side(option.letter); }
inline double pass(Scalar<double> scalar) { return *scalar.value; }
inline const void* pass(Scalar<zcomplex> scalar) { return scalar.value; }
inline int pass(const int* integer) { return *integer; }
template <class T>
T* pass(T* array) {
  return array;
}

template <auto cblas_routine, class... Arguments>
void checked_call(const RuleSet& rules, Arguments... arguments) {
  if (rejected(rules, {address(arguments)...})) return;
  cblas_routine(CblasColMajor, pass(arguments)...);
}

}  // namespace linkern
