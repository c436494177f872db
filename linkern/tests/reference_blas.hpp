// The two libraries under comparison: liblinkern and Debian's netlib reference BLAS, each
// opened by its full path (the plain libblas.so.3 name may lead to OpenBLAS instead).
#pragma once

#include <optional>
#include <string>

#include "library.hpp"

namespace linkern_test {

const Library& linkern_library();
const Library& reference_library();

struct ReferenceReport {
  std::string name;
  int position;
};
// The reference library's report since the last call, through this program's own xerbla_.
std::optional<ReferenceReport> take_reference_report();

}  // namespace linkern_test
