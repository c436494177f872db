#include "AllocationCounter.h"
#include "Blocks.h"
#include "Recording.h"
#include "RunState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecCallBackAllocation : public Recording, public ::testing::WithParamInterface<std::size_t> {};

}  // namespace

// Counted from the very first block: the audio thread must not allocate for
// any block it handles or ignores.
TEST_P(RecCallBackAllocation, HandlesBlocksWithoutAllocating) {
  Start(1);
  const Block block = MakeBlock(GetParam(), Ramp, Mirror);
  const Block empty;

  StartCountingAllocations();
  for (int i = 0; i < 200; ++i) {
    Feed(block);
    Feed(empty);
  }
  StopNow = 1;
  Feed(block);
  const std::size_t allocations = StopCountingAllocations();

  EXPECT_EQ(allocations, 0u);
  EXPECT_GT(Counter, 0);
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, RecCallBackAllocation, ::testing::Values(64, 512, 4096, 6000));

// Guards the counter itself: a test that cannot see allocations proves nothing.
TEST(AllocationCounter, SeesAnAllocation) {
  StartCountingAllocations();
  auto* kept = new std::vector<int>(100);
  const std::size_t allocations = StopCountingAllocations();
  delete kept;
  EXPECT_GE(allocations, 1u);
}
