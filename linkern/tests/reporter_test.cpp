// xerbla_'s line, byte for byte as the host's basout_ receives it, and the reports of the
// BLAS routines that reach it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "host_calls.hpp"
#include "linkern/blas.hpp"

namespace {

using host_standin::take_lnblnk_texts;
using host_standin::take_textsink_calls;

const std::string tail = " had an illegal value (lapack library problem)";

// The one line handed to basout_, with the error that follows it.
void expect_single_report(const std::string& line) {
  // Checks the expected text itself: 20 characters of opening, 6 of name, 18 up to the number, 2
  // digits and 46 of tail make 92.
  ASSERT_EQ(line.size(), 92u);
  const auto calls = take_textsink_calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].routine, "basout_");
  EXPECT_EQ(calls[0].text, line);
  EXPECT_EQ(calls[1].routine, "error_");
  EXPECT_EQ(calls[1].first, 998);
}

struct Message {
  const char* name;  // only its first 6 characters count
  int position;
  std::size_t length;
  std::string line;
};

void PrintTo(const Message& message, std::ostream* out) {
  *out << '"' << std::string(message.name, 6) << "\" " << message.position;
}

class ReporterMessage : public testing::TestWithParam<Message> {};

TEST_P(ReporterMessage, ComposesTheLineInAFullBlankBuffer) {
  const Message& message = GetParam();
  // Empties both logs, so calls left by an earlier test can't be counted here.
  take_textsink_calls();
  take_lnblnk_texts();
  xerbla_(message.name, &message.position, message.length);

  expect_single_report(message.line);
  const auto texts = take_lnblnk_texts();
  // Two texts are expected: the six-character name, then the whole buffer, blank after the line's
  // 92 characters.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], std::string(message.name, 6));
  ASSERT_EQ(texts[1].size(), 4096u);
  EXPECT_EQ(texts[1].substr(0, 92), message.line);
  EXPECT_EQ(texts[1].find_first_not_of(' ', 92), std::string::npos);
}

// The number has two columns: 99 and -5 fit, while 100 and -10 turn into two stars, as a Fortran
// I2 field does. The last two cases pass lengths of 9 and 1, and the name still comes from the
// first six characters, in the case given.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReporterMessage,
    testing::Values(Message{"DGER  ", 9, 6, "xerbla: On entry to   DGER parameter number  9" + tail},
                    Message{"DSYR2K", 13, 6, "xerbla: On entry to DSYR2K parameter number 13" + tail},
                    Message{"      ", 1, 6, "xerbla: On entry to        parameter number  1" + tail},
                    Message{" AB   ", 2, 6, "xerbla: On entry to     AB parameter number  2" + tail},
                    Message{"ZHER2 ", 0, 6, "xerbla: On entry to  ZHER2 parameter number  0" + tail},
                    Message{"ZHER2 ", -5, 6, "xerbla: On entry to  ZHER2 parameter number -5" + tail},
                    Message{"ZHER2 ", 99, 6, "xerbla: On entry to  ZHER2 parameter number 99" + tail},
                    Message{"ZHER2 ", 100, 6, "xerbla: On entry to  ZHER2 parameter number **" + tail},
                    Message{"ZHER2 ", -10, 6, "xerbla: On entry to  ZHER2 parameter number **" + tail},
                    Message{"ZHER2 ", INT_MIN, 6, "xerbla: On entry to  ZHER2 parameter number **" + tail},
                    Message{"DGEMM XYZ", 3, 9, "xerbla: On entry to  DGEMM parameter number  3" + tail},
                    Message{"dgemm ", 3, 1, "xerbla: On entry to  dgemm parameter number  3" + tail}));

TEST(RoutineReports, DgemmReportsOnlyItsFirstInvalidArgument) {
  const int minus_one = -1, one = 1;
  const double scalar = 1;
  double c = 7;
  take_textsink_calls();
  dgemm_("X", "N", &minus_one, &one, &one, &scalar, &scalar, &one, &scalar, &one, &scalar, &c, &one, 1, 1);
  expect_single_report("xerbla: On entry to  DGEMM parameter number  1" + tail);
  EXPECT_EQ(c, 7);
}

TEST(RoutineReports, NameIsUpperCaseAndBlankPadded) {
  const int minus_one = -1, zero = 0, one = 1;
  const double scalar = 1;
  double a = 7;
  zcomplex z = 1;
  take_textsink_calls();
  dger_(&minus_one, &one, &scalar, &scalar, &one, &scalar, &one, &a, &one);
  expect_single_report("xerbla: On entry to   DGER parameter number  1" + tail);
  // T is no valid choice for ZHER2K, which takes N or C, so argument 2 is reported.
  zher2k_("U", "T", &one, &one, &z, &z, &one, &z, &one, &scalar, &z, &one, 1, 1);
  expect_single_report("xerbla: On entry to ZHER2K parameter number  2" + tail);
  // The lower-case n is accepted, and a leading dimension of 1 just meets 0 + 0 + 1, so the first
  // fault is the zero increment at 13.
  dgbmv_("n", &one, &one, &zero, &zero, &scalar, &scalar, &one, &scalar, &one, &scalar, &a, &zero, 1);
  expect_single_report("xerbla: On entry to  DGBMV parameter number 13" + tail);
}

}  // namespace
