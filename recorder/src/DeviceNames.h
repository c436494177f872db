#pragma once
// Device-name lists of the main window's drop-down.
#include <string>
#include <vector>

// The names that contain "uKR" exactly as written, in their order, repeats kept.
std::vector<std::string> NamesWithUkr(const std::vector<std::string>& names);
