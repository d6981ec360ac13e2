/*
 * Plain arithmetic for the capture commands: mapping move commands to directions and back, turning
 * arrow directions and drag movement through the flip modes, stepping points and clamping them to
 * the virtual screen or a monitor, splitting a captured square into one copy rectangle per
 * monitor, and building animation step lists and key-repeat timings. Nothing here touches a
 * window; monitors are read only through MonitorLayout.
 */
#include "magnifier/capture_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorvik {

namespace {
struct MoveCommandOf {
  Direction direction;
  Cmd command;
};
// A single table serves both lookups, so the two directions of the mapping cannot disagree.
constexpr MoveCommandOf kMoveCommands[] = {{Direction::Left, Cmd::Move_Left},
                                           {Direction::Right, Cmd::Move_Right},
                                           {Direction::Up, Cmd::Move_Up},
                                           {Direction::Down, Cmd::Move_Down}};
}  // namespace

Cmd MoveCommand(Direction d) {
  for (const MoveCommandOf& m : kMoveCommands)
    if (m.direction == d) return m.command;
  // A direction missing from the table falls back to the first entry, Move_Left.
  return kMoveCommands[0].command;
}

bool MoveDirectionOf(Cmd command, Direction& d) {
  for (const MoveCommandOf& m : kMoveCommands)
    if (command == m.command) {
      d = m.direction;
      return true;
    }
  return false;
}

// Each pick lists the results for Left, Right, Up and Down in that order; for example, flip mode 4
// turns Left into Down. Modes 3 and 5 share one mapping, and other modes leave the direction as it
// is.
Direction MapMoveByFlip(Direction d, int flipMode) {
  auto pick = [d](Direction l, Direction r, Direction u, Direction dn) {
    switch (d) {
      case Direction::Left: return l;
      case Direction::Right: return r;
      case Direction::Up: return u;
      default: return dn;
    }
  };
  using D = Direction;
  switch (flipMode) {
    case 1: return pick(D::Right, D::Left, D::Up, D::Down);
    case 2: return pick(D::Left, D::Right, D::Down, D::Up);
    case 3:
    case 5: return pick(D::Right, D::Left, D::Down, D::Up);
    case 4: return pick(D::Down, D::Up, D::Left, D::Right);
    case 6: return pick(D::Up, D::Down, D::Right, D::Left);
    default: return d;
  }
}

Pt Step(Pt p, Direction d, int step) {
  switch (d) {
    case Direction::Left: p.x -= step; break;
    case Direction::Right: p.x += step; break;
    case Direction::Up: p.y -= step; break;
    case Direction::Down: p.y += step; break;
  }
  return p;
}

