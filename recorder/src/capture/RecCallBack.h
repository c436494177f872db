#pragma once

#include <portaudio.h>

// The capture stream's callback: for each block of 2-channel 16-bit frames
// while StopNow is 0, counts the frames, posts the status text, appends the
// left channel to MyFile and raises StopNow once the set time is exceeded or
// a write fails. Always lets the stream go on; the recording run ends it.
int RecCallBack(const void* input, void* output, unsigned long frames,
                const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags statusFlags, void* userData);
