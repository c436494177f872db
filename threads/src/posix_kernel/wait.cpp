// Waiting on and closing any kind of handle.
#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutex_object.h"

using namespace posix_kernel;

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  KernelCall call;
  if (milliseconds != INFINITE) return WAIT_FAILED;  // the library waits without limit only
  const Ref ref = acquire(handle);
  // Mutexes are the hot case: waited on without a virtual call.
  if (MutexObject *mutex = ref.as<MutexObject>()) return mutex->wait();
  Object *object = ref.get();
  return object != nullptr ? object->wait() : WAIT_FAILED;
}

BOOL CloseHandle(HANDLE handle) {
  KernelCall call;
  return close(handle);
}
