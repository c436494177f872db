/*
 * Formats through std::to_chars, which writes no terminating null, so callers need the returned
 * end.
 */
#include "Str2.h"

#include <charconv>

char* str2(double val, char* first) {
  return std::to_chars(first, first + Str2MaxChars, val, std::chars_format::fixed, 2).ptr;
}
