// Every 24-bit colour's figures and texts stay the ones the colour models gave
// when they were worked in 80-bit floating point (x87 long double, as GCC
// built them), now that they are worked in whole numbers and exact products.
//
// The sweep runs on the colour core compiled once more, here, optimised and
// without the sanitizers (CMakeLists.txt gives this file its own options),
// under a namespace of its own: over all 16.7 million colours the sanitizer
// build's copy takes about a minute, most of it in the sRGB curve's pow and
// in building the texts; this copy takes some seconds. Each red plane of
// 65536 colours is hashed on its own, on as many threads as there are cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#define zorvik colour_sweep
#include "inspection/colour_models.cpp"
#undef zorvik

namespace {

using namespace colour_sweep;

// FNV-1a, 64 bits.
struct Fnv {
  uint64_t h = 14695981039346656037ULL;
  void Byte(uint8_t b) { h = (h ^ b) * 1099511628211ULL; }
  void U16(uint16_t v) { Byte(static_cast<uint8_t>(v)), Byte(static_cast<uint8_t>(v >> 8)); }
  void U64(uint64_t v) {
    for (int i = 0; i < 64; i += 8) Byte(static_cast<uint8_t>(v >> i));
  }
  void Triple(const ColourTriple& t) { U16(t.h), U16(t.s), U16(t.third); }
  void Text(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) Byte(static_cast<uint8_t>(s[i]));
    Byte(0);
  }
  void Texts(const ColourTexts& t) { Text(t.first), Text(t.second), Text(t.third); }
};

enum Figure { kHsv, kHls, kHlsWin, kOkLch, kLab, kP3, kOnWhite, kOnBlack, kFigures };

// Per figure: FNV-1a over the colours 0xRR0000 .. 0xRRFFFF in order, for
// each RR, then FNV-1a over those 256 hashes (little-endian). A triple is
// hashed as (h, s, third), each little-endian 16 bits; a text as its bytes
// and a zero byte, the three texts of a form in order.
std::vector<uint64_t> SweepHashes() {
  std::vector<uint64_t> planes(256 * kFigures);
  std::atomic<int> next{0};
  auto work = [&] {
    for (int r; (r = next++) < 256;) {
      Fnv f[kFigures];
      for (uint32_t gb = 0; gb < 0x10000; ++gb) {
        const uint32_t rgb = static_cast<uint32_t>(r) << 16 | gb;
        const uint8_t R = static_cast<uint8_t>(r), G = static_cast<uint8_t>(gb >> 8), B = static_cast<uint8_t>(gb);
        f[kHsv].Triple(RgbToHsv(R, G, B, kHueScale, kPercentScale, kPercentScale));
        f[kHls].Triple(RgbToHls(R, G, B, kHueScale, kPercentScale, kPercentScale));
        f[kHlsWin].Triple(RgbToHls(R, G, B, kWinScale, kWinScale, kWinScale));
        f[kOkLch].Texts(OkLchTexts(RgbToOkLch(R, G, B)));
        f[kLab].Texts(LabTexts(RgbToLab(R, G, B)));
        f[kP3].Texts(DisplayP3Texts(RgbToDisplayP3(R, G, B)));
        f[kOnWhite].Text(ContrastText(ContrastRatio(rgb, 0xFFFFFF)));
        f[kOnBlack].Text(ContrastText(ContrastRatio(rgb, 0x000000)));
      }
      for (int k = 0; k < kFigures; ++k) planes[static_cast<size_t>(r * kFigures + k)] = f[k].h;
    }
  };
  std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 16u) - 1);
  for (std::thread& t : threads) t = std::thread(work);
  work();
  for (std::thread& t : threads) t.join();
  std::vector<uint64_t> hashes;
  for (int k = 0; k < kFigures; ++k) {
    Fnv all;
    for (int r = 0; r < 256; ++r) all.U64(planes[static_cast<size_t>(r * kFigures + k)]);
    hashes.push_back(all.h);
  }
  return hashes;
}

// The constants were taken from the x87 long double build before the change
// (GCC 12, x86-64), by this same hashing.
TEST(ColourSweep, EveryColourKeepsItsFiguresAndTexts) {
  const std::vector<uint64_t> h = SweepHashes();
  EXPECT_EQ(h[kHsv], 0x430b1e13cd9eafebu) << "HSV 360/100/100";
  EXPECT_EQ(h[kHls], 0xbc83d935b6559561u) << "HLS 360/100/100";
  EXPECT_EQ(h[kHlsWin], 0xc20a915cc8c90a1cu) << "HLS 240/240/240";
  EXPECT_EQ(h[kOkLch], 0xc037911a35c0932cu) << "OKLCH texts";
  EXPECT_EQ(h[kLab], 0x133ab8fd3f799901u) << "Lab texts";
  EXPECT_EQ(h[kP3], 0xa79b65153c994826u) << "Display P3 texts";
  EXPECT_EQ(h[kOnWhite], 0xcd3117aa18efa713u) << "contrast against white";
  EXPECT_EQ(h[kOnBlack], 0x768f730bfdafffe7u) << "contrast against black";
}

}  // namespace
