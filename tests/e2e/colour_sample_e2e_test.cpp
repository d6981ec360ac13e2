// End-to-end: the averaged sample and the simulated view in the real
// program. The colour copies report the exact mean of the pattern around the
// cursor for every size and the view outlines the sample square; each
// simulation shows known colours as the published transform gives them in
// the picture copy, while the colour copies keep the real colour.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "magnifier_fixture.h"

using namespace e2e;

namespace {

std::wstring Dec(int v) { return std::to_wstring(v); }
std::wstring RgbText(COLORREF c) {
  return Dec(GetRValue(c)) + L" " + Dec(GetGValue(c)) + L" " + Dec(GetBValue(c));
}

// A top-most window of vertical bands of known colours, each `band` pixels wide.
class BandWindow {
public:
  static constexpr COLORREF kColours[] = {RGB(255, 0, 0),    RGB(0, 255, 0),     RGB(0, 0, 255),
                                          RGB(200, 150, 50), RGB(255, 255, 255), RGB(0, 0, 0)};
  static constexpr int kBand = 4;
  static constexpr int kCount = static_cast<int>(std::size(kColours));

  BandWindow(int x, int y) : x_(x), y_(y) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZorvikE2eBands";
    RegisterClassW(&wc);
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, L"",
                            WS_POPUP | WS_VISIBLE, x, y, kCount * kBand, kHeight, nullptr, nullptr, wc.hInstance,
                            nullptr);
    UpdateWindow(hwnd_);
  }
  ~BandWindow() { DestroyWindow(hwnd_); }
  COLORREF ColourAt(int sx) const { return kColours[(sx - x_) / kBand]; }
  // True once the screen shows every band.
  bool OnScreen() const {
    const Shot s = ReadScreen(RECT{x_, y_, x_ + kCount * kBand, y_ + 1});
    for (int i = 0; i < kCount; ++i)
      if (s.At(i * kBand + 1, 0) != kColours[i]) return false;
    return true;
  }

private:
  static constexpr int kHeight = 24;
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_ERASEBKGND) return 1;
    if (m != WM_PAINT) return DefWindowProcW(h, m, w, l);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    for (int i = 0; i < kCount; ++i) {
      HBRUSH b = CreateSolidBrush(kColours[i]);
      RECT r{i * kBand, 0, (i + 1) * kBand, kHeight};
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
    EndPaint(h, &ps);
    return 0;
  }
  HWND hwnd_ = nullptr;
  int x_, y_;
};

class ColourSampleTest : public MagnifierTest {
protected:
  std::wstring CopyBy(const char* command) {
    ClearClipboard();
    EXPECT_TRUE(app_->Command(command));
    return ClipboardUnicode();
  }
  // The mean of the pattern over the n x n pixels around the cursor, each
  // channel rounded half away from zero.
  COLORREF PatternMean(int n) const {
    double sum[3] = {0, 0, 0};
    for (int dy = -(n / 2); dy <= n / 2; ++dy)
      for (int dx = -(n / 2); dx <= n / 2; ++dx) {
        const COLORREF c = pattern_->ScreenColour(cursor_.x + dx, cursor_.y + dy);
        sum[0] += GetRValue(c);
        sum[1] += GetGValue(c);
        sum[2] += GetBValue(c);
      }
    auto mean = [&](double s) { return static_cast<BYTE>(std::floor(s / (n * n) + 0.5)); };
    return RGB(mean(sum[0]), mean(sum[1]), mean(sum[2]));
  }
  // Steps aside and back, so the still cursor's next capture is a full one.
  void Recapture() {
    SetCursorPos(cursor_.x + 1, cursor_.y);
    EXPECT_TRUE(app_->WaitCaptureAt(POINT{cursor_.x + 1, cursor_.y}));
    SetCursorPos(cursor_.x, cursor_.y);
    EXPECT_TRUE(app_->WaitCaptureAt(cursor_));
  }
};

