/*
 * Calls an export with the result type that suits the expected answer and checks what comes back.
 * Where an export writes through an argument, that argument is pointed at a guarded slot whose
 * memory is examined after the call. The arguments arrive by value, so putting in the slot address
 * leaves the caller's set unchanged.
 */
#include "expected_answer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "textsink_records.hpp"

namespace {

// A result slot between guard bytes that hold a marker no export may touch.
class GuardedSlot {
 public:
  // The slot starts as marker bytes too, so it reads as zero only if the export wrote it.
  explicit GuardedSlot(std::size_t width) : width_(width) { bytes_.fill(kMarker); }

  std::uintptr_t address() { return reinterpret_cast<std::uintptr_t>(bytes_.data() + kGuard); }
  void hold(const void* pointer) { std::memcpy(bytes_.data() + kGuard, &pointer, sizeof pointer); }

  void expect_only_slot_zeroed() const {
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      const bool in_slot = i >= kGuard && i < kGuard + width_;
      // For a width of 4, bytes 16 to 19 must be zero and the other 36 must still hold the marker.
      EXPECT_EQ(bytes_[i], in_slot ? 0 : kMarker) << "byte " << i - kGuard << " from the slot";
    }
  }

 private:
  static constexpr unsigned char kMarker = 0xA5;
  static constexpr std::size_t kGuard = 16;
  std::size_t width_;
  // The 8 is the widest slot that still leaves a full guard behind it.
  alignas(16) std::array<unsigned char, 2 * kGuard + 8> bytes_;
};

}  // namespace

void expect_answer(Answer answer, void* entry, HostArgs args) {
  switch (answer) {
    case Answer::One:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 1u);
      break;
    case Answer::Zero:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      EXPECT_EQ(host_call<void*>(entry, args), nullptr);
      break;
    case Answer::NoValue:
      host_call<void>(entry, args);
      break;
    case Answer::MemberOne:
      // Only the low 32 bits are compared, because an int result leaves the upper half of the
      // register unspecified.
      EXPECT_EQ(host_call<std::int32_t>(entry, args), 1);
      break;
    case Answer::Gateway:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      EXPECT_EQ(host_call<void*>(entry, args), nullptr);
      // Each of the two calls above leaves one report. Taking them empties the store, but reports
      // left from before would spoil the count.
      EXPECT_EQ(textsink_take_reports().size(), 2u);
      break;
    case Answer::ZeroThroughFirst: {
      GuardedSlot slot(4);
      args[0] = slot.address();
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      slot.expect_only_slot_zeroed();
      break;
    }
    case Answer::NullThroughFourth: {
      // The slot held a live pointer: it is overwritten, and what it pointed to stays ours.
      const auto held = std::make_unique<int>(7);
      GuardedSlot slot(8);
      slot.hold(held.get());
      args[3] = slot.address();
      host_call<void>(entry, args);
      slot.expect_only_slot_zeroed();
      EXPECT_EQ(*held, 7);
      break;
    }
  }
}
