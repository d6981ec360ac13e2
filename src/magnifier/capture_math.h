// Arithmetic of the capture modes: moving the capture point by steps, drags
// and double clicks, the eased animation, and direction mapping by flip mode.
// Platform-free.
#pragma once
#include <vector>

#include "commands/command_table.h"
#include "platform/screen_math.h"

namespace zorvik {

enum class Direction { Left, Right, Up, Down };

// The four move commands by direction (Cmd::Move_Left, ...), and back; false
// for any other command.
Cmd MoveCommand(Direction d);
bool MoveDirectionOf(Cmd command, Direction& d);

// The direction that moves the picture the way the key points under the flip mode.
Direction MapMoveByFlip(Direction d, int flipMode);
Pt Step(Pt p, Direction d, int step);

// Rounds half away from zero.
int RoundHalfAway(double v);

// Clamps a point to the virtual screen (right and bottom excluded).
Pt ClampToVirtual(Pt p, const Rc& virtualScreen);

// The monitor-tracked rule: a point on a monitor records that monitor; a
// point in a gap of the virtual screen is clamped into the last recorded
// monitor (when there is one). lastMonitor is 1-based, 0 = none.
Pt TrackMonitor(Pt p, const MonitorLayout& monitors, int& lastMonitor);

// One copy of a screen capture: the part of the captured square that lies on
// one monitor, in screen coordinates, and where it goes in the square.
struct CopyPart {
  Rc source;
  Pt dest;
};
// The parts of the square of side `size` whose top-left screen pixel is
// (left, top) that lie on a monitor, one per monitor (a part inside an
// earlier one, as with mirrored monitors, is left out). What lies on no
// monitor is not copied: a copy from there is undefined (black, or the whole
// copy black under some systems), so it keeps the square's background.
std::vector<CopyPart> MonitorCopyParts(int left, int top, int size, const MonitorLayout& monitors);

// The capture point while the view is dragged: the picture follows the pointer.
Pt PanCapturePoint(Pt pressCapture, Pt pressScreen, Pt now, int zoom, int flipMode, const Rc& virtualScreen);

// The screen point shown at a client point of the view.
Pt PointUnderClient(Pt capture, Pt client, int viewLeft, int viewTop, int toolBarHeight, int zoom, int centerCol,
                    int centerRow, const Rc& virtualScreen);

// The eased steps of an animated capture-point move (the last is the target).
std::vector<Pt> CaptureAnimationSteps(Pt from, Pt target);
// The cursor positions of an animated cursor move (the last is the target).
std::vector<Pt> CursorAnimationSteps(Pt from, Pt target);

// Capture-move button repeat: first delay and repeat interval in ms.
int RepeatDelayMs(int keyboardDelaySetting);
int RepeatIntervalMs(int keyboardSpeedSetting);

}  // namespace zorvik
