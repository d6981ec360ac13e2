#include "inspection/colour_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>

namespace zorvik {
namespace {

struct Conversion {
  uint8_t r, g, b;
  ColourTriple hsv, hls, hlsWin;
};

// Every fully given example: HSV and HLS on 360/100/100, HLS Windows on 240.
TEST(ColourModels, WorkedExamples) {
  const Conversion cases[] = {
      {255, 0, 0, {0, 100, 100}, {0, 100, 50}, {0, 240, 120}},
      {0, 128, 255, {210, 100, 100}, {210, 100, 50}, {140, 240, 120}},
      {51, 102, 153, {210, 67, 60}, {210, 51, 40}, {140, 121, 96}},
      {200, 100, 50, {20, 75, 78}, {20, 61, 49}, {13, 145, 118}},
      {255, 255, 255, {0, 0, 100}, {0, 0, 100}, {0, 0, 240}},
      {0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.r) << "," << int(c.g) << "," << int(c.b));
    EXPECT_EQ(RgbToHsv(c.r, c.g, c.b, 360, 100, 100), c.hsv);
    EXPECT_EQ(RgbToHls(c.r, c.g, c.b, 360, 100, 100), c.hls);
    EXPECT_EQ(RgbToHls(c.r, c.g, c.b, 240, 240, 240), c.hlsWin);
  }
}

TEST(ColourModels, HueWrapsAndTiesFavourRedThenGreen) {
  // Raw hue -2 wraps to the top of the scale.
  EXPECT_EQ(RgbToHsv(255, 0, 10, 360, 100, 100).h, 358);
  EXPECT_EQ(RgbToHls(255, 0, 10, 360, 100, 100).h, 358);
  EXPECT_EQ(RgbToHls(255, 0, 10, 240, 240, 240).h, 238);
  // R and G share the maximum: the red branch decides.
  EXPECT_EQ(RgbToHsv(255, 255, 0, 360, 100, 100).h, 60);
  // G and B share it: the green branch decides.
  EXPECT_EQ(RgbToHsv(0, 255, 255, 360, 100, 100).h, 180);
}

TEST(ColourModels, GreysUseDifferentDivisorsPerModel) {
  // Value divides by 256, lightness by 255.
  EXPECT_EQ(RgbToHsv(254, 254, 254, 360, 100, 100), (ColourTriple{0, 0, 99}));
  EXPECT_EQ(RgbToHls(254, 254, 254, 360, 100, 100), (ColourTriple{0, 0, 100}));
  EXPECT_EQ(RgbToHls(254, 254, 254, 240, 240, 240), (ColourTriple{0, 0, 239}));
  EXPECT_EQ(RgbToHsv(1, 1, 1, 360, 100, 100), (ColourTriple{0, 0, 0}));
  EXPECT_EQ(RgbToHls(1, 1, 1, 360, 100, 100), (ColourTriple{0, 0, 0}));
  EXPECT_EQ(RgbToHls(1, 1, 1, 240, 240, 240), (ColourTriple{0, 0, 1}));
}

TEST(ColourModels, ResultsStayInsideTheirScales) {
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 3)
      for (int b = 0; b < 256; b += 7) {
        const uint8_t R = uint8_t(r), G = uint8_t(g), B = uint8_t(b);
        for (const ColourTriple& t : {RgbToHsv(R, G, B, 360, 100, 100), RgbToHls(R, G, B, 360, 100, 100)}) {
          ASSERT_LT(t.h, 360) << r << "," << g << "," << b;
          ASSERT_LE(t.s, 100);
          ASSERT_LE(t.third, 100);
        }
        const ColourTriple w = RgbToHls(R, G, B, 240, 240, 240);
        ASSERT_LT(w.h, 240) << r << "," << g << "," << b;
        ASSERT_LE(w.s, 240);
        ASSERT_LE(w.third, 240);
      }
  // Degenerate scales do not divide by zero.
  EXPECT_EQ(RgbToHsv(10, 20, 30, 0, 0, 0), (ColourTriple{0, 0, 0}));
  EXPECT_EQ(RgbToHls(10, 20, 30, 0, 0, 0), (ColourTriple{0, 0, 0}));
}

TEST(ColourModels, RoundingIsHalfAwayFromZero) {
  const struct {
    long long num, den, rounded;
  } cases[] = {
      {5, 2, 3},    {-5, 2, -3}, {24999, 10000, 2}, {-24999, 10000, -2}, {-4, 10, 0}, {15, 10, 2},
      {-15, 10, -2}, {7, 1, 7},  {0, 3, 0},         {2, 3, 1},           {-1, 3, 0},
      {-9223372036854775807LL, 2, -4611686018427387904LL},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.num, c.den), c.rounded) << c.num << " / " << c.den;
}

