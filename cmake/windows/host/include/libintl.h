// The one call that the libraries make into GNU gettext's DLL, which has no MinGW package.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
char* gettext(const char* msgid);
#ifdef __cplusplus
}
#endif
