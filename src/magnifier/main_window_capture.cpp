// The main window's capture-mode commands (pause, fixed point, loupe mode),
// moving the capture point and the cursor, the length origin, and the mouse
// on the view. The modes themselves are plain state in CaptureModes.
#include <windowsx.h>

#include "magnifier/capture_math.h"
#include "magnifier/main_window.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "platform/private_messages.h"

namespace zorvik {

namespace {
// The window class of the four capture-move buttons, registered in CreateCaptureMovePanel with
// SpeedButtonProc as its procedure.
constexpr wchar_t kSpeedButtonClass[] = L"TSpeedButton_Zorvik";
// The capture-move buttons from left to right.
constexpr Direction kButtonDirections[4] = {Direction::Left, Direction::Up, Direction::Down, Direction::Right};

// Converters between the Win32 POINT and the Pt that the capture-math helpers take and return.
Pt ToPt(POINT p) { return Pt{p.x, p.y}; }
POINT ToPOINT(Pt p) { return POINT{p.x, p.y}; }


// Blocks the thread in 5 ms sleeps until the tick count reaches t, pumping no messages; the signed
// difference survives the tick count wrapping: with t = 5 and a tick count of 0xFFFFFFFE, t minus
// now is 7, so it still waits.
void WaitUntil(DWORD t) {
  while (static_cast<int>(t - GetTickCount()) > 0) Sleep(5);
}

// The four 14x14 capture-move buttons: flat, an arrow each; presses go to
// the main window (a press message per button, one release message).
LRESULT CALLBACK SpeedButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // The control ID given at creation (0 to 3, the order of kButtonDirections) picks both the arrow
  // drawn and the press message sent.
  const int index = static_cast<int>(GetWindowLongPtrW(h, GWLP_ID));
  switch (msg) {
    case WM_LBUTTONDOWN:
      // Capturing the mouse makes the release reach this button even when the pointer has left it;
      // the button's parent is the panel, whose parent is the main window, so index 2 (Down) sends
      // kCaptureMovePress + 2 there.
      SetCapture(h);
      SendMessageW(GetParent(GetParent(h)), msg::kCaptureMovePress + static_cast<UINT>(index), 0, 0);
      return 0;
    case WM_LBUTTONUP:
      ReleaseCapture();
      SendMessageW(GetParent(GetParent(h)), msg::kCaptureMoveRelease, 0, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r;
      GetClientRect(h, &r);
      FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
      const int cx = r.right / 2, cy = r.bottom / 2;
      // Arrows designed on the 14-pixel button, grown with it.
      auto u = [&](int v) { return MulDiv(v, r.right, 14); };
      POINT t[3];
      switch (index) {
        // Case 0 points left (tip at cx minus 3), 1 up, 2 down, and any other index right,
        // matching the button order.
        case 0: t[0] = {cx - u(3), cy}; t[1] = {cx + u(2), cy - u(4)}; t[2] = {cx + u(2), cy + u(4)}; break;
        case 1: t[0] = {cx, cy - u(3)}; t[1] = {cx - u(4), cy + u(2)}; t[2] = {cx + u(4), cy + u(2)}; break;
        case 2: t[0] = {cx, cy + u(3)}; t[1] = {cx - u(4), cy - u(2)}; t[2] = {cx + u(4), cy - u(2)}; break;
        default: t[0] = {cx + u(3), cy}; t[1] = {cx - u(2), cy - u(4)}; t[2] = {cx - u(2), cy + u(4)}; break;
      }
      // A filled polygon with the null pen has no outline; both old objects are selected back
      // before EndPaint.
      HGDIOBJ ob = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
      HGDIOBJ op = SelectObject(dc, GetStockObject(NULL_PEN));
      Polygon(dc, t, 3);
      SelectObject(dc, ob);
      SelectObject(dc, op);
      EndPaint(h, &ps);
      return 0;
    }
    default:
      return DefWindowProcW(h, msg, wp, lp);
  }
}
}  // namespace

