#include "AudioDevices.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

#include <cstdlib>

namespace {

constexpr double kRate = 48000;
constexpr int kChannels = 2;

// Set by TestAndSetDefaultDevice; PortAudio itself has no settable default.
PaDeviceIndex DefaultDevice = paNoDevice;

// ALSA reports every unusable configuration entry on stderr while PortAudio probes devices;
// a user would read that noise as errors of this program.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
// JACK likewise complains on every start when no JACK server runs.
void IgnoreJackMessage(const char*) {}

// The first device of that name; a repeated name means the first of its devices.
PaDeviceIndex DeviceNamed(const std::string& name) {
  for (PaDeviceIndex i = 0, n = Pa_GetDeviceCount(); i < n; ++i) {
    const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
    if (info != nullptr && name == info->name) return i;
  }
  return paNoDevice;
}

PaStreamParameters CaptureParameters(PaDeviceIndex device) {
  PaStreamParameters p{};
  p.device = device;
  p.channelCount = kChannels;
  p.sampleFormat = paInt16;
  // Recording has no use for low latency; the larger buffer rides out a busy machine.
  p.suggestedLatency = Pa_GetDeviceInfo(device)->defaultHighInputLatency;
  return p;
}

}  // namespace

std::vector<std::string> ListDeviceNames() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  jack_set_error_function(IgnoreJackMessage);
  jack_set_info_function(IgnoreJackMessage);
  if (Pa_Initialize() != paNoError) std::exit(EXIT_FAILURE);
  const PaDeviceIndex count = Pa_GetDeviceCount();
  if (count < 0) std::exit(EXIT_FAILURE);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (PaDeviceIndex i = 0; i < count; ++i) {
    const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
    if (info == nullptr) std::exit(EXIT_FAILURE);
    names.emplace_back(info->name);
  }
  return names;
}

bool TestAndSetDefaultDevice(const std::string& name) {
  const PaDeviceIndex device = DeviceNamed(name);
  if (device == paNoDevice) return false;
  const PaStreamParameters input = CaptureParameters(device);
  if (Pa_IsFormatSupported(&input, nullptr, kRate) != paFormatIsSupported) return false;
  DefaultDevice = device;
  return true;
}

PaStream* OpenDefaultCaptureStream(PaStreamCallback* callback) {
  if (DefaultDevice == paNoDevice) return nullptr;
  const PaStreamParameters input = CaptureParameters(DefaultDevice);
  PaStream* stream = nullptr;
  if (Pa_OpenStream(&stream, &input, nullptr, kRate, paFramesPerBufferUnspecified, paNoFlag, callback,
                    nullptr) != paNoError)
    return nullptr;
  return stream;
}
