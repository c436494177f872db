// Mutexes: the handle lives in the caller's slot and is read afresh on every call.
#include "kernel.h"
#include "threads.h"

extern "C" {

HANDLE WINAPI __InitLock(HANDLE *slot) {
  *slot = CreateMutexW(nullptr, FALSE, nullptr);
  return *slot;
}

DWORD WINAPI __Lock(HANDLE *slot) { return WaitForSingleObject(*slot, INFINITE); }

BOOL WINAPI __UnLock(HANDLE *slot) { return ReleaseMutex(*slot); }
}
