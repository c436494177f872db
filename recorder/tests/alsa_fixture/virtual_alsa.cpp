/*
 * Writes the samples to a raw file and an ALSA configuration whose devices play it, then offers
 * the environment variable that makes ALSA load that configuration. The constructor does all the
 * writing, so the object is ready once built. variables() feeds both the setting for this process
 * and the list for a child, which keeps the two alike. The files must stay in place while a device
 * is in use.
 */
#include "alsa_fixture/virtual_alsa.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace alsa_fixture {
namespace {

void write_file(const std::filesystem::path& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // Flushing here brings out errors on data still buffered, which the destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Helper PCMs stay inline: every top-level entry would be listed as a device.
std::string config_text(const std::filesystem::path& source, Listing listing) {
  // The file plugin takes its samples from infile, while the null slave supplies no timing, so
  // reads return at once. Its output copy goes to /dev/null.
  const std::string fast = "{ type file slave.pcm { type null } file \"/dev/null\" infile \"" +
                           source.string() + "\" format \"raw\" }\n";
  std::ostringstream text;
  text << "pcm_type.realtime_file { lib \"" << ALSA_FIXTURE_MODULE << "\" }\n"
       << "pcm.\"" << kLiveDevice << "\" { type realtime_file file \"" << source.string() << "\" }\n"
       << "pcm.\"" << kOtherCaseDevice << "\" " << fast << "pcm.\"" << kFastDevice << "\" " << fast
       << "pcm.\"" << kMonoDevice << "\" { type multi slaves.a { pcm { type null } channels 1 }"
       << " bindings.0 { slave a channel 0 } }\n"
       << "pcm.\"" << kPlaybackOnlyDevice
       << "\" { type asym playback.pcm { type null } }\n"
       // Without one entry that fails to open, PortAudio's listing aborts.
       << "pcm.\"" << kMissingCardDevice << "\" { type hw card 31 }\n";
  // PortAudio's listing requires every entry's type to be a string.
  if (listing == Listing::fails) text << "pcm.Unlistable { type { } }\n";
  return text.str();
}

}  // namespace

VirtualAlsa::VirtualAlsa(const std::filesystem::path& dir,
                         const std::vector<std::int16_t>& interleaved_stereo, Listing listing)
    : config_(dir / "asound.conf") {
  // Checked before anything is written, so an odd count leaves no files behind.
  if (interleaved_stereo.size() % 2 != 0) throw std::invalid_argument("stereo samples come in pairs");
  const auto source = dir / "source.raw";
  // The devices read raw S16_LE; this machine's order is little-endian.
  write_file(source, reinterpret_cast<const char*>(interleaved_stereo.data()),
             interleaved_stereo.size() * sizeof(std::int16_t));
  const auto text = config_text(source, listing);
  write_file(config_, text.data(), text.size());
}

std::map<std::string, std::string> VirtualAlsa::variables() const {
  return {{"ALSA_CONFIG_PATH", config_.string()}};
}

void VirtualAlsa::apply_to_this_process() const {
  // The 1 replaces a value already set. The variable stays set after this object is gone.
  for (const auto& [name, value] : variables()) setenv(name.c_str(), value.c_str(), 1);
}

std::vector<std::string> VirtualAlsa::child_environment() const {
  const auto vars = variables();
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // Drops inherited entries of the same name, so the child sees one value for each. An entry
    // without '=' is compared as a whole.
    if (!vars.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : vars) entries.push_back(name + "=" + value);
  return entries;
}

// Must follow the order of the entries in config_text, leaving out the missing card; a device
// added there belongs here too.
std::vector<std::string> VirtualAlsa::listed_names() {
  return {kLiveDevice, kOtherCaseDevice, kFastDevice, kMonoDevice, kPlaybackOnlyDevice};
}

std::vector<std::int16_t> counting_stereo(std::size_t frames) {
  std::vector<std::int16_t> samples;
  samples.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    // Going through uint16_t makes the count wrap every 65536 frames: frame 40000 has -25536 on
    // the left.
    const auto left = static_cast<std::int16_t>(static_cast<std::uint16_t>(i));
    samples.push_back(left);
    // Inverting all bits keeps the channels different in every frame: 1 pairs with -2, and -25536
    // with 25535.
    samples.push_back(static_cast<std::int16_t>(~left));
  }
  return samples;
}

}  // namespace alsa_fixture
