// The little that the suite needs from the operating system, beside the library.
// One implementation file per system: platform_linux.cpp now, a Windows one beside it.
#pragma once

#include <string>
#include <vector>

namespace support {

void pause_ms(unsigned milliseconds);

// The names that the shared library at path exports.
std::vector<std::string> exported_names(const std::string &path);

}  // namespace support
