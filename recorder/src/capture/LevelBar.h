#pragma once

#include <cstdint>
#include <string_view>

// The level bar for the largest signed left sample of a block: "" below 128,
// "=" below 2048, "==" below 16384, "===" above.
std::string_view LevelBar(std::int16_t max);
