#include "reference_blas.hpp"

#include <cstddef>
#include <utility>

namespace linkern_test {
namespace {
// The reference library reports in the calling thread; these tests call it from one thread.
std::optional<ReferenceReport> last_report;
}  // namespace

const Library& linkern_library() {
  static const Library library(LINKERN_LIBRARY);
  return library;
}
const Library& reference_library() {
  static const Library library(REFERENCE_BLAS_LIBRARY);
  return library;
}

std::optional<ReferenceReport> take_reference_report() { return std::exchange(last_report, {}); }

}  // namespace linkern_test

// Exported from the program, so the reference library binds its reports here instead of to
// its own xerbla_, which would stop the process. liblinkern must never call it.
extern "C" void xerbla_(const char* name, const int* position, std::size_t) {
  linkern_test::last_report = linkern_test::ReferenceReport{{name, 6}, *position};
}
