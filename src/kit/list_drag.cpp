/*
 * Tracks at most one armed or active row drag in from_, row_, start_ and dragging_, all cleared by
 * Reset. Press arms, Move turns the armed press into a drag and takes the capture, and Release,
 * CaptureChanged or Cancel end it; only Release calls drop.
 */
#include "kit/list_drag.h"

#include <cstdlib>

namespace zorvik::kit {

void ListDrag::Reset() {
  from_ = nullptr;
  row_ = -1;
  dragging_ = false;
}

void ListDrag::Press(HWND from, int row, POINT client) {
  Reset();
  // A press on no row leaves the state reset, so the following Move and Release see nothing armed.
  if (row < 0) return;
  from_ = from;
  row_ = row;
  start_ = client;
}

bool ListDrag::Move(HWND from, POINT client) {
  if (!from_ || from_ != from) return false;
  if (!dragging_) {
    const int slop = GetSystemMetrics(SM_CXDOUBLECLK);
    // A non-negative GetKeyState means the button is up. Example: with a slop of 4, a move of 3
    // across and 5 down starts the drag, since one axis reaching the slop is enough.
    if (GetKeyState(VK_LBUTTON) >= 0 ||
        (std::abs(client.x - start_.x) < slop && std::abs(client.y - start_.y) < slop))
      return false;
    dragging_ = true;
    SetCapture(from);
  }
  POINT screen = client;
  ClientToScreen(from, &screen);
  const HWND under = WindowFromPoint(screen);
  SetCursor(LoadCursorW(nullptr, accepts && accepts(from, under) ? IDC_ARROW : IDC_NO));
  return true;
}

bool ListDrag::Release(HWND from, POINT client) {
  if (!dragging_ || from_ != from) {
    Reset();
    return false;
  }
  // Copied before Reset clears it.
  const int row = row_;
  Reset();
  if (GetCapture() == from) ReleaseCapture();
  POINT screen = client;
  ClientToScreen(from, &screen);
  const HWND under = WindowFromPoint(screen);
  if (under && accepts && accepts(from, under) && drop) {
    POINT at = screen;
    ScreenToClient(under, &at);
    drop(from, row, under, at);
  }
  return true;
}

void ListDrag::CaptureChanged(HWND from, HWND newCapture) {
  if (!from_ || from_ != from || newCapture == from) return;
  Reset();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));  // no "no" cursor left behind
}

bool ListDrag::Cancel() {
  if (!dragging_) return false;
  const HWND from = from_;
  Reset();
  if (from && GetCapture() == from) ReleaseCapture();
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  return true;
}

}  // namespace zorvik::kit
