/*
 * Feeds blocks to a recording and checks the three things a block can change: the status text, the
 * frame count with the stop flag, and the samples in the WAV file. Tests take a pending text
 * before the block under test, so that an empty result afterwards means nothing new was posted.
 * Finish comes last, because it yields the file's contents for comparison. Only the left channel
 * is expected in the file.
 */
#include "Blocks.h"
#include "Recording.h"
#include "RunState.h"
#include "StatusHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Second = 48000;

// Builds the complete expected text. The bar comes last and may be empty, but its label stays.
std::string Status(const char* seconds, const char* minutes, const char* share, const char* bar) {
  return std::string("Zeit in Sekunden: ") + seconds + "\nZeit in Minuten: " + minutes +
         "\nGesamt: " + share + " %\nSignal: " + bar;
}

// The ramp continued across blocks, so the file shows a dropped or
// repeated block.
Block RampBlock(std::size_t frames, std::size_t start) {
  return MakeBlock(
      frames, [start](std::size_t i) { return Ramp(start + i); }, Mirror);
}

void Append(std::vector<std::int16_t>& to, const Block& block) {
  const auto left = LeftOf(block);
  to.insert(to.end(), left.begin(), left.end());
}

}  // namespace

using RecCallBackTest = Recording;

TEST_F(RecCallBackTest, FirstBlockShowsItsOwnFramesAndIsWritten) {
  const Block block = MakeBlock(6000, Silence, Mirror);
  Feed(block);

  // 6000 frames are 0.125 s, shown as 0.12, and about 0.002 minutes, shown as 0.00. Silence leaves
  // the bar empty.
  EXPECT_EQ(TakeStatusText(), Status("0.12", "0.00", "0.01", ""));
  EXPECT_EQ(StopNow, 0);
  const WavContents wav = Finish();
  EXPECT_TRUE(IsRecordFormat(wav));
  EXPECT_EQ(wav.samples, LeftOf(block));
}

TEST_F(RecCallBackTest, WritesTheLeftChannelUnchangedOverTheWholeRange) {
  // 65536 frames hold each 16-bit value once, from -32768 to 32767, so clipping or scaling would
  // show at some sample.
  const Block block = MakeBlock(
      65536, [](std::size_t i) { return static_cast<std::int16_t>(i - 32768); }, Mirror);
  Feed(block);

  EXPECT_EQ(Finish().samples, LeftOf(block));
}

TEST_F(RecCallBackTest, BlockPastTheLimitIsWrittenWholeThenStops) {
  // The limit is one minute, so 60 blocks of a second reach it exactly and the next one passes it.
  Start(1);
  std::vector<std::int16_t> written;
  for (std::size_t second = 0; second < 60; ++second) {
    const Block block = RampBlock(Second, second * Second);
    Feed(block);
    Append(written, block);
  }
  // Sixty blocks were fed without taking a text, and the one taken describes the last of them: a
  // newer text replaces an older one.
  EXPECT_EQ(TakeStatusText(), Status("60.00", "1.00", "100.00", "==="));
  // Reaching the limit does not stop the run; only passing it does.
  EXPECT_EQ(StopNow, 0);

  const Block last = RampBlock(Second, 60 * Second);
  Feed(last);
  Append(written, last);
  // 61 s are 61 / 60 = 1.0167 minutes, shown as 1.02, and 101.67 % of the limit.
  EXPECT_EQ(TakeStatusText(), Status("61.00", "1.02", "101.67", "==="));
  EXPECT_EQ(StopNow, 1);

  // This block arrives after the stop, so count, text and file must all stay at 61 seconds, or
  // 2928000 frames.
  Feed(RampBlock(Second, 61 * Second));
  EXPECT_EQ(Counter, 61 * static_cast<std::int64_t>(Second));
  EXPECT_EQ(TakeStatusText(), std::nullopt);
  const WavContents wav = Finish();
  EXPECT_EQ(wav.info.frames, 61 * static_cast<sf_count_t>(Second));
  EXPECT_EQ(wav.samples, written);
}

