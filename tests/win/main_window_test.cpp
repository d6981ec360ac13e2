// The main window in this process: idle skip, refresh, failures.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "magnifier/main_window.h"
#include "magnifier/window_frame.h"
#include "main_window_fixture.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace zorvik {
namespace {

using MainWindowTest = wintest::MainWindowTestBase;

// A tick of the main timer as handled by WatchTicks: the clock just before
// and just after it was handled, and whether it captured. The tick's own
// reading of the clock lies between the two.
struct Tick {
  DWORD before, after;
  bool captured;
};

// Handles this thread's messages, noting every tick of app's main timer,
// until `done(ticks)` holds (or the hang limit passed).
template <class Done>
std::vector<Tick> WatchTicks(MagnifierWindow& app, Done done) {
  std::vector<Tick> ticks;
  const DWORD start = GetTickCount();
  while (!done(ticks) && static_cast<int>(GetTickCount() - start) < wintest::kHangLimitMs) {
    MSG m;
    while (!done(ticks) && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      const bool tick = m.message == WM_TIMER && m.hwnd == app.Handle() && m.wParam == MagnifierWindow::kTimerMain;
      const uint64_t captures = app.CaptureCount();
      const DWORD before = GetTickCount();
      TranslateMessage(&m);
      DispatchMessageW(&m);
      if (tick) ticks.push_back(Tick{before, GetTickCount(), app.CaptureCount() > captures});
    }
    if (!done(ticks)) MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return ticks;
}

int CapturedTicks(const std::vector<Tick>& ticks) {
  int n = 0;
  for (const Tick& t : ticks) n += t.captured ? 1 : 0;
  return n;
}

// The time is the subject here, measured on the ticks themselves: with the
// cursor still, a tick captures exactly when more than the rest (a second)
// passed since the last capture, whenever the ticks come.
TEST_F(MainWindowTest, AStillCursorCostsAboutOneCapturePerSecond) {
  // From the first capture of a tick on (the start may have shortened the rest once).
  const std::vector<Tick> ticks =
      WatchTicks(app_, [](const std::vector<Tick>& t) { return CapturedTicks(t) >= 3; });
  ASSERT_EQ(CapturedTicks(ticks), 3) << "no capture for a long time";
  size_t i = 0;
  while (!ticks[i].captured) ++i;
  Tick last = ticks[i];
  int skipped = 0;
  for (++i; i < ticks.size(); ++i) {
    const Tick& t = ticks[i];
    if (t.captured) {
      EXPECT_GT(static_cast<int>(t.after - last.before), MagnifierWindow::kIdleRefreshRest) << "captured within the rest";
      last = t;
    } else {
      ++skipped;
      EXPECT_LE(static_cast<int>(t.before - last.after), MagnifierWindow::kIdleRefreshRest) << "a tick after the rest did not capture";
    }
  }
  EXPECT_GT(skipped, 2);  // not every tick: the idle skip
  app_.ActionByName("Action_Capture_SmoothCapture")->Trigger();
  const std::vector<Tick> smooth = WatchTicks(app_, [](const std::vector<Tick>& t) { return t.size() >= 12; });
  ASSERT_EQ(smooth.size(), 12u);
  EXPECT_EQ(CapturedTicks(smooth), 12);  // every 60 ms tick captures
}

TEST_F(MainWindowTest, RefreshCapturesAtOnceAndOnceMoreSoonAfter) {
  // Just after a tick's capture, the next one at rest is a second away.
  WatchTicks(app_, [](const std::vector<Tick>& t) { return !t.empty() && t.back().captured; });
  const uint64_t before = app_.CaptureCount();
  const DWORD refreshed = GetTickCount();
  app_.RefreshView();
  const DWORD refreshDone = GetTickCount();
  EXPECT_EQ(app_.CaptureCount(), before + 1);
  // Once more at the first tick past 100 ms: soon, not a second later.
  std::vector<Tick> ticks = WatchTicks(app_, [](const std::vector<Tick>& t) { return CapturedTicks(t) >= 1; });
  ASSERT_EQ(app_.CaptureCount(), before + 2);
  const Tick again = ticks.back();
  EXPECT_GT(static_cast<int>(again.after - refreshed), 100);
  for (size_t i = 0; i + 1 < ticks.size(); ++i)
    EXPECT_LE(static_cast<int>(ticks[i].before - refreshDone), 100) << "a tick past 100 ms did not capture";
  // Then at rest again: the ticks of the next second do not capture.
  ticks = WatchTicks(app_, [](const std::vector<Tick>& t) { return t.size() >= 3; });
  for (const Tick& t : ticks) {
    if (static_cast<int>(t.before - again.after) <= MagnifierWindow::kIdleRefreshRest) {
      EXPECT_FALSE(t.captured);
    }
  }
}

// A refresh asked for while a capture runs (a command another program sent
// while the capture asked a window of that program for its text) is not
// lost: the tick captures once more at once, so that a picture copied next
// shows what the command changed.
TEST_F(MainWindowTest, ARefreshAskedForDuringACaptureCapturesOnceMore) {
  int captured = 0;
  app_.onCaptured = [&] {
    if (captured++ == 0) app_.RefreshView();
  };
  const uint64_t before = app_.CaptureCount();
  app_.RefreshView();
  app_.onCaptured = nullptr;
  EXPECT_EQ(captured, 2);
  EXPECT_EQ(app_.CaptureCount(), before + 2);
}

TEST_F(MainWindowTest, ZoomStepsStopAtTheEnds) {
  for (int i = 0; i < 15; ++i) app_.StepZoom(+1);
  EXPECT_EQ(app_.Geometry().ZoomFactor, 20);
  EXPECT_TRUE(app_.ActionByName("Action_Zoom_20")->Checked());
  for (int i = 0; i < 15; ++i) app_.StepZoom(-1);
  EXPECT_EQ(app_.Geometry().ZoomFactor, 1);
  EXPECT_TRUE(app_.ActionByName("Action_Zoom_1")->Checked());
  EXPECT_FALSE(app_.ActionByName("Action_Zoom_6")->Checked());
}

TEST_F(MainWindowTest, BlacknessMakesTheReportedColourBlack) {
  app_.ActionByName("Action_Test_Rop_WHITENESS")->Trigger();
  EXPECT_EQ(app_.Modes().Current().ColorRef, 0xFFFFFF);
  app_.ActionByName("Action_Test_Rop_BLACKNESS")->Trigger();
  EXPECT_EQ(app_.Modes().Current().ColorRef, 0);
  EXPECT_EQ(app_.Modes().Current().Html, 0);
}

// The test brush is what the pattern raster operations combine with: a
// hatch in white over its black background shows both in the square, the
// solid white brush only white.
TEST_F(MainWindowTest, TheTestBrushIsThePatternOfTheRasterOperations) {
  auto coloursInSquare = [&] {
    const PixelView v = app_.Pipeline().Square();
    bool white = false, black = false;
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x) {
        white = white || v.pixels[y * v.stride + x] == 0xFFFFFF;
        black = black || v.pixels[y * v.stride + x] == 0;
      }
    return std::make_pair(white, black);
  };
  app_.ActionByName("Action_Test_Rop_PATCOPY")->Trigger();
  app_.ActionByName("Action_Test_Brush_Cross")->Trigger();
  EXPECT_EQ(coloursInSquare(), std::make_pair(true, true));
  app_.ActionByName("Action_Test_Brush_Solid")->Trigger();
  EXPECT_EQ(coloursInSquare(), std::make_pair(true, false));
  app_.ActionByName("Action_Test_Rop_SRCCOPY")->Trigger();
}

TEST_F(MainWindowTest, ACaptureOffEveryMonitorIsHarmless) {
  app_.CaptureAndPaint(POINT{-100000, -100000});
  app_.CaptureAndPaint(POINT{100000, 100000});
  EXPECT_EQ(app_.Modes().Current().InspectedX, 100000);
  // No window lies there: every window fact is empty.
  EXPECT_EQ(app_.Modes().Current().Handle, 0u);
  EXPECT_TRUE(app_.Modes().Current().ClassName.empty());
  EXPECT_EQ(app_.Modes().Current().ProcessId, 0u);
  EXPECT_EQ(app_.Modes().Current().ParentHandle, 0u);
}

// At 1x the copied square reaches about 135 pixels past the capture point:
// next to an edge of the screen only its part on the monitor is copied, so
// the colour read is the screen's there, not the black of a copy from
// nowhere.
TEST_F(MainWindowTest, AtOneTimesTheColourNextToEveryScreenEdgeIsTheScreens) {
  app_.ActionByName("Action_Zoom_1")->Trigger();
  ASSERT_EQ(app_.Geometry().ZoomFactor, 1);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  const struct {
    const char* where;
    RECT patch;
    POINT p;
    COLORREF colour;
  } cases[] = {
      {"left edge", {0, 300, 40, 340}, {0, 320}, RGB(200, 30, 40)},
      {"right edge", {w - 40, 300, w, 340}, {w - 1, 320}, RGB(30, 200, 40)},
      {"top edge", {900, 0, 940, 40}, {920, 0}, RGB(30, 40, 200)},
      {"bottom edge", {900, h - 40, 940, h}, {920, h - 1}, RGB(200, 200, 40)},
      {"top-left corner", {0, 0, 40, 40}, {0, 0}, RGB(200, 40, 200)},
      {"bottom-right corner", {w - 40, h - 40, w, h}, {w - 1, h - 1}, RGB(40, 200, 200)},
  };
  wintest::ColourPatches patches;
  for (const auto& c : cases) patches.Add(c.patch, c.colour);
  for (const auto& c : cases) EXPECT_EQ(wintest::CapturedColourAt(app_, c.p, c.colour), c.colour) << c.where;
}

TEST_F(MainWindowTest, AFixedPointFarOffIsClampedToTheVirtualScreen) {
  app_.ActionByName("Action_Capture_Fixed")->Trigger();
  ASSERT_TRUE(app_.Modes().Fixed());
  const int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  app_.SetCapturePoint(POINT{INT_MAX, INT_MIN});  // as an old settings file may hold it
  app_.RefreshView();
  EXPECT_EQ(app_.Modes().Current().InspectedX, right - 1);
  EXPECT_EQ(app_.Modes().Current().InspectedY, top);
  app_.ActionByName("Action_Capture_Fixed")->Trigger();
}

TEST_F(MainWindowTest, AnExceptionInATickDoesNotFreezeTheView) {
  int throws = 0;
  app_.onCaptured = [&] {
    if (throws++ == 0) throw std::runtime_error("capture failed on purpose");
  };
  {
    // The failing capture may run in a nested tick, whose error the window
    // reports in a message box.
    wintest::DialogCloser closer(nullptr);
    try {
      app_.RefreshView();
    } catch (const std::runtime_error&) {
    }
    wintest::PumpPending();  // only the first capture throws: whatever it showed was shown and closed
  }
  ASSERT_GE(throws, 1);
  app_.ActionByName("Action_Capture_SmoothCapture")->Trigger();  // every tick captures
  EXPECT_TRUE(wintest::WaitCaptures(app_, 4));
  app_.ActionByName("Action_Capture_SmoothCapture")->Trigger();
  app_.onCaptured = nullptr;
}

TEST_F(MainWindowTest, BitmapsThatCannotBeHadStopThePictureNotTheProgram) {
  const size_t saved = DibCanvas::maxBytes;
  DibCanvas::maxBytes = 64 * 64 * 4;  // as if the system refused a large bitmap
  app_.StepZoom(-1);  // a new square size: its allocation fails
  const uint64_t before = app_.CaptureCount();
  app_.RefreshView();
  const DWORD refreshed = GetTickCount();
  // Until a tick that would have captured again (past the 100 ms after a refresh) was handled.
  WatchTicks(app_, [&](const std::vector<Tick>& t) {
    return !t.empty() && static_cast<int>(t.back().before - refreshed) > 100;
  });
  EXPECT_EQ(app_.CaptureCount(), before);  // nothing drawn with the wrong bitmaps
  EXPECT_FALSE(app_.StatusMessage().empty());
  EXPECT_TRUE(IsWindow(app_.Handle()));
  DibCanvas::maxBytes = saved;
  app_.StepZoom(+1);
  app_.RefreshView();
  EXPECT_GT(app_.CaptureCount(), before);
  EXPECT_TRUE(app_.StatusMessage().empty());
}

TEST_F(MainWindowTest, PauseAndUpdateAreIgnoredWhileThePauseSnapshotIsTaken) {
  // Taking the snapshot pumps messages: a second Esc or an update arriving
  // meanwhile must not start another snapshot inside the first.
  kit::Action* pause = app_.ActionByName("Action_Capture_Pause");
  kit::Action* update = app_.ActionByName("Action_Capture_Update");
  int nested = 0;
  app_.onCaptured = [&] {
    if (nested++ == 0) {
      update->Execute();
      pause->Execute();
    }
  };
  pause->Trigger();
  app_.onCaptured = nullptr;
  EXPECT_GE(nested, 1);
  EXPECT_TRUE(app_.Modes().Paused());
  EXPECT_NE(app_.Modes().WindowTree(), nullptr);
  pause->Trigger();
  EXPECT_FALSE(app_.Modes().Paused());
}

TEST_F(MainWindowTest, MovingToAMonitorOfAnotherDpiRescalesTheWindow) {
  auto fontHeight = [&] {
    LOGFONTW lf{};
    GetObjectW(app_.InfoFont(), sizeof lf, &lf);
    return lf.lfHeight;
  };
  const LONG font96 = fontHeight();
  const int strip96 = app_.ToolBarHeight();
  RECT before;
  GetWindowRect(app_.Handle(), &before);
  // The system's suggestion for the new DPI: the window one and a half times as large.
  RECT suggested{before.left, before.top, before.left + (before.right - before.left) * 3 / 2,
                 before.top + (before.bottom - before.top) * 3 / 2};
  SendMessageW(app_.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  wintest::PumpPending();
  EXPECT_EQ(app_.Dpi(), 144);
  EXPECT_EQ(fontHeight(), font96 * 3 / 2);  // the same size in points
  EXPECT_EQ(app_.ToolBarHeight(), 37);      // 36-pixel buttons and the line
  RECT after;
  GetWindowRect(app_.Handle(), &after);
  EXPECT_EQ(after.right - after.left, suggested.right - suggested.left);
  // The view still shows whole cells of z x z pixels: the zoom is unchanged.
  EXPECT_EQ(app_.Geometry().ZoomFactor, 6);
  SendMessageW(app_.Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&before));
  wintest::PumpPending();
  EXPECT_EQ(fontHeight(), font96);
  EXPECT_EQ(app_.ToolBarHeight(), strip96);
}

// WM_GETDPISCALEDSIZE answers the size the window will keep: handed that
// size in the WM_DPICHANGED that follows, the window takes it and does not
// resize again (a window that grew afterwards could cross back over the
// monitors' edge and bounce). There and back, it comes back to its size.
TEST_F(MainWindowTest, TheSizeAnsweredForAnotherDpiIsTheSizeTheWindowKeeps) {
  HWND h = app_.Handle();
  // The frame as this system draws it at every DPI: Wine keeps one frame
  // whatever the window's DPI, where Windows draws one for each.
  struct SameFrame {
    static BOOL WINAPI Adjust(LPRECT r, DWORD style, BOOL menu, DWORD ex, UINT) {
      return AdjustWindowRectEx(r, style, menu, ex);
    }
  };
  const auto savedAdjust = Optional().AdjustWindowRectExForDpi;
  Optional().AdjustWindowRectExForDpi = SameFrame::Adjust;
  RECT start;
  GetWindowRect(h, &start);
  for (int dpi : {144, 120, 96}) {
    SCOPED_TRACE(dpi);
    SIZE size{};
    ASSERT_TRUE(SendMessageW(h, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi), reinterpret_cast<LPARAM>(&size)));
    RECT now;
    GetWindowRect(h, &now);
    RECT suggested{now.left, now.top, now.left + size.cx, now.top + size.cy};
    SendMessageW(h, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    wintest::PumpPending();
    ASSERT_EQ(app_.Dpi(), dpi);
    RECT after;
    GetWindowRect(h, &after);
    EXPECT_EQ(after.right - after.left, size.cx);
    EXPECT_EQ(after.bottom - after.top, size.cy);
  }
  RECT back;
  GetWindowRect(h, &back);
  EXPECT_NEAR(back.right - back.left, start.right - start.left, 2);
  EXPECT_NEAR(back.bottom - back.top, start.bottom - start.top, 2);
  Optional().AdjustWindowRectExForDpi = savedAdjust;
}

// Placed by the settings file on a monitor of another DPI, the window keeps
// the size it was given (already the one for that monitor) where the system
// suggests one scaled from it; the contents follow the new DPI. The system
// is stood in for by a hook that sends WM_DPICHANGED from inside the move,
// as Windows does.
struct DpiOnMove {
  static inline HWND window = nullptr;
  static inline int dpi = 0;
  static inline bool sent = false;
  static LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
    const auto* m = reinterpret_cast<const CWPRETSTRUCT*>(lp);
    if (code == HC_ACTION && m->hwnd == window && m->message == WM_WINDOWPOSCHANGED && !sent) {
      sent = true;
      RECT r;
      GetWindowRect(window, &r);
      RECT scaled{r.left, r.top, r.left + MulDiv(r.right - r.left, dpi, 96), r.top + MulDiv(r.bottom - r.top, dpi, 96)};
      SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&scaled));
    }
    return CallNextHookEx(nullptr, code, wp, lp);
  }
};

