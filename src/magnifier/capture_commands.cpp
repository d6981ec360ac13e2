/*
 * Carries out the capture commands: Bind hooks each command and mode toggle to a member here, and
 * each handler changes the mode state in CaptureModes, the main window's layered style, the
 * window's timer and status line, and then has the host relayout or redraw the view. Point moves
 * use the arithmetic of capture_math: stepping, eased steps, drag and click mapping. A move goes
 * to the main window in loupe mode, to the stored capture point when fixed or paused, or to the
 * real cursor during live capture. Animations block the thread, waiting between steps and
 * redrawing at each one.
 */
#include "magnifier/capture_commands.h"

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "kit/window.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
Pt ToPt(POINT p) { return Pt{p.x, p.y}; }
POINT ToPOINT(Pt p) { return POINT{p.x, p.y}; }

// The signed difference of tick counts keeps the wait right across the GetTickCount wrap. The
// deadline is absolute, so time spent drawing a step comes off the next wait.
void WaitUntil(DWORD t) {
  while (static_cast<int>(t - GetTickCount()) > 0) Sleep(5);
}

// Works from the extended style the caller read. Adding the style also sets full opacity (alpha
// 255), because a layered window is not drawn until its attributes are set.
void SetLayered(HWND window, LONG_PTR exStyle, bool layered) {
  if (layered) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (Optional().SetLayeredWindowAttributes) Optional().SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
  } else {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
  }
}
}  // namespace

// Replaces the command's execute handler in the host's action table, so a second On for the same
// command overrides the first.
void CaptureCommands::On(Cmd c, std::function<void(kit::Action&)> handler) {
  ActionOf(app_.Actions(), c).onExecute = std::move(handler);
}

void CaptureCommands::Bind() {
  // Pause flips the pause and builds the snapshot; Update passes true, which skips the flip and
  // only builds the snapshot again.
  On(Cmd::Capture_Pause, [this](kit::Action&) { PauseExecute(false); });
  On(Cmd::Capture_Update, [this](kit::Action&) { PauseExecute(true); });
  On(Cmd::Capture_Fixed, [this](kit::Action&) { FixedExecute(); });
  modes_.OnToggle(CaptureMode::Loupe, [this] { LoupeExecute(); });
  modes_.OnToggle(CaptureMode::NoSelfCapture, [this] { NoSelfCaptureExecute(); });
  // Smooth changes nothing on the window here: the status line is cleared and the view redrawn.
  modes_.OnToggle(CaptureMode::Smooth, [this] {
    window_.ClearStatusMessage();
    app_.RefreshView();
  });
  On(Cmd::Capture_MoveCursorToPoint, [this](kit::Action&) { AnimateCursorTo(false); });
  On(Cmd::Capture_PointFromCursor, [this](kit::Action&) { CapturePointFromCursor(); });
  On(Cmd::Pos_LengthPosSet, [this](kit::Action&) { LengthPosSet(); });
  // Each handler captures its own direction by value.
  for (Direction d : {Direction::Left, Direction::Up, Direction::Down, Direction::Right})
    On(MoveCommand(d), [this, d](kit::Action&) { MoveExecute(d); });
  // An arrow button moves the picture the way it points, whatever the flip.
  modes_.MovePanel().onStep = [this](Direction d) {
    // For example, flip mode 1 maps Left to Right, so the Left button still moves the picture left
    // on screen.
    MoveExecute(MapMoveByFlip(d, modes_.Current().FlipMode));
    app_.RefreshView();
  };
}

// In loupe mode LoupeExecute sets the layering and timer and shows the move panel itself;
// otherwise only the panel needs showing.
void CaptureCommands::ApplyCaptureMode() {
  if (modes_.Loupe()) LoupeExecute();
  else modes_.ShowMovePanel();
  modes_.UpdateExclusion();
}

