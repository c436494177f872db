#pragma once
// Talks to the X server like a window manager would, to drive the real recorder process.
#include <optional>
#include <string>

struct XWindowInfo {
  int x = 0;
  int y = 0;
};

// Waits up to the given seconds for a top-level window with exactly this title.
std::optional<XWindowInfo> WaitForWindow(const std::string& title, double seconds);

// Asks the window with this title to close, as a window manager's close control does.
bool CloseWindow(const std::string& title);
