#include "RecCallBack.h"

#include "LevelBar.h"
#include "RunState.h"
#include "StatusHandOver.h"
#include "StatusText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int Channels = 2;

// Left samples gathered per write; bounded so the copy lives on the stack
// whatever block size the audio layer picks.
constexpr unsigned long WriteChunk = 4096;

std::int16_t LargestLeftSample(const std::int16_t* block, unsigned long frames) {
  std::int16_t max = block[0];
  for (unsigned long i = 1; i < frames; ++i) max = std::max(max, block[i * Channels]);
  return max;
}

// Returns false as soon as libsndfile writes fewer frames than asked.
bool WriteLeftChannel(const std::int16_t* block, unsigned long frames) {
  std::array<std::int16_t, WriteChunk> left;
  for (unsigned long done = 0; done < frames;) {
    const unsigned long count = std::min(WriteChunk, frames - done);
    for (unsigned long i = 0; i < count; ++i) left[i] = block[(done + i) * Channels];
    if (sf_writef_short(MyFile, left.data(), static_cast<sf_count_t>(count)) !=
        static_cast<sf_count_t>(count))
      return false;
    done += count;
  }
  return true;
}

}  // namespace

int RecCallBack(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                PaStreamCallbackFlags, void*) {
  // A block of no frames has no level to show and nothing to write.
  if (StopNow.load() != 0 || frames == 0) return paContinue;

  Counter += static_cast<std::int64_t>(frames);
  const double seconds = static_cast<double>(Counter) / SampleRate;
  const double minutes = seconds / 60;
  const double share = minutes / Len * 100;

  const auto* block = static_cast<const std::int16_t*>(input);
  StatusText text;
  text.Compose(seconds, minutes, share, LevelBar(LargestLeftSample(block, frames)));
  PostStatusText(text.View());

  // A lost write would silently drop audio: end the run and keep what
  // reached the file.
  if (!WriteLeftChannel(block, frames)) StopNow.store(1);
  if (minutes > Len) StopNow.store(1);
  return paContinue;
}
