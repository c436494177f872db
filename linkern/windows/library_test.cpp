// linkern.dll as the host meets it on Windows: every listed name by name and by ordinal, each
// routine's two names one address; invalid calls report and never reach the BLAS backend.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "blas_standin.hpp"
#include "export_list.hpp"
#include "host_calls.hpp"
#include "linkern/blas.hpp"

namespace {

TEST(Exports, EachListedNameByNameAndByOrdinalAndBothNamesOneRoutine) {
  HMODULE library = GetModuleHandleW(L"linkern.dll");
  ASSERT_NE(library, nullptr);
  const std::set<std::string> names = linkern_test::listed_exports(EXPORT_LIST);
  ASSERT_FALSE(names.empty());
  // Expected ordinals count from 1 in the set's order, so a name added to the list shifts the
  // ordinal of every name that sorts after it.
  WORD ordinal = 1;
  for (const std::string& name : names) {
    const FARPROC by_name = GetProcAddress(library, name.c_str());
    EXPECT_NE(by_name, nullptr) << name;
    EXPECT_EQ(by_name, GetProcAddress(library, MAKEINTRESOURCEA(ordinal++))) << name;
    // An underscored name is skipped because its twin would need a second underscore; the pair is
    // compared once, from the plain name.
    if (name.back() != '_') {
      EXPECT_EQ(by_name, GetProcAddress(library, (name + "_").c_str())) << name;
    }
  }
  // With three names the loop uses ordinals 1 to 3 and leaves 4, so an export at the next ordinal
  // fails here.
  EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(ordinal)), nullptr);
}

struct BackendCase {
  const char* label;
  std::function<void()> call;
  std::string report;                // basout_'s line up to the position; empty: no report
  std::vector<std::string> reached;  // CBLAS routines of the backend
};

void PrintTo(const BackendCase& c, std::ostream* out) { *out << c.label; }

// The routines take these arguments by address, so even constants need an object, and at namespace
// scope the lambdas reach them without a capture.
const int minus_one = -1, zero = 0, one = 1;
const double scalar = 1;
double out[4];
zcomplex zout[4];
const zcomplex zscalar = 1;

// The expected reports right-align the routine name in six columns, hence one padding blank for
// DGEMM and two for ZHER, whose fifth argument is the zero increment.
const BackendCase backend_cases[] = {
    {"InvalidLevel3",
     [] {
       dgemm_("X", "N", &one, &one, &one, &scalar, &scalar, &one, &scalar, &one, &scalar, out, &one, 1, 1);
     },
     "xerbla: On entry to  DGEMM parameter number  1",
     {}},
    {"InvalidLevel2",
     [] { zher_("U", &one, &scalar, &zscalar, &zero, zout, &one, 1); },
     "xerbla: On entry to   ZHER parameter number  5",
     {}},
    {"ValidLevel3",
     [] {
       dgemm_("n", "T", &one, &one, &one, &scalar, &scalar, &one, &scalar, &one, &scalar, out, &one, 1, 1);
     },
     "",
     {"cblas_dgemm"}},
    {"ValidLevel2",
     [] { ztrsv_("L", "C", "U", &one, &zscalar, &one, zout, &one, 1, 1, 1); },
     "",
     {"cblas_ztrsv"}},
    {"Level1WithNegativeCount",
     [] { daxpy_(&minus_one, &scalar, &scalar, &one, out, &one); },
     "",
     {"cblas_daxpy"}},
    {"Level1WithHiddenResult",
     [] { zdotc_(zout, &one, &zscalar, &one, &zscalar, &one); },
     "",
     {"cblas_zdotc_sub"}},
};

class Backend : public testing::TestWithParam<BackendCase> {};

TEST_P(Backend, IsReachedOnlyByCallsThatPassTheChecks) {
  // Drops what earlier cases left in the logs.
  host_standin::take_textsink_calls();
  blas_standin::take_reached();
  GetParam().call();
  const auto reports = host_standin::take_textsink_calls();
  if (GetParam().report.empty()) {
    EXPECT_TRUE(reports.empty());
  } else {
    // Ends the test on failure, because both records are indexed next.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].text.substr(0, GetParam().report.size()), GetParam().report);
    EXPECT_EQ(reports[1].first, 998);
  }
  // An invalid call expects an empty list, so a backend call it made would fail here.
  EXPECT_EQ(blas_standin::take_reached(), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Calls, Backend, testing::ValuesIn(backend_cases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
