// The scrolling area of a page table (ControlKind::ScrollBox): a frame with
// a vertical scroll bar over a taller content panel, the first panel inside
// it, which moves up as the area scrolls. Its bar, the cursor keys on the
// focused frame and the wheel scroll it; a control reached with Tab, or an
// edit taking the focus, is brought into view (ControlTable does both).
// Positions are in pixels of the content; a change of DPI keeps the place
// in the content.
#pragma once
#include <windows.h>

namespace zorvik::kit {

// Where an action of a scroll bar (SB_LINEUP, SB_PAGEDOWN, SB_THUMBTRACK,
// SB_TOP, ...) takes a position: a line or a page on, the track position,
// `first` or `last`; other actions leave it. Not held within the ends.
int ScrollBarTarget(WORD code, int pos, int line, int page, int track, int first, int last);

class ScrollBox {
public:
  // Steps at 96 dpi: a line (bar arrows, cursor keys, a wheel notch), a
  // wheel notch with Shift, and the room kept around a control brought
  // into view.
  static constexpr int kLine = 10, kShiftWheel = 100, kRevealMargin = 4;

  ScrollBox(HWND frame, int dpi) : frame_(frame), dpi_(dpi) {}
  void SetContent(HWND content) { content_ = content; }
  HWND Frame() const { return frame_; }
  HWND Content() const { return content_; }

  int Pos() const { return pos_; }
  int Max() const;
  // Scrolls to `pos` held within 0..Max, and shows it on the bar.
  void ScrollTo(int pos);
  // An action of the frame's own scroll bar (SB_LINEUP, SB_THUMBTRACK, ...).
  void ScrollBar(WORD code);
  // Up, Down, Home and End pressed on the frame; false for other keys.
  bool Key(WPARAM vk);
  // A wheel turn: a line a notch, kShiftWheel with Shift.
  void Wheel(int delta, WPARAM keys);
  // The focus is on the frame or inside it.
  bool HasFocus() const;
  // Scrolls a control of the content into view with a little room around
  // it; others are left alone.
  void Reveal(HWND control);

  // The DPI changes: `ScrollTo(Rescaled(dpi))` after the content took its
  // new size keeps the place.
  int Rescaled(int dpi) const;
  void SetDpi(int dpi) { dpi_ = dpi; }

private:
  int Scale(int pixels) const;

  HWND frame_ = nullptr, content_ = nullptr;
  int dpi_ = 96;
  int pos_ = 0;
};

}  // namespace zorvik::kit
