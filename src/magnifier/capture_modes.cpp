/*
 * Implements the four arrow buttons and the capture modes. Each button is a child of a hidden
 * panel and carries its index (0 to 3) as its control id and the panel object as its user data. A
 * press captures the mouse, steps once, then re-arms one timer at the keyboard delay and later at
 * the keyboard rate until the left button is up. CaptureModes keeps the mode flags in step with
 * their commands' check marks, and the chosen zoom step with a held 1:1 factor over it. It also
 * keeps the frozen pictures and window tree that Freeze takes and Thaw drops, which Source,
 * GatherFacts and WindowAtCapturePoint read between the two.
 */
#include "magnifier/capture_modes.h"

#include <cstdlib>
#include <stdexcept>

#include "commands/action_setup.h"
#include "inspection/window_info.h"
#include "kit/window.h"
#include "magnifier/view_geometry.h"
#include "platform/screen_math.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"

namespace zorvik {

namespace {
constexpr wchar_t kSpeedButtonClass[] = L"TSpeedButton_Zorvik";
// The id of the one timer each button uses for its repeats; ButtonProc ignores WM_TIMER with any
// other id.
constexpr UINT_PTR kRepeatTimer = 1;
// The buttons from left to right.
constexpr Direction kButtonDirections[4] = {Direction::Left, Direction::Up, Direction::Down, Direction::Right};

// The zoom commands by zoom step.
constexpr Cmd kZoomCommands[kZoomStepCount] = {Cmd::Zoom_1, Cmd::Zoom_2,  Cmd::Zoom_3,  Cmd::Zoom_4,  Cmd::Zoom_6,
                                               Cmd::Zoom_8, Cmd::Zoom_10, Cmd::Zoom_12, Cmd::Zoom_16, Cmd::Zoom_20};

// An arrow designed on the 14-pixel button, grown with it.
void PaintArrow(HWND button, int index) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(button, &ps);
  RECT r;
  GetClientRect(button, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  const int cx = r.right / 2, cy = r.bottom / 2;
  // Scales design units by the button's width: on a 14-pixel button u(3) is 3, on a 28-pixel one
  // MulDiv(3, 28, 14) is 6.
  auto u = [&](int v) { return MulDiv(v, r.right, 14); };
  POINT t[3];
  // Cases follow kButtonDirections: 0 points left, 1 up, 2 down, any other index right.
  switch (index) {
    case 0: t[0] = {cx - u(3), cy}; t[1] = {cx + u(2), cy - u(4)}; t[2] = {cx + u(2), cy + u(4)}; break;
    case 1: t[0] = {cx, cy - u(3)}; t[1] = {cx - u(4), cy + u(2)}; t[2] = {cx + u(4), cy + u(2)}; break;
    case 2: t[0] = {cx, cy + u(3)}; t[1] = {cx - u(4), cy - u(2)}; t[2] = {cx + u(4), cy - u(2)}; break;
    default: t[0] = {cx + u(3), cy}; t[1] = {cx - u(2), cy - u(4)}; t[2] = {cx - u(2), cy + u(4)}; break;
  }
  // The triangle is filled with the button-text colour and, with the null pen, has no outline;
  // both old objects are put back before EndPaint.
  HGDIOBJ ob = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
  HGDIOBJ op = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, t, 3);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  EndPaint(button, &ps);
}
}  // namespace

// ---------------------------------------------------------------------------
// The arrow buttons

void CaptureMovePanel::Create(HWND parent, int side) {
  side_ = side;
  HINSTANCE inst = GetModuleHandleW(nullptr);
  kit::RegisterPlainClass(kSpeedButtonClass, ButtonProc);
  // Made without WS_VISIBLE, so the panel stays hidden until Show; it is Width() wide, four
  // squares of side_.
  panel_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, Width(), side_, parent, nullptr,
                           inst, nullptr);
  for (int i = 0; i < 4; ++i) {
    // The HMENU of a child window becomes its control id, which ButtonProc reads back as the
    // button's index.
    HWND b = CreateWindowExW(0, kSpeedButtonClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, panel_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(i)), inst, nullptr);
    // ButtonProc reads this pointer on every message, so the panel object has to outlive its
    // buttons.
    SetWindowLongPtrW(b, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // Lays the buttons out side by side: with side 14 at x 0, 14, 28 and 42.
  SetSide(side_);
}

