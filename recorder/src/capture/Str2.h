#pragma once

#include <cstddef>

// Longest text str2 can produce: sign, 309 integer digits of the largest
// double, point and two decimals.
inline constexpr std::size_t Str2MaxChars = 1 + 309 + 1 + 2;

// Writes val in fixed-point form with exactly two decimals, correctly rounded
// (halfway cases to even) and with a full stop whatever the locale, into
// [first, first + Str2MaxChars). Returns the end of the text. Allocates
// nothing, so the audio thread can use it.
char* str2(double val, char* first);
