#pragma once
#include <portaudio.h>

#include <string>
#include <vector>

// Starts PortAudio and returns the name of every device it reports, in its index order,
// inputs and outputs alike. A PortAudio failure here ends the process with a failure status.
std::vector<std::string> ListDeviceNames();

// Tests that the device of this name takes 2-channel input at 48,000 Hz and, if so, makes
// it the default device for every later stream. False when either step fails.
bool TestAndSetDefaultDevice(const std::string& name);

// Opens a 2-channel 16-bit 48 kHz input stream on the default device with the audio layer's
// own block size. Null when it cannot be opened.
PaStream* OpenDefaultCaptureStream(PaStreamCallback* callback);
