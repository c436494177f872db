// Many threads on one mutex and one signal protocol: no update and no wake-up is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>

#include "support/worker.h"
#include "threads.h"

namespace {

using support::run_all;

TEST(Stress, MutexLosesNoUpdate) {
  constexpr int threads = 8, rounds = 20000;
  HANDLE mutex = nullptr;
  ASSERT_NE(__InitLock(&mutex), nullptr);
  long counter = 0;  // guarded by the mutex alone
  EXPECT_TRUE(run_all(threads, [&](int) {
    for (int i = 0; i < rounds; ++i) {
      __Lock(&mutex);
      ++counter;
      __UnLock(&mutex);
    }
  }));
  EXPECT_EQ(counter, long{threads} * rounds);
}

TEST(Stress, QueueLosesNoItemAndNoWakeUp) {
  constexpr int producers = 4, consumers = 4, items = 5000;
  constexpr long total = long{producers} * items;
  CRITICAL_SECTION lock;
  __InitSignalLock(&lock);
  HANDLE available = nullptr;
  ASSERT_NE(__InitSignal(&available), nullptr);
  std::deque<long> queue;  // guarded by the signal lock, like the rest below
  long taken = 0, sum = 0;

  EXPECT_TRUE(run_all(producers + consumers, [&](int i) {
    if (i < producers) {
      for (long item = 1; item <= items; ++item) {
        __LockSignal(&lock);
        queue.push_back(item);
        __UnLockSignal(&lock);
        __Signal(&available);
      }
      return;
    }
    __LockSignal(&lock);
    for (;;) {
      while (queue.empty() && taken < total) __Wait(&available, &lock);
      if (taken == total) break;
      sum += queue.front();
      queue.pop_front();
      ++taken;
    }
    __UnLockSignal(&lock);
    __Signal(&available);  // wakes the next consumer that still waits
  }));
  EXPECT_EQ(taken, total);
  EXPECT_EQ(sum, long{producers} * items * (items + 1) / 2);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
