/*
 * Scrolls a content panel inside a frame by moving the panel up by pos_ pixels and showing that
 * position on the frame's vertical scroll bar. The bar, the keys, the wheel and Reveal each work
 * out a target and hand it to ScrollTo, which alone clamps it and stores pos_. Max is read fresh
 * from the two windows' sizes on each call.
 */
#include "kit/scroll_box.h"

#include <algorithm>

#include "kit/layout_math.h"

namespace zorvik::kit {

int ScrollBox::Scale(int pixels) const { return ScaleToDpi(pixels, dpi_); }

int ScrollBox::Max() const {
  if (!frame_ || !content_) return 0;
  RECT client{}, content{};
  GetClientRect(frame_, &client);
  GetWindowRect(content_, &content);
  // The content's height less the frame's client height: 900 of content in a 600-pixel client
  // gives 300, and content shorter than the client gives 0.
  return std::max<int>(0, (content.bottom - content.top) - client.bottom);
}

void ScrollBox::ScrollTo(int pos) {
  if (!frame_ || !content_) return;
  pos_ = std::clamp(pos, 0, Max());
  SetWindowPos(content_, nullptr, 0, -pos_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{}, content{};
  GetClientRect(frame_, &client);
  GetWindowRect(content_, &content);
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  // nMax is the last pixel index, so nPage 600 over nMax 899 leaves thumb positions 0..300, the
  // same as Max.
  si.nMax = (content.bottom - content.top) - 1;
  si.nPage = static_cast<UINT>(client.bottom);
  si.nPos = pos_;
  SetScrollInfo(frame_, SB_VERT, &si, TRUE);
}

int ScrollBarTarget(WORD code, int pos, int line, int page, int track, int first, int last) {
  switch (code) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return track;
    case SB_TOP: return first;
    case SB_BOTTOM: return last;
    default: return pos;
  }
}

void ScrollBox::ScrollBar(WORD code) {
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(frame_, SB_VERT, &si);
  // The page step is the bar's own nPage (the client height), and the thumb uses nTrackPos;
  // ScrollTo clamps whatever comes back.
  ScrollTo(ScrollBarTarget(code, pos_, Scale(kLine), static_cast<int>(si.nPage), si.nTrackPos, 0, Max()));
}

bool ScrollBox::Key(WPARAM vk) {
  switch (vk) {
    case VK_UP: ScrollTo(pos_ - Scale(kLine)); return true;
    case VK_DOWN: ScrollTo(pos_ + Scale(kLine)); return true;
    case VK_HOME: ScrollTo(0); return true;
    case VK_END: ScrollTo(Max()); return true;
    default: return false;
  }
}

bool ScrollBox::HasFocus() const {
  HWND focus = GetFocus();
  return frame_ && focus && (focus == frame_ || IsChild(frame_, focus));
}

void ScrollBox::Wheel(int delta, WPARAM keys) {
  const bool shift = (GET_KEYSTATE_WPARAM(keys) & MK_SHIFT) != 0 || GetKeyState(VK_SHIFT) < 0;
  // Integer division drops a partial notch: a delta of 60 scrolls nothing and 240 scrolls two
  // notches. A positive delta scrolls up.
  const int notches = delta / WHEEL_DELTA;
  ScrollTo(pos_ - notches * Scale(shift ? kShiftWheel : kLine));
}

void ScrollBox::Reveal(HWND control) {
  if (!control || !frame_ || !content_ || !IsChild(content_, control)) return;
  RECT r{}, client{};
  GetWindowRect(control, &r);
  // The control's rectangle now sits in content coordinates, which are the same as scroll
  // positions.
  MapWindowPoints(nullptr, content_, reinterpret_cast<POINT*>(&r), 2);
  GetClientRect(frame_, &client);
  const int margin = Scale(kRevealMargin);
  if (r.top - margin < pos_) ScrollTo(r.top - margin);
  else if (r.bottom + margin > pos_ + client.bottom) ScrollTo(r.bottom + margin - client.bottom);
}

// Position 100 at 96 dpi becomes 200 at 192; a DPI of zero or less on either side keeps the
// position.
int ScrollBox::Rescaled(int dpi) const { return dpi > 0 && dpi_ > 0 ? MulDiv(pos_, dpi, dpi_) : pos_; }

}  // namespace zorvik::kit