void CaptureCommands::SwitchCaptureMode(CaptureMode m, bool on) {
  // Without this, Execute would flip Pause or Fixed away from a state that already matches.
  if (modes_.On(m) == on) return;
  kit::Action& command = ActionOf(app_.Actions(), CommandOfMode(m));
  // Pause and the fixed point are turned over by their commands; the
  // toggles take the mode set here.
  if (command.autoCheck) modes_.Set(m, on);
  // Runs the command as a user would, so the same window changes follow as from a menu or key.
  command.Execute();
}

void CaptureCommands::CheckComposition(std::optional<CaptureMode> only) {
  // Where the window can be left out of screen copies, composition takes
  // nothing from either mode.
  if (!IsCompositionEnabled() || modes_.CanExclude()) return;
  // A pause whose window tree was taken without composition keeps its picture.
  if (modes_.Paused() && modes_.WindowTree() && !modes_.WindowTree()->CompositionWasOn()) return;
  // One line per mode this call switches off; the lines are joined with \r.
  std::wstring lines;
  for (CaptureMode m : {CaptureMode::Loupe, CaptureMode::NoSelfCapture}) {
    // When `only` is given, the other mode is left alone even if it is on.
    if (!modes_.On(m) || (only && *only != m)) continue;
    modes_.Set(m, false);
    const std::wstring line =
        UiTextW{L"\u3000・", L"  - "}.Text() +
        W(CaptionWithoutAccelerator(ActionOf(app_.Actions(), CommandOfMode(m)).caption));
    lines = lines.empty() ? line : lines + L"\r" + line;
  }
  // Nothing was switched off, so no notice is shown.
  if (lines.empty()) return;
  const Localized<std::wstring> notice{L"Aero テーマが有効の場合以下の機能は使用できません\r\r" + lines + L"\r\r機能を解除します",
                                      L"While the Aero theme is on, these features cannot be used:\r\r" + lines +
                                          L"\r\rThey have been turned off."};
  ShowNotice(notice.Text());
}

void CaptureCommands::PauseExecute(bool update) {
  // Building the snapshot pumps messages: a second Esc or update meanwhile
  // would start another build inside this one.
  if (modes_.Freezing()) return;
  if (!update) {
    // With Ctrl or Shift held, the pause command moves the cursor or the point instead and the
    // pause stays as it was.
    if (RanModifiedMove()) return;
    modes_.Set(CaptureMode::Pause, !modes_.Paused());
  }
  const bool paused = modes_.Paused();
  // Update only makes sense while a snapshot is shown.
  ActionOf(app_.Actions(), Cmd::Capture_Update).SetEnabled(paused);
  // A live capture ticks; a pause keeps ticking only in loupe mode.
  window_.RunTicks(!paused || modes_.Loupe());
  if (paused) {
    modes_.Freeze(window_.SquareBrush(), [this] { app_.RefreshView(); });  // one live capture of the moment first
  } else {
    // Thawing also ends the actual-size view.
    modes_.Thaw();
    window_.EndActualSize();
  }
  modes_.ShowMovePanel();
  // After a thaw, the exception for a pause taken without composition is gone, so the loupe or
  // no-self-capture may be switched off here.
  CheckComposition(std::nullopt);
  modes_.UpdateExclusion();
  window_.ClearStatusMessage();
  // Layout first, so the refresh draws into the new layout.
  app_.Relayout();
  app_.RefreshView();
}

// Ctrl wins when both Ctrl and Shift are held.
bool CaptureCommands::RanModifiedMove() {
  if (KeyHeld(VK_CONTROL)) AnimateCursorTo(false);
  else if (KeyHeld(VK_SHIFT)) CapturePointFromCursor();
  else return false;
  return true;
}

void CaptureCommands::FixedExecute() {
  if (RanModifiedMove()) return;
  modes_.Set(CaptureMode::Fixed, !modes_.Fixed());  // on: loupe mode off
  // Applies the loupe state that the fixed change left, with its layering, timer and panel.
  LoupeExecute();
  modes_.ShowMovePanel();
  kit::ProcessMessages();
  window_.ClearStatusMessage();
  app_.RefreshView();
}

