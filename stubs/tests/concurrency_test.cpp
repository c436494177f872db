// Gateways and the two writing exports called from many threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host_call.hpp"
#include "stub_modules.hpp"
#include "textsink_records.hpp"

namespace {

TEST(StubConcurrency, GatewaysAndWritersServeManyThreadsAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  // Declared outside the inner block, so the libraries stay loaded until every thread that calls
  // into them has been joined.
  const LoadedModule spectral("spectral_stub");
  const LoadedModule figure("figure_stub");
  const LoadedModule window("window_stub");
  void* const gateway_entries[] = {spectral.entry("gw_fftw"), window.entry("gw_gui"),
                                   figure.entry("gw_graphic_objects")};
  void* const zero_through_first = spectral.entry("withfftw_");
  void* const null_through_fourth = figure.entry("getGraphicObjectProperty");
  for (void* entry : gateway_entries) ASSERT_NE(entry, nullptr);
  ASSERT_NE(zero_through_first, nullptr);
  ASSERT_NE(null_through_fourth, nullptr);
  // Discards reports left by earlier calls, since the counts at the end must match exactly.
  textsink_take_reports();

  std::atomic<int> wrong{0};
  {
    // A jthread joins in its destructor, so the end of this block waits for all threads before the
    // results are read.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&] {
        for (int round = 0; round < kRounds; ++round) {
          for (void* entry : gateway_entries)
            if (host_call<std::uint64_t>(entry, HostArgs{}) != 0) ++wrong;
          // Both start values differ from the expected ones, -1 instead of 0 and an address
          // instead of null, so an export that writes nothing is counted as wrong. The slots are
          // local to each thread's round, so no other thread can fill them.
          std::int32_t answer = -1;
          void* value = &answer;
          const auto answer_slot = reinterpret_cast<std::uintptr_t>(&answer);
          const auto value_slot = reinterpret_cast<std::uintptr_t>(&value);
          if (host_call<std::uint64_t>(zero_through_first, {answer_slot}) != 0 || answer != 0) ++wrong;
          host_call<void>(null_through_fourth, {0, 0, 0, value_slot});
          if (value != nullptr) ++wrong;
        }
      });
    }
  }
  EXPECT_EQ(wrong, 0);

  std::map<std::string, int> texts;
  for (const auto& report : textsink_take_reports()) {
    EXPECT_EQ(report.number, 999);
    ++texts[report.text];
  }
  // 8 threads of 200 rounds give 1600 reports per text. A lost report lowers a count, and a
  // garbled text appears as an extra key.
  const std::map<std::string, int> expected = {
      {"Korvum 'fftw' module not installed.\n", kThreads * kRounds},
      {"Korvum 'GUI' module not installed.\n", kThreads * kRounds},
      {"Korvum 'graphic_objects' module not installed.\n", kThreads * kRounds},
  };
  EXPECT_EQ(texts, expected);
}

}  // namespace
