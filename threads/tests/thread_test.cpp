// Threads: creation, start parameter, identity, waiting for the end and termination.
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "support/thread_control.h"
#include "support/waiting.h"
#include "support/worker.h"
#include "threads.h"

namespace {

using support::eventually;
using support::Worker;

// What the start routine saw; one thread at a time uses it.
std::atomic<LPVOID> received{nullptr};
std::atomic<DWORD> key_inside{0};
std::atomic<bool> ran{false};

// Reports through globals because a start routine is a plain function pointer, and __CreateThread
// gives it no parameter through which to reach the test's locals.
DWORD WINAPI record(LPVOID parameter) {
  received = parameter;
  key_inside = __GetCurrentThreadKey();
  // Set last, so a test that sees it true also sees the parameter and key stored above.
  ran = true;
  return 7;
}

// Only its address matters, as a parameter that is recognisably not null.
int marker = 0;

struct StartCase {
  const char *name;
  bool with_params;
  LPVOID parameter;
  friend void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }
};

class Start : public testing::TestWithParam<StartCase> {};

TEST_P(Start, RunsTheRoutineWithItsParameterAndStoresHandleAndIdentifier) {
  int previous = 0;
  // The slot starts with a non-null value that is no thread handle, so the check against the
  // returned handle shows that it was overwritten.
  HANDLE slot = &previous;
  DWORD id = 0;
  // No case passes this address, so a null parameter is seen to arrive and not just left over from
  // the initial value.
  received = &previous;
  ran = false;
  const HANDLE thread = GetParam().with_params
                            ? __CreateThreadWithParams(&slot, &id, record, GetParam().parameter)
                            : __CreateThread(&slot, &id, record);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(slot, thread);
  ASSERT_TRUE(eventually([] { return ran.load(); }));
  EXPECT_EQ(received, GetParam().parameter);
  EXPECT_EQ(id, key_inside);
  EXPECT_NE(id, __GetCurrentThreadKey());
  // Ends the thread before the next case resets the globals that it writes.
  EXPECT_NE(__WaitThreadDie(thread), 0u);
}

INSTANTIATE_TEST_SUITE_P(Exports, Start,
                         testing::Values(StartCase{"no_parameter", false, nullptr},
                                         StartCase{"null_parameter", true, nullptr},
                                         StartCase{"parameter", true, &marker}),
                         [](const auto &info) { return std::string(info.param.name); });

// The identifier pointer is optional: a null one must neither fail the creation nor keep the
// routine from running.
TEST(Start, WithoutIdentifierPointerStillRuns) {
  HANDLE slot = nullptr;
  ran = false;
  ASSERT_NE(__CreateThreadWithParams(&slot, nullptr, record, &marker), nullptr);
  EXPECT_TRUE(eventually([] { return ran.load(); }));
  EXPECT_NE(__WaitThreadDie(slot), 0u);
}

struct EndCase {
  const char *name;
  bool terminate;
  friend void PrintTo(const EndCase &c, std::ostream *os) { *os << c.name; }
};

class End : public testing::TestWithParam<EndCase> {};

TEST_P(End, WaitThreadDieClosesTheHandleOnlyOnce) {
  if (GetParam().terminate) SKIP_UNLESS_THREAD_CONTROL_OBSERVABLE();
  std::atomic<bool> started{false}, finished{false};
  Worker worker([&] {
    started = true;
    // Never true, so the terminated case cannot reach the next statement, and finished stays false
    // as checked below.
    if (GetParam().terminate) eventually([] { return false; });  // until terminated
    finished = true;
  });
  ASSERT_TRUE(eventually([&] { return started.load(); }));
  if (GetParam().terminate) {
    EXPECT_NE(__Terminate(worker.handle()), FALSE);
  } else {
    ASSERT_TRUE(eventually([&] { return finished.load(); }));
  }
  // Copied first because finish sets the worker's own handle to null, which also keeps its
  // destructor from waiting on it again.
  const HANDLE handle = worker.handle();
  EXPECT_NE(worker.finish(), 0u) << "wait and close should both succeed";
  EXPECT_EQ(finished, !GetParam().terminate);
  // The first call closed the handle, so the second one's wait is refused and __WaitThreadDie
  // passes that result on without trying to close.
  EXPECT_EQ(__WaitThreadDie(handle), WAIT_FAILED) << "the handle is still open";
}

INSTANTIATE_TEST_SUITE_P(Ends, End, testing::Values(EndCase{"returned", false}, EndCase{"terminated", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(End, WaitThreadDieFailsOnARefusedHandle) { EXPECT_EQ(__WaitThreadDie(nullptr), WAIT_FAILED); }

TEST(Identity, PseudoHandleIsSharedWhileKeysDiffer) {
  constexpr int count = 4;
  std::atomic<HANDLE> pseudo[count];
  std::atomic<DWORD> keys[count];
  std::atomic<int> recorded{0};
  // All alive at once: identifiers of ended threads may be given out again.
  ASSERT_TRUE(support::run_all(count, [&](int i) {
    pseudo[i] = __GetCurrentThreadId();
    keys[i] = __GetCurrentThreadKey();
    ++recorded;
    // Holds each thread here until all four have recorded, so that no two of them can share a key.
    eventually([&] { return recorded == count; });
  }));
  // Starts with the test thread's own key; four further distinct ones make the expected size 5,
  // and a repeated key would leave it smaller.
  std::set<DWORD> distinct{__GetCurrentThreadKey()};
  for (int i = 0; i < count; ++i) {
    // The pseudo handle has the same value in whichever thread asks, so it cannot tell threads
    // apart; the keys do that.
    EXPECT_EQ(pseudo[i], __GetCurrentThreadId());
    distinct.insert(keys[i]);
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(count) + 1);
}

}  // namespace
