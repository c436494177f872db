// Reading a shared library's table of exported names.
#pragma once

#include <string>
#include <vector>

namespace support {

std::vector<std::string> exported_names(const std::string &path);

}  // namespace support