// Half-way saturations d / max of the scale, where the 80-bit quotient d / max
// decided the direction: exact or rounded up went away from zero; rounded
// down went away only when rounding the product brought it back to k + 1/2.
// The nine of the 100 scale that went toward zero are all here (the x87
// build's figures).
TEST(ColourModels, HalfWaySaturationsGoWhereThe64BitQuotientTookThem) {
  const struct {
    uint32_t rgb;
    uint16_t scale, s;
    const char* why;
  } cases[] = {
      {0x111128, 100, 58, "23 / 40 = 57.5: quotient rounded down, product back at 57.5"},
      {0x281313, 100, 52, "21 / 40 = 52.5: rounded down, the product stays below"},
      {0x265026, 100, 52, "42 / 80"},
      {0x393978, 100, 52, "63 / 120"},
      {0xA04C4C, 100, 52, "84 / 160"},
      {0xC85F5F, 100, 52, "105 / 200"},
      {0xF07272, 100, 52, "126 / 240"},
      {0x9393C8, 100, 26, "53 / 200 = 26.5"},
      {0xC88D8D, 100, 29, "59 / 200 = 29.5"},
      {0x5353C8, 100, 58, "117 / 200 = 58.5"},
      {0x080707, 100, 13, "1 / 8 = 12.5: an exact quotient"},
      {0x282727, 100, 3, "1 / 40 = 2.5: quotient rounded up"},
      {0xC8C7C7, 100, 1, "1 / 200 = 0.5: adding 0.5 reaches 1"},
      {0x604747, 240, 62, "25 / 96 of 240 = 62.5: rounded down, stays below"},
      {0x605B5B, 240, 13, "5 / 96 of 240 = 12.5: rounded down, back at 12.5"},
  };
  for (const auto& c : cases) {
    const ColourTriple t = RgbToHsv(static_cast<uint8_t>(c.rgb >> 16), static_cast<uint8_t>(c.rgb >> 8),
                                    static_cast<uint8_t>(c.rgb), 360, c.scale, c.scale);
    EXPECT_EQ(t.s, c.s) << std::hex << c.rgb << ": " << c.why;
  }
}

TEST(ColourNames, HitsAndMisses) {
  const struct {
    uint32_t rgb;
    const char* name;
  } cases[] = {
      {0xFF0000, "Red"},         {0x9966CC, "Amethyst"},  {0x00FFFF, "Aqua/Cyan"},
      {0xFF00FF, "Fuchsia/Magenta"}, {0xD3D3D3, "LightGrey"}, {0x808080, "Gray"},
      {0x2F4F4F, "DarkSlateGray"}, {0x000000, "Black"},   {0xFFFFFF, "White"},
      {0x123456, ""},            {0xA9A9AA, ""},           {0x01FF0000, ""},  // bits above 24 never match
  };
  for (const auto& c : cases) EXPECT_EQ(std::string(ColorName(c.rgb)), c.name) << std::hex << c.rgb;
}

