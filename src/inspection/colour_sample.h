// The averaged sample: the mean colour of the n x n pixels centred on a
// point of a captured square, over the pixels that lay on a monitor. Pure
// arithmetic, no window system.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/screen_math.h"

namespace zorvik {

// The sample sizes, in the order of the menu's items; the value is what the
// settings keep (the side of the square).
constexpr int kSampleSizes[] = {1, 3, 5, 9};
// A stored side as a sample size; anything else is 1.
int SampleSizeFromByte(uint8_t side);

// Row-major 0x??RRGGBB pixels (the top byte is ignored).
struct PixelBlock {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;
};

// The mean of each channel over the n x n pixels centred on (cx, cy) (n odd:
// the centre and (n - 1) / 2 on each side) that lie in the block and in one
// of `valid` (block coordinates; the parts of the square copied from a
// monitor), rounded half away from zero, as 0xRRGGBB. `found` is false, and
// 0 returned, when no pixel counts.
uint32_t SampleMean(const PixelBlock& block, int cx, int cy, int n, const std::vector<Rc>& valid, bool* found = nullptr);

}  // namespace zorvik
