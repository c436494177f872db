// Creating and releasing mutexes.
#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutex_object.h"

using namespace posix_kernel;

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCWSTR name) {
  KernelCall call;
  if (name != nullptr) return nullptr;  // only unnamed mutexes are offered
  auto *mutex = new MutexObject;
  const HANDLE handle = insert(mutex);
  // Locked only once it has a handle: its memory then stays, as the robust list needs.
  if (handle != nullptr && initial_owner) mutex->wait();
  return handle;
}

BOOL ReleaseMutex(HANDLE handle) {
  KernelCall call;
  const Ref ref = acquire(handle);
  auto *mutex = ref.as<MutexObject>();
  return mutex != nullptr ? mutex->release() : FALSE;
}
