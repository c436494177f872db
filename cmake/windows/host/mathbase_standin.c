// Stand-in for the host's mathbase.dll.
#include <stddef.h>

// Position of the last non-blank character, 0 for an all-blank text.
__declspec(dllexport) int lnblnk_(const char* text, size_t length) {
  while (length > 0 && text[length - 1] == ' ') {
    --length;
  }
  return (int)length;
}