void CaptureMovePanel::SetSide(int side) {
  side_ = side;
  // Before Create only side_ is kept; Create lays the buttons out with it.
  if (!panel_) return;
  for (int i = 0; i < 4; ++i)
    if (HWND b = GetDlgItem(panel_, i))
      SetWindowPos(b, nullptr, i * side_, 0, side_, side_, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CaptureMovePanel::Place(int right, int top) {
  // Aligns the panel's right edge: right 200 with side 14 puts its left edge at 144.
  if (panel_) SetWindowPos(panel_, HWND_TOP, right - Width(), top, Width(), side_, SWP_NOACTIVATE);
}

void CaptureMovePanel::Show(bool show) {
  if (panel_) ShowWindow(panel_, show ? SW_SHOWNA : SW_HIDE);
}

LRESULT CALLBACK CaptureMovePanel::ButtonProc(HWND button, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages that arrive before Create stores the pointer find null, hence the checks below.
  auto* self = reinterpret_cast<CaptureMovePanel*>(GetWindowLongPtrW(button, GWLP_USERDATA));
  const int index = static_cast<int>(GetWindowLongPtrW(button, GWLP_ID));
  // Exceptions are reported here so that none leaves the window procedure.
  try {
    switch (msg) {
      case WM_LBUTTONDOWN:
        if (self) self->Press(button, index);
        return 0;
      case WM_LBUTTONUP:
        if (self) self->Release(button);
        return 0;
      case WM_TIMER:  // only our own, posted: one sent from elsewhere is no timer of ours
        if (self && wp == kRepeatTimer && InSendMessageEx(nullptr) == ISMEX_NOSEND) self->Repeat(button);
        return 0;
      case WM_PAINT:
        PaintArrow(button, index);
        return 0;
      default:
        break;
    }
  } catch (const std::exception& e) {
    kit::ReportException(e);
    return 0;
  }
  return DefWindowProcW(button, msg, wp, lp);
}

// The step at once, then the first repeat after the keyboard's delay.
void CaptureMovePanel::Press(HWND button, int index) {
  // With the capture, WM_LBUTTONUP reaches this button even when the pointer has left it.
  SetCapture(button);
  // An index out of range leaves nothing held: Repeat then steps nowhere and no timer is set.
  held_ = index >= 0 && index < 4 ? index : -1;
  Repeat(button);
  int delay = 1;
  // Falls back to 1 when the setting can't be read.
  if (!SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0)) delay = 1;
  if (held_ >= 0) SetTimer(button, kRepeatTimer, static_cast<UINT>(RepeatDelayMs(delay)), nullptr);
}

void CaptureMovePanel::Release(HWND button) {
  ReleaseCapture();
  held_ = -1;
  // A WM_TIMER already queued finds held_ at -1, and Repeat kills the timer again.
  KillTimer(button, kRepeatTimer);
}

// A step; further ones at the keyboard's rate while the button is held.
void CaptureMovePanel::Repeat(HWND button) {
  if (held_ < 0) {
    KillTimer(button, kRepeatTimer);
    return;
  }
  if (onStep) onStep(kButtonDirections[held_]);
  int speed = 31;
  if (!SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0)) speed = 31;
  // Stops when the left button went up without a WM_LBUTTONUP reaching this button.
  if (!IsKeyDown(VK_LBUTTON)) {
    held_ = -1;
    KillTimer(button, kRepeatTimer);
    return;
  }
  // SetTimer with the same id replaces the delay timer, so after the first delay the steps follow
  // at the rate's interval.
  SetTimer(button, kRepeatTimer, static_cast<UINT>(RepeatIntervalMs(speed)), nullptr);
}

// ---------------------------------------------------------------------------
// The modes

CaptureModes::CaptureModes(kit::ActionList& actions, const ColourOptions& colour)
    : actions_(actions), colour_(colour), zoomIndex_(kDefaultZoomIndex), zoomFactor_(kZoomSteps[kDefaultZoomIndex]) {
  // Each mode starts as its command is checked at start.
  for (CaptureMode m : kCaptureModes) on_[Index(m)] = CommandOf(CommandOfMode(m)).CheckedAtStart();
}

