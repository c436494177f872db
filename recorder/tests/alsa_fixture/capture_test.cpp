/*
 * Records from the virtual devices through PortAudio and compares the samples with the source they
 * play. Each test writes the source and the configuration first and opens the session second,
 * because PortAudio reads the configuration while it initialises. A name that is not found ends
 * the test before its index of -1 reaches capture, which needs a valid device.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include "portaudio_session.hpp"

namespace alsa_fixture {
namespace {

constexpr std::size_t kRate = 48000;

TEST(VirtualAlsaCapture, FastDeviceDeliversTheSourceExactly) {
  TempDir dir;
  const auto source = counting_stereo(3 * kRate);
  VirtualAlsa devices(dir.Path(), source);
  PortAudioSession pa(devices);
  ASSERT_EQ(pa.init_error(), paNoError);
  for (const char* name : {kFastDevice, kOtherCaseDevice}) {
    SCOPED_TRACE(name);
    const auto device = pa.device(name);
    ASSERT_GE(device, 0);
    // It repeats its last block after the end, so stay within the source.
    const auto got = capture(device, 2 * kRate);
    // Counts here are samples, two to a frame: 2 * kRate frames make 4 * kRate samples.
    EXPECT_EQ(got.samples, std::vector<std::int16_t>(source.begin(), source.begin() + 4 * kRate));
    RecordProperty(std::string(name) + " seconds", std::to_string(got.seconds));
    RecordProperty(std::string(name) + " first block", std::to_string(got.block_frames.front()));
  }
}

TEST(VirtualAlsaCapture, LiveDeviceDeliversTheSourceInRealTimeThenSilence) {
  TempDir dir;
  const auto source = counting_stereo(kRate);
  VirtualAlsa devices(dir.Path(), source);
  PortAudioSession pa(devices);
  ASSERT_EQ(pa.init_error(), paNoError);
  const auto device = pa.device(kLiveDevice);
  ASSERT_GE(device, 0);

  const auto got = capture(device, 2 * kRate);
  auto expected = source;
  // One second of source is 96000 samples; the zeros up to 192000 stand for the silence after its
  // end.
  expected.resize(4 * kRate, 0);
  EXPECT_EQ(got.samples, expected);
  // Generous bounds: a loaded machine may slow the stream, never speed it up.
  EXPECT_GT(got.seconds, 1.5);
  EXPECT_LT(got.seconds, 4.0);
  RecordProperty("seconds", std::to_string(got.seconds));
  RecordProperty("first block", std::to_string(got.block_frames.front()));
}

}  // namespace
}  // namespace alsa_fixture
