// The dynamic symbol table, as nm lists its defined names.
#include <cstdio>
#include <memory>
#include <sstream>

#include "symbol_table.h"

namespace support {

std::vector<std::string> exported_names(const std::string &path) {
  // Leaves out undefined symbols, which the library imports rather than exports.
  const std::string command = "nm -D --defined-only '" + path + "'";
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> names;
  if (!pipe) return names;
  char line[512];
  while (fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    // A line such as "0000000000001139 T __Lock" yields "__Lock"; one with fewer than three fields
    // is skipped.
    if (fields >> address >> type >> name) names.push_back(name);
  }
  return names;
}

}  // namespace support
