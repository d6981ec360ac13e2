#include "inspection/colour_vision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace zorvik {
namespace {

// The published reference values (8-bit results rounded half away from zero).
TEST(ColourVision, KnownColoursGiveTheReferenceValues) {
  struct Case {
    uint32_t rgb, protan, deutan, tritan;
    uint8_t grey;
  } cases[] = {
      {0xFF0000, 0x6D5F00, 0xA39000, 0xFF000F, 127},  {0x00FF00, 0xFFE500, 0xEFD63A, 0x00F7D9, 220},
      {0x0000FF, 0x0059FF, 0x003DFB, 0x006B96, 76},   {0xC89632, 0xAA9723, 0xB6A336, 0xD98782, 158},
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 255},  {0x000000, 0x000000, 0x000000, 0x000000, 0},
  };
  const VisionSimulator protan(VisionType::Protan), deutan(VisionType::Deutan), tritan(VisionType::Tritan),
      achroma(VisionType::Achroma), normal(VisionType::Normal);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    EXPECT_EQ(protan.Simulate(c.rgb), c.protan);
    EXPECT_EQ(deutan.Simulate(c.rgb), c.deutan);
    EXPECT_EQ(tritan.Simulate(c.rgb), c.tritan);
    EXPECT_EQ(achroma.Simulate(c.rgb), c.grey * 0x010101u);
    EXPECT_EQ(normal.Simulate(c.rgb), c.rgb);
  }
  EXPECT_EQ(protan.Simulate(0xFF000000u), 0xFF000000u) << "the top byte is kept";
}

// The table encoding agrees with the exact rule everywhere in [0, 1] (also
// in the steep part near black) and clamps outside it.
TEST(ColourVision, TheTableEncodingIsExact) {
  for (int i = 0; i <= 200000; ++i) {
    const float l = static_cast<float>(i) / 200000.0f;
    ASSERT_EQ(FastLinearToSrgb8(l), LinearToSrgb8(l)) << l;
  }
  for (float l : {-1.0f, -0.0f, 1.0f, 1.5f, NAN}) EXPECT_EQ(FastLinearToSrgb8(l), LinearToSrgb8(std::isnan(l) ? 0 : l)) << l;
  EXPECT_EQ(LinearToSrgb8(0.5), 188);  // 1.055 * 0.5^(1/2.4) - 0.055 = 0.7354 -> 187.5 -> 188
}

// Greys stay grey (each row of the matrices sums to one), a block is the
// pixels one by one, and Normal changes nothing.
TEST(ColourVision, GreysStayGreyAndABlockIsItsPixels) {
  for (VisionType t : {VisionType::Protan, VisionType::Deutan, VisionType::Tritan}) {
    const VisionSimulator s(t);
    for (int c = 0; c < 256; c += 5) {
      const uint32_t out = s.Simulate(c * 0x010101u);
      for (int shift : {16, 8, 0}) EXPECT_LE(std::abs(static_cast<int>((out >> shift) & 0xFF) - c), 1) << c;
    }
  }
  std::mt19937 random(7);
  std::vector<uint32_t> block(37 * 11);
  for (uint32_t& p : block) p = random() & 0xFFFFFF;
  for (size_t i = 0; i < block.size(); i += 3) block[i] = block[0];  // runs of one colour
  for (VisionType t : {VisionType::Normal, VisionType::Deutan, VisionType::Achroma}) {
    const VisionSimulator s(t);
    std::vector<uint32_t> done = block;
    s.SimulateBlock(done.data(), 30, 11, 37);  // 7 pixels of each row left alone
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 37; ++x) {
        const uint32_t in = block[static_cast<size_t>(y * 37 + x)];
        EXPECT_EQ(done[static_cast<size_t>(y * 37 + x)], x < 30 ? s.Simulate(in) : in) << x << "," << y;
      }
  }
}

TEST(ColourVision, StoredBytesAndShortNames) {
  EXPECT_EQ(VisionTypeFromByte(2), VisionType::Deutan);
  EXPECT_EQ(VisionTypeFromByte(5), VisionType::Normal);
  EXPECT_EQ(VisionTypeFromByte(255), VisionType::Normal);
  EXPECT_STREQ(VisionShortName(VisionType::Normal), "");
  EXPECT_STREQ(VisionShortName(VisionType::Protan), "P型");
  EXPECT_STREQ(VisionShortName(VisionType::Achroma), "全色盲");
}

}  // namespace
}  // namespace zorvik