TEST_F(MainWindowTest, PlacedOnAMonitorOfAnotherDpiTheStoredSizeIsKept) {
  HWND h = app_.Handle();
  DpiOnMove::window = h;
  DpiOnMove::dpi = 144;
  DpiOnMove::sent = false;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, DpiOnMove::Hook, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  LiveSettings& live = app_;
  live.PlaceWindow(120, 90, 417, 300, false);
  UnhookWindowsHookEx(hook);
  wintest::PumpPending();
  EXPECT_TRUE(DpiOnMove::sent);
  EXPECT_EQ(app_.Dpi(), 144);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.right - r.left, 417);  // not 625
  SendMessageW(h, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&r));
  wintest::PumpPending();
}

// A press on the view or the toolbar's empty area moves the window only
// while the button is still down; one handled after its release (a
// touchpad tap, a press that waited behind a long tick) moves nothing.
struct FakeDrag {
  static inline bool down = false;
  static inline std::vector<std::pair<HWND, UINT>> moves;
  WindowDragSystem saved;
  FakeDrag() {
    moves.clear();
    saved = ReplaceWindowDragSystem(WindowDragSystem{[](HWND) { return down; },
                                                     [](HWND w, UINT c) { moves.emplace_back(w, c); }});
  }
  ~FakeDrag() { ReplaceWindowDragSystem(saved); }
};

