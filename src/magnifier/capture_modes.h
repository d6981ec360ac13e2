// The capture modes as plain state held by one object: pause, fixed point,
// loupe mode, no-self-capture and smooth capture. The commands' check marks
// show it: setting a mode here sets every mode's mark, and a toggle command
// run from the user interface asks for the mode its mark was turned to
// (OnToggle). Loupe mode and the fixed point exclude each other, as their
// commands' group does.
//
// What belongs with the modes is kept here too: the frozen screen and window
// tree of a pause, and leaving the main window out of screen copies. What a
// mode does to the window (layering, the timer, the layout) is the main
// window's.
#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "inspection/capture_state.h"
#include "inspection/winlist.h"
#include "kit/action.h"
#include "magnifier/dib_canvas.h"

namespace zorvik {

class CaptureModes {
public:
  // Starts in the command table's start states. `actions` is the main list
  // as PopulateActions filled it.
  explicit CaptureModes(kit::ActionList& actions);
  CaptureModes(const CaptureModes&) = delete;
  CaptureModes& operator=(const CaptureModes&) = delete;

  bool On(CaptureMode m) const { return on_[Index(m)]; }
  bool Paused() const { return On(CaptureMode::Pause); }
  bool Fixed() const { return On(CaptureMode::Fixed); }
  bool Loupe() const { return On(CaptureMode::Loupe); }
  bool NoSelfCapture() const { return On(CaptureMode::NoSelfCapture); }
  bool Smooth() const { return On(CaptureMode::Smooth); }

  // Sets a mode (switching the loupe or the fixed point on switches the
  // other off); then every mode's command shows its state.
  void Set(CaptureMode m, bool on);
  // The handler of a toggle mode's command (loupe, no-self-capture, smooth
  // capture): run from a menu, button, key, gesture or bound control, the
  // check mark the run left is the mode asked for; it is set, then `apply`
  // runs. Pause and the fixed point have commands that turn them over.
  void OnToggle(CaptureMode m, std::function<void()> apply);

  // --- The frozen screen of a pause ---------------------------------------
  // The window the modes belong to; tries once whether the system can leave
  // it out of screen copies.
  void AttachWindow(HWND window);
  // Takes the window tree and the virtual screen twice, monitor by monitor
  // (the gaps keep `background`): with layered windows, and without them,
  // where the window (layered meanwhile unless no-self-capture keeps it so,
  // or left out of the copy) does not show. `liveCapture` first takes one
  // live capture of the moment. Messages are processed meanwhile; Freezing()
  // holds until it returns.
  void Freeze(HBRUSH background, const std::function<void()>& liveCapture);
  void Thaw();
  bool Freezing() const { return freezing_; }
  const T_WinList* WindowTree() const { return windowTree_.get(); }
  // While paused with both pictures taken: the one without the window or
  // the one with it; else null (the pause shows the live screen).
  const DibCanvas* FrozenPicture(bool withoutWindow) const;

  // --- Leaving the window out of screen copies ----------------------------
  bool CanExclude() const { return canExclude_; }
  bool Excluded() const { return excluded_; }
  // Loupe mode or no-self-capture on: left out where the system can;
  // neither on: copied as any other window.
  void UpdateExclusion();

private:
  static size_t Index(CaptureMode m) { return static_cast<size_t>(m); }
  kit::Action& CommandFor(CaptureMode m) const;
  void Exclude(bool exclude);

  kit::ActionList& actions_;
  std::array<bool, kCaptureModeCount> on_{};
  HWND window_ = nullptr;
  std::unique_ptr<T_WinList> windowTree_;
  DibCanvas frozen_, frozenLayered_;  // without the window, with layered windows
  bool freezing_ = false;
  bool canExclude_ = false, excluded_ = false;
};

}  // namespace zorvik
