#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A captured block as the audio layer delivers it: interleaved left, right.
using Block = std::vector<std::int16_t>;
using Channel = std::function<std::int16_t(std::size_t frame)>;

Block MakeBlock(std::size_t frames, const Channel& left, const Channel& right);
std::vector<std::int16_t> LeftOf(const Block& block);

// Hands the block to RecCallBack the way the capture stream does.
void Feed(const Block& block);

// Distinct, full-range test signals: every frame's left and right differ.
std::int16_t Ramp(std::size_t frame);
std::int16_t Mirror(std::size_t frame);
std::int16_t Silence(std::size_t frame);
