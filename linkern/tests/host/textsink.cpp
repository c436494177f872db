// Stand-in for the host's textsink module: records what it is handed.
#include <cstddef>

#include "call_log.hpp"
#include "host_calls.hpp"

namespace host_standin {
namespace {
CallLog<TextsinkCall> textsink_log;
}
std::vector<TextsinkCall> take_textsink_calls() { return textsink_log.take(); }
}  // namespace host_standin

extern "C" void basout_(int* status, int* unit, const char* text, std::size_t length) {
  host_standin::textsink_log.add({"basout_", *status, *unit, {text, length}});
}

// Built without error_ as well, to show that the library then fails to load.
#ifndef TEXTSINK_WITHOUT_ERROR
extern "C" void error_(int* number) { host_standin::textsink_log.add({"error_", *number, 0, {}}); }
#endif
