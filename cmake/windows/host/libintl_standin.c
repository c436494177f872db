// Stand-in for GNU gettext's DLL: one translation that a test may set, else the msgid.
#include <string.h>

static char from[512], to[512];

__declspec(dllexport) char* gettext(const char* msgid) {
  return (char*)(from[0] != '\0' && strcmp(msgid, from) == 0 ? to : msgid);
}

__declspec(dllexport) void standin_translate(const char* msgid, const char* msgstr) {
  from[0] = '\0';
  if (msgid != NULL) {
    strncpy(to, msgstr, sizeof to - 1);
    strncpy(from, msgid, sizeof from - 1);
  }
}
