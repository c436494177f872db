#pragma once

#include <cstdint>

// Callers take a placeholder's result as int, 64-bit integer, truth value or pointer:
// a 64-bit result type sets the whole result register, so each of them reads 0 or 1.
using PlaceholderResult = std::int64_t;
