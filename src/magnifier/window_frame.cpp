/*
 * Acts on a top-level window's frame and place: resizes the client so the view keeps its height as
 * the information area changes, sets or clears the caption style bits, puts two program commands
 * on the system menu, and places the window on a monitor. Window drags go through `g_drag`, a
 * file-level pair of function pointers that starts out with the system versions and that tests
 * swap with ReplaceWindowDragSystem. DragWindowWhileButtonDown asks that pair whether the button
 * is still down before it lets go of capture and starts the move.
 */
#include "magnifier/window_frame.h"

#include <algorithm>

#include "platform/optional_functions.h"
#include "platform/screen_size.h"
#include "platform/win_dpi.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
void KeepGrownWindowInWorkArea(HWND window, const RECT& before) {
  RECT wr, overlap;
  if (!GetWindowRect(window, &wr)) return;
  const RECT work = WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
  // Only a window whose bottom now passes the work area's bottom, and whose earlier rectangle
  // overlapped the work area, is touched.
  if (wr.bottom <= work.bottom || !IntersectRect(&overlap, &before, &work)) return;
  // Work area 0..1000, window now 300..1100: up = min(100, 300) = 100, so it moves to 200..1000.
  // If its top were 40, up = 40 and the window would still be too tall.
  const int up = std::max(0L, std::min(wr.bottom - work.bottom, wr.top - work.top));
  const int top = wr.top - up;
  // The height is cut to what fits below the new top, but never below the height it had before it
  // grew.
  const int height =
      std::max<int>(std::min<int>(wr.bottom - wr.top, work.bottom - top), before.bottom - before.top);
  SetWindowPos(window, nullptr, wr.left, top, wr.right - wr.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

SIZE FitToInformationArea(HWND window, int infoHeight, int shownHeight, bool keepInWorkArea, bool& cut) {
  RECT cr;
  GetClientRect(window, &cr);
  // The view part (ch - infoHeight) stays as laid out: client 400 high, information area 60 before
  // and 90 now, so ch = 430 and the view keeps 340.
  int cw = cr.right, ch = cr.bottom + infoHeight - shownHeight;
  if (ch - infoHeight < 50) ch = infoHeight + 50;
  if (cw < 50) cw = 50;
  const int wantedHeight = ch;
  // The window is resized only when a minimum or the information area changed something.
  if (cw != cr.right || ch != cr.bottom) {
    // Decided before the resize, while cr still holds the old client size.
    const bool grows = ch > cr.bottom;
    RECT before;
    GetWindowRect(window, &before);
    SetClientSize(window, cw, ch);
    if (grows && keepInWorkArea) KeepGrownWindowInWorkArea(window, before);
    // The size is read back after the resize and any work-area move, so the returned size and
    // `cut` describe where the window really ended.
    GetClientRect(window, &cr);
    cw = cr.right;
    ch = cr.bottom;
  }
  cut = ch < wantedHeight;
  return SIZE{cw, ch};
}

void ShowTitleBar(HWND window, bool shown, bool redraw) {
  LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so a caption counts only when both bits are
  // set.
  const bool hasCaption = (style & WS_BORDER) && (style & WS_DLGFRAME);
  // Showing the caption also adds the sizing frame. Hiding it clears only the caption bits and
  // leaves the sizing frame.
  if (shown && !hasCaption)
    style |= WS_CAPTION | WS_THICKFRAME;
  else if (!shown && hasCaption)
    style &= ~static_cast<LONG_PTR>(WS_CAPTION);
  SetWindowLongPtrW(window, GWL_STYLE, style);
  // SWP_FRAMECHANGED makes the system recompute and draw the non-client area for the new style.
  if (redraw)
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetUpSystemMenu(HWND window, UINT firstId, const std::string& first, UINT secondId, const std::string& second) {
  HMENU sys = GetSystemMenu(window, FALSE);
  if (!sys) return;
  DeleteMenu(sys, SC_MAXIMIZE, MF_BYCOMMAND);
  // Each item goes in at position 0, so the final order is first, second, separator, then the
  // system's own items.
  InsertMenuW(sys, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  InsertMenuW(sys, 0, MF_BYPOSITION | MF_STRING, secondId, W(second).c_str());
  InsertMenuW(sys, 0, MF_BYPOSITION | MF_STRING, firstId, W(first).c_str());
}

void UpdateSystemMenuItem(HWND window, UINT id, const std::string& caption) {
  HMENU sys = GetSystemMenu(window, FALSE);
  // ModifyMenuW by command id keeps the item where SetUpSystemMenu put it.
  if (sys) ModifyMenuW(sys, id, MF_BYCOMMAND | MF_STRING, id, W(caption).c_str());
}

void PlaceOnMonitorUnderCursor(HWND window) {
  POINT cur{0, 0};
  CursorPos(cur);
  RECT mon = ScreenSize().MonitorRectAt(cur);
  // A zero-width rectangle falls back to the origin, so the window opens at (75, 75).
  if (mon.right == mon.left) mon = RECT{0, 0, 0, 0};
  SetWindowPos(window, nullptr, mon.left + 75, mon.top + 75, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveToMonitorCorner(HWND window, bool next) {
  // Refreshed first so that monitors added or removed since the last read are counted.
  ScreenSize().Refresh();
  const int n = ScreenSize().MonitorNumberOfWindow(window);
  const Pt target = ScreenSize().Layout().MonitorMoveTarget(n, next);
  SetWindowPos(window, nullptr, target.x, target.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {
// The button is still down unless its release is known: waiting in the
// queue already (a tap, a remote-control tool, a press handled late), or
// the keyboard's state says up while the pointer has left the window (the
// release went to another window). Wine's keyboard state can say up for a
// moment after a press another program sent; the queue and the pointer
// tell then.
bool SystemLeftButtonDown(HWND window) {
  MSG m;
  // PM_NOREMOVE leaves the release in the queue for the window to handle as usual.
  if (PeekMessageW(&m, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE | PM_NOYIELD)) return false;
  if (IsKeyDown(VK_LBUTTON)) return true;
  POINT p{};
  if (!window || !GetCursorPos(&p)) return false;
  HWND under = WindowFromPoint(p);
  return under && GetAncestor(under, GA_ROOT) == GetAncestor(window, GA_ROOT);
}
void SystemStartMove(HWND window, UINT sysCommand) { SendMessageW(window, WM_SYSCOMMAND, sysCommand, 0); }
WindowDragSystem g_drag{SystemLeftButtonDown, SystemStartMove};
}  // namespace

WindowDragSystem ReplaceWindowDragSystem(const WindowDragSystem& fake) {
  const WindowDragSystem before = g_drag;
  // Null members fall back to the system functions, so handing back the returned pair restores the
  // state as it was.
  g_drag.leftButtonDown = fake.leftButtonDown ? fake.leftButtonDown : SystemLeftButtonDown;
  g_drag.startMove = fake.startMove ? fake.startMove : SystemStartMove;
  return before;
}

bool LeftButtonStillDown(HWND window) { return g_drag.leftButtonDown(window); }

// When the button is already up, it returns false without touching capture, so a late press does
// nothing.
bool DragWindowWhileButtonDown(HWND window, UINT sysCommand) {
  if (!LeftButtonStillDown(window)) return false;
  ReleaseCapture();
  g_drag.startMove(window, sysCommand);
  return true;
}

}  // namespace zorvik
