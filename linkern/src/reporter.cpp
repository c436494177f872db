// xerbla_: turns a BLAS routine's invalid-argument report into one line for the host's
// basout_ and host error 998 for its error_.
#include "reporter.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "both_names.hpp"
#include "host_modules.hpp"
#include "linkern/blas.hpp"

namespace {

constexpr std::size_t buffer_size = 4096;
constexpr std::size_t name_width = 6;
constexpr std::string_view lead = "xerbla: On entry to ";
constexpr std::string_view middle = " parameter number ";
constexpr std::string_view tail = " had an illegal value (lapack library problem)";
// Status slot and console unit for the host's basout_.
constexpr int basout_status = 0;
constexpr int console_unit = 6;
constexpr int invalid_argument_error = 998;

// The host's lnblnk_, trusted only within the text it was given.
std::size_t last_nonblank(const char* text, std::size_t length) {
  const int last = lnblnk_(text, length);
  return last < 1 ? 0 : std::min(static_cast<std::size_t>(last), length);
}

std::array<char, 2> position_field(int position) {
  if (position >= 0 && position <= 9) return {' ', static_cast<char>('0' + position)};
  if (position >= 10 && position <= 99)
    return {static_cast<char>('0' + position / 10), static_cast<char>('0' + position % 10)};
  if (position >= -9 && position <= -1) return {'-', static_cast<char>('0' - position)};
  return {'*', '*'};
}

char* put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

}  // namespace

extern "C" void linkern_report(const char* name, const int* position, std::size_t) {
  // Each report composes in storage of its own: concurrent reports need no lock, and a host
  // whose basout_ or error_ never returns leaves nothing held.
  std::array<char, buffer_size> line;
  line.fill(' ');
  const std::size_t name_length = last_nonblank(name, name_width);
  char* out = put(line.data(), lead) + (name_width - name_length);
  out = put(out, {name, name_length});
  out = put(out, middle);
  const auto field = position_field(*position);
  out = put(out, {field.data(), field.size()});
  put(out, tail);

  int status = basout_status;
  int unit = console_unit;
  basout_(&status, &unit, line.data(), last_nonblank(line.data(), line.size()));
  int number = invalid_argument_error;
  error_(&number);
}

LINKERN_ALIAS(xerbla_, linkern_report)
LINKERN_ALIAS(xerbla, linkern_report)
