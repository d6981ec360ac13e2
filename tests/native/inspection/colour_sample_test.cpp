#include "inspection/colour_sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

// A 10 x 10 block whose pixel (x, y) is (10x, 10y, x + y).
struct Pattern {
  std::vector<uint32_t> px = std::vector<uint32_t>(100);
  Pattern() {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) px[static_cast<size_t>(y * 10 + x)] = (10u * x << 16) | (10u * y << 8) | (x + y);
  }
  PixelBlock Block() const { return PixelBlock{px.data(), 10, 10, 10}; }
};

TEST(ColourSample, MeansOverTheSquareAndOverWhatLayOnAMonitor) {
  const Pattern p;
  const std::vector<Rc> all{Rc{0, 0, 10, 10}};
  struct Case {
    const char* what;
    int cx, cy, n;
    std::vector<Rc> valid;
    uint32_t mean;
    bool found;
  } cases[] = {
      {"1x1 is the pixel", 4, 6, 1, all, (40u << 16) | (60u << 8) | 10, true},
      {"3x3 centred", 4, 6, 3, all, (40u << 16) | (60u << 8) | 10, true},
      {"9x9 centred", 4, 4, 9, all, (40u << 16) | (40u << 8) | 8, true},
      // Cut by the block's edge: x 0..1, y 0..1 -> means 5, 5, 1.
      {"3x3 at the corner", 0, 0, 3, all, (5u << 16) | (5u << 8) | 1, true},
      // Only the left column lies on a monitor: x = 3, y 5..7.
      {"only a part on a monitor", 4, 6, 3, {Rc{0, 0, 4, 10}}, (30u << 16) | (60u << 8) | 9, true},
      // Two parts: x 3 (y 5..7) and x 5 (y 5..7): 40, 60, 10.
      {"two parts", 4, 6, 3, {Rc{0, 0, 4, 10}, Rc{5, 0, 10, 10}}, (40u << 16) | (60u << 8) | 10, true},
      {"nothing on a monitor", 4, 6, 3, {}, 0, false},
      {"outside the block", 40, 60, 3, all, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool found = !c.found;
    EXPECT_EQ(SampleMean(p.Block(), c.cx, c.cy, c.n, c.valid, &found), c.mean);
    EXPECT_EQ(found, c.found);
  }
}

// Half away from zero: a mean of x.5 goes up.
TEST(ColourSample, MeansRoundHalfUp) {
  const std::vector<uint32_t> px{0x000000, 0x010101, 0x000000, 0x010101, 0x010101, 0x000000, 0x000000, 0x000000, 0x000000};
  const PixelBlock block{px.data(), 3, 3, 3};
  EXPECT_EQ(SampleMean(block, 1, 1, 3, {Rc{0, 0, 3, 3}}), 0x000000u);  // 3 / 9
  EXPECT_EQ(SampleMean(block, 0, 0, 3, {Rc{0, 0, 3, 3}}), 0x010101u);  // (0 + 1 + 1 + 1) / 4 = 0.75
  EXPECT_EQ(SampleMean(block, 0, 1, 1, {Rc{0, 0, 3, 3}}), 0x010101u);
  const std::vector<uint32_t> half{0x000000, 0x010101};
  EXPECT_EQ(SampleMean(PixelBlock{half.data(), 2, 1, 2}, 0, 0, 3, {Rc{0, 0, 2, 1}}), 0x010101u);  // 0.5 -> 1
}

TEST(ColourSample, StoredSides) {
  EXPECT_EQ(SampleSizeFromByte(1), 1);
  EXPECT_EQ(SampleSizeFromByte(5), 5);
  EXPECT_EQ(SampleSizeFromByte(9), 9);
  EXPECT_EQ(SampleSizeFromByte(7), 1);
  EXPECT_EQ(SampleSizeFromByte(0), 1);
}

}  // namespace
}  // namespace zorvik
