// The main window's capture as its readers see it: the snapshot of the last
// tick, where it was taken and in which capture modes, the zoom factor
// shown, the colour sample's size and the simulation of the view, and
// whether the write menu holds a cache.
#pragma once
#include <windows.h>

#include <cstddef>
#include <iterator>

#include "commands/command_table.h"
#include "inspection/colour_vision.h"

namespace zorvik {

struct DisplayInfo;

// The capture modes: plain state of the main window, each shown as the
// check mark of its command. Loupe mode and the fixed point exclude each
// other.
enum class CaptureMode : uint8_t { Pause, Fixed, Loupe, NoSelfCapture, Smooth };
constexpr CaptureMode kCaptureModes[] = {CaptureMode::Pause, CaptureMode::Fixed, CaptureMode::Loupe,
                                         CaptureMode::NoSelfCapture, CaptureMode::Smooth};
constexpr size_t kCaptureModeCount = std::size(kCaptureModes);

// The command whose check mark shows a mode.
constexpr Cmd CommandOfMode(CaptureMode m) {
  switch (m) {
    case CaptureMode::Pause: return Cmd::Capture_Pause;
    case CaptureMode::Fixed: return Cmd::Capture_Fixed;
    case CaptureMode::Loupe: return Cmd::Capture_Lupe;
    case CaptureMode::NoSelfCapture: return Cmd::Capture_NoSelfCapture;
    case CaptureMode::Smooth: break;
  }
  return Cmd::Capture_SmoothCapture;
}
// The mode a command shows; false for every other command.
constexpr bool ModeOfCommand(Cmd c, CaptureMode& out) {
  for (CaptureMode m : kCaptureModes)
    if (CommandOfMode(m) == c) {
      out = m;
      return true;
    }
  return false;
}

class CaptureState {
public:
  virtual ~CaptureState() = default;

  // The snapshot of the last tick.
  virtual const DisplayInfo& Current() const = 0;
  virtual POINT CapturePoint() const = 0;
  virtual bool ModeOn(CaptureMode m) const = 0;
  bool Paused() const { return ModeOn(CaptureMode::Pause); }
  bool Fixed() const { return ModeOn(CaptureMode::Fixed); }
  // The factor in use (1 while the 1:1 view is held).
  virtual int ZoomFactor() const = 0;
  // The side of the square whose mean colour is reported (1, 3, 5 or 9),
  // and how the view is simulated (Normal: as captured).
  virtual int SampleSize() const = 0;
  virtual VisionType Vision() const = 0;
  // The write menu's cache holds a window.
  virtual bool HoldsWriteCache() const = 0;
  // The write menu's cache while it holds a colour (the contrast line
  // measures against it), else null.
  virtual const DisplayInfo* CachedColour() const = 0;
};

}  // namespace zorvik
