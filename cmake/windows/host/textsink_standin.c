// Stand-in for the host's textsink.dll: records each call as one line of text.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static char log_text[1 << 16];

static void append(const char* format, ...) {
  // New text starts at the old terminator; vsnprintf gets only the room left, so a full log cuts
  // lines off.
  size_t used = strlen(log_text);
  va_list args;
  va_start(args, format);
  vsnprintf(log_text + used, sizeof log_text - used, format, args);
  va_end(args);
}

__declspec(dllexport) int Korerror(int number, const char* format, ...) {
  char text[4096];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  append("Korerror %d %s\n", number, text);
  return 0;
}

__declspec(dllexport) int basout_(int* first, int* second, const char* text, size_t length) {
  (void)first;
  (void)second;
  // The precision limits the read to length characters, because text need not end in a null.
  append("basout_ %zu %.*s\n", length, (int)length, text);
  return 0;
}

__declspec(dllexport) int error_(int* number) {
  append("error_ %d\n", *number);
  return 0;
}

// Hands out the live buffer, so a caller must copy it before clearing or logging more.
__declspec(dllexport) const char* standin_textsink_log(void) { return log_text; }
__declspec(dllexport) void standin_textsink_clear(void) { log_text[0] = '\0'; }