// 2.5 gives 3, -2.5 gives -3 and -2.4 gives -2.
int RoundHalfAway(double v) { return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

Pt ClampToVirtual(Pt p, const Rc& v) {
  return Pt{Clamp(p.x, v.left, v.right - 1), Clamp(p.y, v.top, v.bottom - 1)};
}

// MonitorOfPoint returns 1-based numbers, and 0 means a gap. A point in a gap leaves lastMonitor
// unchanged and is clamped into that monitor; a monitor rectangle of zero size lets the point
// through unchanged.
Pt TrackMonitor(Pt p, const MonitorLayout& monitors, int& lastMonitor) {
  const int n = monitors.MonitorOfPoint(p);
  if (n > 0 || lastMonitor <= 0) {
    lastMonitor = n;
    return p;
  }
  const Rc m = monitors.MonitorRect(lastMonitor - 1);
  if (m.Width() <= 0 || m.Height() <= 0) return p;
  return Pt{Clamp(p.x, m.left, m.right - 1), Clamp(p.y, m.top, m.bottom - 1)};
}

std::vector<CopyPart> MonitorCopyParts(int left, int top, int size, const MonitorLayout& monitors) {
  std::vector<CopyPart> parts;
  if (size <= 0) return parts;
  // Wide arithmetic: the square may lie anywhere an int can say.
  const int64_t sl = left, st = top, sr = sl + size, sb = st + size;
  for (int i = 0; i < monitors.Count(); ++i) {
    const Rc m = monitors.MonitorRect(i);
    const int64_t l = std::max<int64_t>(sl, m.left), t = std::max<int64_t>(st, m.top);
    const int64_t r = std::min<int64_t>(sr, m.right), b = std::min<int64_t>(sb, m.bottom);
    // The square does not reach this monitor.
    if (l >= r || t >= b) continue;
    const Rc part{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
    // Only a part wholly inside an earlier part is skipped; a part that merely overlaps another is
    // still copied.
    const bool inEarlier = std::any_of(parts.begin(), parts.end(), [&](const CopyPart& p) {
      return part.left >= p.source.left && part.top >= p.source.top && part.right <= p.source.right &&
             part.bottom <= p.source.bottom;
    });
    // dest is the offset inside the square: a square at (-50, 0) of size 100 and a monitor
    // starting at x = 0 give dest (50, 0).
    if (!inEarlier) parts.push_back(CopyPart{part, Pt{static_cast<int>(l - sl), static_cast<int>(t - st)}});
  }
  return parts;
}

Pt PanCapturePoint(Pt pressCapture, Pt pressScreen, Pt now, int zoom, int flipMode, const Rc& v) {
  const int z = zoom < 1 ? 1 : zoom;
  // Mirror the pointer about the press point where the picture is mirrored.
  if (flipMode == 1 || flipMode == 3 || flipMode == 5) now.x = 2 * pressScreen.x - now.x;
  if (flipMode == 2 || flipMode == 3 || flipMode == 5) now.y = 2 * pressScreen.y - now.y;
  // Quarter turns: the pointer's movement turned back, so the picture follows it.
  if (flipMode == 4 || flipMode == 6) {
    const int dx = now.x - pressScreen.x, dy = now.y - pressScreen.y;
    // Flip 4 with the pointer 5 to the right (dx 5, dy 0) gives now.y = press.y - 5.
    const int sign = flipMode == 4 ? 1 : -1;
    now.x = pressScreen.x + sign * dy;
    now.y = pressScreen.y - sign * dx;
  }
  // Rounds once after dividing. With zoom 4, press x 100 and the pointer 10 to the right: (400 -
  // 10) / 4 = 97.5, which rounds to 98.
  const int x = RoundHalfAway((static_cast<double>(pressCapture.x) * z + pressScreen.x - now.x) / z);
  const int y = RoundHalfAway((static_cast<double>(pressCapture.y) * z + pressScreen.y - now.y) / z);
  return Pt{Clamp(x, v.left, v.right - 1), Clamp(y, v.top, v.bottom - 1)};
}

Pt PointUnderClient(Pt capture, Pt client, int viewLeft, int viewTop, int toolBarHeight, int zoom, int centerCol,
                    int centerRow, const Rc& v) {
  const int z = zoom < 1 ? 1 : zoom;
  // Zoom 4, a click 40 pixels right of viewLeft and centerCol 10 give capture.x + 10 - 10, which
  // is the capture point itself.
  const int x = capture.x + (client.x - viewLeft) / z - centerCol;
  // The tool bar height is taken off, so y counts from the top of the view below the bar.
  const int y = capture.y + (client.y - toolBarHeight - viewTop) / z - centerRow;
  return Pt{Clamp(x, v.left, v.right - 1), Clamp(y, v.top, v.bottom - 1)};
}

namespace {
// Distances between two points anywhere in the int range do not fit an int.
long long Distance(int a, int b) { return std::llabs(static_cast<long long>(b) - a); }
// from + round((to - from) / den * i), without overflow and never past to.
int Towards(int from, int to, double den, int i) {
  // Works in double, because to - from can exceed the int range; the clamp keeps rounding from
  // passing `to`.
  const double d = (static_cast<double>(to) - from) / den * i;
  const double r = d < 0 ? -std::floor(-d + 0.5) : std::floor(d + 0.5);
  const long long v = static_cast<long long>(from) + static_cast<long long>(r);
  return static_cast<int>(std::clamp<long long>(v, std::min(from, to), std::max(from, to)));
}
}  // namespace

// Only a move of more than 5 pixels on either axis is animated. Each step covers i/5 of what is
// left from the previous point, so the steps slow down: x from 0 to 100 runs 20, 52, 81, 96, 100.
std::vector<Pt> CaptureAnimationSteps(Pt from, Pt target) {
  std::vector<Pt> out;
  if (Distance(from.x, target.x) > 5 || Distance(from.y, target.y) > 5) {
    Pt p = from;
    for (int i = 1; i <= 4; ++i) {
      p.x = Towards(p.x, target.x, 5.0, i);
      p.y = Towards(p.y, target.y, 5.0, i);
      out.push_back(p);
    }
  }
  out.push_back(target);
  return out;
}

// Only a move of more than 10 pixels on either axis is animated. The steps are linear: each is
// i/10 of the whole way from the start, nine of them, then the target.
std::vector<Pt> CursorAnimationSteps(Pt from, Pt target) {
  std::vector<Pt> out;
  if (Distance(from.x, target.x) > 10 || Distance(from.y, target.y) > 10) {
    for (int i = 1; i <= 9; ++i)
      out.push_back(Pt{Towards(from.x, target.x, 10.0, i), Towards(from.y, target.y, 10.0, i)});
  }
  out.push_back(target);
  return out;
}

// Delay settings 0 to 3 give 250 to 1000 ms; values out of range are clamped.
int RepeatDelayMs(int delay) { return (Clamp(delay, 0, 3) + 1) * 250; }
// Speed 0 gives 400 ms and speed 31 gives 28 ms; values out of range are clamped.
int RepeatIntervalMs(int speed) { return 400 - 12 * Clamp(speed, 0, 31); }

}  // namespace zorvik
