// Whether suspending and terminating threads can be observed in this build.
#pragma once

namespace support {

// ThreadSanitizer holds a signal back until the receiving thread's next libc call, and can
// lose it altogether, so the layer's signal-driven suspension and termination are not
// observable reliably under it. The kernel's own are unaffected.
constexpr bool thread_control_observable() {
#if defined(__SANITIZE_THREAD__)
  return false;
#else
  return true;
#endif
}

}  // namespace support

#define SKIP_UNLESS_THREAD_CONTROL_OBSERVABLE() \
  if (!support::thread_control_observable())    \
  GTEST_SKIP() << "suspension and termination are not observable in this build"
