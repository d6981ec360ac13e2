// Run on a desktop with a second monitor left of the primary (640x480 at
// x = -640, primary 800x600); skipped elsewhere.
#include <gtest/gtest.h>

#include "commands/action_setup.h"
#include "inspection/info_text.h"
#include "magnifier/main_window.h"
#include "main_window_fixture.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace zorvik {
namespace {

class TwoMonitors : public ::testing::Test {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    ScreenSize().Refresh();
    if (ScreenSize().Count() != 2) GTEST_SKIP() << "needs two monitors";
  }
  // Shift pressed or let go, to the foreground window `w` of this thread;
  // returns once the thread took the key (its key state is what counts).
  static void PressShift(HWND w, bool down) {
    ASSERT_TRUE(wintest::BringToFront(w));
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = VK_SHIFT;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_SHIFT, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof in);
    ASSERT_TRUE(wintest::WaitUntil([&] { return (GetKeyState(VK_SHIFT) < 0) == down; }));
  }
};

TEST_F(TwoMonitors, ListAndVirtualScreen) {
  ScreenMonitors& s = ScreenSize();
  EXPECT_EQ(s.VirtualLeft(), -640);
  EXPECT_EQ(s.VirtualWidth(), 1440);
  EXPECT_EQ(s.VirtualHeight(), 600);
  POINT rel;
  const int left = s.MonitorOfPoint(POINT{-1, 10}, &rel);
  EXPECT_GT(left, 0);
  EXPECT_EQ(rel.x, 639);
  EXPECT_NE(left, s.MonitorOfPoint(POINT{0, 10}));
  EXPECT_EQ(s.MonitorOfPoint(POINT{-10, 500}), 0);  // below the shorter monitor
}

TEST_F(TwoMonitors, EnsureOnScreenKeepsAWindowOnTheLeftMonitor) {
  HWND w = wintest::MakeWindow(-500, 100, 200, 100);
  ScreenSize().EnsureOnScreen(w);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, -500);
  SetWindowPos(w, nullptr, -600, 520, 0, 0, SWP_NOSIZE | SWP_NOZORDER);  // under the left monitor only
  ScreenSize().EnsureOnScreen(w);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  DestroyWindow(w);
}

TEST_F(TwoMonitors, CaptureReadsTheLeftMonitor) {
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{-300, 200}));
  RECT w;
  GetWindowRect(app.Handle(), &w);
  EXPECT_EQ(w.left, -640 + 75);  // opens on the monitor under the cursor
  EXPECT_EQ(w.top, 75);
  // A known colour on the left monitor shows up as the captured colour: a
  // window whose every paint is that colour.
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZorvikTwoMonitorsProbe";
  wc.hbrBackground = CreateSolidBrush(RGB(12, 200, 99));
  RegisterClassW(&wc);
  HWND probe = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, -320,
                               380, 40, 40, nullptr, nullptr, wc.hInstance, nullptr);
  // A positive pixel check: captured until the colour shows (bounded).
  wintest::WaitUntil([&] {
    app.CaptureAndPaint(POINT{-300, 400});
    return app.Modes().Current().ColorRef == static_cast<int32_t>(RGB(12, 200, 99));
  });
  EXPECT_EQ(app.Modes().Current().ColorRef, static_cast<int32_t>(RGB(12, 200, 99)));
  DestroyWindow(probe);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
  DeleteObject(wc.hbrBackground);
}

// At 1x the copied square crosses the outer edges, the seam between the
// monitors and the gap below the shorter one: each monitor's part is copied
// alone, so the colour next to every edge is the screen's there.
TEST_F(TwoMonitors, AtOneTimesTheColourNextToEveryMonitorEdgeIsTheScreens) {
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{300, 100}));
  app.ActionByName("Action_Zoom_1")->Trigger();
  ASSERT_EQ(app.Geometry().ZoomFactor, 1);
  // The left monitor is 640x480 at x = -640, the primary 800x600 at 0.
  const struct {
    const char* where;
    RECT patch;
    POINT p;
    COLORREF colour;
  } cases[] = {
      {"left monitor's left edge", {-640, 200, -600, 240}, {-640, 220}, RGB(200, 30, 40)},
      {"left monitor's bottom, above the gap", {-340, 440, -300, 480}, {-320, 479}, RGB(30, 200, 40)},
      {"left of the seam", {-40, 300, 0, 340}, {-1, 320}, RGB(30, 40, 200)},
      {"right of the seam, beside the gap", {0, 500, 40, 540}, {0, 520}, RGB(200, 200, 40)},
      {"primary's bottom-right corner", {760, 560, 800, 600}, {799, 599}, RGB(40, 200, 200)},
      {"left monitor's top", {-500, 0, -460, 40}, {-480, 0}, RGB(200, 40, 200)},
  };
  wintest::ColourPatches patches;
  for (const auto& c : cases) patches.Add(c.patch, c.colour);
  for (const auto& c : cases) EXPECT_EQ(wintest::CapturedColourAt(app, c.p, c.colour), c.colour) << c.where;
}

TEST_F(TwoMonitors, MonitorMoveWithAndWithoutShift) {
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{100, 100}));
  kit::Action* move = app.ActionByName("Action_Move_Monitor");
  RECT r;
  move->Execute();  // without Shift: the primary's origin
  GetWindowRect(app.Handle(), &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  const int first = ScreenSize().MonitorNumberOfWindow(app.Handle());
  PressShift(app.Handle(), true);
  move->Execute();  // with Shift: the next monitor's corner
  PressShift(app.Handle(), false);
  GetWindowRect(app.Handle(), &r);
  const int second = ScreenSize().MonitorNumberOfWindow(app.Handle());
  EXPECT_NE(first, second);
  const RECT m = ScreenSize().MonitorRect(second - 1);
  EXPECT_EQ(r.left, m.left);
  EXPECT_EQ(r.top, m.top);
  PressShift(app.Handle(), true);
  move->Execute();  // and round again
  PressShift(app.Handle(), false);
  EXPECT_EQ(ScreenSize().MonitorNumberOfWindow(app.Handle()), first);
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

// On the left monitor the logical coordinates are measured from its own
// corner (x = -640) and divided by its scale.
TEST(TwoMonitorsLogical, MeasuredFromTheMonitorsCorner) {
  LoadOptionalFunctions();
  ScreenSize().Refresh();
  if (ScreenSize().Count() != 2) GTEST_SKIP() << "needs two monitors";
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{400, 300}));
  ActionOf(app.Actions(), Cmd::Pos_Logical).Trigger();
  const POINT p{-300, 200};
  SetCursorPos(p.x, p.y);
  ASSERT_TRUE(wintest::WaitCaptureAt(app, p));
  const DisplayInfo& d = app.Modes().Current();
  const InfoFigures f = InfoFiguresOf(d, ScreenSize().Layout());
  const int dpi = MonitorDpiAt(p);
  ASSERT_EQ(d.MonitorDpi, dpi);
  if (dpi != 96) GTEST_SKIP() << "the expected text is written for 96 dpi";
  EXPECT_EQ(LineValue(66, d, f), u"X=340 Y=200 (100%)");
}

}  // namespace
}  // namespace zorvik
