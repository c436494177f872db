/*
 * Reads recordings back in two independent ways: through libsndfile for format and samples, and
 * from the raw bytes for the sizes that the header declares.
 */
#include "Wav.h"

#include <fstream>
#include <iterator>

WavContents ReadWav(const std::filesystem::path& path) {
  WavContents wav;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &wav.info);
  if (file == nullptr) return wav;
  wav.opened = true;
  wav.samples.resize(static_cast<std::size_t>(wav.info.frames * wav.info.channels));
  // The second resize cuts the vector to the frames actually read, in case the file holds fewer
  // than its header claims.
  wav.samples.resize(static_cast<std::size_t>(sf_readf_short(file, wav.samples.data(), wav.info.frames) *
                                              wav.info.channels));
  sf_close(file);
  return wav;
}

bool IsRecordFormat(const WavContents& wav) {
  return wav.opened && wav.info.channels == 1 && wav.info.samplerate == 48000 &&
         wav.info.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

namespace {

std::uint32_t LittleEndian32(const char* bytes) {
  std::uint32_t value = 0;
  // Goes from the highest byte down: 24 08 00 00 becomes 0x824, or 2084. The cast keeps bytes from
  // 0x80 up from being sign-extended.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  // A chunk is a 4-byte name, a 4-byte size and the body, so a 16-byte chunk at 12 puts the next
  // one at 36.
  for (std::size_t chunk = 12; chunk + 8 <= bytes.size(); chunk += 8 + LittleEndian32(&bytes[chunk + 4])) {
    if (bytes.compare(chunk, 4, "data") == 0)
      return WavHeader{LittleEndian32(&bytes[4]), LittleEndian32(&bytes[chunk + 4])};
  }
  return std::nullopt;
}