// Pause and Update share PauseExecute: only Pause toggles the mode. Loupe reacts to the mode's
// toggle rather than to an action, and each move command captures its own direction by value.
void TApp_Zorvik::BuildCaptureModeActions() {
  On(Cmd::Capture_Pause, [this](kit::Action&) { PauseExecute(false); });
  On(Cmd::Capture_Update, [this](kit::Action&) { PauseExecute(true); });
  On(Cmd::Capture_Fixed, [this](kit::Action&) { FixedExecute(); });
  modes_.OnToggle(CaptureMode::Loupe, [this] { LupeExecute(); });
  On(Cmd::Capture_MoveCursorToPoint, [this](kit::Action&) { AnimateCursorTo(false); });
  On(Cmd::Capture_PointFromCursor, [this](kit::Action&) { CapturePointFromCursor(); });
  On(Cmd::Pos_LengthPosSet, [this](kit::Action&) { LengthPosSet(); });
  for (Direction d : kButtonDirections) On(MoveCommand(d), [this, d](kit::Action&) { MoveExecute(d); });
}

// Only stores the point; callers refresh. With track, the point is first passed through
// TrackMonitor with the current screen layout and captureMonitor_.
void TApp_Zorvik::MoveCapturePoint(POINT p, bool track) {
  Pt q = ToPt(p);
  if (track) q = TrackMonitor(q, ScreenSize().Layout(), captureMonitor_);
  info_.InspectedX = q.x;
  info_.InspectedY = q.y;
}

// Keeps the other coordinate, tracks the monitor and refreshes; SetCapturePointY is the mirror.
void TApp_Zorvik::SetCapturePointX(int x) {
  MoveCapturePoint(POINT{x, info_.InspectedY}, true);
  RefreshView();
}

void TApp_Zorvik::SetCapturePointY(int y) {
  MoveCapturePoint(POINT{info_.InspectedX, y}, true);
  RefreshView();
}

void TApp_Zorvik::UpdateCaptureMovePanel() {
  // A no-op until CreateCaptureMovePanel has made the panel; SW_SHOWNA shows it without activating
  // it.
  if (!panelCaptureMove_) return;
  const bool show = Fixed() || Paused() || modes_.Loupe();
  ShowWindow(panelCaptureMove_, show ? SW_SHOWNA : SW_HIDE);
}

void TApp_Zorvik::PauseExecute(bool update) {
  // Building the snapshot pumps messages: a second Esc or update meanwhile
  // would start another build inside this one.
  if (modes_.Freezing()) return;
  if (!update) {
    // With Ctrl or Shift held, the pause command moves the cursor or the capture point instead,
    // and the pause state is left as it was.
    if (RanModifiedMove()) return;
    modes_.Set(CaptureMode::Pause, !modes_.Paused());
  }
  const bool paused = modes_.Paused();
  // The main tick runs while live or in loupe mode; a plain pause stops it, since the picture is
  // frozen.
  Act(Cmd::Capture_Update).SetEnabled(paused);
  if (!paused || modes_.Loupe()) StartTimer(kTimerMain, kMainInterval, [this] { Timer_MainTimer(); });
  else StopTimer(kTimerMain);

  if (paused) {
    modes_.Freeze(squareBrush_, [this] { RefreshView(); });  // one live capture of the moment first
  } else {
    // Resuming also ends any held actual-size view.
    modes_.Thaw();
    EndActualSize();
  }
  UpdateCaptureMovePanel();
  CheckComposition(std::nullopt);
  modes_.UpdateExclusion();
  statusMessage_.clear();
  FormResize();
  RefreshView();
}

// Ctrl wins over Shift; true tells the caller that a modifier took over the command.
bool TApp_Zorvik::RanModifiedMove() {
  if (KeyHeld(VK_CONTROL)) AnimateCursorTo(false);
  else if (KeyHeld(VK_SHIFT)) CapturePointFromCursor();
  else return false;
  return true;
}

