#pragma once
// Reading and stepping the minutes entry. The entry holds free text; a whole number of any
// size is accepted, so the arithmetic works on decimal digit strings.
#include <optional>
#include <string>
#include <string_view>

struct WholeNumber {
  bool negative = false;
  std::string digits;  // magnitude, no leading zeros; "0" for zero
};

// Blanks around the number, one sign right before the digits and leading zeros are allowed.
std::optional<WholeNumber> ParseWholeNumber(std::string_view text);

// The new text of the entry after "-" or "+", or nothing when the text is no whole number.
// Each bounds only the side it moves toward: "-" never below 1, "+" never above 60.
std::optional<std::string> MinutesMinus(std::string_view text);
std::optional<std::string> MinutesPlus(std::string_view text);

// The recording time of a run: the number clamped to 1..60, or nothing for a non-number.
std::optional<int> RecordMinutes(std::string_view text);
