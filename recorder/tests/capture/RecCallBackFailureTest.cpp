#include "Blocks.h"
#include "Child.h"
#include "Recording.h"
#include "RunState.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

namespace {

constexpr std::size_t BlockFrames = 4096;

Block RampBlock(std::size_t index) {
  return MakeBlock(
      BlockFrames, [index](std::size_t i) { return Ramp(index * BlockFrames + i); }, Mirror);
}

// What the header declares must reach the file's end and cover every sample.
void ExpectHeaderCovers(const std::filesystem::path& path, std::size_t samples) {
  const std::optional<WavHeader> header = ReadWavHeader(path);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->riffBytes, std::filesystem::file_size(path) - 8);
  EXPECT_EQ(header->dataBytes, samples * sizeof(std::int16_t));
}

std::vector<std::int16_t> LeftOfBlocks(std::size_t count) {
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < count * BlockFrames; ++i) left.push_back(Ramp(i));
  return left;
}

}  // namespace

// These run the recording in a child so the test process keeps its own
// limits and life. The parent reads the file before closing its copy of
// MyFile, whose close would rewrite the header.
using RecCallBackFailure = Recording;

TEST_F(RecCallBackFailure, KilledRecordingLeavesAHeaderCoveringEveryBlock) {
  constexpr std::size_t blocks = 5;
  const int status = RunInChild([] {
    for (std::size_t i = 0; i < blocks; ++i) Feed(RampBlock(i));
    std::raise(SIGKILL);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  const WavContents wav = ReadWav(FilePath());
  EXPECT_TRUE(IsRecordFormat(wav));
  EXPECT_EQ(wav.samples, LeftOfBlocks(blocks));
  ExpectHeaderCovers(FilePath(), wav.samples.size());
}

TEST_F(RecCallBackFailure, FailedWriteStopsTheRunAndKeepsEveryWrittenSample) {
  // The disk fills in the middle of the third block.
  constexpr std::size_t roomFrames = 2 * BlockFrames + 1000;
  const auto header = std::filesystem::file_size(FilePath());
  const int status = RunInChild([header] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = header + 2 * roomFrames;
    const rlimit fileSize{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 100;
    std::size_t fed = 0;
    while (StopNow == 0 && fed < 10) Feed(RampBlock(fed++));
    sf_close(MyFile);
    return static_cast<int>(fed);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "blocks fed before the run stopped";

  const WavContents wav = ReadWav(FilePath());
  EXPECT_TRUE(IsRecordFormat(wav));
  std::vector<std::int16_t> expected = LeftOfBlocks(3);
  expected.resize(roomFrames);
  EXPECT_EQ(wav.samples, expected);
  ExpectHeaderCovers(FilePath(), wav.samples.size());
}
