// A tab control with a panel per tab: made with its captions and font,
// the tab in front chosen by a click, by the keys or by the program, and the
// area under the tabs where the panel of the tab in front shows (the others
// hidden). The control lies under its panels, which are drawn over its area,
// and after them in the tab order. The window that holds it passes its
// WM_NOTIFY on (Notify).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::kit {

class TabStrip {
public:
  // Makes the control inside `parent` at `bounds` (the parent's client
  // coordinates) with one tab per caption; `style`: more TCS_ styles
  // (TCS_BUTTONS for a row of buttons). False when it could not be made.
  bool Create(HWND parent, const std::vector<std::wstring>& captions, HFONT font, DWORD style = 0, UINT id = 0,
              RECT bounds = RECT{0, 0, 10, 10});
  HWND Handle() const { return hwnd_; }
  void SetFont(HFONT font);

  // The tabs' captions anew (one per tab, in order), the tab in front kept.
  void SetCaptions(const std::vector<std::wstring>& captions);

  int Count() const;
  int Selected() const;  // -1 before Create
  // Brings the tab to the front as a click does, without onSelect; its panel
  // shows, the others hide.
  void Select(int index);

  // The panels of the tabs in order (windows of the same parent), placed
  // over the area; the control goes under the last of them.
  void SetPanels(std::vector<HWND> panels);
  HWND Panel(int index) const;

  // The control at `bounds` (the parent's client coordinates) and its panels
  // over its area, as part of a deferred move; returns the new handle.
  HDWP Place(HDWP dwp, const RECT& bounds) const;
  // The area under the tabs in the parent's client coordinates (empty when
  // the control is too small).
  RECT Area() const;
  // The control's size around an area of `width` x `height`.
  SIZE SizeAround(int width, int height) const;

  // A WM_NOTIFY reaching the parent: true when it was this control's change
  // of tab (then onSelect runs, else the tab's panel shows).
  bool Notify(const NMHDR* n);

  // The user brought a tab to the front; the handler shows it (Select).
  std::function<void(int index)> onSelect;
  // Keys pressed and released on the control (not characters); true
  // consumes them.
  std::function<bool(UINT msg, WPARAM vk, LPARAM lp)> onKey;
  // Tab and Shift+Tab on the control move the focus on among the tab stops
  // of `dialog` (a page that is no dialog box); the control then keeps
  // only the arrow keys.
  void TabOrderWithin(HWND dialog) { dialog_ = dialog; }

private:
  void ShowPanels() const;

  HWND hwnd_ = nullptr;
  HWND dialog_ = nullptr;
  std::vector<HWND> panels_;
};

}  // namespace zorvik::kit
