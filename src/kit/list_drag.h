// Dragging a row from one list (or grid) of a page onto another with the
// left button. A press on a row arms it; moving the pointer by the
// double-click distance with the button held starts the drag, which takes
// the mouse and shows the arrow over a window that accepts the row and the
// "no" cursor elsewhere; letting go over such a window drops the row there.
// Esc, or another window taking the mouse, ends the drag without a drop.
//
// The page passes its lists' mouse messages on (Press, Move, Release,
// CaptureChanged) and Esc (Cancel); what a drop does is its own.
#pragma once
#include <windows.h>

#include <functional>

namespace zorvik::kit {

class ListDrag {
public:
  // Whether `target` (the window under the pointer) takes a row of `from`.
  std::function<bool(HWND from, HWND target)> accepts;
  // The row of `from` was let go over `target`, at `client` (the target's
  // client coordinates); only where `accepts` said yes.
  std::function<void(HWND from, int row, HWND target, POINT client)> drop;

  // A press of the left button at `client` on `from`'s row (row < 0: on no
  // row, which arms nothing); any drag of before is forgotten.
  void Press(HWND from, int row, POINT client);
  // The pointer moved over `from` (or, while dragging, anywhere: `from` has
  // the mouse). True while a drag from `from` goes on: the move is the drag's.
  bool Move(HWND from, POINT client);
  // The left button went up. True when it ended a drag from `from` (dropped
  // where accepted); false when no drag went on, the press then forgotten.
  bool Release(HWND from, POINT client);
  // WM_CAPTURECHANGED of `from`: another window took the mouse.
  void CaptureChanged(HWND from, HWND newCapture);
  // Esc: ends a drag without a drop; true when one went on.
  bool Cancel();

  bool Dragging() const { return dragging_; }
  // Armed by a press on `from` and not dragged (yet).
  bool Pressed(HWND from) const { return from_ == from && from_ && !dragging_; }

private:
  void Reset();

  HWND from_ = nullptr;
  int row_ = -1;
  POINT start_{};
  bool dragging_ = false;
};

}  // namespace zorvik::kit
