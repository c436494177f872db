// A DllMain behind the MinGW C runtime's DLL start-up: its TLS directory makes the loader
// refuse DisableThreadLibraryCalls, so the notices keep coming.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(self);
  }
  return TRUE;
}