TEST_F(ColourSampleTest, EverySizeReportsTheExactMeanAndTheViewOutlinesTheSquare) {
  const struct {
    const char* command;
    int n;
  } sizes[] = {{"Action_Color_Sample1", 1}, {"Action_Color_Sample3", 3}, {"Action_Color_Sample5", 5},
               {"Action_Color_Sample9", 9}};
  // The pattern changes across the cursor (its blue at the 64-pixel seam,
  // its red and green wrapping), so each size has a mean of its own.
  ASSERT_NE(PatternMean(3), PatternMean(1));
  for (const auto& s : sizes) {
    ASSERT_TRUE(app_->Command(s.command));
    EXPECT_EQ(CopyBy("Action_Copy_ColorRGB"), RgbText(PatternMean(s.n))) << s.n;
  }
  // 3 x 3 at 6x with the grid: the ring runs on the last inner pixel of the
  // cells beside the square, inverted; the cells inside keep the pattern.
  ASSERT_TRUE(app_->Command("Action_Color_Sample3"));
  const zorvik::ViewGeometry g = Geometry(6);
  const int ringLeft = g.CursorCellX - 8, ringRight = g.CursorCellX + 6 + 6;
  const COLORREF left = Invert(pattern_->ScreenColour(cursor_.x - 2, cursor_.y));
  const COLORREF right = Invert(pattern_->ScreenColour(cursor_.x + 2, cursor_.y));
  const Shot v = ViewWhere([&](const Shot& shot) {
    return shot.At(ringLeft, g.CursorCellY + 1) == left && shot.At(ringRight, g.CursorCellY + 1) == right;
  });
  EXPECT_EQ(Hex(v.At(ringLeft, g.CursorCellY + 1)), Hex(left));
  EXPECT_EQ(Hex(v.At(ringRight, g.CursorCellY + 1)), Hex(right));
  ExpectCell(v, g, g.CenterCol - 1, g.CenterRow, -1, 0);
  ExpectCell(v, g, g.CenterCol + 1, g.CenterRow + 1, 1, 1);
  SaveBmp(v, ExeDir() + L"shot-sample-3x3.bmp");
  // Back to one pixel: no ring.
  ASSERT_TRUE(app_->Command("Action_Color_Sample1"));
  ExpectCell(ViewShowing(g, {{g.CenterCol - 2, g.CenterRow, -2, 0}}), g, g.CenterCol - 2, g.CenterRow, -2, 0);
}

// The published transforms of known colours (severity 1.0, 8-bit results),
// computed outside the program.
TEST_F(ColourSampleTest, EachSimulationShowsTheReferenceColoursInThePictureCopy) {
  const struct {
    const char* command;
    COLORREF want[BandWindow::kCount];
  } types[] = {
      {"Action_Color_VisionProtan",
       {RGB(0x6D, 0x5F, 0x00), RGB(0xFF, 0xE5, 0x00), RGB(0x00, 0x59, 0xFF), RGB(0xAA, 0x97, 0x23), RGB(255, 255, 255),
        RGB(0, 0, 0)}},
      {"Action_Color_VisionDeutan",
       {RGB(0xA3, 0x90, 0x00), RGB(0xEF, 0xD6, 0x3A), RGB(0x00, 0x3D, 0xFB), RGB(0xB6, 0xA3, 0x36), RGB(255, 255, 255),
        RGB(0, 0, 0)}},
      {"Action_Color_VisionTritan",
       {RGB(0xFF, 0x00, 0x0F), RGB(0x00, 0xF7, 0xD9), RGB(0x00, 0x6B, 0x96), RGB(0xD9, 0x87, 0x82), RGB(255, 255, 255),
        RGB(0, 0, 0)}},
      {"Action_Color_VisionAchroma",
       {RGB(127, 127, 127), RGB(220, 220, 220), RGB(76, 76, 76), RGB(158, 158, 158), RGB(255, 255, 255),
        RGB(0, 0, 0)}},
      {"Action_Color_VisionNormal",
       {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(200, 150, 50), RGB(255, 255, 255), RGB(0, 0, 0)}},
  };
  // The bands around the cursor, which stands on the (200, 150, 50) band.
  const int bandsLeft = cursor_.x - 3 * BandWindow::kBand - 1;
  BandWindow bands(bandsLeft, cursor_.y - 12);
  ASSERT_TRUE(WaitUntil([&] { return bands.OnScreen(); }, kHangLimitMs, "the bands on screen"));
  ASSERT_EQ(bands.ColourAt(cursor_.x), RGB(200, 150, 50));
  Recapture();
  const zorvik::ViewGeometry g = Geometry(6);
  auto within1 = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetGValue(a) - GetGValue(b)) <= 1 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 1;
  };
  // The picture of the README: deutan vision with a 5 x 5 sample (the status
  // row names both).
  ASSERT_TRUE(app_->Command("Action_Color_Sample5"));
  ASSERT_TRUE(app_->Command("Action_Color_VisionDeutan"));
  ASSERT_TRUE(app_->Settle());
  SaveBmp(View(), ExeDir() + L"shot-vision-deutan.bmp");
  ASSERT_TRUE(app_->Command("Action_Color_Sample1"));
  for (const auto& t : types) {
    SCOPED_TRACE(t.command);
    ASSERT_TRUE(app_->Command(t.command));
    ClearClipboard();
    ASSERT_TRUE(app_->Command("Action_Copy_Picture"));
    const Shot picture = ClipboardPicture();
    ASSERT_GT(picture.width, g.CursorCellX + 3 * g.ZoomFactor);
    for (int i = 0; i < BandWindow::kCount; ++i) {
      // The second pixel of each band, two view pixels inside its cell.
      const int dx = bandsLeft + i * BandWindow::kBand + 1 - cursor_.x;
      const COLORREF got = picture.At(g.CursorCellX + dx * g.ZoomFactor + 2, g.CursorCellY + 2);
      EXPECT_TRUE(within1(got, t.want[i])) << "band " << i << ": " << Hex(got) << " against " << Hex(t.want[i]);
    }
    // The colour reported is the real one.
    EXPECT_EQ(CopyBy("Action_Copy_ColorRGB"), L"200 150 50");
  }
}

}  // namespace
