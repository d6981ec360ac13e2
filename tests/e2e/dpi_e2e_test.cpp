// End-to-end: the main window at the screen's DPI. The test script runs this
// suite twice: in the usual prefix (96 dpi) and in one set to 144 dpi. The
// information font, lines, toolbar strip and the window grow by DPI/96; one
// screen pixel stays a z x z block of the view at any DPI.
#include <cstdlib>

#include "magnifier_fixture.h"

using namespace e2e;

namespace {

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int ChildHeight(HWND parent, const wchar_t* text) {
  HWND child = FindWindowExW(parent, nullptr, nullptr, text);
  RECT r{};
  if (child) GetWindowRect(child, &r);
  return r.bottom - r.top;
}

class DpiTest : public MagnifierTest {
protected:
  int Scaled(int designPixels) const { return MulDiv(designPixels, dpi_, 96); }
  RECT WindowRect() const {
    RECT r{};
    GetWindowRect(app_->hwnd(), &r);
    return r;
  }
  RECT WorkArea() const {
    MONITORINFO mi{sizeof mi};
    GetMonitorInfoW(MonitorFromWindow(app_->hwnd(), MONITOR_DEFAULTTONEAREST), &mi);
    return mi.rcWork;
  }
  // The centre row of the view geometry whose centre cells, at 6x with the
  // ruler, show the screen around the cursor (the view's height is known to
  // within a cell that way); -1 when no view height from a few pixels to the
  // whole client area gives one.
  int ShownCentreRow() const {
    const int toolBar = ChildHeight(app_->hwnd(), L"Panel_ToolBar");
    const SIZE c = app_->ClientSize();
    RECT r = app_->ClientOnScreen();
    r.top += toolBar;
    int found = -1;
    WaitForShot(r, [&](const Shot& v) {
      for (int h = kRuler + 1; h <= c.cy - toolBar; ++h) {
        const auto g = zorvik::ComputeViewGeometry(c.cx - kRuler, h - kRuler, 6, true, kRuler, kRuler);
        bool all = true;
        for (int dy = -1; dy <= 1 && all; ++dy)
          for (int dx = -1; dx <= 1 && all; ++dx)
            all = CellShows(v, g, g.CenterCol + dx, g.CenterRow + dy, dx, dy);
        if (all) {
          found = g.CenterRow;
          return true;
        }
      }
      return false;
    });
    return found;
  }
  // The centre row of a view of the given height (ruler included).
  int CentreRowOfView(int height) const {
    return zorvik::ComputeViewGeometry(app_->ClientSize().cx - kRuler, height - kRuler, 6, true, kRuler, kRuler)
        .CenterRow;
  }
  void SetUp() override {
    // The lane that runs these at another DPI says which (ZORVIK_EXPECT_DPI):
    // a prefix that did not take it would pass them at 96 and prove nothing.
    if (const char* want = std::getenv("ZORVIK_EXPECT_DPI")) {
      ASSERT_EQ(dpi_, std::atoi(want)) << "the screen's DPI is not the one this run is for";
    }
    MagnifierTest::SetUp();
  }
  const int dpi_ = ScreenDpi();
};

TEST_F(DpiTest, TheWindowGrowsWithTheDpiAndPixelsStayExact) {
  SaveBmp(ReadScreen(RECT{0, 0, 900, 700}), ExeDir() + L"shot-dpi-" + std::to_wstring(dpi_) + L".bmp");
  // The design client width, and the toolbar strip (24-pixel buttons and a
  // one-pixel line at 96 dpi).
  const SIZE c = app_->ClientSize();
  EXPECT_EQ(c.cx, Scaled(271));
  const int toolBar = ChildHeight(app_->hwnd(), L"Panel_ToolBar");
  EXPECT_EQ(toolBar, Scaled(24) + 1);

  // An information line is as tall as the font makes it (1.2 times the
  // height of "A", plus one), and the font is the 12-pixel design font grown
  // by the DPI (15 pixels at 96 dpi with the test prefix's fonts).
  const int h0 = app_->ClientSize().cy;
  ASSERT_TRUE(app_->Command("Action_Color_HSV"));
  const int line = app_->ClientSize().cy - h0;
  HFONT font = CreateFontW(-Scaled(12), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE a{};
  GetTextExtentPoint32W(dc, L"A", 1, &a);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  EXPECT_EQ(line, static_cast<int>(1.2 * a.cy) + 1);
  EXPECT_GE(line, 15 * dpi_ / 96);  // never smaller than the design line grown by the DPI
  ASSERT_TRUE(app_->Command("Action_Color_HSV"));
  EXPECT_EQ(app_->ClientSize().cy, h0);

  // The view keeps the design height below the strip; its cells are still
  // solid 6 x 6 blocks of the screen pixels they stand for.
  const int viewHeight = Scaled(224) - toolBar;
  const auto g = zorvik::ComputeViewGeometry(c.cx - kRuler, viewHeight - kRuler, 6, true, kRuler, kRuler);
  RECT r = app_->ClientOnScreen();
  r.top += toolBar;
  auto cellsShow = [&](const Shot& v) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (!CellShows(v, g, g.CenterCol + dx, g.CenterRow + dy, dx, dy)) return false;
    return true;
  };
  const Shot v = WaitForShot(r, cellsShow);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) ExpectCell(v, g, g.CenterCol + dx, g.CenterRow + dy, dx, dy);
}

