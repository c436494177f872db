#pragma once

#include "TempDir.h"
#include "Wav.h"

#include <gtest/gtest.h>

#include <filesystem>

// A recording as the run sets it up: a real output file, Counter and
// StopNow at 0, an empty hand-over.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Start(int minutes);
  // Closes MyFile, as the run does once the stream has ended, and reads it back.
  WavContents Finish();

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  TempDir dir_;
  std::filesystem::path path_ = dir_.Path() / "aufnahme.wav";
};
