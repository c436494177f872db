/*
 * Reads a whole number of any length from free text, then steps or clamps it. ParseWholeNumber
 * reduces the text to a sign and normalised digits, and the other public functions all start from
 * its result. They calculate in long long while the digits fit, and otherwise decide by the sign
 * or work on the digit string.
 */
#include "MinutesText.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Fits a long long comfortably; anything longer is far outside 1..60.
constexpr std::size_t kSmallDigits = 18;

std::optional<long long> SmallValue(const WholeNumber& n) {
  // No value means a magnitude of at least 10^18, so callers need only the sign to know which
  // bound it passes.
  if (n.digits.size() > kSmallDigits) return std::nullopt;
  long long v = 0;
  std::from_chars(n.digits.data(), n.digits.data() + n.digits.size(), v);
  return n.negative ? -v : v;
}

// Subtracts one from a magnitude greater than zero.
std::string DecrementDigits(std::string digits) {
  // Borrows from the right: "1000" becomes "0999", and dropping the leading zero leaves "999".
  auto i = digits.size();
  while (digits[--i] == '0') digits[i] = '9';
  --digits[i];
  if (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  return digits;
}

std::string Format(long long v) { return std::to_string(v); }

}  // namespace

std::optional<WholeNumber> ParseWholeNumber(std::string_view text) {
  auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  // The backward search stops at first, so text of blanks alone gives an empty core.
  auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
  std::string_view core(first, static_cast<std::size_t>(last - first));

  WholeNumber n;
  if (!core.empty() && (core.front() == '+' || core.front() == '-')) {
    n.negative = core.front() == '-';
    core.remove_prefix(1);
  }
  if (core.empty() || !std::all_of(core.begin(), core.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // Keeps at least one digit: "007" becomes "7" and "000" becomes "0".
  core.remove_prefix(std::min(core.find_first_not_of('0'), core.size() - 1));
  n.digits = core;
  // Without this "-0" would count as negative.
  if (n.digits == "0") n.negative = false;
  return n;
}

std::optional<std::string> MinutesMinus(std::string_view text) {
  auto n = ParseWholeNumber(text);
  if (!n) return std::nullopt;
  auto small = SmallValue(*n);
  if (n->negative || (small && *small <= 1)) return "1";
  if (small) return Format(*small - 1);
  return DecrementDigits(n->digits);
}

std::optional<std::string> MinutesPlus(std::string_view text) {
  auto n = ParseWholeNumber(text);
  if (!n) return std::nullopt;
  auto small = SmallValue(*n);
  if (!n->negative && (!small || *small >= 60)) return "60";
  if (small) return Format(*small + 1);
  // A huge negative number moves one toward zero.
  std::string smaller = DecrementDigits(n->digits);
  smaller.insert(smaller.begin(), '-');
  return smaller;
}

std::optional<int> RecordMinutes(std::string_view text) {
  auto n = ParseWholeNumber(text);
  if (!n) return std::nullopt;
  auto small = SmallValue(*n);
  if (n->negative || (small && *small < 1)) return 1;
  // Negative numbers have already returned, so a missing small value is a huge positive one.
  if (!small || *small > 60) return 60;
  return static_cast<int>(*small);
}
