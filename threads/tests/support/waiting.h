// Waiting on other threads without timing assumptions: the limits only catch a hang.
#pragma once

#include <chrono>

#include "platform.h"

namespace support {

// Polls until condition holds; false only if it still fails after a very long time.
template <class Condition>
bool eventually(Condition condition) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    pause_ms(1);
  }
  return true;
}

// Gives other threads the chance to do what they should not, before checking they did not.
inline void settle() { pause_ms(100); }

}  // namespace support
