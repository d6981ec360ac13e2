/*
 * Wraps a tab control and the panel windows laid over its display area. Create inserts the tabs
 * and subclasses the control to route keys. A change of tab arrives through Notify from the
 * parent's WM_NOTIFY, or through Select from the program, and ends in ShowPanels unless onSelect
 * takes over. Place, SetCaptions and SetPanels keep the panels over the area and the control
 * beneath them in z-order.
 */
#include "kit/tab_strip.h"

#include <commctrl.h>

#include <optional>

#include "kit/subclass.h"

namespace zorvik::kit {

bool TabStrip::Create(HWND parent, const std::vector<std::wstring>& captions, HFONT font, DWORD style, UINT id,
                      RECT bounds) {
  hwnd_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | style,
                          bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const std::wstring& caption : captions) {
    // A writable copy, because pszText is a non-const pointer.
    std::wstring text = caption;
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    // Inserting at the current count appends, so the tabs keep the order of the captions.
    SendMessageW(hwnd_, TCM_INSERTITEMW, static_cast<WPARAM>(Count()), reinterpret_cast<LPARAM>(&item));
  }
  SubclassControl(hwnd_, [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    const bool key = msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP;
    // With a page set, the control asks only for the arrow keys, leaving Tab to the code below.
    if (msg == WM_GETDLGCODE && dialog_) return DLGC_WANTARROWS;
    // Only the key-down moves the focus, backwards while Shift is held. The matching key-up and
    // WM_CHAR are swallowed as well, so the control never sees Tab.
    if (dialog_ && wp == VK_TAB && (key || msg == WM_CHAR)) {
      if (msg == WM_KEYDOWN)
        if (HWND next = GetNextDlgTabItem(dialog_, h, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
      return 0;
    }
    // onKey sees key messages only once the Tab case has passed; true swallows the message, and
    // nullopt leaves it to the control.
    if (key && onKey && onKey(msg, wp, lp)) return 0;
    return std::nullopt;
  });
  // The first tab starts in front; panels given later follow it through SetPanels.
  SendMessageW(hwnd_, TCM_SETCURSEL, 0, 0);
  return true;
}

void TabStrip::SetFont(HFONT font) {
  if (hwnd_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TabStrip::SetCaptions(const std::vector<std::wstring>& captions) {
  // Captions beyond the tab count are ignored, and tabs beyond the captions keep their text.
  for (size_t i = 0; i < captions.size() && static_cast<int>(i) < Count(); ++i) {
    std::wstring text = captions[i];
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(hwnd_, TCM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  // The panels go where the area under the new captions lies (the tab
  // rows may have changed).
  if (!panels_.empty()) {
    RECT bounds{};
    GetWindowRect(hwnd_, &bounds);
    // The control's own rectangle in parent coordinates, so Place leaves the control where it is
    // and only moves the panels to the new area.
    MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&bounds), 2);
    // One slot for the control and one for each panel.
    HDWP dwp = BeginDeferWindowPos(static_cast<int>(panels_.size()) + 1);
    if (dwp) EndDeferWindowPos(Place(dwp, bounds));
  }
}

int TabStrip::Count() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TCM_GETITEMCOUNT, 0, 0)) : 0; }

int TabStrip::Selected() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0)) : -1; }

void TabStrip::Select(int index) {
  if (!hwnd_ || index < 0 || index >= Count()) return;
  if (Selected() != index) SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowPanels();
}

void TabStrip::ShowPanels() const {
  const int selected = Selected();
  // The one going first, then the one coming.
  for (size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i] && static_cast<int>(i) != selected) ShowWindow(panels_[i], SW_HIDE);
  if (HWND shown = Panel(selected)) ShowWindow(shown, SW_SHOW);
}

void TabStrip::SetPanels(std::vector<HWND> panels) {
  panels_ = std::move(panels);
  // Inserted after the last panel in z-order, the control lies beneath it.
  if (hwnd_ && !panels_.empty() && panels_.back())
    SetWindowPos(hwnd_, panels_.back(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowPanels();
}

HWND TabStrip::Panel(int index) const {
  return index >= 0 && static_cast<size_t>(index) < panels_.size() ? panels_[static_cast<size_t>(index)] : nullptr;
}

HDWP TabStrip::Place(HDWP dwp, const RECT& bounds) const {
  if (!hwnd_) return dwp;
  dwp = DeferWindowPos(dwp, hwnd_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                       bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT area = bounds;
  // Turns the control's rectangle into the display area under the tabs, where the panels go.
  TabCtrl_AdjustRect(hwnd_, FALSE, &area);
  for (HWND panel : panels_)
    if (panel)
      dwp = DeferWindowPos(dwp, panel, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  return dwp;
}

RECT TabStrip::Area() const {
  RECT r{};
  if (!hwnd_) return r;
  GetClientRect(hwnd_, &r);
  SendMessageW(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  MapWindowPoints(hwnd_, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
  // A control too small for its tab rows can give an inverted rectangle, which is collapsed to an
  // empty one.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

SIZE TabStrip::SizeAround(int width, int height) const {
  // Measured on an area twice as high, so that the tabs' rows fit in any case.
  RECT probe{0, 0, width, height * 2};
  if (hwnd_) SendMessageW(hwnd_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&probe));
  // Top offset plus bottom margin. For 300 x 200, a probe adjusted to 2,24,298,398 gives strip
  // 24+2=26, and the returned size is 304 x 226.
  const int strip = probe.top + (height * 2 - probe.bottom);  // the tabs and the area's margins
  return SIZE{width + (width - (probe.right - probe.left)), strip + height};
}

bool TabStrip::Notify(const NMHDR* n) {
  if (!n || !hwnd_ || n->hwndFrom != hwnd_ || n->code != static_cast<UINT>(TCN_SELCHANGE)) return false;
  // onSelect, when set, gets the new index and must show the panel itself, for example through
  // Select; without it the panels switch here.
  if (onSelect) onSelect(Selected());
  else ShowPanels();
  return true;
}

}  // namespace zorvik::kit
