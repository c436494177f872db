// Signals: auto-reset events guarded by a critical section that the caller owns.
#include "kernel.h"
#include "threads.h"

extern "C" {

void WINAPI __InitSignalLock(CRITICAL_SECTION *lock) { InitializeCriticalSection(lock); }

void WINAPI __LockSignal(CRITICAL_SECTION *lock) { EnterCriticalSection(lock); }

void WINAPI __UnLockSignal(CRITICAL_SECTION *lock) { LeaveCriticalSection(lock); }

HANDLE WINAPI __InitSignal(HANDLE *slot) {
  *slot = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return *slot;
}

BOOL WINAPI __Signal(HANDLE *slot) { return SetEvent(*slot); }

void WINAPI __Wait(HANDLE *slot, CRITICAL_SECTION *lock) {
  // Clearing while the lock is still held means a raise made under the lock after the
  // caller's test can only come after the clear, so it ends the wait.
  ResetEvent(*slot);
  LeaveCriticalSection(lock);
  WaitForSingleObject(*slot, INFINITE);
  EnterCriticalSection(lock);
}
}
