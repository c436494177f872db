// DLL entry for the libraries that need no C runtime. Without the runtime's start-up the
// image has no TLS directory, so the loader accepts switching the thread notices off.
#include <windows.h>

BOOL WINAPI QuietDllEntry(HINSTANCE self, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(self);
  }
  return TRUE;
}
