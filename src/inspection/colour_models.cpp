#include "inspection/colour_models.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <string>

namespace zorvik {
namespace {

// Ascending by value so the lookup can bisect. The aliases share one row
// ("Aqua/Cyan", "Fuchsia/Magenta"); greys are spelled "Gray" except
// "LightGrey".
constexpr NamedColour kNamedColours[] = {
    {0x000000, "Black"},
    {0x000080, "Navy"},
    {0x00008B, "DarkBlue"},
    {0x0000CD, "MediumBlue"},
    {0x0000FF, "Blue"},
    {0x006400, "DarkGreen"},
    {0x008000, "Green"},
    {0x008080, "Teal"},
    {0x008B8B, "DarkCyan"},
    {0x00BFFF, "DeepSkyBlue"},
    {0x00CED1, "DarkTurquoise"},
    {0x00FA9A, "MediumSpringGreen"},
    {0x00FF00, "Lime"},
    {0x00FF7F, "SpringGreen"},
    {0x00FFFF, "Aqua/Cyan"},
    {0x191970, "MidnightBlue"},
    {0x1E90FF, "DodgerBlue"},
    {0x20B2AA, "LightSeaGreen"},
    {0x228B22, "ForestGreen"},
    {0x2E8B57, "SeaGreen"},
    {0x2F4F4F, "DarkSlateGray"},
    {0x32CD32, "LimeGreen"},
    {0x3CB371, "MediumSeaGreen"},
    {0x40E0D0, "Turquoise"},
    {0x4169E1, "RoyalBlue"},
    {0x4682B4, "SteelBlue"},
    {0x483D8B, "DarkSlateBlue"},
    {0x48D1CC, "MediumTurquoise"},
    {0x4B0082, "Indigo"},
    {0x556B2F, "DarkOliveGreen"},
    {0x5F9EA0, "CadetBlue"},
    {0x6495ED, "CornflowerBlue"},
    {0x66CDAA, "MediumAquamarine"},
    {0x696969, "DimGray"},
    {0x6A5ACD, "SlateBlue"},
    {0x6B8E23, "OliveDrab"},
    {0x708090, "SlateGray"},
    {0x778899, "LightSlateGray"},
    {0x7B68EE, "MediumSlateBlue"},
    {0x7CFC00, "LawnGreen"},
    {0x7FFF00, "Chartreuse"},
    {0x7FFFD4, "Aquamarine"},
    {0x800000, "Maroon"},
    {0x800080, "Purple"},
    {0x808000, "Olive"},
    {0x808080, "Gray"},
    {0x87CEEB, "SkyBlue"},
    {0x87CEFA, "LightSkyBlue"},
    {0x8A2BE2, "BlueViolet"},
    {0x8B0000, "DarkRed"},
    {0x8B008B, "DarkMagenta"},
    {0x8B4513, "SaddleBrown"},
    {0x8FBC8F, "DarkSeaGreen"},
    {0x90EE90, "LightGreen"},
    {0x9370DB, "MediumPurple"},
    {0x9400D3, "DarkViolet"},
    {0x98FB98, "PaleGreen"},
    {0x9932CC, "DarkOrchid"},
    {0x9966CC, "Amethyst"},
    {0x9ACD32, "YellowGreen"},
    {0xA0522D, "Sienna"},
    {0xA52A2A, "Brown"},
    {0xA9A9A9, "DarkGray"},
    {0xADD8E6, "LightBlue"},
    {0xADFF2F, "GreenYellow"},
    {0xAFEEEE, "PaleTurquoise"},
    {0xB0C4DE, "LightSteelBlue"},
    {0xB0E0E6, "PowderBlue"},
    {0xB22222, "FireBrick"},
    {0xB8860B, "DarkGoldenrod"},
    {0xBA55D3, "MediumOrchid"},
    {0xBC8F8F, "RosyBrown"},
    {0xBDB76B, "DarkKhaki"},
    {0xC0C0C0, "Silver"},
    {0xC71585, "MediumVioletRed"},
    {0xCD5C5C, "IndianRed"},
    {0xCD853F, "Peru"},
    {0xD2691E, "Chocolate"},
    {0xD2B48C, "Tan"},
    {0xD3D3D3, "LightGrey"},
    {0xD8BFD8, "Thistle"},
    {0xDA70D6, "Orchid"},
    {0xDAA520, "Goldenrod"},
    {0xDB7093, "PaleVioletRed"},
    {0xDC143C, "Crimson"},
    {0xDCDCDC, "Gainsboro"},
    {0xDDA0DD, "Plum"},
    {0xDEB887, "BurlyWood"},
    {0xE0FFFF, "LightCyan"},
    {0xE6E6FA, "Lavender"},
    {0xE9967A, "DarkSalmon"},
    {0xEE82EE, "Violet"},
    {0xEEE8AA, "PaleGoldenrod"},
    {0xF08080, "LightCoral"},
    {0xF0E68C, "Khaki"},
    {0xF0F8FF, "AliceBlue"},
    {0xF0FFF0, "Honeydew"},
    {0xF0FFFF, "Azure"},
    {0xF4A460, "SandyBrown"},
    {0xF5DEB3, "Wheat"},
    {0xF5F5DC, "Beige"},
    {0xF5F5F5, "WhiteSmoke"},
    {0xF5FFFA, "MintCream"},
    {0xF8F8FF, "GhostWhite"},
    {0xFA8072, "Salmon"},
    {0xFAEBD7, "AntiqueWhite"},
    {0xFAF0E6, "Linen"},
    {0xFAFAD2, "LightGoldenrodYellow"},
    {0xFDF5E6, "OldLace"},
    {0xFF0000, "Red"},
    {0xFF00FF, "Fuchsia/Magenta"},
    {0xFF1493, "DeepPink"},
    {0xFF4500, "OrangeRed"},
    {0xFF6347, "Tomato"},
    {0xFF69B4, "HotPink"},
    {0xFF7F50, "Coral"},
    {0xFF8C00, "DarkOrange"},
    {0xFFA07A, "LightSalmon"},
    {0xFFA500, "Orange"},
    {0xFFB6C1, "LightPink"},
    {0xFFC0CB, "Pink"},
    {0xFFD700, "Gold"},
    {0xFFDAB9, "PeachPuff"},
    {0xFFDEAD, "NavajoWhite"},
    {0xFFE4B5, "Moccasin"},
    {0xFFE4C4, "Bisque"},
    {0xFFE4E1, "MistyRose"},
    {0xFFEBCD, "BlanchedAlmond"},
    {0xFFEFD5, "PapayaWhip"},
    {0xFFF0F5, "LavenderBlush"},
    {0xFFF5EE, "Seashell"},
    {0xFFF8DC, "Cornsilk"},
    {0xFFFACD, "LemonChiffon"},
    {0xFFFAF0, "FloralWhite"},
    {0xFFFAFA, "Snow"},
    {0xFFFF00, "Yellow"},
    {0xFFFFE0, "LightYellow"},
    {0xFFFFF0, "Ivory"},
    {0xFFFFFF, "White"},
};

uint16_t Clamped(long long n, uint16_t max) { return static_cast<uint16_t>(n <= 0 ? 0 : n >= max ? max : n); }

// num * scale / den rounded half away from zero (0 <= num <= den <= 510), at
// most scale: the value, lightness and HSV saturation figures.
//
// They keep the digits of the 80-bit floating point they were once worked
// in: (num / den) * scale with the quotient rounded to a 64-bit significand,
// the product rounded to one again, then rounded half away from zero. Away
// from a half-way point those roundings are far too small to matter (a
// fraction with denominator den lies at least 1 / (2 den) from one); at a
// half-way point k + 1/2 they decide the direction:
//  - a quotient that was exact or rounded up gives a product of at least
//    k + 1/2: the figure is k + 1;
//  - a quotient a / b (lowest terms) in [2^-t, 2^(1-t)) rounded down, by
//    rem / b of its last place 2^(-t-63), gives a product scale * rem / b of
//    those places below k + 1/2. Rounding the product brings it back to
//    k + 1/2, and so to k + 1, when that is at most half the last place of
//    k + 1/2, 2^(f-64) for 2^f <= k < 2^(f+1); else it stays below and the
//    figure is k. 23 / 40 of 100 gives 58, but 21 / 40 of 100 gives 52;
//  - at k = 0 (a = 1, b = 2 scale) the product lies less than 2^-65 below
//    1/2, and adding 0.5 to it rounds to 1: the figure is 1.
uint16_t ScaledQuotient(int num, int den, uint16_t scale) {
  const long long n = static_cast<long long>(num) * scale;
  if ((2 * n) % den != 0 || (2 * n / den) % 2 == 0) return Clamped(RoundHalfAway(n, den), scale);
  const long long k = n / den;  // n / den = k + 1/2
  const int a = num / std::gcd(num, den), b = den / std::gcd(num, den);
  if ((b & (b - 1)) == 0) return Clamped(k + 1, scale);  // an exact quotient
  int t = 0;
  while ((a << t) < b) ++t;
  long long rem = a;  // to become a * 2^(63+t) mod b
  for (int i = 0; i < 63 + t; ++i) rem = rem * 2 % b;
  if (2 * rem > b || k == 0) return Clamped(k + 1, scale);
  int f = 0;
  while ((k >> (f + 1)) != 0) ++f;
  // scale * rem / b * 2^(-t-63) <= 2^(f-64)
  return Clamped(2 * scale * rem <= static_cast<long long>(b) << (f + t) ? k + 1 : k, scale);
}

// The hue shared by both models; only for non-grey colours (d > 0): (g - b)
// / d (red highest), 2 + (b - r) / d (green) or 4 + (r - g) / d (blue)
// sixths of the scale, rounded half away from zero, then wrapped once. (The
// 80-bit code this replaces gave the same figures on scales divisible by 6,
// all the program uses: the half of d it added to each channel's share made
// every share a whole number exactly at a half-way hue, so nothing rounded
// there.)
uint16_t Hue(int r, int g, int b, int max, int d, uint16_t hMax) {
  const int sixthsTimesD = r == max ? g - b : g == max ? 2 * d + b - r : 4 * d + r - g;
  long long h = RoundHalfAway(static_cast<long long>(sixthsTimesD) * hMax, 6LL * d);
  // Before wrapping h lies within -hMax/6 .. hMax, so one step is enough.
  if (h < 0) h += hMax;
  if (h >= hMax) h -= hMax;
  if (h < 0) h = 0;  // only reachable with hMax == 0
  return static_cast<uint16_t>(h);
}

}  // namespace

long long RoundHalfAway(long long num, long long den) {
  const long long q = num / den, r = num % den;  // both truncated toward zero
  const long long rest = r < 0 ? -r : r;
  if (rest < den - rest) return q;
  return num < 0 ? q - 1 : q + 1;
}

ColourTriple RgbToHsv(uint8_t r, uint8_t g, uint8_t b, uint16_t hMax, uint16_t sMax, uint16_t vMax) {
  ColourTriple t;
  if (r == g && g == b) {
    t.third = ScaledQuotient(r, 256, vMax);
    return t;
  }
  const int max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  t.s = ScaledQuotient(d, max, sMax);
  t.third = ScaledQuotient(max, 256, vMax);
  t.h = Hue(r, g, b, max, d, hMax);
  return t;
}

ColourTriple RgbToHls(uint8_t r, uint8_t g, uint8_t b, uint16_t hMax, uint16_t sMax, uint16_t lMax) {
  ColourTriple t;
  if (r == g && g == b) {
    t.third = ScaledQuotient(r, 255, lMax);
    return t;
  }
  const int max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  const int sum = max + min;  // 1 .. 509 for a non-grey colour
  t.third = ScaledQuotient(sum, 510, lMax);
  const int base = t.third <= lMax / 2 ? sum : 510 - sum;
  // (d * sMax + base / 2) / base, rounded half away from zero.
  t.s = Clamped(RoundHalfAway(2LL * d * sMax + base, 2LL * base), sMax);
  t.h = Hue(r, g, b, max, d, hMax);
  return t;
}

std::string_view ColorName(uint32_t rgb) {
  const NamedColour* end = std::end(kNamedColours);
  const NamedColour* it = std::lower_bound(std::begin(kNamedColours), end, rgb,
                                           [](const NamedColour& c, uint32_t v) { return c.rgb < v; });
  return it != end && it->rgb == rgb ? std::string_view(it->name) : std::string_view();
}

const NamedColour* NamedColourTable() { return kNamedColours; }
int NamedColourCount() { return static_cast<int>(std::size(kNamedColours)); }

// --- OKLCH, Lab and contrast ------------------------------------------------

double SrgbToLinear(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

OkLch RgbToOkLch(uint8_t r8, uint8_t g8, uint8_t b8) {
  const double r = SrgbToLinear(r8), g = SrgbToLinear(g8), b = SrgbToLinear(b8);
  // Linear sRGB to the cone responses, their cube roots, then L, a, b.
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double A = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double B = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  double h = std::atan2(B, A) * 180.0 / 3.14159265358979323846;
  if (h < 0) h += 360.0;
  if (h >= 360.0) h -= 360.0;
  return OkLch{L, std::hypot(A, B), h};
}

CieLab RgbToLab(uint8_t r8, uint8_t g8, uint8_t b8) {
  const double r = SrgbToLinear(r8), g = SrgbToLinear(g8), b = SrgbToLinear(b8);
  // Linear sRGB to XYZ (D65), exact fractions.
  const double x = 506752.0 / 1228815 * r + 87881.0 / 245763 * g + 12673.0 / 70218 * b;
  const double y = 87098.0 / 409605 * r + 175762.0 / 245763 * g + 12673.0 / 175545 * b;
  const double z = 7918.0 / 409605 * r + 87881.0 / 737289 * g + 1001167.0 / 1053270 * b;
  // Bradford adaptation to D50.
  const double x50 = 1.0479297925449969 * x + 0.022946870601609652 * y - 0.05019226628920524 * z;
  const double y50 = 0.02962780877005599 * x + 0.9904344267538799 * y - 0.017073799063418826 * z;
  const double z50 = -0.009243040646204504 * x + 0.015055191490298152 * y + 0.7518742814281371 * z;
  const double xw = 0.3457 / 0.3585, zw = (1 - 0.3457 - 0.3585) / 0.3585;
  const double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
  auto f = [&](double t) { return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116; };
  const double f0 = f(x50 / xw), f1 = f(y50), f2 = f(z50 / zw);
  return CieLab{116 * f1 - 16, 500 * (f0 - f1), 200 * (f1 - f2)};
}

DisplayP3 RgbToDisplayP3(uint8_t r8, uint8_t g8, uint8_t b8) {
  const double r = SrgbToLinear(r8), g = SrgbToLinear(g8), b = SrgbToLinear(b8);
  const double x = 506752.0 / 1228815 * r + 87881.0 / 245763 * g + 12673.0 / 70218 * b;
  const double y = 87098.0 / 409605 * r + 175762.0 / 245763 * g + 12673.0 / 175545 * b;
  const double z = 7918.0 / 409605 * r + 87881.0 / 737289 * g + 1001167.0 / 1053270 * b;
  auto encode = [](double l) {
    l = std::clamp(l, 0.0, 1.0);
    return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  };
  return DisplayP3{encode(446124.0 / 178915 * x - 333277.0 / 357830 * y - 72051.0 / 178915 * z),
                   encode(-14852.0 / 17905 * x + 63121.0 / 35810 * y + 423.0 / 17905 * z),
                   encode(11844.0 / 330415 * x - 50337.0 / 660830 * y + 316169.0 / 330415 * z)};
}

double RelativeLuminance(uint8_t r, uint8_t g, uint8_t b) {
  return 0.2126 * SrgbToLinear(r) + 0.7152 * SrgbToLinear(g) + 0.0722 * SrgbToLinear(b);
}

double ContrastRatio(uint32_t rgb1, uint32_t rgb2) {
  auto y = [](uint32_t rgb) {
    return RelativeLuminance(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
  };
  const double a = y(rgb1), b = y(rgb2);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {
// The most units FixedText shows, well within a long long.
constexpr uint64_t kUnitsLimit = 900000000000000000;  // 9e17

// "123.45" from a count of hundredths (or of 10^-decimals, at most 9), no
// sign for 0.
std::string ScaledText(long long units, int decimals) {
  unsigned long long n = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
  char text[32];  // 20 digits, the point and the sign at most
  char* p = std::end(text);
  for (int i = 0; i < decimals; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (units < 0) *--p = '-';
  return std::string(p, std::end(text));
}

// A finite double >= 0 as m * 2^e with a whole m < 2^53.
struct Binary {
  uint64_t m;
  int e;
};
Binary BinaryOf(double magnitude) {
  int e = 0;
  const double fraction = std::frexp(magnitude, &e);  // in [0.5, 1), or 0
  return Binary{static_cast<uint64_t>(std::ldexp(fraction, 53)), e - 53};
}

// magnitude * 10^decimals (0 .. 9 decimals) rounded half away from zero,
// exactly, at most kUnitsLimit: the product m * 5^decimals * 2^(e +
// decimals) is formed whole, in 128 bits.
uint64_t RoundedUnits(double magnitude, int decimals) {
  const Binary v = BinaryOf(magnitude);
  uint64_t five = 1;
  for (int i = 0; i < decimals; ++i) five *= 5;
  // m * five = hi * 2^64 + lo, from the halves of m (five < 2^21).
  const uint64_t low = (v.m & 0xFFFFFFFFu) * five, high = (v.m >> 32) * five;
  uint64_t lo = low + (high << 32);
  uint64_t hi = (high >> 32) + (lo < low ? 1 : 0);
  const int shift = v.e + decimals;
  if (shift >= 0) return hi != 0 || shift >= 64 || lo > (kUnitsLimit >> shift) ? kUnitsLimit : lo << shift;
  const int s = -shift;  // add half of 2^s, then drop s bits
  if (s >= 75) return 0;  // the product is below 2^74, under half of 2^s
  if (s <= 64) {
    const uint64_t half = 1ULL << (s - 1);
    lo += half;
    hi += lo < half ? 1 : 0;
  } else {
    hi += 1ULL << (s - 65);
  }
  const uint64_t top = s >= 64 ? 0 : hi >> s;
  const uint64_t units = s >= 64 ? hi >> (s - 64) : (lo >> s) | (hi << (64 - s));
  return top != 0 ? kUnitsLimit : std::min(units, kUnitsLimit);
}
}  // namespace

// The exact product, rounded. The 80-bit code this replaces gave the same
// digits with 0 .. 4 decimals, all the program shows: a double times 10^4 or
// less has at most 63 significant bits, so that product and the added half
// were exact. With 5 .. 9 decimals it rounded the product to 64 bits first,
// and a value within about 2^-64 of a half-way point could land on it.
std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  decimals = std::clamp(decimals, 0, 9);
  const long long units = static_cast<long long>(RoundedUnits(std::fabs(value), decimals));
  return ScaledText(value < 0 ? -units : units, decimals);
}

ColourTexts OkLchTexts(const OkLch& c) {
  if (c.c < 0.00005) return ColourTexts{FixedText(c.l * 100, 2), FixedText(0, 4), FixedText(0, 2)};
  std::string hue = FixedText(c.h, 2);
  if (hue == "360.00") hue = "0.00";  // the same hue, said the short way
  return ColourTexts{FixedText(c.l * 100, 2), FixedText(c.c, 4), hue};
}

ColourTexts LabTexts(const CieLab& c) { return ColourTexts{FixedText(c.l, 2), FixedText(c.a, 2), FixedText(c.b, 2)}; }

ColourTexts DisplayP3Texts(const DisplayP3& c) {
  return ColourTexts{FixedText(c.r, 4), FixedText(c.g, 4), FixedText(c.b, 4)};
}

std::string ContrastText(double ratio) {
  if (!std::isfinite(ratio) || ratio < 1) ratio = 1;
  // Hundredths rounded down; the small allowance of 1e-9 keeps
  // 21.000000000000004 and 20.999999999999996 alike at 21.00 (8-bit colours
  // give no ratio that close to a threshold). With ratio = m * 2^e, e < 0,
  // that is floor((100 m + 1e-9 * 2^-e) / 2^-e), where only the whole part
  // of 1e-9 * 2^-e counts. The 80-bit sum this replaces gave the same
  // hundredths for every ratio: for a ratio in [2^a, 2^(a+1)), 100 times it
  // was exact and a multiple of 2^(a-50), and the sum's rounding, at most
  // 2^(a-57), never reached a whole number, since the multiples of 2^(a-50)
  // above 1e-9 lie at least 2.9 times that far above it.
  const Binary v = BinaryOf(ratio);
  const uint64_t hundred = 100 * v.m;  // < 2^60
  uint64_t units = std::numeric_limits<long long>::max();  // for ratios too large to count
  if (v.e < 0)
    units = (hundred + (uint64_t{1} << -v.e) / 1000000000) >> -v.e;
  else if (v.e < 8 && hundred <= units >> v.e)
    units = hundred << v.e;
  return ScaledText(static_cast<long long>(units), 2);
}

}  // namespace zorvik