void TApp_Zorvik::FixedExecute() {
  if (RanModifiedMove()) return;
  // LupeExecute then applies the loupe state that this toggle may have changed.
  modes_.Set(CaptureMode::Fixed, !modes_.Fixed());  // on: loupe mode off
  LupeExecute();
  UpdateCaptureMovePanel();
  kit::ProcessMessages();
  statusMessage_.clear();
  RefreshView();
}

// Without layered-window support the loupe mode is forced off and nothing else is touched.
void TApp_Zorvik::LupeExecute() {
  if (!CanLayerWindows()) {
    modes_.Set(CaptureMode::Loupe, false);
    return;
  }
  CheckComposition(CaptureMode::Loupe);
  const LONG_PTR ex = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  if (modes_.Loupe()) {
    // The layered style is added once, at alpha 255, that is, fully opaque.
    if (!(ex & WS_EX_LAYERED)) {
      SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex | WS_EX_LAYERED);
      Optional().SetLayeredWindowAttributes(Handle(), 0, 255, LWA_ALPHA);
    }
    StartTimer(kTimerMain, kMainInterval, [this] { Timer_MainTimer(); });
  } else {
    // The layered style stays while NoSelfCapture is on; the tick stops only when paused as well.
    if (!modes_.NoSelfCapture() && (ex & WS_EX_LAYERED))
      SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    if (Paused()) StopTimer(kTimerMain);
  }
  modes_.UpdateExclusion();
  UpdateCaptureMovePanel();
  RefreshView();
}

void TApp_Zorvik::MoveExecute(Direction d) {
  // A step is 1 pixel, or 10 with Shift. In loupe mode the window itself moves, clamped with the
  // information area's height; when fixed or paused the capture point moves, clamped to the
  // virtual screen; when live the cursor moves.
  const int s = KeyHeld(VK_SHIFT) ? 10 : 1;
  if (modes_.Loupe()) {
    RECT r;
    GetWindowRect(Handle(), &r);
    const Pt to = Step(Pt{r.left, r.top}, d, s);
    const Pt clamped = ScreenSize().Layout().ClampLoupePosition(to, r.right - r.left, r.bottom - r.top,
                                                                  infoRect_.bottom - infoRect_.top);
    SetWindowPos(Handle(), nullptr, clamped.x, clamped.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  if (Fixed() || Paused()) {
    const Rc v = ScreenSize().Layout().Virtual();
    MoveCapturePoint(ToPOINT(ClampToVirtual(Step(ToPt(CapturePoint()), d, s), v)), true);
    statusMessage_.clear();
    RefreshView();
    return;
  }
  const Pt to = Step(ToPt(CapturePoint()), d, s);
  SetCursorPos(to.x, to.y);
  if (d == Direction::Left) mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-s), 0, 0, 0);
}

void TApp_Zorvik::AnimateCapturePoint(POINT target) {
  // Step i waits until t0 + 40·(i+1) ms, so slow refreshes don't stretch the whole animation. The
  // last step clears the status message and has no wait. Steps skip monitor tracking, and an empty
  // step list does nothing.
  const auto steps = CaptureAnimationSteps(ToPt(CapturePoint()), ToPt(target));
  const DWORD t0 = GetTickCount();
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool last = i + 1 == steps.size();
    if (last) {
      MoveCapturePoint(ToPOINT(steps[i]), false);
      statusMessage_.clear();
      RefreshView();
      break;
    }
    MoveCapturePoint(ToPOINT(steps[i]), false);
    RefreshView();
    WaitUntil(t0 + 40 * static_cast<DWORD>(i + 1));
  }
}

