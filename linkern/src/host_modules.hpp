// Calls into the host's modules textsink and mathbase, bound when the library loads.
#pragma once

#include <cstddef>

extern "C" {
int lnblnk_(const char* text, std::size_t length);
void basout_(int* status, int* unit, const char* text, std::size_t length);
void error_(int* number);
}
