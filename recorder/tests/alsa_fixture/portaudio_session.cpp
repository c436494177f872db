/*
 * Runs PortAudio on the virtual devices and records a fixed number of frames from one of them. The
 * session sets the environment, silences the libraries and initialises PortAudio, in that order;
 * capture and the device lookups need it alive. While capture waits, PortAudio calls collect on
 * its own thread, and the two share one Recording on capture's stack.
 */
#include "portaudio_session.hpp"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace alsa_fixture {
namespace {

void ignore_alsa(const char*, int, const char*, int, const char*, ...) {}
void ignore_jack(const char*) {}

// The callback fills result, and capture reads it only after closing the stream. wanted counts
// frames, not samples.
struct Recording {
  std::size_t wanted;
  Capture result;
  std::chrono::steady_clock::time_point started;
  std::atomic<bool> done{false};
};

int collect(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
            PaStreamCallbackFlags, void* user) {
  auto& rec = *static_cast<Recording*>(user);
  auto& samples = rec.result.samples;
  rec.result.block_frames.push_back(frames);
  // Cuts the last block to what is still wanted: with 96000 frames wanted and 95900 held, a block
  // of 256 gives 100. The difference cannot wrap, since samples never grow past wanted.
  const auto take = std::min<std::size_t>(frames, rec.wanted - samples.size() / 2);
  const auto* in = static_cast<const std::int16_t*>(input);
  samples.insert(samples.end(), in, in + 2 * take);
  if (samples.size() / 2 < rec.wanted) return paContinue;
  rec.result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - rec.started).count();
  // Set last, so the results are complete when the waiting thread sees it.
  rec.done = true;
  return paComplete;
}

}  // namespace

PortAudioSession::PortAudioSession(const VirtualAlsa& devices) {
  devices.apply_to_this_process();
  snd_lib_error_set_handler(ignore_alsa);
  jack_set_error_function(ignore_jack);
  jack_set_info_function(ignore_jack);
  init_error_ = Pa_Initialize();
}

PortAudioSession::~PortAudioSession() {
  if (init_error_ == paNoError) Pa_Terminate();
}

std::vector<std::string> PortAudioSession::device_names() const {
  std::vector<std::string> names;
  // After a failed initialisation the count is negative, so the loop does not run and the list is
  // empty.
  for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) names.push_back(Pa_GetDeviceInfo(i)->name);
  return names;
}

PaDeviceIndex PortAudioSession::device(const std::string& name) const {
  const auto names = device_names();
  // device_names keeps index order, so a position in the list is the PortAudio index; the first of
  // equal names wins.
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<PaDeviceIndex>(it - names.begin());
}

PaStreamParameters stereo_48k_input(PaDeviceIndex device) {
  return {device, 2, paInt16, Pa_GetDeviceInfo(device)->defaultLowInputLatency, nullptr};
}

Capture capture(PaDeviceIndex device, std::size_t frames) {
  Recording rec{frames, {}, {}};
  rec.result.samples.reserve(2 * frames);
  const auto params = stereo_48k_input(device);
  PaStream* stream = nullptr;
  if (Pa_OpenStream(&stream, &params, nullptr, 48000, paFramesPerBufferUnspecified, paNoFlag, collect,
                    &rec) != paNoError)
    throw std::runtime_error("cannot open the capture stream");
  // Taken before the start because the callback may run, and read it, before Pa_StartStream
  // returns.
  rec.started = std::chrono::steady_clock::now();
  Pa_StartStream(stream);
  // Only a failure detector: a stalled device must not hang the test run.
  const auto deadline = rec.started + std::chrono::seconds(60);
  while (!rec.done && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Must come before the result is moved out and rec goes out of scope, as the callback writes to
  // both until the stream is closed. After a timeout the result holds fewer samples and seconds
  // stays 0.
  Pa_CloseStream(stream);
  return std::move(rec.result);
}

}  // namespace alsa_fixture