void CaptureModes::Set(CaptureMode m, bool on) {
  on_[Index(m)] = on;
  if (on && m == CaptureMode::Loupe) on_[Index(CaptureMode::Fixed)] = false;
  if (on && m == CaptureMode::Fixed) on_[Index(CaptureMode::Loupe)] = false;
  // Refreshes every mark, so the partner cleared above loses its check mark too.
  for (CaptureMode shown : kCaptureModes) CommandFor(shown).SetChecked(On(shown));
}

void CaptureModes::OnToggle(CaptureMode m, std::function<void()> apply) {
  // The handler captures this, so the modes object has to outlive the command's handler; the mode
  // is read from the check mark the run left.
  CommandFor(m).onExecute = [this, m, apply = std::move(apply)](kit::Action& command) {
    Set(m, command.Checked());
    apply();
  };
}

kit::Action& CaptureModes::CommandFor(CaptureMode m) const { return ActionOf(actions_, CommandOfMode(m)); }

void CaptureModes::MoveCapturePoint(POINT p, bool track) {
  Pt q{p.x, p.y};
  // Only when tracking does the point go through TrackMonitor, with the monitor it was last on.
  if (track) q = TrackMonitor(q, ScreenSize().Layout(), captureMonitor_);
  info_.InspectedX = q.x;
  info_.InspectedY = q.y;
}

// ---------------------------------------------------------------------------
// The zoom

void CaptureModes::SetZoomIndex(int index) {
  // Out-of-range steps are clamped: with 10 steps, index 12 becomes 9 and -3 becomes 0.
  zoomIndex_ = Clamp(index, 0, kZoomStepCount - 1);
  ZoomCommand(zoomIndex_).SetChecked(true);
  zoomFactor_ = kZoomSteps[zoomIndex_];
}

void CaptureModes::TakeZoomCommand(kit::Action& command) {
  command.SetChecked(true);
  // The factor is the tag's absolute value; a factor found in no step leaves zoomIndex_ as it was.
  const int factor = static_cast<int>(std::llabs(command.tag));
  for (int i = 0; i < kZoomStepCount; ++i)
    if (kZoomSteps[i] == factor) zoomIndex_ = i;
  zoomFactor_ = kZoomSteps[zoomIndex_];
}

kit::Action& CaptureModes::ZoomCommand(int index) const {
  return ActionOf(actions_, kZoomCommands[Clamp(index, 0, kZoomStepCount - 1)]);
}

void CaptureModes::StepZoom(int direction) {
  if (ActualSizeHeld()) return;
  // A negative result means there is no step further that way.
  const int next = StepZoomIndex(zoomIndex_, direction);
  // Runs the step's command rather than setting the index, so the command's own handler takes the
  // step.
  if (next >= 0) ZoomCommand(next).Execute();
}

bool CaptureModes::HoldActualSize() {
  // Already held: a second hold would save 1 over the real factor. Holding at factor 8 saves 8 and
  // shows 1.
  if (savedZoom_ >= 0) return false;
  savedZoom_ = zoomFactor_;
  zoomFactor_ = 1;
  return true;
}

bool CaptureModes::ReleaseActualSize() {
  // Nothing held; letting go of a view held at 8 restores 8 and marks nothing held again.
  if (savedZoom_ <= 0) return false;
  zoomFactor_ = savedZoom_;
  savedZoom_ = -1;
  return true;
}

// ---------------------------------------------------------------------------
// The frozen screen of a pause

void CaptureModes::AttachWindow(HWND window) {
  window_ = window;
  canExclude_ = ProbeCaptureExclusion(window);
}

