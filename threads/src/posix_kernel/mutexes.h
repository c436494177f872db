// Small helpers for the pthread mutexes that the layer uses.
#pragma once

#include <pthread.h>

namespace posix_kernel {

// Holds an internal mutex for a scope.
class Locked {
 public:
  explicit Locked(pthread_mutex_t &mutex) : mutex_(mutex) { pthread_mutex_lock(&mutex_); }
  Locked(const Locked &) = delete;
  Locked &operator=(const Locked &) = delete;
  ~Locked() { pthread_mutex_unlock(&mutex_); }

 private:
  pthread_mutex_t &mutex_;
};

// type: PTHREAD_MUTEX_NORMAL or PTHREAD_MUTEX_RECURSIVE;
// robustness: PTHREAD_MUTEX_STALLED or PTHREAD_MUTEX_ROBUST.
inline void init_mutex(pthread_mutex_t &mutex, int type, int robustness) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, type);
  pthread_mutexattr_setrobust(&attributes, robustness);
  pthread_mutex_init(&mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

}  // namespace posix_kernel
