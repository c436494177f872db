// Loads the linkern.dll given as its one argument, searching only that DLL's directory and
// the system's, and exits with the load's error code, 0 when it loads.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return ERROR_BAD_ARGUMENTS;
  // A host module loaded already would stand in for the one beside the library.
  if (GetModuleHandleW(L"textsink.dll") != nullptr || GetModuleHandleW(L"mathbase.dll") != nullptr) {
    return ERROR_ALREADY_EXISTS;
  }
  const HMODULE library =
      LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  return library == nullptr ? static_cast<int>(GetLastError()) : 0;
}
