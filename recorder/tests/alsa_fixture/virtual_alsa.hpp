#pragma once
// Virtual ALSA capture devices for tests on machines without a sound card.
// PortAudio reads them through a private configuration that the
// environment variable ALSA_CONFIG_PATH points at.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace alsa_fixture {

// Capture in real time from the source samples, silence after their end.
inline constexpr const char* kLiveDevice = "uKR Live";
// Capture from the source samples hundreds of times faster than real time;
// after their end it repeats the last block for ever.
inline constexpr const char* kFastDevice = "uKR Fast";
// Same kind as the fast device; "ukr" in another case.
inline constexpr const char* kOtherCaseDevice = "Headset ukr";
// Fail a 2-channel 48 kHz input test: one input channel, or none.
inline constexpr const char* kMonoDevice = "Mono Input";
inline constexpr const char* kPlaybackOnlyDevice = "Playback Only";
// Defined but never listed: it does not open.
inline constexpr const char* kMissingCardDevice = "Missing Card";

enum class Listing {
  works,
  fails,  // PortAudio's initialisation returns an error
};

class VirtualAlsa {
 public:
  // Writes the source file and the configuration into dir, which must exist.
  // interleaved_stereo holds left and right samples in turn.
  VirtualAlsa(const std::filesystem::path& dir, const std::vector<std::int16_t>& interleaved_stereo,
              Listing listing = Listing::works);

  const std::filesystem::path& config_path() const { return config_; }

  // The variables that select these devices.
  std::map<std::string, std::string> variables() const;
  // Sets them in this process; call before PortAudio is initialised.
  void apply_to_this_process() const;
  // This process's environment with the variables set, as NAME=value
  // entries for a child process.
  std::vector<std::string> child_environment() const;

  // The names PortAudio lists, in its order.
  static std::vector<std::string> listed_names();

 private:
  std::filesystem::path config_;
};

// A stereo signal whose every frame differs from the others nearby and whose
// right channel never equals its left: dropped, repeated or swapped samples show.
std::vector<std::int16_t> counting_stereo(std::size_t frames);

}  // namespace alsa_fixture
