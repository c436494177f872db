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

// Invalid calls of dger_ (m, n, incx, incy, lda) and dspr_ (uplo; n, incx), one per thread.
struct InvalidCall {
  bool ger;
  // DSPR uses just the second and third of these, n and incx.
  std::array<int, 5> integers;
  const char* uplo;
  int position;

  void operator()() const {
    const double scalar = 1;
    std::array<double, 4> out{};
    const int* i = integers.data();
    if (ger)
      dger_(&i[0], &i[1], &scalar, &scalar, &i[2], &scalar, &i[3], out.data(), &i[4]);
    else
      dspr_(uplo, &i[1], &scalar, &scalar, &i[2], out.data(), 1);
  }
  std::string line() const {
    return std::string("xerbla: On entry to ") + (ger ? "  DGER" : "  DSPR") + " parameter number " +
           (position < 10 ? " " : "") + std::to_string(position) +
           " had an illegal value (lapack library problem)";
  }
};

const InvalidCall calls[] = {
    {true, {-1, 1, 1, 1, 1}, "", 1},   {true, {1, -1, 1, 1, 1}, "", 2},  {true, {1, 1, 0, 1, 1}, "", 5},
    {true, {1, 1, 1, 0, 1}, "", 7},    {true, {2, 1, 1, 1, 1}, "", 9},   {false, {0, 1, 1, 0, 0}, "X", 1},
    {false, {0, -1, 1, 0, 0}, "U", 2}, {false, {0, 1, 0, 0, 0}, "U", 5},
};

TEST(ConcurrentReports, EachThreadGetsItsOwnLine) {
  // At least eight threads, so each of the eight calls gets one; hardware_concurrency may return
  // 0.
  const unsigned thread_count = std::max(8u, std::thread::hardware_concurrency());
  host_standin::take_textsink_calls();
  std::vector<std::string> expected;
  std::vector<std::thread> threads;
  for (unsigned thread = 0; thread < thread_count; ++thread) {
    const InvalidCall& call = calls[thread % std::size(calls)];
    expected.insert(expected.end(), reports_per_thread, call.line());
    // The captured reference names an element of a namespace-scope array, so it outlives the
    // thread.
    threads.emplace_back([&call] {
      for (int i = 0; i < reports_per_thread; ++i) call();
    });
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<std::string> lines;
  // The error_ records are left out, as they may fall between other threads' lines.
  for (const auto& call : host_standin::take_textsink_calls())
    if (call.routine == "basout_") lines.push_back(call.text);
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
}

}  // namespace
