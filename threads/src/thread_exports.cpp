// Threads: handles are passed by value; the creating calls also store the handle.
#include "kernel.h"
#include "threads.h"

namespace {
// Asked for as the initial commit, not as a reservation (creation flags 0).
constexpr SIZE_T stack_size = 0x8000000;
}  // namespace

extern "C" {

HANDLE WINAPI __CreateThreadWithParams(HANDLE *slot, DWORD *id, LPTHREAD_START_ROUTINE start,
                                       LPVOID parameter) {
  *slot = CreateThread(nullptr, stack_size, start, parameter, 0, id);
  return *slot;
}

HANDLE WINAPI __CreateThread(HANDLE *slot, DWORD *id, LPTHREAD_START_ROUTINE start) {
  return __CreateThreadWithParams(slot, id, start, nullptr);
}

DWORD WINAPI __WaitThreadDie(HANDLE thread) {
  const DWORD waited = WaitForSingleObject(thread, INFINITE);
  if (waited != WAIT_OBJECT_0) return waited;
  return CloseHandle(thread);
}

BOOL WINAPI __Terminate(HANDLE thread) { return TerminateThread(thread, 0); }

HANDLE WINAPI __GetCurrentThreadId(void) { return GetCurrentThread(); }

DWORD WINAPI __GetCurrentThreadKey(void) { return GetCurrentThreadId(); }

DWORD WINAPI __SuspendThread(HANDLE thread) { return SuspendThread(thread); }

DWORD WINAPI __ResumeThread(HANDLE thread) { return ResumeThread(thread); }
}