TEST(ColourNames, TableIsAscendingWithOneNamePerValue) {
  ASSERT_EQ(NamedColourCount(), 139);
  const NamedColour* t = NamedColourTable();
  for (int i = 1; i < NamedColourCount(); ++i) EXPECT_LT(t[i - 1].rgb, t[i].rgb) << t[i].name;
  for (int i = 0; i < NamedColourCount(); ++i) {
    EXPECT_EQ(ColorName(t[i].rgb), t[i].name);
    // Greys are spelled Gray, except LightGrey.
    const std::string name = t[i].name;
    if (name != "LightGrey") {
      EXPECT_EQ(name.find("Grey"), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

// The published reference values, and a table computed independently (a
// double-precision script straight from the published constants, outside
// this program) for colours of every kind: primaries, greys, a near-black,
// dark and light mixed colours.
TEST(ModernColour, OkLchLabAndContrastMatchReferenceValues) {
  const struct {
    uint32_t rgb;
    const char *okL, *okC, *okH, *labL, *labA, *labB, *onWhite, *onBlack;
  } cases[] = {
      {0xFF0000, "62.80", "0.2577", "29.23", "54.29", "80.80", "69.89", "3.99", "5.25"},
      {0x00FF00, "86.64", "0.2948", "142.50", "87.82", "-79.27", "80.99", "1.37", "15.30"},
      {0x0000FF, "45.20", "0.3132", "264.05", "29.57", "68.29", "-112.03", "8.59", "2.44"},
      {0xFFFFFF, "100.00", "0.0000", "0.00", "100.00", "0.00", "0.00", "1.00", "21.00"},
      {0x000000, "0.00", "0.0000", "0.00", "0.00", "0.00", "0.00", "21.00", "1.00"},
      {0x808080, "59.99", "0.0000", "0.00", "53.59", "0.00", "0.00", "3.94", "5.31"},
      {0x123456, "31.92", "0.0725", "251.17", "20.68", "-2.28", "-24.59", "12.71", "1.65"},
      {0xFFC800, "85.75", "0.1752", "88.49", "83.79", "10.20", "84.17", "1.55", "13.51"},
      {0x010203, "8.23", "0.0080", "240.75", "0.50", "-0.17", "-0.48", "20.76", "1.01"},
      {0xFA8072, "73.50", "0.1515", "28.06", "67.85", "46.63", "30.16", "2.50", "8.39"},
      {0x4B0082, "33.90", "0.1793", "301.68", "19.72", "47.03", "-54.28", "12.95", "1.62"},
      {0x008080, "54.31", "0.0927", "194.77", "47.99", "-30.39", "-8.98", "4.77", "4.39"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rgb);
    const uint8_t r = static_cast<uint8_t>(c.rgb >> 16), g = static_cast<uint8_t>(c.rgb >> 8),
                  b = static_cast<uint8_t>(c.rgb);
    const ColourTexts ok = OkLchTexts(RgbToOkLch(r, g, b));
    EXPECT_EQ(ok.first, c.okL);
    EXPECT_EQ(ok.second, c.okC);
    EXPECT_EQ(ok.third, c.okH);
    const ColourTexts lab = LabTexts(RgbToLab(r, g, b));
    EXPECT_EQ(lab.first, c.labL);
    EXPECT_EQ(lab.second, c.labA);
    EXPECT_EQ(lab.third, c.labB);
    EXPECT_EQ(ContrastText(ContrastRatio(c.rgb, 0xFFFFFF)), c.onWhite);
    EXPECT_EQ(ContrastText(ContrastRatio(c.rgb, 0x000000)), c.onBlack);
  }
}

// The published reference values of Display P3.
TEST(DisplayP3Colour, MatchesReferenceValues) {
  const struct {
    uint32_t rgb;
    const char *r, *g, *b;
  } cases[] = {
      {0xFF0000, "0.9175", "0.2003", "0.1386"}, {0x00FF00, "0.4584", "0.9853", "0.2983"},
      {0x0000FF, "0.0000", "0.0000", "0.9596"}, {0x336699, "0.2499", "0.3952", "0.5840"},
      {0xC89632, "0.7543", "0.5961", "0.2739"}, {0xFFFFFF, "1.0000", "1.0000", "1.0000"},
      {0x000000, "0.0000", "0.0000", "0.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rgb);
    const ColourTexts t = DisplayP3Texts(
        RgbToDisplayP3(static_cast<uint8_t>(c.rgb >> 16), static_cast<uint8_t>(c.rgb >> 8), static_cast<uint8_t>(c.rgb)));
    EXPECT_EQ(t.first, c.r);
    EXPECT_EQ(t.second, c.g);
    EXPECT_EQ(t.third, c.b);
  }
}

// An independent route: both colour spaces' matrices derived here from their
// primaries' chromaticities and the D65 white, sRGB -> XYZ -> P3 composed in
// long double, for a grid of colours; the program's values agree to well
// under the last shown decimal, and never show "-0.0000".
TEST(DisplayP3Colour, AgreesWithMatricesDerivedFromThePrimaries) {
  using M = long double[3][3];
  auto toXyz = [](const long double xy[3][2], M out) {
    const long double wx = 0.3127L, wy = 0.3290L;
    const long double W[3] = {wx / wy, 1.0L, (1 - wx - wy) / wy};
    M p;
    for (int c = 0; c < 3; ++c) {
      p[0][c] = xy[c][0] / xy[c][1];
      p[1][c] = 1.0L;
      p[2][c] = (1 - xy[c][0] - xy[c][1]) / xy[c][1];
    }
    // Scale each primary so that their sum is the white: solve p * s = W.
    const long double det = p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
                             p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
                             p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
    long double s[3];
    for (int c = 0; c < 3; ++c) {
      M q;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] = j == c ? W[i] : p[i][j];
      s[c] = (q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
              q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0])) /
             det;
    }
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 3; ++c) out[i][c] = p[i][c] * s[c];
  };
  auto invert = [](M a, M out) {
    const long double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                            a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                            a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
        out[i][j] = (a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0]) / det;
      }
  };
  const long double srgb[3][2] = {{0.64L, 0.33L}, {0.30L, 0.60L}, {0.15L, 0.06L}};
  const long double p3[3][2] = {{0.680L, 0.320L}, {0.265L, 0.690L}, {0.150L, 0.060L}};
  M fromSrgb, p3ToXyz, toP3;
  toXyz(srgb, fromSrgb);
  toXyz(p3, p3ToXyz);
  invert(p3ToXyz, toP3);
  auto linear = [](int c) {
    const long double v = c / 255.0L;
    return v <= 0.04045L ? v / 12.92L : std::pow((v + 0.055L) / 1.055L, 2.4L);
  };
  auto encode = [](long double l) {
    l = std::min(1.0L, std::max(0.0L, l));
    return l <= 0.0031308L ? 12.92L * l : 1.055L * std::pow(l, 1 / 2.4L) - 0.055L;
  };
  for (int r = 0; r < 256; r += 51)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 51) {
        const long double lin[3] = {linear(r), linear(g), linear(b)};
        long double xyz[3] = {0, 0, 0}, want[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) xyz[i] += fromSrgb[i][j] * lin[j];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) want[i] += toP3[i][j] * xyz[j];
        const DisplayP3 got = RgbToDisplayP3(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
        const double have[3] = {got.r, got.g, got.b};
        for (int i = 0; i < 3; ++i)
          EXPECT_NEAR(have[i], static_cast<double>(encode(want[i])), 2e-5) << r << "," << g << "," << b << " #" << i;
        const ColourTexts t = DisplayP3Texts(got);
        for (const std::string* s : {&t.first, &t.second, &t.third}) EXPECT_NE(s->rfind("-", 0), 0u) << *s;
      }
}

