#include "Blocks.h"
#include "Recording.h"
#include "RunState.h"
#include "StatusHandOver.h"
#include "Str2.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

// The audio thread records while the GUI thread takes texts and presses
// Stop, as the pump loop and the Stop button do.
using RecCallBackConcurrency = Recording;

TEST_F(RecCallBackConcurrency, StopFromTheGuiThreadKeepsEveryCountedBlock) {
  Start(60);
  const Block block = MakeBlock(512, Ramp, Mirror);
  std::thread audio([&block] {
    while (StopNow == 0) Feed(block);
  });

  std::string newest;
  for (int taken = 0; StopNow == 0;) {
    if (std::optional<std::string> text = TakeStatusText()) {
      newest = *text;
      if (++taken == 50) StopNow = 1;
    }
  }
  audio.join();
  if (std::optional<std::string> text = TakeStatusText()) newest = *text;

  char seconds[Str2MaxChars];
  const std::string shown(seconds, str2(static_cast<double>(Counter) / 48000, seconds));
  EXPECT_EQ(newest.substr(0, newest.find('\n')), "Zeit in Sekunden: " + shown);
  const WavContents wav = Finish();
  EXPECT_EQ(static_cast<std::int64_t>(wav.samples.size()), Counter);
}
