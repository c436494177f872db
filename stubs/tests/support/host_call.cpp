/*
 * Builds the sets of meaningless arguments once per process and hands out a view of them. The page
 * behind the second set is never unmapped, so its addresses stay inaccessible until the process
 * ends.
 */
#include "host_call.hpp"

#include <sys/mman.h>

#include <stdexcept>
#include <vector>

namespace {

std::uintptr_t inaccessible_page() {
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw std::runtime_error("cannot map a guard page");
  return reinterpret_cast<std::uintptr_t>(page);
}

std::vector<StrayArgs> make_sets() {
  const std::uintptr_t page = inaccessible_page();
  // The offset 4088 is the last at which an 8-byte access stays inside the page: 4088 + 8 = 4096.
  return {
      {"null pointers", {}},
      {"inaccessible addresses",
       {page, page + 1, page + 8, page + 16, page + 64, page + 512, page + 1024, page + 4088}},
      {"stray values",
       {0xdeadbeefdeadbeef, ~std::uintptr_t{0}, 1, 0x8000000000000000, 42, 0x00007fff00000000, 3,
        0xfffffffffffff000}},
  };
}

}  // namespace

std::span<const StrayArgs> stray_argument_sets() {
  // One guard page serves the whole test process.
  static const std::vector<StrayArgs> sets = make_sets();
  return sets;
}
