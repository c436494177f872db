/*
 * Checks what PortAudio makes of the virtual configuration without recording anything: the device
 * list, the format test, a forced initialisation failure and the environment meant for a child
 * process. The sources are just 16 frames long because no test here reads them.
 */
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "portaudio_session.hpp"

namespace alsa_fixture {
namespace {

TEST(VirtualAlsaListing, PortAudioListsEveryDeviceThatOpensInConfigurationOrder) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), counting_stereo(16));
  PortAudioSession pa(devices);
  ASSERT_EQ(pa.init_error(), paNoError);
  EXPECT_EQ(pa.device_names(), VirtualAlsa::listed_names());
}

TEST(VirtualAlsaListing, OnlyStereoInputDevicesPassThe48kStereoInputTest) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), counting_stereo(16));
  PortAudioSession pa(devices);
  ASSERT_EQ(pa.init_error(), paNoError);
  const struct {
    const char* name;
    bool supported;
  } cases[] = {{kLiveDevice, true},
               {kFastDevice, true},
               {kOtherCaseDevice, true},
               {kMonoDevice, false},
               {kPlaybackOnlyDevice, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto device = pa.device(c.name);
    // Even the unsuitable devices must be listed, so that the format test and not a missing name
    // rejects them.
    ASSERT_GE(device, 0);
    const auto params = stereo_48k_input(device);
    // Any error code counts as unsupported; the reason for the refusal is not compared.
    EXPECT_EQ(Pa_IsFormatSupported(&params, nullptr, 48000) == paFormatIsSupported, c.supported);
  }
}

TEST(VirtualAlsaListing, FailingModeMakesPortAudioInitialisationFail) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), counting_stereo(16), Listing::fails);
  PortAudioSession pa(devices);
  // After this error the session's destructor leaves out Pa_Terminate, and the device count is a
  // negative error code.
  EXPECT_EQ(pa.init_error(), paUnanticipatedHostError);
  EXPECT_LT(Pa_GetDeviceCount(), 0);
}

TEST(VirtualAlsaListing, ChildEnvironmentSelectsTheDevices) {
  TempDir dir;
  VirtualAlsa devices(dir.Path(), counting_stereo(16));
  // No session is opened here, as child_environment adds the variable to its own list and leaves
  // this process unchanged.
  const auto env = devices.child_environment();
  EXPECT_EQ(std::count(env.begin(), env.end(), "ALSA_CONFIG_PATH=" + devices.config_path().string()), 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(devices.config_path()));
}

}  // namespace
}  // namespace alsa_fixture
