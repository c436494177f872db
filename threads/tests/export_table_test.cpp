// The library exports the seventeen primitives and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/symbol_table.h"

namespace {

// A name that is missing, surplus or listed twice fails the test, since whole lists are compared
// and not just membership.
TEST(ExportTable, HoldsExactlyThePrimitives) {
  std::vector<std::string> expected = {"__CreateThread",
                                       "__CreateThreadWithParams",
                                       "__GetCurrentThreadId",
                                       "__GetCurrentThreadKey",
                                       "__InitLock",
                                       "__InitSignal",
                                       "__InitSignalLock",
                                       "__Lock",
                                       "__LockSignal",
                                       "__ResumeThread",
                                       "__Signal",
                                       "__SuspendThread",
                                       "__Terminate",
                                       "__UnLock",
                                       "__UnLockSignal",
                                       "__Wait",
                                       "__WaitThreadDie"};
  // An image that cannot be opened gives an empty list here, which fails the comparison below
  // instead of passing unnoticed.
  std::vector<std::string> names = support::exported_names(THREADS_LIBRARY_PATH);
  // The symbol table promises no useful order, so both lists are sorted the same way; this also
  // lets the list above be extended at any place.
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
