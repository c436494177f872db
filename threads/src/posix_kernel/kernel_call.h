// Kernel calls run whole: a suspension or termination aimed at a thread while it is
// inside one (holding internal locks) waits until the call is done, except while the
// call blocks, where the kernel would let it happen too.
#pragma once

#include <pthread.h>

#include <cstdint>

namespace posix_kernel {

class ThreadObject;

// Requests that a thread acts on by itself.
constexpr int suspend_request = 1;
constexpr int terminate_request = 2;

struct ThreadControl {
  ThreadObject *self;  // null on threads that CreateThread did not make
  int depth;           // kernel calls in progress, 0 while one blocks
  int pending;         // requests that arrived while depth was not 0
  int exiting;
  uint64_t key;  // see owner_key
};

// Safe in signal handlers.
ThreadControl &current_control();

// Names the calling thread for mutex ownership; never given to another thread, unlike
// thread identifiers, so an abandoned mutex cannot look owned by a newcomer.
uint64_t owner_key();

class KernelCall {
 public:
  KernelCall();
  KernelCall(const KernelCall &) = delete;
  KernelCall &operator=(const KernelCall &) = delete;
  // May end the thread, so it must be allowed to unwind.
  ~KernelCall() noexcept(false);
};

// The part of a kernel call that waits; requests take effect at once inside it.
class Blocking {
 public:
  Blocking();
  Blocking(const Blocking &) = delete;
  Blocking &operator=(const Blocking &) = delete;
  ~Blocking();

 private:
  int saved_depth_;
};

// pthread_mutex_lock that stays suspendable and terminable only while it really waits.
int lock_blocking(pthread_mutex_t &mutex);

}  // namespace posix_kernel
