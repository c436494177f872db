// The library's one export list, as its tests read it.
#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace linkern_test {

// The listed names in byte order, which on Windows is the order of their ordinals.
inline std::set<std::string> listed_exports(const std::string& list_file) {
  std::set<std::string> names;
  std::ifstream list(list_file);
  for (std::string line; std::getline(list, line);) {
    std::istringstream fields(line.substr(0, line.find('#')));
    if (std::string name; fields >> name) names.insert(name);
  }
  return names;
}

}  // namespace linkern_test
