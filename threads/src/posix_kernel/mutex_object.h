// Owned, recursive mutexes. The robust POSIX mutex underneath tells the next locker when
// the owner ended while holding it, which is the kernel's abandonment.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"
#include "object.h"

namespace posix_kernel {

// Final and visible to the wait call, so that locking one is a direct, inlinable call.
class MutexObject final : public Object {
 public:
  static constexpr Kind kind_tag = Kind::mutex;

  MutexObject() : Object(kind_tag) { init_mutex(mutex_, PTHREAD_MUTEX_NORMAL, PTHREAD_MUTEX_ROBUST); }

  DWORD wait() override {
    const uint64_t me = owner_key();
    if (owner_.load(std::memory_order_relaxed) == me) {
      ++depth_;
      return WAIT_OBJECT_0;
    }
    const int result = lock_blocking(mutex_);
    if (result == EOWNERDEAD)
      pthread_mutex_consistent(&mutex_);
    else if (result != 0)
      return WAIT_FAILED;
    owner_.store(me, std::memory_order_relaxed);
    depth_ = 1;
    return result == 0 ? WAIT_OBJECT_0 : WAIT_ABANDONED;
  }

  // Ownership is tested first, so a foreign release never reaches the POSIX mutex.
  BOOL release() {
    if (owner_.load(std::memory_order_relaxed) != owner_key()) return FALSE;
    if (--depth_ == 0) {
      owner_.store(0, std::memory_order_relaxed);
      pthread_mutex_unlock(&mutex_);
    }
    return TRUE;
  }

 private:
  pthread_mutex_t mutex_;
  // Only a thread that finds its own key here reads depth_: it holds mutex_.
  std::atomic<uint64_t> owner_{0};
  uint32_t depth_ = 0;
};

}  // namespace posix_kernel
