/*
 * Checks the text arithmetic behind the minute field: one step down, one step up, and the reading
 * of the final recording time. The cases cover surrounding blanks, signs, leading zeros, text that
 * is no whole number, and numbers of any length.
 */
#include "MinutesText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct StepCase {
  const char* text;
  std::optional<std::string> minus;
  std::optional<std::string> plus;
};

// Thirty digits exceed a 64-bit integer, so these cases fail if the text is parsed into a built-in
// integer type.
const std::string k30Digits = "123456789012345678901234567890";

TEST(MinutesText, MinusAndPlusRewriteTheEntry) {
  // Each step applies only its own limit: -7 minus gives 1 but plus gives -6, and 75 plus gives 60
  // but minus gives 74.
  const StepCase cases[] = {
      {"1", "1", "2"},
      {"0", "1", "1"},
      {"-7", "1", "-6"},
      {"61", "60", "60"},
      {"75", "74", "60"},
      {" 15 ", "14", "16"},
      {"+15", "14", "16"},
      {"007", "6", "8"},
      {"60", "59", "60"},
      {"59", "58", "60"},
      {"-5", "1", "-4"},
      {"-0", "1", "1"},
      {"\t3\t", "2", "4"},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"2.5", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"15 Minuten", std::nullopt, std::nullopt},
      {"+-5", std::nullopt, std::nullopt},
      {"- 5", std::nullopt, std::nullopt},
      {"1 5", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MinutesMinus(c.text), c.minus) << '"' << c.text << '"';
    EXPECT_EQ(MinutesPlus(c.text), c.plus) << '"' << c.text << '"';
  }
}

TEST(MinutesText, NumbersOfAnySize) {
  EXPECT_EQ(MinutesMinus(k30Digits), "123456789012345678901234567889");
  EXPECT_EQ(MinutesPlus(k30Digits), "60");
  // The borrow runs through every zero and the result is one digit shorter; the negative case
  // below does the same for plus.
  EXPECT_EQ(MinutesMinus("1000000000000000000000000000000"), "999999999999999999999999999999");
  EXPECT_EQ(MinutesPlus("-1000000000000000000000000000000"), "-999999999999999999999999999999");
  EXPECT_EQ(MinutesMinus("-" + k30Digits), "1");
  EXPECT_EQ(MinutesMinus("000000000000000000000000000000042"), "41");
}

TEST(MinutesText, RecordMinutesClampsToOneHour) {
  // Unlike the steps, this reading clamps at both ends, so 0 becomes 1 and 61 becomes 60.
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"0", 1},
      {"-7", 1},
      {"61", 60},
      {k30Digits, 60},
      {" 15 ", 15},
      {"+5", 5},
      {"007", 7},
      {"1", 1},
      {"60", 60},
      {"-" + k30Digits, 1},
      {"", std::nullopt},
      {"15.5", std::nullopt},
      {"fünf", std::nullopt},
  };
  for (const auto& [text, minutes] : cases) EXPECT_EQ(RecordMinutes(text), minutes) << '"' << text << '"';
}

}  // namespace
