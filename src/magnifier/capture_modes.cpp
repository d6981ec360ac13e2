#include "magnifier/capture_modes.h"

#include "commands/action_setup.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"

namespace zorvik {

CaptureModes::CaptureModes(kit::ActionList& actions) : actions_(actions) {
  for (CaptureMode m : kCaptureModes) on_[Index(m)] = CommandOf(CommandOfMode(m)).CheckedAtStart();
}

void CaptureModes::Set(CaptureMode m, bool on) {
  on_[Index(m)] = on;
  if (on && m == CaptureMode::Loupe) on_[Index(CaptureMode::Fixed)] = false;
  if (on && m == CaptureMode::Fixed) on_[Index(CaptureMode::Loupe)] = false;
  for (CaptureMode shown : kCaptureModes) CommandFor(shown).SetChecked(On(shown));
}

void CaptureModes::OnToggle(CaptureMode m, std::function<void()> apply) {
  CommandFor(m).onExecute = [this, m, apply = std::move(apply)](kit::Action& command) {
    Set(m, command.Checked());
    apply();
  };
}

kit::Action& CaptureModes::CommandFor(CaptureMode m) const { return ActionOf(actions_, CommandOfMode(m)); }

void CaptureModes::AttachWindow(HWND window) {
  window_ = window;
  canExclude_ = ProbeCaptureExclusion(window);
}

void CaptureModes::Freeze(HBRUSH background, const std::function<void()>& liveCapture) {
  freezing_ = true;
  struct Ready {
    bool& freezing;
    ~Ready() { freezing = false; }
  } ready{freezing_};
  liveCapture();
  ScreenSize().Refresh();
  const bool tempLayer = CanLayerWindows() && !NoSelfCapture();
  const LONG_PTR ex = GetWindowLongPtrW(window_, GWL_EXSTYLE);
  if (tempLayer && !(ex & WS_EX_LAYERED)) {
    SetWindowLongPtrW(window_, GWL_EXSTYLE, ex | WS_EX_LAYERED);
    Optional().SetLayeredWindowAttributes(window_, 0, 255, LWA_ALPHA);
  }
  windowTree_ = std::make_unique<T_WinList>(ScreenSize(), window_);
  const TMyScreenSize& s = ScreenSize();
  const int w = s.VirtualWidth(), h = s.VirtualHeight();
  HDC screen = GetDC(nullptr);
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
      BitBlt(c->dc, m.left - s.VirtualLeft(), m.top - s.VirtualTop(), m.right - m.left, m.bottom - m.top, screen,
             m.left, m.top, c == &frozenLayered_ ? (SRCCOPY | CAPTUREBLT) : SRCCOPY);
    }
  }
  ReleaseDC(nullptr, screen);
  if (tempLayer && !(ex & WS_EX_LAYERED)) SetWindowLongPtrW(window_, GWL_EXSTYLE, ex);
}

void CaptureModes::Thaw() {
  ScreenSize().Refresh();
  windowTree_.reset();
  frozen_.Free();
  frozenLayered_.Free();
}

const DibCanvas* CaptureModes::FrozenPicture(bool withoutWindow) const {
  if (!Paused() || freezing_ || !frozen_.bitmap || !frozenLayered_.bitmap) return nullptr;
  return withoutWindow ? &frozen_ : &frozenLayered_;
}

void CaptureModes::UpdateExclusion() { Exclude(canExclude_ && (Loupe() || NoSelfCapture())); }

void CaptureModes::Exclude(bool exclude) {
  if (exclude == excluded_ || !canExclude_) return;
  if (SetCaptureExclusion(window_, exclude)) excluded_ = exclude;
}

}  // namespace zorvik
