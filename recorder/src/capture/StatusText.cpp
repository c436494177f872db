/*
 * Composes the status text piece by piece: each append returns the new end, where the next one
 * starts, and the last end gives the length.
 */
#include "StatusText.h"

#include <algorithm>

namespace {

char* Append(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

}  // namespace

void StatusText::Compose(double seconds, double minutes, double share, std::string_view bar) {
  char* out = chars_.data();
  out = str2(seconds, Append(out, SecondsLabel));
  out = str2(minutes, Append(out, MinutesLabel));
  out = Append(str2(share, Append(out, ShareLabel)), ShareUnit);
  // Cutting the bar to three characters keeps the text within Capacity.
  out = Append(Append(out, SignalLabel), bar.substr(0, LongestBar.size()));
  length_ = static_cast<std::size_t>(out - chars_.data());
}

void StatusText::Assign(std::string_view text) {
  length_ = std::min(text.size(), Capacity);
  std::copy_n(text.begin(), length_, chars_.begin());
}
