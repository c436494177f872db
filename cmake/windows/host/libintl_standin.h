// Control over the stand-in for GNU gettext's DLL in the Windows suites.
#pragma once

extern "C" {
// Makes gettext answer msgstr for msgid; a null msgid drops the translation.
__declspec(dllimport) void standin_translate(const char* msgid, const char* msgstr);
}
