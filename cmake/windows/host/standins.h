// What the test stand-ins for the host's DLLs and GNU gettext saw, for the Windows suites.
#pragma once
#include <string>

extern "C" {
// Every call into the textsink stand-in since the last clear, one line each:
// "Korerror 999 <formatted text>", "basout_ <length> <text>", "error_ 998".
__declspec(dllimport) const char* standin_textsink_log(void);
__declspec(dllimport) void standin_textsink_clear(void);
// Makes the gettext stand-in answer msgstr for msgid; a null msgid drops the translation.
__declspec(dllimport) void standin_translate(const char* msgid, const char* msgstr);
}

inline std::string TakeTextsinkLog() {
  std::string log = standin_textsink_log();
  standin_textsink_clear();
  return log;
}
