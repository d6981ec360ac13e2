// The information area's status row on a stand-in main window: the text
// after the colour swatch names the zoom, the sample size and the
// simulation, and the state icons follow the text as measured.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/icons.h"
#include "fake_main_window.h"
#include "inspection/info_area.h"
#include "inspection/info_text.h"
#include "platform/win_text.h"

namespace zorvik {
namespace {

constexpr int kWidth = 400, kHeight = 60;

// A 32-bit top-down bitmap selected into a memory DC with the area's font.
class Canvas {
public:
  explicit Canvas(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = kWidth;
    bi.bmiHeader.biHeight = -kHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bmp_);
    oldFont_ = SelectObject(dc_, font);
  }
  ~Canvas() {
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return dc_; }
  uint32_t At(int x, int y) const {
    GdiFlush();
    return bits_[y * kWidth + x] & 0xFFFFFF;
  }

private:
  HDC dc_;
  HBITMAP bmp_ = nullptr;
  uint32_t* bits_ = nullptr;
  HGDIOBJ old_ = nullptr, oldFont_ = nullptr;
};

class InfoAreaTest : public ::testing::Test {
protected:
  InfoAreaTest() {
    font_ = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"MS UI Gothic");
    area_.CreateIcons(kInfoIconSize);
  }
  ~InfoAreaTest() override { DeleteObject(font_); }

  // Measures and paints the area as the window does after a change.
  void Paint(Canvas& c) {
    area_.Measure(c.dc(), main_.zoomFactor, kWidth);
    RECT r{0, 0, kWidth, kHeight};
    area_.Paint(c.dc(), r, L"");
  }
  // The left edge of the stay-on-top icon: the first column of the status
  // row that its showing changes.
  int StayOnTopIconLeft() {
    Canvas off(font_), on(font_);
    kit::Action& stayOnTop = *main_.actions.Find("Action_Opt_StayOnTop");
    stayOnTop.SetChecked(false);
    Paint(off);
    stayOnTop.SetChecked(true);
    Paint(on);
    stayOnTop.SetChecked(false);
    for (int x = 0; x < kWidth; ++x)
      for (int y = 1; y < area_.LineHeight(); ++y)
        if (off.At(x, y) != on.At(x, y)) return x;
    return -1;
  }
  int TextWidth(const std::wstring& text) {
    Canvas c(font_);
    SIZE s{};
    GetTextExtentPoint32W(c.dc(), text.c_str(), static_cast<int>(text.size()), &s);
    return s.cx;
  }

  fakes::FakeMainWindow main_;
  HFONT font_ = nullptr;
  InfoArea area_{main_, main_};
};

TEST_F(InfoAreaTest, TheStatusRowNamesTheSampleSizeAndTheSimulationBeforeTheIcons) {
  const struct {
    int sample;
    VisionType vision;
    const wchar_t* text;
  } cases[] = {
      {1, VisionType::Normal, L" 6倍"},          {5, VisionType::Normal, L" 6倍 5×5"},
      {5, VisionType::Deutan, L" 6倍 5×5 D型"}, {1, VisionType::Protan, L" 6倍 P型"},
      {9, VisionType::Achroma, L" 6倍 9×9 全色盲"},
  };
  int gap = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.text));
    main_.SetSampleSize(c.sample);
    main_.SetVision(c.vision);
    ASSERT_EQ(Wide(StatusCaption(main_.zoomFactor, c.sample, c.vision)), c.text);
    const int iconLeft = StayOnTopIconLeft();
    const int width = TextWidth(c.text);
    ASSERT_GT(iconLeft, 0);
    // The icons keep their distance from the end of the text: with 1x1 and
    // normal vision, where the text is the zoom caption, as they always did.
    if (gap < 0) gap = iconLeft - width;
    EXPECT_EQ(iconLeft - width, gap);

    // The text itself, up to the icons, as drawn on the row's background.
    Canvas painted(font_), expected(font_);
    Paint(painted);
    const bool active = GetActiveWindow() == main_.MainWindow();
    RECT all{0, 0, kWidth, kHeight};
    FillRect(expected.dc(), &all, GetSysColorBrush(active ? COLOR_WINDOW : COLOR_BTNFACE));
    SetTextColor(expected.dc(), GetSysColor(active ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkMode(expected.dc(), TRANSPARENT);
    const int h = area_.LineHeight();
    TextOutW(expected.dc(), h + 2, 2, c.text, static_cast<int>(wcslen(c.text)));
    int differing = 0;
    for (int y = 1; y < h - 1; ++y)
      for (int x = h + 2; x < iconLeft; ++x) differing += painted.At(x, y) != expected.At(x, y);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace zorvik
