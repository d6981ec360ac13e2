// The capture as its readers see it, held by one object: the capture modes
// (pause, fixed point, loupe mode, no-self-capture and smooth capture) as
// plain state, the capture point and the snapshot of the last tick, the zoom
// factor in use and the write menu's cache.
//
// The commands' check marks show the modes: setting a mode here sets every
// mode's mark, and a toggle command run from the user interface asks for
// the mode its mark was turned to (OnToggle). Loupe mode and the fixed point
// exclude each other, as their commands' group does.
//
// What belongs with the modes is kept here too: the frozen screen and window
// tree of a pause, where a tick copies from and reads the window facts,
// leaving the main window out of screen copies, and the four arrow buttons
// that step a fixed or paused capture point. What a mode does to the window
// (layering, the timer, the layout) is the capture commands'.
#pragma once
#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "inspection/capture_state.h"
#include "inspection/display_info.h"
#include "inspection/window_snapshot.h"
#include "kit/action.h"
#include "magnifier/capture_math.h"
#include "magnifier/capture_pipeline.h"
#include "magnifier/colour_options.h"
#include "magnifier/dib_canvas.h"

namespace zorvik {

// The four flat arrow buttons (left, up, down, right), each a square of
// `side` pixels, in a strip of their own: a press steps at once, then after
// the keyboard's repeat delay again at its repeat rate while the left button
// is held.
class CaptureMovePanel {
public:
  CaptureMovePanel() = default;
  CaptureMovePanel(const CaptureMovePanel&) = delete;
  CaptureMovePanel& operator=(const CaptureMovePanel&) = delete;

  // Made hidden, as a child of `parent`.
  void Create(HWND parent, int side);
  void SetSide(int side);
  int Width() const { return 4 * side_; }
  // Its top-right corner in the parent, above the parent's other children.
  void Place(int right, int top);
  void Show(bool show);
  // A press, and each repeat while it is held, with the button's direction.
  std::function<void(Direction)> onStep;

private:
  static LRESULT CALLBACK ButtonProc(HWND button, UINT msg, WPARAM wp, LPARAM lp);
  void Press(HWND button, int index);
  void Release(HWND button);
  void Repeat(HWND button);

  HWND panel_ = nullptr;
  int side_ = 14;
  int held_ = -1;  // the button held, or -1
};

class CaptureModes : public CaptureState {
public:
  // Starts in the command table's start states. `actions` is the main list
  // as PopulateActions filled it.
  // `colour` holds the sample size and simulation the capture state reports.
  CaptureModes(kit::ActionList& actions, const ColourOptions& colour);
  CaptureModes(const CaptureModes&) = delete;
  CaptureModes& operator=(const CaptureModes&) = delete;

  bool On(CaptureMode m) const { return on_[Index(m)]; }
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

  // --- CaptureState --------------------------------------------------------
  const DisplayInfo& Current() const override { return info_; }
  POINT CapturePoint() const override { return POINT{info_.InspectedX, info_.InspectedY}; }
  bool ModeOn(CaptureMode m) const override { return On(m); }
  int ZoomFactor() const override { return zoomFactor_; }
  int SampleSize() const override { return colour_.SampleSize(); }
  VisionType Vision() const override { return colour_.Vision(); }
  bool HoldsWriteCache() const override { return writeCache_.Handle != 0; }
  const DisplayInfo* CachedColour() const override { return writeCache_.HasColour ? &writeCache_ : nullptr; }

  // The simulation the view is drawn with.
  const VisionSimulator& Simulation() const { return colour_.Simulator(); }

  // The snapshot a tick writes, and the write menu's cache.
  DisplayInfo& Snapshot() { return info_; }
  DisplayInfo& WriteCache() { return writeCache_; }
  // Moves the capture point; `track` keeps it on the monitor it was on.
  void MoveCapturePoint(POINT p, bool track);

  // --- The zoom ------------------------------------------------------------
  // The step chosen, whose command is checked; the factor in use is 1 while
  // the 1:1 view is held.
  int ZoomIndex() const { return zoomIndex_; }
  // Takes step `index` (kept in the list) and checks its command.
  void SetZoomIndex(int index);
  // Takes the step of a zoom command (its tag is the factor) as it runs.
  void TakeZoomCommand(kit::Action& command);
  // The command of a zoom step.
  kit::Action& ZoomCommand(int index) const;
  // One step in or out by the step's command; nothing at the ends of the
  // list or while the 1:1 view is held.
  void StepZoom(int direction);
  bool ActualSizeHeld() const { return savedZoom_ > 0; }
  // Holding and letting go of the 1:1 view; false when nothing changed.
  bool HoldActualSize();
  bool ReleaseActualSize();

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
  const WindowSnapshot* WindowTree() const { return windowTree_.get(); }
  // While paused with both pictures taken: the one without the window or
  // the one with it; else null (the pause shows the live screen).
  const DibCanvas* FrozenPicture(bool withoutWindow) const;

  // --- What a tick reads ---------------------------------------------------
  // Where the square is copied from: the frozen screen while there is one,
  // without the window where the window must not show.
  CaptureSource Source() const;
  // The facts of the window at `p` into the snapshot: from the frozen tree
  // when the picture came from the frozen screen.
  void GatherFacts(POINT p, const CaptureSource& source);
  // The window under the capture point as the user sees it, or null.
  HWND WindowAtCapturePoint() const;

  // --- Leaving the window out of screen copies ----------------------------
  bool CanExclude() const { return canExclude_; }
  bool Excluded() const { return excluded_; }
  // Loupe mode or no-self-capture on: left out where the system can;
  // neither on: copied as any other window.
  void UpdateExclusion();

  // --- The arrow buttons ---------------------------------------------------
  CaptureMovePanel& MovePanel() { return movePanel_; }
  // Shown while the capture point stands still: fixed, paused or loupe mode.
  void ShowMovePanel() { movePanel_.Show(Fixed() || Paused() || Loupe()); }

private:
  static size_t Index(CaptureMode m) { return static_cast<size_t>(m); }
  kit::Action& CommandFor(CaptureMode m) const;
  void Exclude(bool exclude);

  kit::ActionList& actions_;
  const ColourOptions& colour_;
  std::array<bool, kCaptureModeCount> on_{};
  DisplayInfo info_, writeCache_;
  int captureMonitor_ = 0;  // the monitor the capture point was last on, 1-based; 0 none
  int zoomIndex_;
  int zoomFactor_;
  int savedZoom_ = -1;  // the factor the held 1:1 view replaced, or -1
  HWND window_ = nullptr;
  std::unique_ptr<WindowSnapshot> windowTree_;
  DibCanvas frozen_, frozenLayered_;  // without the window, with layered windows
  bool freezing_ = false;
  bool canExclude_ = false, excluded_ = false;
  CaptureMovePanel movePanel_;
};

}  // namespace zorvik
