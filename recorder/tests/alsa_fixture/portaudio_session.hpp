#pragma once
// PortAudio through the virtual devices, for the fixture's own tests.
#include <portaudio.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "alsa_fixture/virtual_alsa.hpp"

namespace alsa_fixture {

// Initialises PortAudio on the given devices with ALSA's and JACK's
// messages silenced; terminates it on destruction.
class PortAudioSession {
 public:
  explicit PortAudioSession(const VirtualAlsa& devices);
  ~PortAudioSession();
  PortAudioSession(const PortAudioSession&) = delete;
  PortAudioSession& operator=(const PortAudioSession&) = delete;

  PaError init_error() const { return init_error_; }
  std::vector<std::string> device_names() const;
  // -1 when no device has the name.
  PaDeviceIndex device(const std::string& name) const;

 private:
  PaError init_error_;
};

PaStreamParameters stereo_48k_input(PaDeviceIndex device);

struct Capture {
  std::vector<std::int16_t> samples;  // interleaved stereo
  std::vector<unsigned long> block_frames;
  double seconds = 0;  // from start until the last frame
};

// Records frames from the device as the recorder does: default block size
// and latency, 2 channels of 16-bit at 48 kHz.
Capture capture(PaDeviceIndex device, std::size_t frames);

}  // namespace alsa_fixture
