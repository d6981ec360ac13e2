// The commands of the capture modes and of the capture point: pause and
// update, the fixed point, loupe mode, no-self-capture and smooth capture
// with what each does to the window (layering, the timer, the layout); the
// cursor and capture-point moves with their animations, the arrow buttons,
// dragging the view and the length origin. The modes themselves are plain
// state in CaptureModes.
#pragma once
#include <windows.h>

#include <optional>

#include "inspection/capture_state.h"
#include "kit/tool_host.h"
#include "magnifier/capture_math.h"
#include "magnifier/capture_modes.h"
#include "magnifier/view_geometry.h"

namespace zorvik {

// What the capture commands ask of the main window besides the tool host.
class CaptureWindow {
public:
  virtual ~CaptureWindow() = default;
  // The main timer runs, or stops (a pause shows a still picture).
  virtual void RunTicks(bool run) = 0;
  virtual void ClearStatusMessage() = 0;
  virtual void EndActualSize() = 0;
  // The height the information area takes below the view.
  virtual int InfoAreaHeight() const = 0;
  // The square's background (the test brush); the gaps of a frozen screen keep it.
  virtual HBRUSH SquareBrush() const = 0;
};

class CaptureCommands {
public:
  CaptureCommands(kit::ToolHost& app, CaptureWindow& window, CaptureModes& modes)
      : app_(app), window_(window), modes_(modes) {}
  CaptureCommands(const CaptureCommands&) = delete;
  CaptureCommands& operator=(const CaptureCommands&) = delete;

  // Sets the handlers of the commands above, and the arrow buttons' step.
  void Bind();

  // After the loupe or fixed mode was set as plain state.
  void ApplyCaptureMode();
  // A mode switched as its command switches it; nothing when it is so already.
  void SwitchCaptureMode(CaptureMode m, bool on);
  // Switches off what cannot work under desktop composition: the loupe and
  // no-self-capture (composition changed), or only the mode given.
  void CheckComposition(std::optional<CaptureMode> only);

  // Dragging the view of a fixed or paused capture: the picture follows the
  // pointer from where the press was.
  void Pan(POINT pressCapturePoint, POINT pressScreenPoint, POINT now);
  // A fixed or paused capture point goes, animated, to the screen point
  // shown at a client point of the view.
  void GoToPointUnder(POINT client, const ViewGeometry& g, int toolBarHeight);

private:
  void On(Cmd c, std::function<void(kit::Action&)> handler);
  void PauseExecute(bool update);
  // The pause and fixed-point commands with Ctrl held move the cursor to
  // the capture point, with Shift the capture point to the cursor, instead;
  // true when one of those ran.
  bool RanModifiedMove();
  void FixedExecute();
  void LoupeExecute();
  void NoSelfCaptureExecute();
  void MoveExecute(Direction d);
  void AnimateCapturePoint(POINT target);
  void AnimateCursorTo(bool toLengthOrigin);
  void CapturePointFromCursor();
  void LengthPosSet();

  kit::ToolHost& app_;
  CaptureWindow& window_;
  CaptureModes& modes_;
};

}  // namespace zorvik
