/*
 * Formats a printf-style message in two passes, one to measure and one to write, then records it
 * with its number and returns the preset result.
 */
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "textsink.hpp"
#include "textsink_records.hpp"

int Korerror(int number, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up its argument list, so it works on a copy.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A format error gives a negative length, which is recorded as an empty text.
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  textsink_record({number, std::move(text)});
  return textsink_result();
}
