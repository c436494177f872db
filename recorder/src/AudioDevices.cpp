#include "AudioDevices.h"

#include <alsa/asoundlib.h>
#include <portaudio.h>

#include <cstdlib>

namespace {

// ALSA reports every unusable configuration entry on stderr while PortAudio probes devices;
// a user would read that noise as errors of this program.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::vector<std::string> ListDeviceNames() {
  snd_lib_error_set_handler(IgnoreAlsaError);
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
