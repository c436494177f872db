// liblinkern against the netlib reference BLAS, routine by routine, on random argument sets:
// the same report (routine name, argument position) or the same absence of one; an invalid
// call leaves every array untouched; a valid one gives the reference's results within rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "host_calls.hpp"
#include "linkern/blas.hpp"
#include "random_arguments.hpp"
#include "reference_blas.hpp"

namespace linkern_test {
namespace {

constexpr unsigned seed = 20240611;
constexpr int sets_per_routine = 3000;
constexpr double tolerance = 1e-10;

// Needed because liblinkern's line has the name at the right ("  DGER") and the reference pads it
// at the right ("DGER  "). A text of blanks gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty when liblinkern's host calls match the reference's report, or its absence.
std::string report_mismatch(const std::vector<host_standin::TextsinkCall>& calls,
                            const std::optional<ReferenceReport>& expected) {
  if (!expected) return calls.empty() ? "" : "reported, the reference did not";
  if (calls.size() != 2 || calls[0].routine != "basout_" || calls[1].routine != "error_")
    return "no single report";
  // Two digits and the terminating zero; "%2d" turns 9 into " 9", as in the line.
  char position[3];
  std::snprintf(position, sizeof position, "%2d", expected->position);
  const std::string& line = calls[0].text;
  // The fixed start of the line takes 20 characters, the name 6 and " parameter number " 18, so
  // the position stands at 44 and 45. The size test comes first because substr throws when it
  // starts past the end.
  if (line.size() < 46 || trimmed(line.substr(20, 6)) != trimmed(expected->name) ||
      line.substr(44, 2) != position)
    return "reported \"" + line + "\", the reference " + expected->name + " " + position;
  return "";
}

template <class Routine>
void agrees_with_reference(Routine* ours, Routine* reference) {
  // One source for all sets, so that the letters learned from earlier ones carry over.
  Draw draw(seed);
  for (int set_number = 0; set_number < sets_per_routine; ++set_number) {
    ArgumentSet<Routine> set(draw);
    const double their_result = set.call(reference, theirs);
    // Must be taken before liblinkern is called, or the check below would mistake it for a stray
    // report.
    const auto their_report = take_reference_report();
    // Qualified because the function's own parameter hides the enumerator.
    const double our_result = set.call(ours, linkern_test::ours);
    const auto our_calls = host_standin::take_textsink_calls();
    host_standin::take_lnblnk_texts();
    ASSERT_FALSE(take_reference_report()) << "liblinkern's report reached another xerbla_";
    // Learns from the reference's verdict, so an error in liblinkern can't steer which letters are
    // drawn.
    set.learn(draw, their_report ? std::optional(their_report->position) : std::nullopt);

    std::string fault = report_mismatch(our_calls, their_report);
    if (fault.empty() && their_report && !set.untouched(linkern_test::ours))
      fault = "an invalid call changed an array";
    if (fault.empty() && !their_report &&
        (!set.agree(tolerance) ||
         !(std::abs(our_result - their_result) <= tolerance * std::max(1.0, std::abs(their_result)))))
      fault = "results differ from the reference";
    // Leaves the function at the first mismatch, so the arguments printed are those of the set
    // that failed.
    ASSERT_EQ(fault, "") << "arguments: " << set.describe();
  }
}

// The reference's gfortran build returns a complex function's value in registers; liblinkern
// stores it through a hidden first argument.
using ReferenceDot = zcomplex(const int*, const zcomplex*, const int*, const zcomplex*, const int*);
// Gives the reference function liblinkern's signature, so one argument set fits both. Each name
// makes its own instance with its own looked-up pointer.
template <const char* name>
void reference_dot(zcomplex* result, const int* n, const zcomplex* x, const int* incx, const zcomplex* y,
                   const int* incy) {
  static ReferenceDot* const dot = reference_library().routine<ReferenceDot>(name);
  *result = dot(n, x, incx, y, incy);
}
// Named arrays, because a string literal can't be a template argument.
constexpr char zdotc_name[] = "zdotc_";
constexpr char zdotu_name[] = "zdotu_";

struct Routine {
  std::string name;
  std::function<void()> compare;
};
void PrintTo(const Routine& routine, std::ostream* out) { *out << routine.name; }

template <class Function>
Routine routine(const std::string& name, Function* reference = nullptr) {
  // Both lookups wait until the test runs; building the table at program start opens no library.
  return {name, [name, reference] {
            agrees_with_reference(linkern_library().routine<Function>(name),
                                  reference ? reference : reference_library().routine<Function>(name));
          }};
}
// ROUTINE(dger) becomes routine<decltype(dger_)>("dger_"): the header's declaration supplies the
// parameter types from which the arguments are drawn.
#define ROUTINE(name) routine<decltype(name##_)>(#name "_")

const Routine routines[] = {
    ROUTINE(dasum),
    ROUTINE(daxpy),
    ROUTINE(dcopy),
    ROUTINE(ddot),
    ROUTINE(dnrm2),
    ROUTINE(drot),
    ROUTINE(drotg),
    ROUTINE(dscal),
    ROUTINE(dswap),
    ROUTINE(dzasum),
    ROUTINE(dznrm2),
    ROUTINE(idamax),
    ROUTINE(izamax),
    ROUTINE(zaxpy),
    ROUTINE(zcopy),
    routine("zdotc_", reference_dot<zdotc_name>),
    routine("zdotu_", reference_dot<zdotu_name>),
    ROUTINE(zdscal),
    ROUTINE(zrotg),
    ROUTINE(zscal),
    ROUTINE(zswap),
    ROUTINE(dgbmv),
    ROUTINE(dgemv),
    ROUTINE(dger),
    ROUTINE(dsbmv),
    ROUTINE(dspmv),
    ROUTINE(dspr),
    ROUTINE(dspr2),
    ROUTINE(dsymv),
    ROUTINE(dsyr),
    ROUTINE(dsyr2),
    ROUTINE(dtbmv),
    ROUTINE(dtbsv),
    ROUTINE(dtpmv),
    ROUTINE(dtpsv),
    ROUTINE(dtrmv),
    ROUTINE(dtrsv),
    ROUTINE(zgbmv),
    ROUTINE(zgemv),
    ROUTINE(zgerc),
    ROUTINE(zgeru),
    ROUTINE(zhbmv),
    ROUTINE(zhemv),
    ROUTINE(zher),
    ROUTINE(zher2),
    ROUTINE(zhpmv),
    ROUTINE(zhpr),
    ROUTINE(zhpr2),
    ROUTINE(ztbmv),
    ROUTINE(ztbsv),
    ROUTINE(ztpmv),
    ROUTINE(ztpsv),
    ROUTINE(ztrmv),
    ROUTINE(ztrsv),
    ROUTINE(dgemm),
    ROUTINE(dsymm),
    ROUTINE(dsyr2k),
    ROUTINE(dsyrk),
    ROUTINE(dtrmm),
    ROUTINE(dtrsm),
    ROUTINE(zgemm),
    ROUTINE(zhemm),
    ROUTINE(zher2k),
    ROUTINE(zherk),
    ROUTINE(zsymm),
    ROUTINE(zsyr2k),
    ROUTINE(zsyrk),
    ROUTINE(ztrmm),
    ROUTINE(ztrsm),
};

class AgreesWithReference : public testing::TestWithParam<Routine> {};

TEST_P(AgreesWithReference, OnRandomArguments) { GetParam().compare(); }

INSTANTIATE_TEST_SUITE_P(Blas, AgreesWithReference, testing::ValuesIn(routines),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace linkern_test
