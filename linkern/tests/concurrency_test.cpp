// Reports from several threads at once each hand basout_ their own correct line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <thread>
#include <vector>

#include "host_calls.hpp"
#include "linkern/blas.hpp"

namespace {

constexpr int reports_per_thread = 200;

// Thread t breaks argument t % 5 of dger_ (even t) or of dspr_ (odd t).
struct InvalidCall {
  explicit InvalidCall(unsigned thread) : broken(thread / 2 % 5), ger(thread % 2 == 0) {
    const std::array<int, 5> ger_positions{1, 2, 5, 7, 9}, spr_positions{1, 2, 5, 5, 5};
    const int position = (ger ? ger_positions : spr_positions)[broken];
    line = std::string("xerbla: On entry to ") + (ger ? "  DGER" : "  DSPR") +
           " parameter number " + (position < 10 ? " " : "") + std::to_string(position) +
           " had an illegal value (lapack library problem)";
  }
  void operator()() const {
    std::array<int, 5> ints{1, 1, 1, 1, 1};  // m, n, incx, incy, lda
    ints[broken] = broken < 2 ? -1 : 0;
    const double scalar = 1;
    std::array<double, 4> out{};
    if (ger) {
      if (broken == 4) ints = {2, 1, 1, 1, 1};  // lda below m
      dger_(&ints[0], &ints[1], &scalar, &scalar, &ints[2], &scalar, &ints[3], out.data(), &ints[4]);
    } else {
      const char* uplo = broken == 0 ? "X" : "U";
      dspr_(uplo, &ints[1], &scalar, &scalar, &ints[broken < 2 ? 2 : broken], out.data(), 1);
    }
  }
  unsigned broken;
  bool ger;
  std::string line;
};

TEST(ConcurrentReports, EachThreadGetsItsOwnLine) {
  const unsigned thread_count = std::max(8u, std::thread::hardware_concurrency());
  host_standin::take_textsink_calls();
  std::vector<std::string> expected;
  std::vector<std::thread> threads;
  for (unsigned thread = 0; thread < thread_count; ++thread) {
    const InvalidCall call(thread);
    expected.insert(expected.end(), reports_per_thread, call.line);
    threads.emplace_back([call] {
      for (int i = 0; i < reports_per_thread; ++i) call();
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<std::string> lines;
  for (const auto& call : host_standin::take_textsink_calls())
    if (call.routine == "basout_") lines.push_back(call.text);
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

}  // namespace
