/*
 * Builds interleaved test blocks from one signal function per channel and feeds them to
 * RecCallBack, which gets half the sample count because a frame is two samples.
 */
#include "Blocks.h"

#include "RecCallBack.h"

Block MakeBlock(std::size_t frames, const Channel& left, const Channel& right) {
  Block block;
  block.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    block.push_back(left(i));
    block.push_back(right(i));
  }
  return block;
}

std::vector<std::int16_t> LeftOf(const Block& block) {
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
  return left;
}

void Feed(const Block& block) { RecCallBack(block.data(), nullptr, block.size() / 2, nullptr, 0, nullptr); }

std::int16_t Ramp(std::size_t frame) {
  // 7919 is odd, so the values repeat only after 65536 frames; frame 9 gives 71271, which wraps to
  // 5735.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(frame * 7919));
}

std::int16_t Mirror(std::size_t frame) { return static_cast<std::int16_t>(~Ramp(frame)); }

std::int16_t Silence(std::size_t) { return 0; }
