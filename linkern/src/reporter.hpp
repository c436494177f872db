// The invalid-argument reporter as the library's own code calls it: directly, never through
// the dynamic symbol lookup, so no other xerbla_ in the process can take a report.
#pragma once

#include <cstddef>

extern "C" void linkern_report(const char* name, const int* position, std::size_t);
