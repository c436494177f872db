// Kernel calls run whole: a suspension or termination aimed at a thread while it is
// inside one (holding internal locks) waits until the call is done, except while the
// call blocks, where the kernel would let it happen too.
#pragma once

#include <pthread.h>

#include <atomic>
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

// Initial-exec and constant-initialised, so that signal handlers can reach it without any
// allocation and the hot calls reach it without a wrapper call.
extern constinit thread_local ThreadControl this_thread_control __attribute__((tls_model("initial-exec")));

// Safe in signal handlers.
inline ThreadControl &current_control() { return this_thread_control; }

// Accesses to the fields that the signal handlers share with the thread: the fence keeps
// the compiler from moving the thread's own work across a change of depth.
inline int shared_load(int &field) { return std::atomic_ref<int>(field).load(std::memory_order_relaxed); }

inline void shared_store(int &field, int value) {
  std::atomic_ref<int>(field).store(value, std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Acts on the requests that arrived while the calling thread was inside kernel calls.
void perform_pending();

// Gives the calling thread its key, the first time it needs one.
uint64_t issue_owner_key();

// Names the calling thread for mutex ownership; never given to another thread, unlike
// thread identifiers, so an abandoned mutex cannot look owned by a newcomer.
inline uint64_t owner_key() {
  const uint64_t key = this_thread_control.key;
  return key != 0 ? key : issue_owner_key();
}

// Inline, as it brackets every hot call.
class KernelCall {
 public:
  KernelCall() { shared_store(this_thread_control.depth, shared_load(this_thread_control.depth) + 1); }
  KernelCall(const KernelCall &) = delete;
  KernelCall &operator=(const KernelCall &) = delete;
  // May end the thread, so it must be allowed to unwind.
  ~KernelCall() noexcept(false) {
    const int depth = shared_load(this_thread_control.depth) - 1;
    shared_store(this_thread_control.depth, depth);
    if (depth == 0 && shared_load(this_thread_control.pending) != 0) perform_pending();
  }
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
