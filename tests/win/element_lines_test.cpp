// The element, framework and logical-coordinate lines in the real main
// window: the element's answer reaches the lines through the tick, even at a
// still point; a copy of a hidden line asks for itself; no worker exists
// while none of the element's lines is shown; the framework line names a
// window's framework by its class; the logical coordinates follow the
// monitor's DPI.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <string>

#include "commands/action_setup.h"
#include "controls_thread.h"
#include "inspection/accessible_probe.h"
#include "main_window_fixture.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"

namespace zorvik {
namespace {

std::wstring ClipboardText() {
  std::wstring out;
  if (!wintest::WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) return out;
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT))
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      out = p;
      GlobalUnlock(h);
    }
  CloseClipboard();
  return out;
}

class ElementLinesTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(wintest::StartMainWindow(app_, POINT{900, 700})); }
  kit::Action& Act(Cmd c) { return ActionOf(app_.Actions(), c); }
  void Show(Cmd c, bool on) {
    if (Act(c).Checked() != on) Act(c).Trigger();
    ASSERT_EQ(Act(c).Checked(), on);
  }
  std::wstring Copy(Cmd c) {
    const DWORD before = GetClipboardSequenceNumber();
    Act(c).Execute();
    EXPECT_TRUE(wintest::WaitUntil([&] { return GetClipboardSequenceNumber() != before; }));
    return ClipboardText();
  }
  // Puts the cursor on `p` and waits until the lines show `done`.
  template <class Done>
  bool HoldCursorUntil(POINT p, Done done) {
    SetCursorPos(p.x, p.y);
    return wintest::WaitUntil([&] { return done(app_.Modes().Current()); });
  }
  MagnifierWindow app_;
};

TEST_F(ElementLinesTest, TheButtonsNameAndTheEditsValueReachAStillCursorAndItsCopies) {
  wintest::ControlsThread controls(500, 300);
  for (Cmd c : {Cmd::WinInfo_AccName, Cmd::WinInfo_AccRole, Cmd::WinInfo_AccValue, Cmd::WinInfo_AccRect}) Show(c, true);
  const POINT button = wintest::ControlsThread::Centre(controls.button());
  ASSERT_TRUE(HoldCursorUntil(button, [](const DisplayInfo& d) { return d.AccName == u"Press me"; }))
      << "the answer reached the lines of a still cursor";
  const DisplayInfo& d = app_.Modes().Current();
  EXPECT_TRUE(d.AccWaiting.empty());
  EXPECT_FALSE(d.AccRole.empty());
  RECT r;
  GetWindowRect(controls.button(), &r);
  EXPECT_EQ(d.AccLeft, r.left);
  EXPECT_EQ(d.AccBottom, r.bottom);
  EXPECT_EQ(Copy(Cmd::Copy_WinInfoAccName), L"Press me");
  EXPECT_EQ(Copy(Cmd::Copy_WinInfoAccRect), std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
                                                std::to_wstring(r.right) + L"," + std::to_wstring(r.bottom));
  const POINT edit = wintest::ControlsThread::Centre(controls.edit());
  ASSERT_TRUE(HoldCursorUntil(edit, [](const DisplayInfo& d) { return d.AccValue == u"hello"; }));
  EXPECT_EQ(Copy(Cmd::Copy_WinInfoAccValue), L"hello");
}

// Hidden lines: no worker; a copy asks and waits a little for the answer
// (on a busy machine the first copies may come before it: the waiting text).
TEST_F(ElementLinesTest, AHiddenLineHasNoWorkerAndItsCopyAsksForItself) {
  wintest::ControlsThread controls(500, 300);
  const POINT edit = wintest::ControlsThread::Centre(controls.edit());
  SetCursorPos(edit.x, edit.y);
  ASSERT_TRUE(wintest::WaitCaptureAt(app_, edit));
  EXPECT_FALSE(app_.Elements().HasProbe());
  std::wstring copied;
  ASSERT_TRUE(wintest::WaitUntil([&] {
    copied = Copy(Cmd::Copy_WinInfoAccValue);
    EXPECT_TRUE(copied == L"hello" || copied == L"(応答待ち)") << std::string(copied.begin(), copied.end());
    return copied == L"hello";
  }));
  // Shown and hidden again: the worker goes with the lines.
  Show(Cmd::WinInfo_AccState, true);
  ASSERT_TRUE(wintest::WaitCaptures(app_));
  EXPECT_TRUE(app_.Elements().HasProbe());
  Show(Cmd::WinInfo_AccState, false);
  ASSERT_TRUE(wintest::WaitCaptures(app_));
  EXPECT_FALSE(app_.Elements().HasProbe());
}

// The threads of this process now.
int ThreadsOfThisProcess() {
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return -1;
  THREADENTRY32 t{};
  t.dwSize = sizeof t;
  int n = 0;
  for (BOOL more = Thread32First(snap, &t); more; more = Thread32Next(snap, &t))
    if (t.th32OwnerProcessID == GetCurrentProcessId()) ++n;
  CloseHandle(snap);
  return n;
}

