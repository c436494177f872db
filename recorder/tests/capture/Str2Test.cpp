#include "Str2.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <string>

namespace {

std::string Str2(double val) {
  char text[Str2MaxChars];
  return {text, str2(val, text)};
}

struct Case {
  double value;
  const char* text;
};

// Rounded from the exact double: halfway cases go to the even digit, and
// values whose double lies below a halfway point round down.
const Case Cases[] = {
    {0.0, "0.00"},
    {0.125, "0.12"},
    {0.375, "0.38"},
    {1.005, "1.00"},
    {2.675, "2.67"},
    {0.005, "0.01"},
    {0.0020833333333333333, "0.00"},
    {0.013888888888888888, "0.01"},
    {1.0166666666666666, "1.02"},
    {101.66666666666667, "101.67"},
    {59.995, "59.99"},
    {59.9951, "60.00"},
    {3600.0, "3600.00"},
    {1234567.891, "1234567.89"},
    {1e20, "100000000000000000000.00"},
};

void ExpectTable() {
  for (const Case& c : Cases) EXPECT_EQ(Str2(c.value), c.text) << "value " << c.value;
}

}  // namespace

TEST(Str2, RoundsCorrectlyInTheCLocale) { ExpectTable(); }

TEST(Str2, LargestDoubleFitsItsBound) {
  const std::string text = Str2(DBL_MAX);
  EXPECT_EQ(text.size(), Str2MaxChars - 1);
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
  EXPECT_EQ(Str2(-DBL_MAX).size(), Str2MaxChars);
}

#ifdef GERMAN_LOCPATH
// A locale whose decimal separator is a comma must not leak into the text.
TEST(Str2, IgnoresAGermanNumericLocale) {
  ASSERT_EQ(::setenv("LOCPATH", GERMAN_LOCPATH, 1), 0);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  ExpectTable();

  std::setlocale(LC_ALL, "C");
}
#endif
