// An invalid argument in the very first call into the library is still reported.
#include <gtest/gtest.h>

#include "host_calls.hpp"
#include "linkern/blas.hpp"

TEST(FirstCall, InvalidArgumentIsReported) {
  const int one = 1, zero = 0;
  const zcomplex alpha = 1;
  zcomplex b = 7;
  ztrsm_("L", "U", "N", "N", &one, &one, &alpha, &alpha, &zero, &b, &one, 1, 1, 1, 1);
  const auto calls = host_standin::take_textsink_calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text.substr(0, 47), "xerbla: On entry to  ZTRSM parameter number  9 ");
  EXPECT_EQ(calls[1].first, 998);
  EXPECT_EQ(b, zcomplex(7));
}
