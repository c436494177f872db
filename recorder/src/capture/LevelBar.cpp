/*
 * Tests ascending thresholds in turn, so a negative maximum gives an empty bar.
 */
#include "LevelBar.h"

std::string_view LevelBar(std::int16_t max) {
  if (max < 128) return "";
  if (max < 2048) return "=";
  if (max < 16384) return "==";
  return "===";
}
