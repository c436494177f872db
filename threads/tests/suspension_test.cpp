// Suspension: counts from before each call, and a suspended thread really makes no progress.
#include <gtest/gtest.h>

#include <atomic>

#include "support/thread_control.h"
#include "support/waiting.h"
#include "support/worker.h"
#include "threads.h"

namespace {

using support::eventually;
using support::settle;
using support::Worker;

class Suspension : public testing::Test {
 protected:
  // Skipping in SetUp keeps the test body from running at all.
  void SetUp() override { SKIP_UNLESS_THREAD_CONTROL_OBSERVABLE(); }

  // Compares with a count taken at the call, so increments made before it do not pass as progress.
  bool makes_progress() {
    const long before = progress_;
    return eventually([&] { return progress_ > before; });
  }

  bool stands_still() {
    settle();  // a stop may take effect only after the call returned
    const long before = progress_;
    settle();
    return progress_ == before;
  }

  std::atomic<long> progress_{0};
  std::atomic<bool> stop_{false};
};

TEST_F(Suspension, CountsStopAndRestartARunningThread) {
  Worker worker([&] {
    while (!stop_) {
      ++progress_;
      support::pause_ms(1);
    }
  });
  const HANDLE thread = worker.handle();
  ASSERT_TRUE(makes_progress());

  EXPECT_EQ(__ResumeThread(thread), 0u) << "resume of a running thread";
  EXPECT_TRUE(makes_progress());

  // Each call returns the count from before it: suspending takes it 0 to 1 to 2, resuming 2 to 1
  // to 0, and only the last step lets the thread run.
  EXPECT_EQ(__SuspendThread(thread), 0u);
  EXPECT_TRUE(stands_still());
  EXPECT_EQ(__SuspendThread(thread), 1u);
  EXPECT_EQ(__ResumeThread(thread), 2u);
  EXPECT_TRUE(stands_still()) << "ran again with one suspension left";
  EXPECT_EQ(__ResumeThread(thread), 1u);
  EXPECT_TRUE(makes_progress());

  // Set while the thread runs; a suspended one could not see it, and finish would wait without
  // end.
  stop_ = true;
  EXPECT_NE(worker.finish(), 0u) << "suspension must leave the handle open";
}

TEST_F(Suspension, ThreadBlockedOnAMutexTakesItAfterResume) {
  HANDLE mutex = nullptr;
  ASSERT_NE(__InitLock(&mutex), nullptr);
  // Held before the worker starts, so its lock call cannot succeed until the unlock below.
  ASSERT_EQ(__Lock(&mutex), WAIT_OBJECT_0);
  std::atomic<DWORD> result{WAIT_FAILED};
  Worker worker([&] {
    ++progress_;
    result = __Lock(&mutex);
    ++progress_;
    __UnLock(&mutex);
  });
  // A count of 1 means only that the worker is about to lock: the suspension may land before or
  // inside the wait, and the outcome must be the same.
  ASSERT_TRUE(eventually([&] { return progress_ == 1; }));
  EXPECT_EQ(__SuspendThread(worker.handle()), 0u);
  EXPECT_NE(__UnLock(&mutex), FALSE);
  EXPECT_EQ(__ResumeThread(worker.handle()), 1u);
  EXPECT_TRUE(eventually([&] { return progress_ == 2; }));
  EXPECT_EQ(result, WAIT_OBJECT_0);
}

}  // namespace