void CaptureModes::Freeze(HBRUSH background, const std::function<void()>& liveCapture) {
  freezing_ = true;
  struct Ready {
    bool& freezing;
    // Clears freezing_ on every way out of Freeze, exceptions included.
    ~Ready() { freezing = false; }
  } ready{freezing_};
  // Runs while freezing_ is set, so FrozenPicture is null and this capture reads the live screen.
  liveCapture();
  ScreenSize().Refresh();
  const bool tempLayer = CanLayerWindows() && !NoSelfCapture();
  const LONG_PTR ex = GetWindowLongPtrW(window_, GWL_EXSTYLE);
  // The window is made layered at full opacity only if it wasn't already, so it looks the same
  // while a copy without CAPTUREBLT leaves it out.
  if (tempLayer && !(ex & WS_EX_LAYERED)) {
    SetWindowLongPtrW(window_, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    Optional().SetLayeredWindowAttributes(window_, 0, 255, LWA_ALPHA);
  }
  windowTree_ = std::make_unique<WindowSnapshot>(ScreenSize(), window_);
  const ScreenMonitors& s = ScreenSize();
  const int w = s.VirtualWidth(), h = s.VirtualHeight();
  HDC screen = GetDC(nullptr);
  // The picture with layered windows is taken first, with the window included; the one without is
  // taken with it excluded.
  for (DibCanvas* c : {&frozenLayered_, &frozen_}) {
    if (!c->Resize(w, h)) {  // no memory for the frozen screen: the pause shows the live one
      c->Free();
      continue;
    }
    RECT all{0, 0, w, h};
    FillRect(c->dc, &all, background);
    if (canExclude_) {  // the picture without the window is taken with the window left out
      Exclude(c == &frozen_);
      FlushComposition();
    }
    // Monitor by monitor: the gaps of the virtual screen keep the brush.
    for (int i = 0; i < s.Count(); ++i) {
      const RECT m = s.MonitorRect(i);
      // Into virtual-screen coordinates: a monitor at left -1920 with the virtual screen's left at
      // -1920 lands at x 0.
      BitBlt(c->dc, m.left - s.VirtualLeft(), m.top - s.VirtualTop(), m.right - m.left, m.bottom - m.top, screen,
             m.left, m.top, c == &frozenLayered_ ? (SRCCOPY | CAPTUREBLT) : SRCCOPY);
    }
  }
  ReleaseDC(nullptr, screen);
  // Gives back the style only when this call added WS_EX_LAYERED.
  if (tempLayer && !(ex & WS_EX_LAYERED)) SetWindowLongPtrW(window_, GWL_EXSTYLE, ex);
}

void CaptureModes::Thaw() {
  ScreenSize().Refresh();
  windowTree_.reset();
  frozen_.Free();
  frozenLayered_.Free();
}

const DibCanvas* CaptureModes::FrozenPicture(bool withoutWindow) const {
  // Both pictures are needed; if either failed to allocate, the pause shows the live screen.
  if (!Paused() || freezing_ || !frozen_.bitmap || !frozenLayered_.bitmap) return nullptr;
  return withoutWindow ? &frozen_ : &frozenLayered_;
}

// ---------------------------------------------------------------------------
// What a tick reads

CaptureSource CaptureModes::Source() const {
  const bool loupe = Loupe(), noSelf = NoSelfCapture();
  // The frozen screen: without layered windows where our own window must not show.
  return CaptureSource{FrozenPicture(loupe || (noSelf && CanLayerWindows())), !loupe && !noSelf, window_};
}

void CaptureModes::GatherFacts(POINT p, const CaptureSource& source) {
  if (!source.frozen) {
    GatherWindowFacts(info_, NoSelfCapture(), Loupe(), window_);
  } else if (windowTree_) {
    // A frozen source with no tree leaves the snapshot's facts as they were.
    WindowSnapshot::CopyFacts(windowTree_->Lookup(p, Loupe() || NoSelfCapture()), info_);
  }
}

HWND CaptureModes::WindowAtCapturePoint() const {
  const POINT p = CapturePoint();
  if (!Paused()) return TopWindowFromPoint(p, NoSelfCapture(), Loupe(), window_);
  if (!windowTree_) return nullptr;
  // While paused, only loupe mode decides whether the window is passed over in the frozen tree.
  const WindowSnapshotItem* item = windowTree_->Lookup(p, Loupe());
  return item ? item->handle : nullptr;
}

// ---------------------------------------------------------------------------
// Leaving the window out of screen copies

void CaptureModes::UpdateExclusion() { Exclude(canExclude_ && (Loupe() || NoSelfCapture())); }

void CaptureModes::Exclude(bool exclude) {
  // excluded_ changes only when the system call succeeds, so a failure is tried again on the next
  // call.
  if (exclude == excluded_ || !canExclude_) return;
  if (SetCaptureExclusion(window_, exclude)) excluded_ = exclude;
}

}  // namespace zorvik