// The length-origin target always applies; the capture-point target only when fixed or paused.
// Cursor steps are 10 ms apart on the same fixed clock, with no wait after the last.
void TApp_Zorvik::AnimateCursorTo(bool toLengthOrigin) {
  POINT target;
  if (toLengthOrigin) {
    target = POINT{info_.LengthOriginX, info_.LengthOriginY};
  } else {
    if (!Fixed() && !Paused()) return;
    target = CapturePoint();
  }
  POINT start{0, 0};
  GetCursorPos(&start);
  const auto steps = CursorAnimationSteps(ToPt(start), ToPt(target));
  const DWORD t0 = GetTickCount();
  for (size_t i = 0; i < steps.size(); ++i) {
    SetCursorPos(steps[i].x, steps[i].y);
    if (i + 1 < steps.size()) WaitUntil(t0 + 10 * static_cast<DWORD>(i + 1));
  }
}

void TApp_Zorvik::CapturePointFromCursor() {
  if (!Fixed() && !Paused()) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  AnimateCapturePoint(c);
}

// Shift+Ctrl resets the origin to 0,0; Ctrl alone moves the cursor to it. When live, or with
// Shift, the origin becomes the cursor and the Length display is switched on, relaid out only if
// it was off. Otherwise, when fixed or paused, it becomes the capture point.
void TApp_Zorvik::LengthPosSet() {
  const bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
  if (shift && ctrl) {
    info_.LengthOriginX = info_.LengthOriginY = 0;
  } else if (ctrl) {
    AnimateCursorTo(true);
  } else if ((!Fixed() && !Paused()) || shift) {
    POINT c{0, 0};
    GetCursorPos(&c);
    info_.LengthOriginX = c.x;
    info_.LengthOriginY = c.y;
    if (kit::Action& length = Act(Cmd::Pos_Length); !length.Checked()) {
      length.SetChecked(true);
      FormResize();
    }
  } else {
    info_.LengthOriginX = info_.InspectedX;
    info_.LengthOriginY = info_.InspectedY;
  }
  RefreshView();
}

void TApp_Zorvik::CreateCaptureMovePanel() {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  kit::RegisterPlainClass(kSpeedButtonClass, SpeedButtonProc);
  // The panel is made without WS_VISIBLE (UpdateCaptureMovePanel shows it) and sized for four
  // buttons: at 144 dpi Scale(14) is 21, so it is 84×21.
  panelCaptureMove_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 4 * Scale(14), Scale(14),
                                      Handle(), nullptr, inst, nullptr);
  // Buttons report to the main window through their panel's parent.
  for (int i = 0; i < 4; ++i)
    CreateWindowExW(0, kSpeedButtonClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, panelCaptureMove_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(i)), inst, nullptr);
  LayoutCaptureMoveButtons();
}

