#include "StatusHandOver.h"

#include "StatusText.h"

#include <array>
#include <atomic>

namespace {

// Marks the shared slot as holding a text the GUI thread has not taken.
constexpr unsigned Fresh = 4;

std::array<StatusText, 3> Slots;
unsigned PostSlot = 0;  // owned by the audio thread
std::atomic<unsigned> SharedSlot{1};
unsigned TakeSlot = 2;  // owned by the GUI thread

}  // namespace

void ResetStatusText() {
  PostSlot = 0;
  SharedSlot.store(1);
  TakeSlot = 2;
}

void PostStatusText(std::string_view text) {
  Slots[PostSlot].Assign(text);
  PostSlot = SharedSlot.exchange(PostSlot | Fresh, std::memory_order_acq_rel) & ~Fresh;
}

std::optional<std::string> TakeStatusText() {
  // Only this side clears Fresh, so a fresh slot seen here stays fresh.
  if ((SharedSlot.load(std::memory_order_relaxed) & Fresh) == 0) return std::nullopt;
  TakeSlot = SharedSlot.exchange(TakeSlot, std::memory_order_acq_rel) & ~Fresh;
  return std::string(Slots[TakeSlot].View());
}