TEST_F(RecCallBackTest, BlockAfterStopChangesNothing) {
  const Block first = RampBlock(1024, 0);
  Feed(first);
  ASSERT_TRUE(TakeStatusText().has_value());

  StopNow = 1;
  Feed(RampBlock(1024, 1024));

  EXPECT_EQ(Counter, 1024);
  EXPECT_EQ(TakeStatusText(), std::nullopt);
  EXPECT_EQ(Finish().samples, LeftOf(first));
}

TEST_F(RecCallBackTest, BlockOfNoFramesCountsPostsAndWritesNothing) {
  // An empty block is tried both before any audio and after a real block, where the count must
  // stay at 480 and no second text may appear.
  Feed({});
  EXPECT_EQ(Counter, 0);
  EXPECT_EQ(TakeStatusText(), std::nullopt);

  const Block block = RampBlock(480, 0);
  Feed(block);
  ASSERT_TRUE(TakeStatusText().has_value());
  Feed({});

  EXPECT_EQ(Counter, 480);
  EXPECT_EQ(TakeStatusText(), std::nullopt);
  EXPECT_EQ(StopNow, 0);
  EXPECT_EQ(Finish().samples, LeftOf(block));
}

namespace {

// One block and the bar it must give. left holds one sample per frame and sets the block's length;
// right is repeated in every frame.
struct LevelCase {
  const char* name;
  std::vector<std::int16_t> left;
  std::int16_t right;
  const char* bar;
  // GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

// at must be less than frames, as the index is not checked.
std::vector<std::int16_t> PeakAmongSilence(std::size_t frames, std::size_t at, std::int16_t peak) {
  std::vector<std::int16_t> left(frames, 0);
  left[at] = peak;
  return left;
}

class LevelBarOfBlock : public Recording, public ::testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(LevelBarOfBlock, ComesFromTheLargestSignedLeftSample) {
  const LevelCase& c = GetParam();
  const Block block = MakeBlock(
      c.left.size(), [&](std::size_t i) { return c.left[i]; }, [&](std::size_t) { return c.right; });
  Feed(block);

  const std::optional<std::string> text = TakeStatusText();
  ASSERT_TRUE(text.has_value());
  // The signal line is the last one, so everything after the final newline is compared.
  EXPECT_EQ(text->substr(text->rfind('\n') + 1), std::string("Signal: ") + c.bar);
  EXPECT_EQ(Finish().samples, c.left);
}

// The values sit on both sides of each step: below 128 there is no bar, from 128 one mark, from
// 2048 two and from 16384 three. Negative samples count by sign, not size: {-32768, 200, -16384}
// has the maximum 200 and gives one mark, where the magnitude would give three. Peaks in the first
// and last of 6000 frames show that the scan covers the whole block.
INSTANTIATE_TEST_SUITE_P(
    Edges, LevelBarOfBlock,
    ::testing::Values(LevelCase{"Max127", {0, 127, -3}, 0, ""}, LevelCase{"Max128", {128, 5}, 0, "="},
                      LevelCase{"Max2047", {2047}, 0, "="}, LevelCase{"Max2048", {-1, 2048}, 0, "=="},
                      LevelCase{"Max16383", {16383}, 0, "=="}, LevelCase{"Max16384", {16384}, 0, "==="},
                      LevelCase{"Max32767", {32767, -32768}, 0, "==="},
                      LevelCase{"SilentLeftLoudRight", std::vector<std::int16_t>(512, 0), 32767, ""},
                      LevelCase{"AllNegativeLeft", {-32768, -20000, -129, -1}, 32767, ""},
                      LevelCase{"NegativePeakDoesNotCount", {-32768, 200, -16384}, 0, "="},
                      LevelCase{"PeakInFirstFrame", PeakAmongSilence(6000, 0, 16384), 0, "==="},
                      LevelCase{"PeakInLastFrame", PeakAmongSilence(6000, 5999, 16384), 0, "==="}),
    [](const auto& info) { return std::string(info.param.name); });
