#pragma once

#include <sndfile.h>

#include <string>

// Creates (or replaces) the file of exactly this name as a mono 16-bit PCM
// WAV file at 48 kHz whose header is brought up to date on every write, so a
// process killed mid-recording leaves a file that covers every written block.
// Returns null when the file cannot be created.
SNDFILE* CreateRecordFile(const std::string& name);