// Four square buttons of 14 pixels at 96 dpi.
void TApp_Zorvik::LayoutCaptureMoveButtons() {
  if (!panelCaptureMove_) return;
  // Button i is placed at x = i·side, e.g. at 144 dpi button 3 sits at x = 63.
  const int side = Scale(14);
  for (int i = 0; i < 4; ++i)
    if (HWND b = GetDlgItem(panelCaptureMove_, i))
      SetWindowPos(b, nullptr, i * side, 0, side, side, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TApp_Zorvik::CaptureMoveTick() {
  // heldSpeedButton_ below 0 means no button is held. Every tick that gets past this check moves
  // once, in the direction remapped by the flip mode, before it checks whether the left button is
  // still down.
  if (heldSpeedButton_ < 0) {
    StopTimer(kTimerCaptureMove);
    return;
  }
  const Direction d = MapMoveByFlip(kButtonDirections[heldSpeedButton_], info_.FlipMode);
  MoveExecute(d);
  RefreshView();
  int speed = 31;
  // 31 is the fallback keyboard speed when the system value can't be read; the timer is restarted
  // each tick, so a changed repeat speed applies at once.
  if (!SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) speed = 31;
  if (!IsKeyDown(VK_LBUTTON)) {
    heldSpeedButton_ = -1;
    StopTimer(kTimerCaptureMove);
    return;
  }
  StartTimer(kTimerCaptureMove, static_cast<UINT>(RepeatIntervalMs(speed)), [this] { CaptureMoveTick(); });
}

void TApp_Zorvik::OnLeftDown(POINT client, WPARAM keys) {
  // The splitter takes the press first. infoRect_ is shifted down by the toolbar height so it can
  // be tested against client points.
  if (PtInRect(&splitterRect_, client)) {
    splitterDrag_ = true;
    SetCapture(Handle());
    return;
  }
  pressClientPoint_ = client;
  CaptureCursorPos(pressScreenPoint_);
  RECT info = infoRect_;
  OffsetRect(&info, 0, ToolBarHeight());
  // Outside the information area, when fixed or paused and not in loupe mode, the press starts a
  // pan; otherwise, unless Ctrl is held or the window is maximized, the press drags the window.
  if ((Fixed() || Paused()) && !PtInRect(&info, client) && !modes_.Loupe()) {
    SetCapture(Handle());
    panActive_ = true;
    pressCapturePoint_ = CapturePoint();
    return;
  }
  if (!(keys & MK_CONTROL) && !IsZoomed(Handle())) {
    ReleaseCapture();
    SendMessageW(Handle(), WM_SYSCOMMAND, syscmd::kDragMoveFromView, 0);
    RefreshView();
  }
}

void TApp_Zorvik::OnMouseMove(POINT) {
  // The pan is always computed from the press positions, so moves don't accumulate error;
  // panActive_ is cleared while refreshing and pumping messages so nested moves don't run this
  // again.
  if (panActive_ && IsKeyDown(VK_LBUTTON)) {
    panActive_ = false;
    POINT p;
    CaptureCursorPos(p);
    const Pt to = PanCapturePoint(ToPt(pressCapturePoint_), ToPt(pressScreenPoint_), ToPt(p), zoomFactor_,
                                  info_.FlipMode, ScreenSize().Layout().Virtual());
    MoveCapturePoint(ToPOINT(to), true);
    if (Fixed()) statusMessage_.clear();
    RefreshView();
    kit::ProcessMessages();
    panActive_ = true;
  }
}

bool TApp_Zorvik::OnSetCursor() {
  // False leaves the default cursor; during a pan it is never replaced.
  if (panActive_) return false;
  POINT c;
  CursorPosInClient(Handle(), c);
  if (splitterDrag_ || PtInRect(&splitterRect_, c)) {
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
  }
  return false;
}

void TApp_Zorvik::OnLeftUp(POINT client, WPARAM keys) {
  ReleaseCapture();
  panActive_ = false;
  if (splitterDrag_) {
    RECT cr;
    GetClientRect(Handle(), &cr);
    // The divider is placed at the release x, given together with the client width.
    infoArea_.SetDividerX(client.x, cr.right);
    splitterDrag_ = false;
    FormResize();
    return;
  }
  // A Ctrl-click without Shift, when fixed or paused, acts as a double-click.
  if ((Fixed() || Paused()) && (keys & MK_CONTROL) && !(keys & MK_SHIFT)) OnDoubleClick();
}

void TApp_Zorvik::OnDoubleClick() {
  if (!Fixed() && !Paused()) return;
  // The screen point under the press position is found from the view geometry, the toolbar height
  // and the zoom; the animation runs only if that point differs from the current one.
  const Pt target = PointUnderClient(ToPt(CapturePoint()), ToPt(pressClientPoint_), geom_.ViewLeft, geom_.ViewTop,
                                     ToolBarHeight(), zoomFactor_, geom_.CenterCol, geom_.CenterRow,
                                     ScreenSize().Layout().Virtual());
  if (target != ToPt(CapturePoint())) AnimateCapturePoint(ToPOINT(target));
}

void TApp_Zorvik::ActualSizeButtonPressed() {
  BeginActualSize();
  ReleaseCapture();
  // The 1:1 view lasts exactly as long as this SendMessage call.
  SendMessageW(Handle(), WM_SYSCOMMAND, syscmd::kDragMoveFromToolBar, 0);  // drag the window while seeing 1:1
  EndActualSize();
}

}  // namespace zorvik
