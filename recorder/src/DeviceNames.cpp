/*
 * Filters by a case-sensitive search into a new list, leaving the caller's own list as it was.
 */
#include "DeviceNames.h"

#include <algorithm>
#include <iterator>

std::vector<std::string> NamesWithUkr(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  std::copy_if(names.begin(), names.end(), std::back_inserter(kept),
               [](const std::string& name) { return name.find("uKR") != std::string::npos; });
  return kept;
}
