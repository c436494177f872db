#pragma once
#include <string>
#include <vector>

// Starts PortAudio and returns the name of every device it reports, in its index order,
// inputs and outputs alike. A PortAudio failure here ends the process with a failure status.
std::vector<std::string> ListDeviceNames();
