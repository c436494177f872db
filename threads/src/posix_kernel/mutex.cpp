// Owned, recursive mutexes. Robust POSIX mutexes tell the next locker when the owner
// ended while holding one, which is the kernel's abandonment.
#include <pthread.h>

#include <cerrno>

#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"

namespace posix_kernel {
namespace {

class MutexObject final : public Object {
 public:
  static constexpr Kind kind_tag = Kind::mutex;

  MutexObject() : Object(kind_tag) { init_mutex(mutex_, PTHREAD_MUTEX_RECURSIVE, PTHREAD_MUTEX_ROBUST); }

  DWORD wait() override {
    const int result = lock_blocking(mutex_);
    if (result == 0) return WAIT_OBJECT_0;
    if (result != EOWNERDEAD) return WAIT_FAILED;
    pthread_mutex_consistent(&mutex_);
    return WAIT_ABANDONED;
  }

  BOOL release() { return pthread_mutex_unlock(&mutex_) == 0 ? TRUE : FALSE; }

  // A mutex that another thread still owns stays in that thread's robust list, so its
  // memory is kept rather than freed under it.
  void retire() override {
    if (pthread_mutex_trylock(&mutex_) == EBUSY) return;
    pthread_mutex_consistent(&mutex_);
    while (pthread_mutex_unlock(&mutex_) == 0) {
    }
    pthread_mutex_destroy(&mutex_);
    delete this;
  }

 private:
  pthread_mutex_t mutex_;
};

}  // namespace
}  // namespace posix_kernel

using namespace posix_kernel;

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCWSTR name) {
  KernelCall call;
  if (name != nullptr) return nullptr;  // only unnamed mutexes are offered
  auto *mutex = new MutexObject;
  if (initial_owner) mutex->wait();
  return insert(mutex);
}

BOOL ReleaseMutex(HANDLE handle) {
  KernelCall call;
  const Ref ref = acquire(handle);
  auto *mutex = ref.as<MutexObject>();
  return mutex != nullptr ? mutex->release() : FALSE;
}
