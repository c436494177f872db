// What a thread handle names: a POSIX thread started by CreateThread.
#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <atomic>

#include "object.h"

namespace posix_kernel {

class ThreadObject final : public Object {
 public:
  static constexpr Kind kind_tag = Kind::thread;

  ThreadObject();
  ~ThreadObject() override;

  // Ends when the thread has ended.
  DWORD wait() override;
  bool reclaimable() const override { return true; }
  // Reclaims the POSIX thread once nothing refers to it any more.
  void retire() override;

  pthread_t thread{};
  bool started = false;  // a POSIX thread exists
  DWORD id = 0;

  // Held by the thread for its whole life, so that waiting for its end is locking it.
  pthread_mutex_t life;

  // Guards ended and changes of suspend_count.
  pthread_mutex_t control_lock = PTHREAD_MUTEX_INITIALIZER;
  bool ended = false;
  std::atomic<DWORD> suspend_count{0};

  // Inside a kernel wait: it makes no progress, so a suspender need not wait for it to stop.
  std::atomic<bool> blocked{false};

  // Suspenders wait for the thread to confirm that it has stopped.
  std::atomic<int> owed_acknowledgements{0};
  sem_t acknowledgements;
};

}  // namespace posix_kernel
