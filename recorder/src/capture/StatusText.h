#pragma once

#include "Str2.h"

#include <array>
#include <cstddef>
#include <string_view>

// The four-line status text, held in fixed storage so that composing and
// handing it over never allocates on the audio thread.
class StatusText {
 public:
  static constexpr std::string_view SecondsLabel = "Zeit in Sekunden: ";
  static constexpr std::string_view MinutesLabel = "\nZeit in Minuten: ";
  static constexpr std::string_view ShareLabel = "\nGesamt: ";
  static constexpr std::string_view ShareUnit = " %";
  static constexpr std::string_view SignalLabel = "\nSignal: ";
  static constexpr std::string_view LongestBar = "===";
  static constexpr std::size_t Capacity = SecondsLabel.size() + MinutesLabel.size() + ShareLabel.size() +
                                          ShareUnit.size() + SignalLabel.size() + LongestBar.size() +
                                          3 * Str2MaxChars;

  void Compose(double seconds, double minutes, double share, std::string_view bar);
  void Assign(std::string_view text);
  std::string_view View() const { return {chars_.data(), length_}; }

 private:
  std::array<char, Capacity> chars_;
  std::size_t length_ = 0;
};
