/*
 * Averages each channel over an odd square of pixels around a point, counting only pixels inside
 * both the block and one of the valid rectangles, and maps a stored byte to a sample size.
 */
#include "inspection/colour_sample.h"

#include <algorithm>

namespace zorvik {

int SampleSizeFromByte(uint8_t side) {
  for (int s : kSampleSizes)
    if (s == side) return s;
  // Any other byte, such as 0 or 7, falls back to a single pixel.
  return 1;
}

uint32_t SampleMean(const PixelBlock& block, int cx, int cy, int n, const std::vector<Rc>& valid, bool* found) {
  if (found) *found = false;
  if (!block.pixels || n < 1) return 0;
  const int half = (n - 1) / 2;
  // With n = 5 and cx = 1, half is 2, so x runs from 0 to 3 in a block at least 4 wide: the window
  // is clipped, not shifted.
  const int x0 = std::max(cx - half, 0), x1 = std::min(cx + half + 1, block.width);
  const int y0 = std::max(cy - half, 0), y1 = std::min(cy + half + 1, block.height);
  uint64_t sum[3] = {0, 0, 0}, count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Pt p{x, y};
      if (!std::any_of(valid.begin(), valid.end(), [&](const Rc& r) { return r.Contains(p); })) continue;
      const uint32_t c = block.pixels[static_cast<size_t>(y) * static_cast<size_t>(block.stride) + static_cast<size_t>(x)];
      sum[0] += (c >> 16) & 0xFF;
      sum[1] += (c >> 8) & 0xFF;
      sum[2] += c & 0xFF;
      ++count;
    }
  if (count == 0) return 0;
  if (found) *found = true;
  // Half away from zero of a non-negative mean: (2 * sum + count) / (2 * count).
  auto mean = [&](uint64_t s) { return static_cast<uint32_t>((2 * s + count) / (2 * count)); };
  return (mean(sum[0]) << 16) | (mean(sum[1]) << 8) | mean(sum[2]);
}

}  // namespace zorvik