// Over a window whose thread stops answering, copies of the hidden lines
// and switches of the lines leave at most two workers stuck for good; once
// two are stuck, the lines and the copies say "no answer".
TEST_F(ElementLinesTest, CopiesAndSwitchesOverAHungWindowLeaveAtMostTwoStuckWorkers) {
  wintest::ControlsThread hung(500, 300);
  const POINT at = wintest::ControlsThread::Centre(hung.button());
  SetCursorPos(at.x, at.y);
  ASSERT_TRUE(wintest::WaitCaptureAt(app_, at));
  const int before = ThreadsOfThisProcess();
  hung.Hang();
  std::wstring copied;
  for (int i = 0; i < 12; ++i) copied = Copy(Cmd::Copy_WinInfoAccName);  // a hidden line's copy asks for itself
  for (int i = 0; i < 3; ++i) {
    Show(Cmd::WinInfo_AccName, true);
    ASSERT_TRUE(wintest::WaitCaptures(app_));
    Show(Cmd::WinInfo_AccName, false);
    ASSERT_TRUE(wintest::WaitCaptures(app_));
  }
  EXPECT_LE(AccessibleProbe::StuckWorkers(), 2);
  EXPECT_LE(ThreadsOfThisProcess(), before + 2);
  EXPECT_EQ(Copy(Cmd::Copy_WinInfoAccName), L"(応答なし)");
  Show(Cmd::WinInfo_AccName, true);
  EXPECT_TRUE(wintest::WaitUntil([&] { return app_.Modes().Current().AccWaiting == u"(応答なし)"; }));
  hung.Release();
  EXPECT_TRUE(wintest::WaitUntil([] { return AccessibleProbe::StuckWorkers() == 0; }));
}

// No thread to be had for a worker: the lines say "no answer", and the
// tick goes on (nothing is thrown through it).
TEST_F(ElementLinesTest, AWorkerThatCannotBeStartedLeavesTheLinesSayingNoAnswer) {
  wintest::ControlsThread controls(500, 300);
  const auto saved = AccessibleProbe::ReplaceThreadStarter([](std::function<void()>) { return false; });
  Show(Cmd::WinInfo_AccName, true);
  const POINT at = wintest::ControlsThread::Centre(controls.button());
  EXPECT_TRUE(HoldCursorUntil(at, [](const DisplayInfo& d) { return d.AccWaiting == u"(応答なし)"; }));
  ASSERT_TRUE(wintest::WaitCaptures(app_, 2));  // still ticking
  AccessibleProbe::ReplaceThreadStarter(saved);
  EXPECT_TRUE(HoldCursorUntil(at, [](const DisplayInfo& d) { return d.AccName == u"Press me"; }));
}

// A value changed under a still cursor (an edit's text set by its program)
// shows: the idle refresh a second later asks the point again, and the
// answer, a change, refreshes the lines. (How many refreshes pass first
// depends on how soon the other program answers, so none is counted.)
TEST_F(ElementLinesTest, AValueChangedUnderAStillCursorShows) {
  wintest::ControlsThread controls(500, 300);
  Show(Cmd::WinInfo_AccValue, true);
  const POINT edit = wintest::ControlsThread::Centre(controls.edit());
  ASSERT_TRUE(HoldCursorUntil(edit, [](const DisplayInfo& d) { return d.AccValue == u"hello"; }));
  // The cursor stays; the text changes.
  SendMessageW(controls.edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"changed"));
  ASSERT_TRUE(wintest::WaitUntil([&] { return app_.Modes().Current().AccValue == u"changed"; }));
  POINT now{};
  GetCursorPos(&now);
  EXPECT_TRUE(now.x == edit.x && now.y == edit.y) << "the cursor never moved";
}

// The framework line names the framework of windows of the table's classes.
TEST_F(ElementLinesTest, TheFrameworkLineNamesTheWindowsFramework) {
  Show(Cmd::WinInfo_Framework, true);
  const struct {
    const wchar_t* className;
    const char16_t* framework;
  } cases[] = {{L"HwndWrapper[Zorvik;;1234]", u"WPF"},
               {L"Chrome_WidgetWin_1", u"Chromium"},
               {L"Qt5QWindowIcon", u"Qt"},
               {L"ZorvikPlainWindow", u"Win32"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className, c.className + wcslen(c.className)));
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = c.className;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, c.className, L"", WS_POPUP | WS_VISIBLE, 500, 300, 80,
                             60, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(HoldCursorUntil(POINT{540, 330}, [&](const DisplayInfo& d) {
      return d.Handle == reinterpret_cast<uintptr_t>(w) && d.Framework == c.framework;
    })) << std::string(app_.Modes().Current().Framework.begin(), app_.Modes().Current().Framework.end());
    DestroyWindow(w);
    UnregisterClassW(c.className, wc.hInstance);
    SetCursorPos(900, 700);
    ASSERT_TRUE(wintest::WaitCaptureAt(app_, POINT{900, 700}));
  }
}

// The logical coordinates: the monitor position divided by the monitor's
// scale, whatever DPI the desktop runs at (this test runs at 96 and in the
// two-monitor lane; the end-to-end lane checks 144 dpi).
TEST_F(ElementLinesTest, LogicalCoordinatesFollowTheMonitorsDpi) {
  Show(Cmd::Pos_Logical, true);
  const POINT p{301, 151};
  SetCursorPos(p.x, p.y);
  ASSERT_TRUE(wintest::WaitCaptureAt(app_, p));
  const int dpi = MonitorDpiAt(p);
  EXPECT_EQ(app_.Modes().Current().MonitorDpi, dpi);
  POINT rel{};
  ScreenSize().Refresh();
  ScreenSize().MonitorOfPoint(p, &rel);
  auto logical = [dpi](int v) {
    wchar_t text[32];
    swprintf(text, 32, L"%.2f", v * 96.0 / dpi);
    std::wstring t = text;
    while (t.back() == L'0') t.pop_back();
    if (t.back() == L'.') t.pop_back();
    return t;
  };
  EXPECT_EQ(Copy(Cmd::Copy_PosLogical), logical(rel.x) + L"," + logical(rel.y))
      << "at " << dpi << " dpi";
}

}  // namespace
}  // namespace zorvik
