// The main window's tick pumps messages while it works; inside a menu it
// must leave the keys in the queue to the menu's own loop.
#include <gtest/gtest.h>
#include <windows.h>

#include "main_window_fixture.h"
#include "platform/activity.h"
#include "win_support.h"

namespace {

using namespace zorvik;

struct MenuRun {
  MagnifierWindow* app = nullptr;
  uint64_t inputsBefore = 0;
  int step = 0;
  DWORD start = 0;
};
MenuRun g_run;

// Runs inside the menu's loop: queues Down, waits until it is in the queue,
// lets a tick run at once (it pumps messages first), then waits until the
// menu's loop took both key messages and closes the menu.
void CALLBACK InMenu(HWND, UINT, UINT_PTR, DWORD) {
  MenuRun& r = g_run;
  if (r.step == 0) {
    r.step = 1;
    r.inputsBefore = activity::Read(activity::kInputs);
    INPUT in[2]{};
    for (INPUT& i : in) {
      i.type = INPUT_KEYBOARD;
      i.ki.wVk = VK_DOWN;
      i.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    }
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
    // Windows queues input a moment after SendInput: the keys are waited for
    // in this thread's queue (nothing taken) before the tick pumps, so that
    // its pump does meet them.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wintest::kHangLimitMs), QS_KEY, MWMO_INPUTAVAILABLE);
    EXPECT_TRUE(HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) << "the keys in the queue before the tick";
    r.app->RefreshView();  // the tick: it must not take the keys
  } else if (activity::Read(activity::kInputs) >= r.inputsBefore + 2 ||
             GetTickCount() - r.start > static_cast<DWORD>(wintest::kHangLimitMs)) {
    EndMenu();
  }
}

TEST(ModalInputTest, ATickInsideAMenuLeavesTheKeysToTheMenu) {
  MagnifierWindow app;
  ASSERT_TRUE(wintest::StartMainWindow(app, POINT{500, 400}));
  activity::WatchThread();
  ASSERT_TRUE(wintest::BringToFront(app.Handle()));
  wintest::PumpPending();
  POINT before{};
  GetCursorPos(&before);
  g_run = MenuRun{&app, 0, 0, GetTickCount()};
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, InMenu);
  app.ShowMainMenuAtClientOrigin();
  KillTimer(nullptr, timer);
  wintest::PumpPending();
  EXPECT_EQ(g_run.step, 1) << "the menu's loop never ran the timer";
  // Down went to the menu: the main window's Down (move the cursor one
  // pixel down in live mode) never ran.
  POINT after{};
  GetCursorPos(&after);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_GE(activity::Read(activity::kInputs), g_run.inputsBefore + 2);
}

}  // namespace
