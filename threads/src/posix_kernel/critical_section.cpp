// Critical sections: a recursive POSIX mutex placed in the caller's record.
#include <pthread.h>

#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"

namespace {

pthread_mutex_t &mutex_in(LPCRITICAL_SECTION section) {
  static_assert(sizeof(CRITICAL_SECTION) >= sizeof(pthread_mutex_t));
  static_assert(alignof(CRITICAL_SECTION) >= alignof(pthread_mutex_t));
  return *reinterpret_cast<pthread_mutex_t *>(section);
}

}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  posix_kernel::KernelCall call;
  // Like the kernel's, a critical section whose owner ends stays held.
  posix_kernel::init_mutex(mutex_in(section), PTHREAD_MUTEX_RECURSIVE, PTHREAD_MUTEX_STALLED);
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  posix_kernel::KernelCall call;
  posix_kernel::lock_blocking(mutex_in(section));
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  posix_kernel::KernelCall call;
  pthread_mutex_unlock(&mutex_in(section));
}
