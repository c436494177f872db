#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct WavContents {
  bool opened = false;
  SF_INFO info{};
  std::vector<std::int16_t> samples;
};

// Reads a sound file back through libsndfile, every channel interleaved.
WavContents ReadWav(const std::filesystem::path& path);

// The sizes the RIFF header itself declares. libsndfile forgives a stale
// header on reading; other players do not, so tests look at it directly.
struct WavHeader {
  std::uint32_t riffBytes = 0;
  std::uint32_t dataBytes = 0;
};
std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& path);

// True when the file is what the recorder promises: mono 16-bit PCM WAV, 48 kHz.
bool IsRecordFormat(const WavContents& wav);
