#include <time.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "platform.h"

namespace support {

void pause_ms(unsigned milliseconds) {
  timespec time{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&time, &time) != 0) {
  }
}

std::vector<std::string> exported_names(const std::string &path) {
  const std::string command = "nm -D --defined-only '" + path + "'";
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> names;
  if (!pipe) return names;
  char line[512];
  while (fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.push_back(name);
  }
  return names;
}

}  // namespace support
