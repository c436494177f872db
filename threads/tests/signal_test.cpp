// Signals: auto-reset events waited on under a signal lock, with the clear-leave-wait-enter
// order of __Wait.
#include <gtest/gtest.h>

#include <atomic>

#include "support/waiting.h"
#include "support/worker.h"
#include "threads.h"

namespace {

using support::eventually;
using support::settle;
using support::Worker;

class Signal : public testing::Test {
 protected:
  void SetUp() override {
    __InitSignalLock(&lock_);
    ASSERT_NE(__InitSignal(&signal_), nullptr);
  }

  // One __Wait under the lock, counted before and after; then, still holding the lock,
  // whatever the case needs.
  template <class Holding>
  void wait_once(Holding holding) {
    __LockSignal(&lock_);
    ++entered_;
    __Wait(&signal_, &lock_);
    ++returned_;
    holding();
    __UnLockSignal(&lock_);
  }
  void wait_once() {
    wait_once([] {});
  }

  // Once the lock is free again, every waiter that entered is past clearing the signal.
  void await_waiters(int count) {
    ASSERT_TRUE(eventually([&] { return entered_ == count; }));
    __LockSignal(&lock_);
    __UnLockSignal(&lock_);
  }

  CRITICAL_SECTION lock_;
  HANDLE signal_ = nullptr;
  std::atomic<int> entered_{0}, returned_{0};
};

class RaisesWithoutWaiter : public Signal, public testing::WithParamInterface<int> {};

TEST_P(RaisesWithoutWaiter, AreClearedByTheNextWaitAndCountAsNone) {
  for (int i = 0; i < GetParam(); ++i) ASSERT_NE(__Signal(&signal_), FALSE);
  Worker waiter([&] { wait_once(); });
  await_waiters(1);
  settle();
  EXPECT_EQ(returned_, 0) << "a raise from before the wait ended it";
  EXPECT_NE(__Signal(&signal_), FALSE);
  EXPECT_TRUE(eventually([&] { return returned_ == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Raises, RaisesWithoutWaiter, testing::Values(1, 2));

TEST_F(Signal, OneRaiseReleasesExactlyOneOfTwoWaiters) {
  Worker first([&] { wait_once(); });
  Worker second([&] { wait_once(); });
  await_waiters(2);
  EXPECT_NE(__Signal(&signal_), FALSE);
  EXPECT_TRUE(eventually([&] { return returned_ >= 1; }));
  settle();
  EXPECT_EQ(returned_, 1);
  EXPECT_NE(__Signal(&signal_), FALSE);
  EXPECT_TRUE(eventually([&] { return returned_ == 2; }));
}

TEST_F(Signal, RaiseOnceTheWaiterLeftTheLockEndsTheWait) {
  // Repeated so that the raise lands both before and inside the waiter's wait step.
  for (int round = 1; round <= 200; ++round) {
    Worker waiter([&] { wait_once(); });
    ASSERT_TRUE(eventually([&] { return entered_ == round; }));
    __LockSignal(&lock_);
    EXPECT_NE(__Signal(&signal_), FALSE);
    __UnLockSignal(&lock_);
    ASSERT_TRUE(eventually([&] { return returned_ == round; })) << "lost raise in round " << round;
  }
}

struct WaitEnd {
  const char *name;
  bool valid_signal;  // false: the slot holds a handle that the kernel refuses
  friend void PrintTo(const WaitEnd &c, std::ostream *os) { *os << c.name; }
};

class WaitReturn : public Signal, public testing::WithParamInterface<WaitEnd> {};

TEST_P(WaitReturn, AlwaysHoldsTheSignalLock) {
  if (!GetParam().valid_signal) signal_ = nullptr;
  std::atomic<bool> let_go{false}, other_locked{false};
  Worker waiter([&] { wait_once([&] { eventually([&] { return let_go.load(); }); }); });
  if (GetParam().valid_signal) {
    await_waiters(1);
    EXPECT_NE(__Signal(&signal_), FALSE);
  }
  ASSERT_TRUE(eventually([&] { return returned_ == 1; }));

  Worker other([&] {
    __LockSignal(&lock_);
    other_locked = true;
    __UnLockSignal(&lock_);
  });
  settle();
  EXPECT_FALSE(other_locked) << "__Wait returned without the lock";
  let_go = true;
  EXPECT_TRUE(eventually([&] { return other_locked.load(); }));
}

INSTANTIATE_TEST_SUITE_P(Ends, WaitReturn,
                         testing::Values(WaitEnd{"raised", true}, WaitEnd{"refused_handle", false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
