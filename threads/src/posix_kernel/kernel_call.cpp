/*
 * Tracks whether the calling thread is inside a kernel call, and lets requests held back meanwhile
 * take effect when the call ends or starts to block.
 */
#include "kernel_call.h"

#include <atomic>
#include <cerrno>

#include "thread_control.h"
#include "thread_object.h"

namespace posix_kernel {

constinit thread_local ThreadControl this_thread_control __attribute__((tls_model("initial-exec"))) = {};

void perform_pending() {
  if (shared_load(this_thread_control.pending) == 0) return;
  // Takes all requests and clears them in one step, so none arriving in between is lost.
  perform(std::atomic_ref<int>(this_thread_control.pending).exchange(0, std::memory_order_relaxed));
}

uint64_t issue_owner_key() {
  static std::atomic<uint64_t> issued{0};
  // Keys start at 1, as 0 means no key here and no owner in a mutex.
  this_thread_control.key = issued.fetch_add(1, std::memory_order_relaxed) + 1;
  return this_thread_control.key;
}

Blocking::Blocking() : saved_depth_(shared_load(this_thread_control.depth)) {
  // Zeroed before the pending check; otherwise a request arriving between the two would stay
  // pending throughout the wait.
  shared_store(this_thread_control.depth, 0);
  perform_pending();
  if (this_thread_control.self != nullptr)
    this_thread_control.self->blocked.store(true, std::memory_order_release);
}

Blocking::~Blocking() {
  if (this_thread_control.self != nullptr)
    this_thread_control.self->blocked.store(false, std::memory_order_release);
  shared_store(this_thread_control.depth, saved_depth_);
}

int lock_blocking(pthread_mutex_t &mutex) {
  const int result = pthread_mutex_trylock(&mutex);
  // EOWNERDEAD also returns here, with the mutex held.
  if (result != EBUSY) return result;
  Blocking blocking;
  return pthread_mutex_lock(&mutex);
}

}  // namespace posix_kernel
