// What the program counts for a watcher outside: input taken by any loop of
// the thread, idle probes taken while a menu or dialog runs, and the main
// window's answers to the activity message.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "main_window_fixture.h"
#include "platform/activity.h"
#include "platform/modal_loops.h"
#include "platform/private_messages.h"
#include "win_support.h"

namespace {

using namespace zorvik;

class ActivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    activity::WatchThread();
    window_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"activity", WS_POPUP | WS_VISIBLE, 200, 200, 120, 80,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    wintest::BringToFront(window_);
    wintest::PumpPending();
  }
  void TearDown() override { DestroyWindow(window_); }
  HWND window_ = nullptr;
};

TEST_F(ActivityTest, KeysTakenFromTheQueueAreCountedOnceEach) {
  const uint64_t before = activity::Read(activity::kInputs);
  INPUT in[2]{};
  for (INPUT& i : in) {
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = VK_F13;  // no window here does anything with it
  }
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, in, sizeof(INPUT)), 2u);
  EXPECT_TRUE(wintest::WaitUntil([&] { return activity::Read(activity::kInputs) >= before + 2; }));
  wintest::PumpPending();
  EXPECT_EQ(activity::Read(activity::kInputs), before + 2);  // WM_CHAR and the like are no input of their own
}

// The probe posted before the menu opened is taken by the menu's loop once
// it has handled what came before, and counts as an idle pass of a menu. The
// timer that closes the menu only looks; it does not wait.
TEST_F(ActivityTest, AProbeTakenByAMenuLoopCountsAMenuIdlePass) {
  const uint64_t menus = activity::Read(activity::kMenuIdle), idle = activity::Read(activity::kIdlePasses),
                 dialogs = activity::Read(activity::kDialogIdle);
  static uint64_t s_menus;
  static DWORD s_start;  // a menu that never counts is closed at the hang limit
  s_menus = menus;
  s_start = GetTickCount();
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"one");
  AppendMenuW(menu, MF_STRING, 2, L"two");
  PostMessageW(window_, msg::kIdleProbe, 0, 0);
  SetTimer(window_, 1, 10, [](HWND, UINT, UINT_PTR, DWORD) {
    if (activity::Read(activity::kMenuIdle) > s_menus || GetTickCount() - s_start > static_cast<DWORD>(wintest::kHangLimitMs)) EndMenu();
  });
  TrackPopupMenuEx(menu, TPM_RETURNCMD, 220, 220, window_, nullptr);
  KillTimer(window_, 1);
  DestroyMenu(menu);
  EXPECT_EQ(activity::Read(activity::kMenuIdle), menus + 1);
  EXPECT_EQ(activity::Read(activity::kIdlePasses), idle + 1);
  EXPECT_EQ(activity::Read(activity::kDialogIdle), dialogs);
}

TEST_F(ActivityTest, AProbeTakenByADialogLoopCountsADialogIdlePass) {
  const uint64_t dialogs = activity::Read(activity::kDialogIdle), menus = activity::Read(activity::kMenuIdle);
  // An empty dialog template; the dialog ends itself once its loop took the probe.
  std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  auto* h = reinterpret_cast<DLGTEMPLATE*>(t.data());
  h->style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME;
  h->cx = 80;
  h->cy = 40;
  t.insert(t.end(), {0, 0, 0});  // no menu, the dialog class, no title
  static uint64_t s_dialogs;
  static DWORD s_start;  // a dialog that never counts is closed at the hang limit
  s_dialogs = dialogs;
  s_start = GetTickCount();
  PostMessageW(window_, msg::kIdleProbe, 0, 0);
  const DialogLoopScope modal;  // as the program marks its own dialogs
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()), window_,
                          [](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
                            if (m == WM_INITDIALOG) SetTimer(d, 1, 10, nullptr);
                            if (m == WM_TIMER && (activity::Read(activity::kDialogIdle) > s_dialogs ||
                                                  GetTickCount() - s_start > static_cast<DWORD>(wintest::kHangLimitMs)))
                              EndDialog(d, 1);
                            return m == WM_INITDIALOG;
                          },
                          0);
  EXPECT_EQ(activity::Read(activity::kDialogIdle), dialogs + 1);
  EXPECT_EQ(activity::Read(activity::kMenuIdle), menus);
}

// The main window answers the activity message for anyone: the counters, the
// capture-mode bits and the point of the last capture; nothing else.
TEST(ActivityMessageTest, TheMainWindowAnswersItsCountersAndState) {
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{500, 400}));
  auto ask = [&](unsigned which) {
    return static_cast<uint64_t>(SendMessageW(app.Handle(), msg::kActivity, which, 0));
  };
  const uint64_t captures = ask(activity::kCaptures), presents = ask(activity::kPresents);
  const uint64_t own = app.CaptureCount();
  app.RefreshView();
  EXPECT_GE(app.CaptureCount(), own + 1);
  EXPECT_EQ(ask(activity::kCaptures) - captures, app.CaptureCount() - own);
  EXPECT_GE(ask(activity::kPresents), presents + 1);
  const POINT p = app.Modes().CapturePoint();
  EXPECT_EQ(ask(activity::kCapturePoint), activity::PackPoint(p.x, p.y));
  EXPECT_EQ(ask(activity::kStateBits), 0u);
  app.ActionByName("Action_Capture_Fixed")->Trigger();
  wintest::PumpPending();
  EXPECT_EQ(ask(activity::kStateBits), activity::kStateFixed);
  for (unsigned other : {static_cast<unsigned>(activity::kCounterCount), 99u, 103u, 0xFFFFFFFFu})
    EXPECT_EQ(ask(other), 0u) << other;
  // A point far off packs and unpacks with its sign.
  const uint64_t packed = activity::PackPoint(-1920, -5);
  EXPECT_EQ(static_cast<int32_t>(packed & 0xFFFFFFFFu), -1920);
  EXPECT_EQ(static_cast<int32_t>(packed >> 32), -5);
}

}  // namespace
