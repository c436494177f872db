// What the stand-ins for the host's textsink and mathbase modules have received.
#pragma once

#include <string>
#include <vector>

namespace host_standin {

struct TextsinkCall {
  std::string routine;  // "basout_" or "error_"
  int first = 0;        // basout_: status slot; error_: the error number
  int second = 0;       // basout_: unit
  std::string text;     // basout_: the text's first `length` characters
};

// Each returns the calls so far and forgets them.
std::vector<TextsinkCall> take_textsink_calls();
std::vector<std::string> take_lnblnk_texts();  // each text in its full given length

}  // namespace host_standin
