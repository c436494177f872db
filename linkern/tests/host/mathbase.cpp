// Stand-in for the host's mathbase module: lnblnk_, recording every text it is given.
#include <cstddef>
#include <string>

#include "call_log.hpp"
#include "host_calls.hpp"

namespace host_standin {
namespace {
CallLog<std::string> lnblnk_log;
}
std::vector<std::string> take_lnblnk_texts() { return lnblnk_log.take(); }
}  // namespace host_standin

extern "C" int lnblnk_(const char* text, std::size_t length) {
  const std::string received(text, length);
  host_standin::lnblnk_log.add(received);
  return static_cast<int>(received.find_last_not_of(' ') + 1);  // npos + 1 == 0
}
