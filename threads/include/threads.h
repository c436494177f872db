/* The threads library: mutexes, signals and threads for the host.
   Every function returns what its kernel call returns; the caller owns every handle
   and every critical-section record. */
#ifndef THREADS_H
#define THREADS_H

#ifdef _WIN32
#include <windows.h>
#else
#include "threads_posix_types.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Mutexes, passed by the address of the caller's handle slot. */
HANDLE WINAPI __InitLock(HANDLE *slot);
DWORD WINAPI __Lock(HANDLE *slot);
BOOL WINAPI __UnLock(HANDLE *slot);

/* Signal locks: critical sections in the caller's record. */
void WINAPI __InitSignalLock(CRITICAL_SECTION *lock);
void WINAPI __LockSignal(CRITICAL_SECTION *lock);
void WINAPI __UnLockSignal(CRITICAL_SECTION *lock);

/* Signals: auto-reset events waited on under their signal lock. */
HANDLE WINAPI __InitSignal(HANDLE *slot);
BOOL WINAPI __Signal(HANDLE *slot);
void WINAPI __Wait(HANDLE *slot, CRITICAL_SECTION *lock);

/* Threads, passed by handle value. */
HANDLE WINAPI __CreateThread(HANDLE *slot, DWORD *id, LPTHREAD_START_ROUTINE start);
HANDLE WINAPI __CreateThreadWithParams(HANDLE *slot, DWORD *id, LPTHREAD_START_ROUTINE start,
                                       LPVOID parameter);
DWORD WINAPI __WaitThreadDie(HANDLE thread);
BOOL WINAPI __Terminate(HANDLE thread);
HANDLE WINAPI __GetCurrentThreadId(void);
DWORD WINAPI __GetCurrentThreadKey(void);
DWORD WINAPI __SuspendThread(HANDLE thread);
DWORD WINAPI __ResumeThread(HANDLE thread);

#ifdef __cplusplus
}
#endif

#endif
