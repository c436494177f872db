/*
 * Checks CreateRecordFile against real files: each name in the table has to give one readable
 * recording without samples, and a path in a folder that does not exist has to give null and leave
 * nothing behind. The parameterized fixture moves the process into a fresh directory before each
 * case and back afterwards, so relative names land there and the directory's entries can be
 * counted.
 */
#include "RecordFile.h"

#include "TempDir.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct NameCase {
  const char* label;
  const char* name;
  bool exists;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

// Names are relative to the working directory, as the user types them.
class RecordFileName : public ::testing::TestWithParam<NameCase> {
 protected:
  void SetUp() override { fs::current_path(dir_.Path()); }
  void TearDown() override { fs::current_path(home_); }

  std::size_t EntriesInDir() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()));
  }

 private:
  // Initialized before SetUp changes the directory, so it holds the place that TearDown returns to
  // before dir_ is destroyed.
  fs::path home_ = fs::current_path();
  TempDir dir_;
};

}  // namespace

TEST_P(RecordFileName, CreatesAnEmptyMonoWavUnderExactlyThatName) {
  const NameCase& c = GetParam();
  // The temporary stream closes at the end of this statement, so the old bytes are on disk before
  // CreateRecordFile runs.
  if (c.exists) std::ofstream(c.name) << std::string(100000, 'x');

  SNDFILE* file = CreateRecordFile(c.name);
  ASSERT_NE(file, nullptr);
  sf_close(file);

  // Read back by full path: libsndfile takes a bare "-" for stdin.
  const WavContents wav = ReadWav(fs::absolute(c.name));
  EXPECT_TRUE(IsRecordFormat(wav));
  EXPECT_TRUE(wav.samples.empty());
  // With the read above, a count of 1 shows that no second file, say one with an added extension,
  // was made.
  EXPECT_EQ(EntriesInDir(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, RecordFileName,
                         ::testing::Values(NameCase{"Default", "aufnahme.wav", false},
                                           NameCase{"ReplacesAnExistingFile", "aufnahme.wav", true},
                                           NameCase{"OtherExtensionStillWav", "take.mp3", false},
                                           NameCase{"NoExtension", "take", false},
                                           NameCase{"DashIsAFileNotStdout", "-", false},
                                           NameCase{"BlanksAndUmlauts", " Übung 1.wav", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RecordFile, FailsAndLeavesNoFileInAMissingFolder) {
  const TempDir dir;
  EXPECT_EQ(CreateRecordFile((dir.Path() / "missing" / "aufnahme.wav").string()), nullptr);
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}
