// Mutexes: owned, recursive, refused to non-owners, handed on as abandoned.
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

class Mutex : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(__InitLock(&mutex_), nullptr); }
  HANDLE mutex_ = nullptr;
};

// The test thread's two locks give a depth of 2: the first unlock leaves 1 and the other thread
// still waits, the second leaves 0 and lets it in.
TEST_F(Mutex, OwnerRelocksAtOnceAndHoldsItUntilTheLastUnlock) {
  ASSERT_EQ(__Lock(&mutex_), WAIT_OBJECT_0);
  ASSERT_EQ(__Lock(&mutex_), WAIT_OBJECT_0);

  std::atomic<bool> acquired{false};
  std::atomic<DWORD> result{WAIT_FAILED};
  Worker other([&] {
    result = __Lock(&mutex_);
    acquired = true;
    __UnLock(&mutex_);
  });

  EXPECT_NE(__UnLock(&mutex_), FALSE);
  settle();
  EXPECT_FALSE(acquired) << "one unlock of two released the mutex";

  EXPECT_NE(__UnLock(&mutex_), FALSE);
  EXPECT_TRUE(eventually([&] { return acquired.load(); }));
  EXPECT_EQ(result, WAIT_OBJECT_0);
  // Waits for the other thread's own unlock, so the surplus unlock below meets a mutex that nobody
  // holds.
  other.finish();
  EXPECT_EQ(__UnLock(&mutex_), FALSE) << "released more often than locked";
}

TEST_F(Mutex, UnlockByANonOwnerFailsAndChangesNothing) {
  EXPECT_EQ(__UnLock(&mutex_), FALSE) << "unlock of a mutex nobody owns";

  std::atomic<bool> held{false}, release{false};
  std::atomic<BOOL> owner_unlock{FALSE};
  Worker owner([&] {
    __Lock(&mutex_);
    held = true;
    // Keeps ownership across the foreign unlock attempt; the owner's own unlock afterwards shows
    // whether that attempt changed anything.
    eventually([&] { return release.load(); });
    owner_unlock = __UnLock(&mutex_);
  });
  ASSERT_TRUE(eventually([&] { return held.load(); }));
  EXPECT_EQ(__UnLock(&mutex_), FALSE) << "unlock by a thread that does not own it";
  release = true;
  owner.finish();
  EXPECT_NE(owner_unlock, FALSE) << "the owner lost the mutex to a foreign unlock";
  // The owner has ended by now, so a plain result instead of WAIT_ABANDONED also shows that its
  // unlock really released the mutex.
  EXPECT_EQ(__Lock(&mutex_), WAIT_OBJECT_0);
  EXPECT_NE(__UnLock(&mutex_), FALSE);
}

struct AbandonCase {
  const char *name;
  int depth;       // how often the first owner locked it
  bool terminate;  // ended by __Terminate instead of returning
  friend void PrintTo(const AbandonCase &c, std::ostream *os) { *os << c.name; }
};

// Takes the fresh mutex from Mutex and adds the ways in which an owner can end without unlocking.
class Abandonment : public Mutex, public testing::WithParamInterface<AbandonCase> {};

TEST_P(Abandonment, NextLockerGetsItAsAbandonedAndThenPlainly) {
  if (GetParam().terminate) SKIP_UNLESS_THREAD_CONTROL_OBSERVABLE();
  std::atomic<bool> held{false};
  Worker owner([&] {
    for (int i = 0; i < GetParam().depth; ++i) __Lock(&mutex_);
    held = true;
    // The condition never holds, so the thread keeps polling, with the mutex held, until it is
    // terminated.
    if (GetParam().terminate) eventually([] { return false; });  // until terminated
  });
  ASSERT_TRUE(eventually([&] { return held.load(); }));
  if (GetParam().terminate) {
    EXPECT_NE(__Terminate(owner.handle()), FALSE);
  }
  EXPECT_NE(owner.finish(), 0u);

  // WAIT_ABANDONED still grants ownership, at depth 1 whatever depth the dead owner had. The
  // relock makes 2, so two unlocks succeed and the third fails, even after an owner that held it
  // twice.
  EXPECT_EQ(__Lock(&mutex_), WAIT_ABANDONED);
  EXPECT_EQ(__Lock(&mutex_), WAIT_OBJECT_0);
  EXPECT_NE(__UnLock(&mutex_), FALSE);
  EXPECT_NE(__UnLock(&mutex_), FALSE);
  EXPECT_EQ(__UnLock(&mutex_), FALSE);

  std::atomic<DWORD> later{WAIT_FAILED};
  // Abandonment is reported to one locker only. The temporary worker is finished within this
  // statement, so its result is stored before the check.
  Worker([&] {
    later = __Lock(&mutex_);
    __UnLock(&mutex_);
  }).finish();
  EXPECT_EQ(later, WAIT_OBJECT_0);
}

INSTANTIATE_TEST_SUITE_P(Ends, Abandonment,
                         testing::Values(AbandonCase{"returned", 1, false},
                                         AbandonCase{"returned_holding_twice", 2, false},
                                         AbandonCase{"terminated", 1, true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
