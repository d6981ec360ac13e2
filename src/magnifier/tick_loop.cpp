#include "magnifier/tick_loop.h"

#include <cstdlib>

#include "platform/optional_functions.h"
#include "platform/screen_size.h"

namespace zorvik {

void TickLoop::Run(bool run) {
  if (run) window_.StartTimer(kTimer, kInterval, [this] { Tick(); });
  else window_.StopTimer(kTimer);
}

void TickLoop::Suspend(bool suspend) {
  if (suspend) {
    if (held_++ == 0) {
      ranBeforeHold_ = window_.TimerRunning(kTimer);
      window_.StopTimer(kTimer);
    }
  } else if (held_ > 0 && --held_ == 0 && ranBeforeHold_ && !ended_) {
    Run(true);
  }
}

void TickLoop::Refresh() {
  lastCapture_ = 0;
  rest_ = 100;
  // Asked during a capture (a command another program sent while the
  // capture asked a window for its text): the tick captures once more when
  // it is done, so that what the command changed shows at once.
  if (busy_) {
    again_ = true;
    return;
  }
  Tick();
  rest_ = 100;
}

void TickLoop::End() {
  ended_ = true;
  window_.StopTimer(kTimer);
}

void TickLoop::Tick() {
  if (kit::Terminating()) {
    window_.StopTimer(kTimer);
    return;
  }
  if (!kit::ProcessMessages() || ended_ || !window_.Handle()) return;
  if (busy_) return;
  busy_ = true;
  // An exception thrown by a capture must not leave the view frozen.
  struct BusyReset {
    bool& busy;
    ~BusyReset() { busy = false; }
  } busyReset{busy_};
  const POINT p = Point();
  const DWORD now = GetTickCount();
  const bool same = p.x == modes_.CapturePoint().x && p.y == modes_.CapturePoint().y;
  const long elapsed = std::labs(static_cast<long>(static_cast<int32_t>(now - lastCapture_)));
  const bool outside = outsideChange_ && outsideChange_();
  if (same && lastCapture_ != 0 && elapsed <= rest_ && !modes_.Smooth() && !outside) return;
  capture_(p);
  for (int round = 0; again_ && round < 3; ++round) {
    again_ = false;
    capture_(Point());
  }
  again_ = false;
  lastCapture_ = now ? now : 1;
  if (rest_ != kRest) rest_ = Clamp(kRest, 1, 60000);
}

POINT TickLoop::Point() const {
  if (modes_.Loupe()) return lensCentre_();
  if (modes_.Fixed() || modes_.Paused()) {
    // A stored point may lie anywhere (an old file, another screen layout).
    const Pt q = ClampToVirtual(Pt{modes_.CapturePoint().x, modes_.CapturePoint().y}, ScreenSize().Layout().Virtual());
    return POINT{q.x, q.y};
  }
  POINT p{0, 0};
  CaptureCursorPos(p);
  return p;
}

}  // namespace zorvik
