// Windows only: a library thread's stack is committed in full, 128 MiB, before it runs.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/worker.h"

namespace {

struct StackRegions {
  SIZE_T committed = 0;
  SIZE_T reserved = 0;
};

// Every region of the allocation that holds the calling thread's stack pointer.
StackRegions own_stack() {
  MEMORY_BASIC_INFORMATION region;
  const int here = 0;
  VirtualQuery(&here, &region, sizeof region);
  const PVOID base = region.AllocationBase;
  StackRegions stack;
  for (auto *next = static_cast<const char *>(base);
       VirtualQuery(next, &region, sizeof region) == sizeof region && region.AllocationBase == base;
       next += region.RegionSize) {
    stack.reserved += region.RegionSize;
    if (region.State == MEM_COMMIT) stack.committed += region.RegionSize;
  }
  return stack;
}

// Wine commits every thread stack in full, whatever the flags, so there this checks the size.
TEST(Stack, IsCommittedInFullAtStart) {
  StackRegions seen;
  support::Worker worker([&seen] { seen = own_stack(); });
  EXPECT_NE(worker.finish(), 0u);
  EXPECT_GE(seen.committed, SIZE_T{0x8000000}) << "of " << seen.reserved << " bytes reserved";
}

}  // namespace
