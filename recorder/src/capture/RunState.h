#pragma once

#include <sndfile.h>

#include <atomic>
#include <cstdint>

// State of one recording, shared by the recording run (GUI thread) and the
// capture callback (audio thread). The run sets Len, Counter, StopNow and
// MyFile before the stream starts; while it runs only the callback touches
// Counter and MyFile, and StopNow is the one value both threads write.

inline constexpr int SampleRate = 48000;

extern int Len;                   // set recording time, whole minutes 1..60
extern std::int64_t Counter;      // frames captured in this run
extern std::atomic<int> StopNow;  // 0 while recording, 1 once stopped
extern SNDFILE* MyFile;           // the open output file