// Rounded down: #767676 passes AA text on white (4.54), #777777 (4.47)
// does not, and no shown ratio passes a threshold the real one misses.
TEST(ModernColour, ContrastIsRoundedDownAndSymmetric) {
  EXPECT_EQ(ContrastText(ContrastRatio(0x767676, 0xFFFFFF)), "4.54");
  EXPECT_EQ(ContrastText(ContrastRatio(0x777777, 0xFFFFFF)), "4.47");
  EXPECT_EQ(ContrastText(ContrastRatio(0xFFFFFF, 0x000000)), "21.00");
  EXPECT_EQ(ContrastRatio(0x123456, 0xABCDEF), ContrastRatio(0xABCDEF, 0x123456));
  EXPECT_EQ(ContrastText(4.499999), "4.49");
  EXPECT_EQ(ContrastText(2.999), "2.99");
  EXPECT_EQ(ContrastText(7.0), "7.00");
  for (uint32_t grey = 0; grey < 256; ++grey) {
    const double real = ContrastRatio(grey * 0x010101, 0xFFFFFF);
    const double shown = std::stod(ContrastText(real));
    EXPECT_LE(shown, real + 1e-9) << grey;
    for (double threshold : {3.0, 4.5, 7.0})
      if (real < threshold) {
        EXPECT_LT(shown, threshold) << grey;
      }
  }
}

TEST(ModernColour, FixedTextRoundsHalfAwayAndNeverShowsMinusZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{0.125, 2, "0.13"},    {-0.125, 2, "-0.13"}, {-0.001, 2, "0.00"}, {-0.0, 2, "0.00"},
               {2.5, 0, "3"},         {-2.5, 0, "-3"},      {0.00004, 4, "0.0000"},
               {359.999, 2, "360.00"}, {12.3456789, 4, "12.3457"},
               // The exact product: 796.773415 is 796.77341499999999996... as a double.
               {796.773415, 5, "796.77341"}, {0.381855, 5, "0.38185"},
               // Far too large values stop at 9e17 units, with their sign.
               {1e300, 2, "9000000000000000.00"}, {-1e300, 2, "-9000000000000000.00"}};
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value;
  // A hue that rounds up to a full turn is shown as 0.
  EXPECT_EQ(OkLchTexts(OkLch{0.5, 0.1, 359.999}).third, "0.00");
  EXPECT_EQ(OkLchTexts(OkLch{0.5, 0.00004, 120}).third, "0.00");
}

}  // namespace
}  // namespace zorvik
