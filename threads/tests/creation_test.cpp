// Making mutexes and signals: the slot gets the new handle, whatever it held before.
#include <gtest/gtest.h>

#include "threads.h"

namespace {

struct CreationCase {
  const char *name;
  HANDLE(WINAPI *init)(HANDLE *);
  // Uses a handle in a way that only a live object of the kind allows.
  bool (*usable)(HANDLE);
  friend void PrintTo(const CreationCase &c, std::ostream *os) { *os << c.name; }
};

bool usable_mutex(HANDLE handle) { return __Lock(&handle) == WAIT_OBJECT_0 && __UnLock(&handle); }

bool usable_signal(HANDLE handle) { return __Signal(&handle) != FALSE; }

class Creation : public testing::TestWithParam<CreationCase> {};

TEST_P(Creation, StoresAndReturnsANewHandleOverWhatTheSlotHeld) {
  int sentinel = 0;
  HANDLE slot = &sentinel;
  const HANDLE first = GetParam().init(&slot);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, slot);

  const HANDLE second = GetParam().init(&slot);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second, slot);
  EXPECT_NE(second, first);
  // The earlier object was neither read nor closed.
  EXPECT_TRUE(GetParam().usable(first));
  EXPECT_TRUE(GetParam().usable(second));
}

INSTANTIATE_TEST_SUITE_P(Objects, Creation,
                         testing::Values(CreationCase{"mutex", __InitLock, usable_mutex},
                                         CreationCase{"signal", __InitSignal, usable_signal}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
