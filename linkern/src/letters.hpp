// Option letters, compared as the reference BLAS compares them: ASCII, case-insensitive.
#pragma once

#include <cblas.h>

namespace linkern {

constexpr char upper(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The letters below have passed the routine's rules; only the accepted ones arrive.
inline CBLAS_TRANSPOSE transpose(const char* letter) {
  switch (upper(*letter)) {
    case 'N':
      return CblasNoTrans;
    case 'T':
      return CblasTrans;
    default:
      return CblasConjTrans;
  }
}
inline CBLAS_UPLO triangle(const char* letter) { return upper(*letter) == 'U' ? CblasUpper : CblasLower; }
inline CBLAS_DIAG diagonal(const char* letter) { return upper(*letter) == 'U' ? CblasUnit : CblasNonUnit; }
inline CBLAS_SIDE side(const char* letter) { return upper(*letter) == 'L' ? CblasLeft : CblasRight; }

}  // namespace linkern
