// The main timer's tick. Every 60 ms it first handles the messages waiting
// on the thread, then, unless a tick is under way already (handling those
// messages may start one) or the program is ending, captures at the point
// the modes ask for: the centre of the lens in loupe mode, the fixed or
// paused point (kept on the virtual screen), else the cursor's. A point
// that stands still is captured again only when
// the last capture is older than the rest (a second; 100 ms once after a
// refresh request), when something shown changed elsewhere, or every tick
// with smooth capture. A refresh request captures at once.
#pragma once
#include <windows.h>

#include <functional>

#include "kit/window.h"
#include "magnifier/capture_modes.h"

namespace zorvik {

class TickLoop {
public:
  static constexpr UINT_PTR kTimer = 1;  // the main timer's id on the window
  static constexpr UINT kInterval = 60;   // ms
  static constexpr int kRest = 1000;      // ms

  // `lensCentre`: the screen point at the centre of the view; `capture`:
  // the full refresh at a point.
  TickLoop(kit::Window& window, const CaptureModes& modes, std::function<POINT()> lensCentre,
           std::function<void(POINT)> capture)
      : window_(window), modes_(modes), lensCentre_(std::move(lensCentre)), capture_(std::move(capture)) {}

  void Run(bool run);
  // Held while a long operation runs (holds nest); the ticks that ran before
  // the first hold run again after the last.
  void Suspend(bool suspend);
  // Captures at once, then once more soon after.
  void Refresh();
  // The next tick captures wherever the point is.
  void CaptureNext() { lastCapture_ = 0; }
  // Asked every tick: true when what the view shows has changed elsewhere
  // (an answer from another thread), so that a still point is captured too.
  void OnOutsideChange(std::function<bool()> changed) { outsideChange_ = std::move(changed); }
  // No more ticks: the program ends.
  void End();
  void Tick();

private:
  POINT Point() const;

  kit::Window& window_;
  const CaptureModes& modes_;
  std::function<POINT()> lensCentre_;
  std::function<void(POINT)> capture_;
  std::function<bool()> outsideChange_;
  int rest_ = kRest;
  DWORD lastCapture_ = 0;
  bool busy_ = false, ended_ = false;
  bool again_ = false;  // a refresh was asked for while a capture ran
  int held_ = 0;  // Suspend depth
  bool ranBeforeHold_ = false;
};

}  // namespace zorvik
