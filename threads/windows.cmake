# Windows build of the library: straight over kernel32, no C runtime, an entry of our own
# that switches the thread notices off, and the manifest; checked offline and under Wine.
if(NOT WIN32)
  return()
endif()
# The host loads it as threads.dll, the name its export directory carries.
set_target_properties(threads PROPERTIES PREFIX "")
kit_windows_dll(threads MANIFEST)

set(kernel_calls
  CreateMutexW WaitForSingleObject ReleaseMutex
  InitializeCriticalSection EnterCriticalSection LeaveCriticalSection
  CreateEventW SetEvent ResetEvent
  CreateThread CloseHandle TerminateThread GetCurrentThread GetCurrentThreadId
  SuspendThread ResumeThread
  DisableThreadLibraryCalls)
list(JOIN kernel_calls "," kernel_calls)
kit_pe_check(threads MANIFEST IMPORTS KERNEL32.dll=${kernel_calls})

if(BUILD_TESTING)
  kit_dll_probe_test(threads NOTICES off MANIFEST)
endif()
