// The main window's messages.
#include <climits>

#include "magnifier/main_window.h"
#include "platform/activity.h"
#include "platform/general.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/private_messages.h"
#include "platform/screen_size.h"

namespace zorvik {

// The view takes its mouse messages, the command input its keys, right
// button and wheel; the rest are the window's.
LRESULT MagnifierWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  std::optional<LRESULT> r = view_.OnMouseMessage(msg, wp, lp);
  if (!r) r = input_.OnMessage(msg, wp, lp);
  if (!r) r = OnCommandMessage(msg, wp, lp);
  if (!r) r = OnSystemMessage(msg, wp, lp);
  return r ? *r : kit::Window::HandleMessage(msg, wp, lp);
}

std::optional<LRESULT> MagnifierWindow::OnCommandMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (HIWORD(wp) != 0 && HIWORD(wp) != 1) return std::nullopt;
      if (kit::Action* a = ActionOfMenuCommand(LOWORD(wp))) a->Trigger();
      return 0;
    case WM_SYSCOMMAND: {
      const UINT cmd = static_cast<UINT>(wp);
      if ((cmd & 0xFFF0) == SC_MAXIMIZE) return 0;  // also the caption double click
      if (cmd == syscmd::kIconClick) {             // our menu instead of the system menu
        ShowMainMenuAtClientOrigin();
        return 0;
      }
      if (cmd != syscmd::kCustomSetting && cmd != syscmd::kMoveMonitor) return std::nullopt;
      Act(cmd == syscmd::kCustomSetting ? Cmd::Custom_Setting : Cmd::Move_Monitor).Trigger();
      return 0;
    }
    case WM_NOTIFY:
      return strip_.Notify(reinterpret_cast<const NMHDR*>(lp));
    case msg::kCountGdiObjects:  // read-only, for leak checks from outside
      return static_cast<LRESULT>(CountGdiObjects());
    case msg::kActivity:  // read-only, for watchers that wait for the program
      return ActivityAnswer(wp);
    case msg::kSettingsNotice:
      if (const std::optional<std::wstring> notice = settings_.TakeSaveNotice()) ShowNotice(*notice);
      return 0;
    default:
      return std::nullopt;
  }
}

LRESULT MagnifierWindow::ActivityAnswer(WPARAM what) const {
  if (what == activity::kStateBits)
    return static_cast<LRESULT>((modes_.Paused() ? activity::kStatePaused : 0) |
                                (modes_.Fixed() ? activity::kStateFixed : 0) |
                                (modes_.Loupe() ? activity::kStateLoupe : 0));
  if (what == activity::kCapturePoint)
    return static_cast<LRESULT>(activity::PackPoint(modes_.CapturePoint().x, modes_.CapturePoint().y));
  if (what == activity::kLastMouseMove) return static_cast<LRESULT>(activity::LastMouseMove());
  return what <= UINT_MAX ? static_cast<LRESULT>(activity::Read(static_cast<unsigned>(what))) : 0;
}

std::optional<LRESULT> MagnifierWindow::OnSystemMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      view_.Paint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) FormResize();
      return 0;
    case WM_MOVE: {
      if (moveGuard_) return 1;
      moveGuard_ = true;
      const bool refresh = modes_.Loupe();  // a lens shows what lies under its new place
      if (refresh) RefreshView();
      moveGuard_ = false;
      return refresh ? 0 : 1;
    }
    case WM_GETDPISCALEDSIZE:  // the size to suggest in the WM_DPICHANGED that follows
      if (!lp) return FALSE;
      *reinterpret_cast<SIZE*>(lp) = WindowSizeAtDpi(LOWORD(wp));
      return TRUE;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wp), reinterpret_cast<const RECT*>(lp));
      return 0;
    case WM_DISPLAYCHANGE:
      if (!modes_.Paused()) ScreenSize().Refresh();
      return std::nullopt;
    case WM_DWMCOMPOSITIONCHANGED:
      captureCommands_.CheckComposition(std::nullopt);
      return 0;
    case WM_ACTIVATEAPP:
      if (!wp) EndActualSize();
      RefreshView();
      return std::nullopt;
    case WM_QUERYENDSESSION:
      // Another program may still cancel the end of the session: save now,
      // but keep running until it really ends.
      SaveOnce();
      return TRUE;
    case WM_ENDSESSION:
      if (wp) FormDestroy();
      else savedForSession_ = false;  // cancelled: what changes from now on is saved at exit
      return 0;
    case WM_CLOSE:
      FormDestroy();
      DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      FormDestroy();
      PostQuitMessage(0);
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace zorvik
