// Writes a sheet of every icon for a person to look at: each command icon at
// 18 pixels and at 36 (each pixel doubled, as with large icons), numbered by
// its image-list index, and the status row's state icons at 14 and 28 in the
// last row; a 24-bit BMP on the toolbar's button face, with a text file
// beside it that names the command of each number. The test run puts it
// among its results (ZORVIK_ICON_SHEET names the file); without that
// variable it goes to the temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/icons.h"

namespace zorvik {
namespace {

constexpr uint32_t kFace = 0xF0F0F0;   // button face
constexpr uint32_t kEdge = 0xD0D0D0;   // frame around each icon
constexpr uint32_t kLabel = 0x303030;  // command icon numbers
constexpr uint32_t kStateLabel = 0x2050A0;
const char* const kStateNames[kInfoIconCount] = {
    "write cache holds a window", "stay on top", "smooth capture", "paused", "loupe mode", "fixed point",
};

class Sheet {
 public:
  Sheet(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, kFace) {}

  // The icon at `scale`, framed; transparent pixels show the face.
  void Icon(int x, int y, const std::vector<uint32_t>& icon, int size, int scale) {
    const int n = size * scale;
    for (int k = -1; k <= n; ++k) {
      Put(x + k, y - 1, kEdge);
      Put(x + k, y + n, kEdge);
      Put(x - 1, y + k, kEdge);
      Put(x + n, y + k, kEdge);
    }
    for (int iy = 0; iy < n; ++iy)
      for (int ix = 0; ix < n; ++ix) {
        const uint32_t p = icon[static_cast<size_t>((iy / scale) * size + ix / scale)];
        if (p >> 24) Put(x + ix, y + iy, p & 0xFFFFFF);
      }
  }

  // A number in 3x5 digits, each dot 2x2.
  void Number(int x, int y, int n, uint32_t colour) {
    static const char* const kDigits[10] = {
        "111101101101111", "010110010010111", "111001111100111", "111001011001111",
        "101101111001001", "111100111001111", "111100111101111", "111001001010010",
        "111101111101111", "111101111001111",
    };
    for (char d : std::to_string(n)) {
      for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 3; ++i)
          if (kDigits[d - '0'][r * 3 + i] == '1')
            for (int k = 0; k < 4; ++k) Put(x + 2 * i + k % 2, y + 2 * r + k / 2, colour);
      x += 8;
    }
  }

  bool WriteBmp(const std::string& path) const {
    const int stride = (w_ * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = static_cast<uint32_t>(stride) * h_;
    std::vector<unsigned char> file(54 + imageBytes, 0);
    auto put16 = [&](size_t at, uint32_t v) {
      file[at] = v & 0xFF;
      file[at + 1] = (v >> 8) & 0xFF;
    };
    auto put32 = [&](size_t at, uint32_t v) {
      put16(at, v & 0xFFFF);
      put16(at + 2, v >> 16);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w_));
    put32(22, static_cast<uint32_t>(h_));  // bottom-up rows
    put16(26, 1);
    put16(28, 24);
    put32(34, imageBytes);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const uint32_t p = px_[static_cast<size_t>(y) * w_ + x];
        unsigned char* out = &file[54 + static_cast<size_t>(h_ - 1 - y) * stride + x * 3];
        out[0] = p & 0xFF;
        out[1] = (p >> 8) & 0xFF;
        out[2] = (p >> 16) & 0xFF;
      }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(f);
  }

 private:
  void Put(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y) * w_ + x] = c;
  }

  int w_, h_;
  std::vector<uint32_t> px_;
};

TEST(IconSheet, EveryIconAtBothSizesGoesOnTheSheet) {
  const char* named = std::getenv("ZORVIK_ICON_SHEET");
  const std::string path = named && *named ? named : ::testing::TempDir() + "zorvik-icons.bmp";
  const std::string legendPath = path.substr(0, path.rfind('.')) + ".txt";

  const int count = CommandIconCount();
  const int perRow = 12, margin = 10;
  const int cellW = 1 + kIconSize + 6 + 2 * kIconSize + 1 + 10;
  const int cellH = 1 + 2 * kIconSize + 1 + 4 + 10 + 8;
  const int rows = (count + perRow - 1) / perRow + 1;  // + the state icons
  Sheet sheet(2 * margin + perRow * cellW, 2 * margin + rows * cellH);

  std::ofstream legend(legendPath);
  std::vector<uint32_t> icon(kIconSize * kIconSize);
  for (int i = 0; i < count; ++i) {
    const int x = margin + 1 + (i % perRow) * cellW, y = margin + 1 + (i / perRow) * cellH;
    ASSERT_TRUE(DrawCommandIcon(i, icon.data())) << i;
    sheet.Icon(x, y, icon, kIconSize, 1);
    sheet.Icon(x + kIconSize + 6, y, icon, kIconSize, 2);
    sheet.Number(x, y + 2 * kIconSize + 4, i, kLabel);
    for (size_t k = 0; k < CommandCount(); ++k)
      if (CommandTable()[k].icon == i) legend << i << ' ' << CommandTable()[k].name << '\n';
  }
  icon.assign(kInfoIconSize * kInfoIconSize, 0);
  for (int i = 0; i < kInfoIconCount; ++i) {
    const int x = margin + 1 + i * cellW, y = margin + 1 + (rows - 1) * cellH;
    ASSERT_TRUE(DrawInfoIcon(i, icon.data())) << i;
    sheet.Icon(x, y, icon, kInfoIconSize, 1);
    sheet.Icon(x + kInfoIconSize + 6, y, icon, kInfoIconSize, 2);
    sheet.Number(x, y + 2 * kInfoIconSize + 4, i, kStateLabel);
    legend << "state " << i << ' ' << kStateNames[i] << '\n';
  }
  EXPECT_TRUE(static_cast<bool>(legend)) << legendPath;
  ASSERT_TRUE(sheet.WriteBmp(path)) << path;
  std::ifstream back(path, std::ios::binary | std::ios::ate);
  EXPECT_GT(static_cast<long>(back.tellg()), 54L) << path;
}

}  // namespace
}  // namespace zorvik