void CaptureCommands::LoupeExecute() {
  // Without layered windows the loupe cannot work: the mode is reset and the window stays as it
  // is.
  if (!CanLayerWindows()) {
    modes_.Set(CaptureMode::Loupe, false);
    return;
  }
  // May switch the loupe off, so the Loupe() test below reads the state after that.
  CheckComposition(CaptureMode::Loupe);
  HWND main = app_.MainWindow();
  const LONG_PTR ex = GetWindowLongPtrW(main, GWL_EXSTYLE);
  if (modes_.Loupe()) {
    // The style is added only when missing, so repeated calls do not set the attributes again.
    if (!(ex & WS_EX_LAYERED)) {
      SetWindowLongPtrW(main, GWL_EXSTYLE, ex | WS_EX_LAYERED);
      Optional().SetLayeredWindowAttributes(main, 0, 255, LWA_ALPHA);
    }
    window_.RunTicks(true);
  } else {
    // Layering stays while no-self-capture still uses it.
    if (!modes_.NoSelfCapture() && (ex & WS_EX_LAYERED)) SetLayered(main, ex, false);
    // Without the loupe, a paused picture is still, so the timer stops; a live capture keeps its
    // timer.
    if (modes_.Paused()) window_.RunTicks(false);
  }
  modes_.UpdateExclusion();
  modes_.ShowMovePanel();
  app_.RefreshView();
}

void CaptureCommands::NoSelfCaptureExecute() {
  // Unlike the loupe, it goes on after resetting, so a layered style left on the window is still
  // removed below.
  if (!CanLayerWindows()) {
    modes_.Set(CaptureMode::NoSelfCapture, false);
  } else {
    CheckComposition(CaptureMode::NoSelfCapture);
  }
  HWND main = app_.MainWindow();
  const LONG_PTR ex = GetWindowLongPtrW(main, GWL_EXSTYLE);
  // SetLayered sets full opacity again on each call.
  if (modes_.NoSelfCapture()) SetLayered(main, ex, true);
  else if (ex & WS_EX_LAYERED) SetLayered(main, ex, false);
  modes_.UpdateExclusion();
  if (CanLayerWindows()) Sleep(100);
  app_.RefreshView();
}

void CaptureCommands::MoveExecute(Direction d) {
  // Shift makes each step 10 pixels instead of 1.
  const int s = KeyHeld(VK_SHIFT) ? 10 : 1;
  // In loupe mode the window itself moves, kept on screen by the layout with room for the
  // information area.
  if (modes_.Loupe()) {
    HWND main = app_.MainWindow();
    RECT r;
    GetWindowRect(main, &r);
    const Pt to = Step(Pt{r.left, r.top}, d, s);
    const Pt clamped = ScreenSize().Layout().ClampLoupePosition(to, r.right - r.left, r.bottom - r.top,
                                                                  window_.InfoAreaHeight());
    SetWindowPos(main, nullptr, clamped.x, clamped.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // The stored point moves and is clamped: at x = v.right - 1, a step Right leaves it where it is.
  if (modes_.Fixed() || modes_.Paused()) {
    const Rc v = ScreenSize().Layout().Virtual();
    modes_.MoveCapturePoint(ToPOINT(ClampToVirtual(Step(ToPt(modes_.CapturePoint()), d, s), v)), true);
    window_.ClearStatusMessage();
    app_.RefreshView();
    return;
  }
  // A live capture follows the cursor, so the real cursor is moved by the step.
  const Pt to = Step(ToPt(modes_.CapturePoint()), d, s);
  SetCursorPos(to.x, to.y);
  if (d == Direction::Left) mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-s), 0, 0, 0);
}

