#pragma once
// Where the recorder's windows open: their top-left corner at 45 % of the screen's size.

struct Corner {
  int x;
  int y;
};

// Integer arithmetic gives the integer part of 0.45 * W and 0.45 * H exactly.
constexpr Corner PlacementCorner(int w, int h) { return {9 * w / 20, 9 * h / 20}; }