TEST_F(MainWindowTest, APressStartsTheWindowsMoveOnlyWhileTheButtonIsDown) {
  FakeDrag fake;
  HWND panel = FindWindowExW(app_.Handle(), nullptr, nullptr, L"Panel_ToolBar");
  ASSERT_NE(panel, nullptr);
  HWND toolbar = FindWindowExW(panel, nullptr, TOOLBARCLASSNAMEW, nullptr);
  ASSERT_NE(toolbar, nullptr);
  RECT bar;
  GetClientRect(toolbar, &bar);
  const LPARAM viewPoint = MAKELPARAM(20, app_.ToolBarHeight() + 20);
  const LPARAM emptyToolbar = MAKELPARAM(bar.right - 3, bar.bottom / 2);  // right of the last button
  for (bool down : {false, true}) {
    SCOPED_TRACE(down ? "button still down" : "button already up");
    FakeDrag::down = down;
    FakeDrag::moves.clear();
    SendMessageW(app_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, viewPoint);
    SendMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, emptyToolbar);
    SendMessageW(app_.Handle(), WM_LBUTTONUP, 0, viewPoint);
    SendMessageW(toolbar, WM_LBUTTONUP, 0, emptyToolbar);
    if (!down) {
      EXPECT_TRUE(FakeDrag::moves.empty());
    } else {
      ASSERT_EQ(FakeDrag::moves.size(), 2u);
      EXPECT_EQ(FakeDrag::moves[0], std::make_pair(app_.Handle(), UINT{0xF018}));
      EXPECT_EQ(FakeDrag::moves[1], std::make_pair(app_.Handle(), UINT{0xF009}));
    }
  }
}