// Steps come 40 ms apart, counted from t0; the last step clears the status line and ends without a
// wait. Five steps wait until t0+40, +80, +120 and +160.
void CaptureCommands::AnimateCapturePoint(POINT target) {
  const auto steps = CaptureAnimationSteps(ToPt(modes_.CapturePoint()), ToPt(target));
  const DWORD t0 = GetTickCount();
  for (size_t i = 0; i < steps.size(); ++i) {
    modes_.MoveCapturePoint(ToPOINT(steps[i]), false);
    if (i + 1 == steps.size()) {
      window_.ClearStatusMessage();
      app_.RefreshView();
      break;
    }
    app_.RefreshView();
    WaitUntil(t0 + 40 * static_cast<DWORD>(i + 1));
  }
}

// The length origin can be reached in any mode; the capture point only when fixed or paused,
// because a live capture point is the cursor.
void CaptureCommands::AnimateCursorTo(bool toLengthOrigin) {
  POINT target;
  if (toLengthOrigin) {
    target = POINT{modes_.Current().LengthOriginX, modes_.Current().LengthOriginY};
  } else {
    if (!modes_.Fixed() && !modes_.Paused()) return;
    target = modes_.CapturePoint();
  }
  POINT start{0, 0};
  GetCursorPos(&start);
  const auto steps = CursorAnimationSteps(ToPt(start), ToPt(target));
  const DWORD t0 = GetTickCount();
  // Each position waits until t0 + 10 ms times its index, and the last does not wait, so at most
  // ten positions take about 90 ms.
  for (size_t i = 0; i < steps.size(); ++i) {
    SetCursorPos(steps[i].x, steps[i].y);
    if (i + 1 < steps.size()) WaitUntil(t0 + 10 * static_cast<DWORD>(i + 1));
  }
}

void CaptureCommands::CapturePointFromCursor() {
  // A live capture point already follows the cursor, so there is nothing to animate.
  if (!modes_.Fixed() && !modes_.Paused()) return;
  POINT c{0, 0};
  GetCursorPos(&c);
  AnimateCapturePoint(c);
}

void CaptureCommands::LengthPosSet() {
  DisplayInfo& info = modes_.Snapshot();
  const bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
  // Shift+Ctrl resets the origin to (0, 0); Ctrl moves the cursor to the origin; live capture or
  // Shift takes the cursor position; a fixed or paused capture takes the inspected point.
  if (shift && ctrl) {
    info.LengthOriginX = info.LengthOriginY = 0;
  } else if (ctrl) {
    AnimateCursorTo(true);
  } else if ((!modes_.Fixed() && !modes_.Paused()) || shift) {
    POINT c{0, 0};
    GetCursorPos(&c);
    info.LengthOriginX = c.x;
    info.LengthOriginY = c.y;
    // Turning on the length display changes the layout, so Relayout runs only when the check
    // actually changes.
    if (kit::Action& length = ActionOf(app_.Actions(), Cmd::Pos_Length); !length.Checked()) {
      length.SetChecked(true);
      app_.Relayout();
    }
  } else {
    info.LengthOriginX = info.InspectedX;
    info.LengthOriginY = info.InspectedY;
  }
  app_.RefreshView();
}

void CaptureCommands::Pan(POINT pressCapturePoint, POINT pressScreenPoint, POINT now) {
  const Pt to = PanCapturePoint(ToPt(pressCapturePoint), ToPt(pressScreenPoint), ToPt(now), modes_.ZoomFactor(),
                                modes_.Current().FlipMode, ScreenSize().Layout().Virtual());
  modes_.MoveCapturePoint(ToPOINT(to), true);
  if (modes_.Fixed()) window_.ClearStatusMessage();
  app_.RefreshView();
}

void CaptureCommands::GoToPointUnder(POINT client, const ViewGeometry& g, int toolBarHeight) {
  if (!modes_.Fixed() && !modes_.Paused()) return;
  const Pt capture = ToPt(modes_.CapturePoint());
  const Pt target = PointUnderClient(capture, ToPt(client), g.ViewLeft, g.ViewTop, toolBarHeight, modes_.ZoomFactor(),
                                     g.CenterCol, g.CenterRow, ScreenSize().Layout().Virtual());
  // A click on the point already captured starts no animation.
  if (target != capture) AnimateCapturePoint(ToPOINT(target));
}

}  // namespace zorvik
