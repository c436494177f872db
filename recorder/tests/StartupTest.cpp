// The real recorder process: how it starts and how it ends before any recording.
#include "ChildProcess.h"
#include "XWindows.h"
#include "alsa_fixture/portaudio_session.hpp"
#include "alsa_fixture/virtual_alsa.hpp"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

using alsa_fixture::Listing;
using alsa_fixture::VirtualAlsa;

constexpr double kPatience = 30;  // seconds; only a hung process takes this long

TEST(Startup, ClosingTheMainWindowExitsWithSuccess) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), alsa_fixture::counting_stereo(48000));
  ChildProcess recorder(RECORDER_PROGRAM, devices.child_environment());
  const auto window = WaitForWindow("Aufnahme", kPatience);
  ASSERT_TRUE(window) << "no main window";
  EXPECT_EQ(window->x, 614);  // 45 % of the 1366 x 768 screen
  EXPECT_EQ(window->y, 345);
  ASSERT_TRUE(CloseWindow("Aufnahme"));
  EXPECT_EQ(recorder.WaitForExit(kPatience), 0);
}

TEST(Startup, AudioLayerFailureExitsWithFailureBeforeAnyWindow) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), alsa_fixture::counting_stereo(48000), Listing::fails);
  ChildProcess recorder(RECORDER_PROGRAM, devices.child_environment());
  const auto status = recorder.WaitForExit(kPatience);
  ASSERT_TRUE(status) << "the recorder kept running";
  EXPECT_NE(*status, 0);
  EXPECT_FALSE(WaitForWindow("Aufnahme", 0.1));
}

}  // namespace
