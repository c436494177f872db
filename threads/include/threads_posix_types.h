/* The Windows kernel types that the threads library's interface uses, for systems
   without <windows.h>. Same sizes and meanings as on Windows x86-64. */
#ifndef THREADS_POSIX_TYPES_H
#define THREADS_POSIX_TYPES_H

#include <stddef.h>
#include <stdint.h>

#define WINAPI

typedef void *HANDLE;
typedef void *LPVOID;
typedef uint32_t DWORD;
typedef DWORD *LPDWORD;
typedef int BOOL;
typedef size_t SIZE_T;
typedef const wchar_t *LPCWSTR;
typedef struct _SECURITY_ATTRIBUTES *LPSECURITY_ATTRIBUTES;
typedef DWORD(WINAPI *LPTHREAD_START_ROUTINE)(LPVOID);

/* Opaque record owned by the caller; large and aligned enough for the lock it holds. */
typedef struct _CRITICAL_SECTION {
  void *opaque[8];
} CRITICAL_SECTION, *LPCRITICAL_SECTION;

#define TRUE 1
#define FALSE 0
#define INFINITE ((DWORD)0xFFFFFFFF)
#define WAIT_OBJECT_0 ((DWORD)0x00000000)
#define WAIT_ABANDONED ((DWORD)0x00000080)
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)

#endif