TEST_F(MainWindowTest, ForeignPrivateMessagesWithBadIndexesAreIgnored) {
  // Any program may post WM_APP messages to any window.
  for (WPARAM wp : {static_cast<WPARAM>(-1), static_cast<WPARAM>(0x80000000u), static_cast<WPARAM>(100000)})
    EXPECT_EQ(SendMessageW(app_.Handle(), WM_APP + 2, wp, 0), 0);
  EXPECT_TRUE(IsWindow(app_.Handle()));
}

TEST_F(MainWindowTest, AnEscapedErrorTurnsStayOnTopOffAndIsShown) {
  kit::Action* top = app_.ActionByName("Action_Opt_StayOnTop");
  top->Trigger();
  ASSERT_TRUE(top->Checked());
  kit::Action* failing = app_.ActionByName("Action_Help");
  failing->onExecute = [](kit::Action&) { throw std::runtime_error("broken on purpose"); };
  {
    wintest::DialogCloser closer(nullptr);  // titled with the product name, which a test program lacks
    SendMessageW(app_.Handle(), WM_COMMAND, failing->id, 0);
    EXPECT_TRUE(wintest::WaitUntil([&] { return closer.Seen(); }));
  }
  EXPECT_FALSE(top->Checked());
  EXPECT_FALSE(GetWindowLongW(app_.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindow(app_.Handle()));  // the program keeps running
}

TEST_F(MainWindowTest, InformationAreaGrowthGrowsTheWindowNotTheView) {
  RECT c;
  GetClientRect(app_.Handle(), &c);
  const int viewHeight = app_.Geometry().ViewHeight;
  app_.ActionByName("Action_Opt_ToolBar")->Trigger();  // the view keeps its height when the strip goes
  wintest::PumpPending();
  EXPECT_EQ(app_.ToolBarHeight(), 0);
  RECT c2;
  GetClientRect(app_.Handle(), &c2);
  EXPECT_EQ(c2.bottom, c.bottom);
  EXPECT_EQ(app_.Geometry().ViewHeight, viewHeight + 25);
}

// The modifiers of a key are those of the thread's key state when the key
// is handled: a Shift let go before a busy window got to the arrow still
// makes a ten-pixel step.
TEST_F(MainWindowTest, AShiftLetGoBeforeTheArrowIsHandledStillMakesATenPixelStep) {
  app_.ActionByName("Action_Capture_Fixed")->Trigger();
  ASSERT_TRUE(app_.Modes().Fixed());
  ASSERT_TRUE(wintest::BringToFront(app_.Handle()));
  const POINT start = app_.Modes().CapturePoint();
  auto key = [](WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (vk == VK_RIGHT ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return in;
  };
  // All four are queued before the window takes the first; Shift is already up for the system.
  INPUT keys[] = {key(VK_SHIFT, false), key(VK_RIGHT, false), key(VK_RIGHT, true), key(VK_SHIFT, true)};
  ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);
  ASSERT_TRUE(wintest::WaitUntil([&] { return app_.Modes().CapturePoint().x != start.x; })) << "the arrow was not handled";
  EXPECT_TRUE(wintest::WaitUntil([] { return GetKeyState(VK_SHIFT) >= 0; }));  // the rest taken too
  wintest::PumpPending();
  EXPECT_EQ(app_.Modes().CapturePoint().x, start.x + 10);
  EXPECT_EQ(app_.Modes().CapturePoint().y, start.y);
  app_.ActionByName("Action_Capture_Fixed")->Trigger();
}

// A window of its own per test, counting its saves; its closing posts a quit
// request that is not for the test runner.
class MainWindowShutdown : public ::testing::Test {
protected:
  void SetUp() override {
    app.onSaveSettings = [this] { ++saves; };
    ASSERT_TRUE(wintest::StartMainWindow(app));
  }
  void TearDown() override {
    MSG m;
    PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  MagnifierWindow app;
  int saves = 0;
};

TEST_F(MainWindowShutdown, EndOfSessionSavesOnceAndTearsDown) {
  EXPECT_EQ(SendMessageW(app.Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(IsWindowVisible(app.Handle()));  // the session may still go on
  SendMessageW(app.Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
  SendMessageW(app.Handle(), WM_CLOSE, 0, 0);
  wintest::PumpPending();
  EXPECT_EQ(saves, 1);
}

TEST_F(MainWindowShutdown, ACancelledEndOfSessionKeepsRunningAndSavesAgainAtExit) {
  EXPECT_EQ(SendMessageW(app.Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessageW(app.Handle(), WM_ENDSESSION, FALSE, 0);  // another program said no
  EXPECT_TRUE(IsWindowVisible(app.Handle()));
  const uint64_t before = app.CaptureCount();
  app.RefreshView();
  EXPECT_GT(app.CaptureCount(), before);  // still magnifying
  SendMessageW(app.Handle(), WM_CLOSE, 0, 0);
  wintest::PumpPending();
  EXPECT_EQ(saves, 2);
}

TEST(MainWindowCreation, AWindowThatWasNeverCreatedLeavesTheSettingsFileAlone) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const std::wstring file = std::wstring(dir) + L"zorvik-never-created.bin";
  const char kept[] = "the user's settings";
  HANDLE f = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  WriteFile(f, kept, sizeof kept, &n, nullptr);
  CloseHandle(f);
  {
    MagnifierWindow app;  // as when creating the window failed
    app.settingsFile = file;
  }
  char back[64] = {};
  f = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  ReadFile(f, back, sizeof back, &n, nullptr);
  CloseHandle(f);
  DeleteFileW(file.c_str());
  EXPECT_EQ(n, sizeof kept);
  EXPECT_STREQ(back, kept);
}

}  // namespace
}  // namespace zorvik