// The three "all lines" commands grow the window far: a window that would
// reach below its monitor's work area moves up just enough; one taller than
// the work area is kept to it and lays out what it really got, so the view
// still shows the screen and the information area the lines that fit.
// Switched off again, the window shrinks where it is.
TEST_F(DpiTest, AWindowGrownByTheLinesStaysInItsWorkAreaAndKeepsItsView) {
  const RECT work = WorkArea();
  const int leastRow = CentreRowOfView(50);  // the view the layout pass promises
  ASSERT_GE(ShownCentreRow(), leastRow);
  // Near the bottom of the screen, where a grown window would not fit.
  RECT w = WindowRect();
  const int height0 = w.bottom - w.top;
  SetWindowPos(app_->hwnd(), nullptr, w.left, work.bottom - height0 - 10, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(app_->WaitIdle());

  ASSERT_TRUE(app_->Command("Action_WinInfo_InfoOnOff"));
  w = WindowRect();
  EXPECT_GT(w.bottom - w.top, height0) << "grown";
  if (w.bottom - w.top < work.bottom - work.top) {
    EXPECT_EQ(w.bottom, work.bottom) << "moved up just enough";
    EXPECT_GT(w.top, work.top);
  } else {
    EXPECT_EQ(w.top, work.top);
  }

  ASSERT_TRUE(app_->Command("Action_Color_InfoOnOff"));
  ASSERT_TRUE(app_->Command("Action_Pos_InfoOnOff"));
  w = WindowRect();
  EXPECT_GE(w.top, work.top);
  EXPECT_LE(w.bottom, work.bottom) << "the last lines would lie below the screen";
  EXPECT_GE(w.left, work.left);
  EXPECT_LE(w.right, work.right);
  EXPECT_GE(ShownCentreRow(), leastRow) << "the view is gone";
  SaveBmp(ReadScreen(WindowRect()), ExeDir() + L"shot-all-lines-" + std::to_wstring(dpi_) + L".bmp");

  const int topAllOn = w.top;
  for (const char* group : {"Action_Color_InfoOnOff", "Action_Pos_InfoOnOff", "Action_WinInfo_InfoOnOff"})
    ASSERT_TRUE(app_->Command(group));
  w = WindowRect();
  EXPECT_EQ(w.top, topAllOn) << "a shrinking window stays where it is";
  EXPECT_LT(w.bottom - w.top, height0 + Scaled(100));
  EXPECT_GE(ShownCentreRow(), leastRow) << "the view is left a sliver";
}

}  // namespace

namespace {

// The logical coordinates: the monitor position divided by the monitor's
// scale, two decimals at most, with the scale in percent.
TEST_F(DpiTest, LogicalCoordinatesDivideByTheMonitorsScale) {
  ASSERT_TRUE(app_->Command("Action_Pos_Logical"));
  const POINT p{300, 151};
  SetCursorPos(p.x, p.y);
  ASSERT_TRUE(app_->WaitCaptureAt(p));
  ClearClipboard();
  ASSERT_TRUE(app_->Command("Action_Copy_All"));
  const std::wstring all = ClipboardUnicode();
  const wchar_t* want = dpi_ == 144 ? L"X=200 Y=100.67 (150%)" : dpi_ == 96 ? L"X=300 Y=151 (100%)" : nullptr;
  if (!want) GTEST_SKIP() << "checked at 96 and 144 dpi";
  EXPECT_NE(all.find(want), std::wstring::npos) << std::string(all.begin(), all.end()).substr(0, 300);
  ClearClipboard();
  ASSERT_TRUE(app_->Command("Action_Copy_PosLogical"));
  EXPECT_EQ(ClipboardUnicode(), dpi_ == 144 ? L"200,100.67" : L"300,151");
}

}  // namespace
