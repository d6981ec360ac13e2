#include "custom/custom_window.h"

#include <commctrl.h>

#include <algorithm>

#include "kit/control_table.h"
#include "kit/page.h"
#include "platform/language.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

constexpr UINT kTabId = 100;
// The row of tab buttons at 96 dpi, until the tab control tells its own.
constexpr int kDesignTabStrip = 26;
const UiText kCaption{"カスタマイズ", "Customize"};

}  // namespace

CustomisationWindow::CustomisationWindow(kit::ToolHost& app, std::vector<Tab> tabs)
    : ToolWindow(L"TApp_ZorvikCustom", kCaption.Text(), kDesignPageWidth, kDesignPageHeight + kDesignTabStrip, true),
      app_(app) {
  for (Tab& t : tabs) pages_.Add(std::move(t.name), std::move(t.caption), std::move(t.factory));
  languageListener_ = AddLanguageListener([this] { LanguageChanged(); });
}

// The pages' windows go before this window; the pages themselves with the host.
CustomisationWindow::~CustomisationWindow() { RemoveLanguageListener(languageListener_); }

void CustomisationWindow::LanguageChanged() {
  SetCaption(kCaption.Text());
  if (!tabs_.Handle()) return;
  std::vector<std::wstring> captions;
  for (size_t i = 0; i < pages_.Count(); ++i) captions.push_back(W(pages_.Caption(i)));
  tabs_.SetCaptions(captions);
  pages_.Resize(PageArea());
}

void CustomisationWindow::OnCreate() {
  HWND hwnd = Handle();
  // Restore, Minimize and Maximize are gone already; the separator that was
  // left between Size and Close goes as well (never Close itself).
  if (HMENU sys = GetSystemMenu(hwnd, FALSE)) {
    MENUITEMINFOW mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_FTYPE;
    if (GetMenuItemInfoW(sys, 2, TRUE, &mi) && (mi.fType & MFT_SEPARATOR)) DeleteMenu(sys, 2, MF_BYPOSITION);
  }
  std::vector<std::wstring> captions;
  for (size_t i = 0; i < pages_.Count(); ++i) captions.push_back(W(pages_.Caption(i)));
  if (!tabs_.Create(hwnd, captions, Font(), TCS_BUTTONS | TCS_FLATBUTTONS, kTabId,
                    RECT{0, 0, Scale(kDesignPageWidth), Scale(kDesignPageHeight + kDesignTabStrip)}))
    return;
  // Keys on the tab strip: a release goes to the page in front, Ctrl+Tab and
  // its like change the tab.
  tabs_.onKey = [this](UINT msg, WPARAM vk, LPARAM lp) {
    if (msg == WM_KEYUP) return ActivePage() && ActivePage()->HostKeyUp(vk, lp);
    return msg == WM_KEYDOWN && TabKey(msg, vk);
  };
  tabs_.onSelect = [this](int index) { ShowTab(index); };

  // Client: the tab area's width; the tabs, the tab area and the hint bar high.
  const SIZE size = tabs_.SizeAround(Scale(kDesignPageWidth), Scale(kDesignPageHeight));
  const int height = size.cy + (Hints() ? Hints()->Height() : 0);
  RECT outer{}, inner{};
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &inner);
  SetWindowPos(hwnd, nullptr, 0, 0, size.cx + (outer.right - outer.left) - inner.right,
               height + (outer.bottom - outer.top) - inner.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT CustomisationWindow::PageArea() const { return tabs_.Area(); }

void CustomisationWindow::OnResize(int width, int height) {
  if (!tabs_.Handle()) return;
  const int bottom = height - (Hints() ? Hints()->Height() : 0);
  SetWindowPos(tabs_.Handle(), nullptr, 0, 0, width, bottom > 0 ? bottom : 0, SWP_NOZORDER | SWP_NOACTIVATE);
  pages_.Resize(PageArea());
}

// Every page made so far is laid out again at the new DPI now, the hidden
// ones too, so that each is right when its tab is shown; pages not made yet
// are made at the window's DPI when first shown.
void CustomisationWindow::OnDpiChanged(int) {
  tabs_.SetFont(Font());
  for (kit::Page* page : pages_.MadePages()) page->OnDpiChanged(Dpi());
}

int CustomisationWindow::ActiveTab() const { return tabs_.Selected(); }

void CustomisationWindow::SelectTab(int index) {
  if (!tabs_.Handle() || index < 0 || static_cast<size_t>(index) >= pages_.Count()) return;
  ShowTab(index);
}

void CustomisationWindow::ShowTab(int index) {
  tabs_.Select(index);
  const std::string& name = pages_.Name(static_cast<size_t>(index));
  // The page in front before: hidden, also when this tab has no page yet.
  for (size_t i = 0; i < pages_.Count(); ++i)
    if (kit::Page* other = pages_.Find(pages_.Name(i)); other && other->Handle() && i != static_cast<size_t>(index))
      ShowWindow(other->Handle(), SW_HIDE);
  kit::Page* page = pages_.Show(name, Handle(), PageArea(), Dpi());
  if (page) ChainKeys(*page);
}

kit::Page* CustomisationWindow::ActivePage() const {
  const int tab = ActiveTab();
  if (tab < 0 || static_cast<size_t>(tab) >= pages_.Count()) return nullptr;
  kit::Page* page = pages_.Find(pages_.Name(static_cast<size_t>(tab)));
  return page && page->Created() ? page : nullptr;
}

void CustomisationWindow::ShowCustomisation(std::string_view tab) {
  const bool made = Exists();
  if (!Ensure(app_.MainWindow(), app_.Dpi())) return;
  if (!made) {
    // Centred on the work area of the monitor under the cursor.
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    const RECT work = WorkAreaOf(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST));
    const RECT b = Bounds();
    const int w = b.right - b.left, h = b.bottom - b.top;
    SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - w) / 2,
                 work.top + (work.bottom - work.top - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const int index = pages_.IndexOf(tab);
  ShowTab(index >= 0 ? index : std::max(ActiveTab(), 0));
  if (!(IsWindowVisible(Handle()) && IsWindowEnabled(Handle()))) Show();
  SetForegroundWindow(Handle());
  if (kit::Page* page = ActivePage()) SetFocus(page->Handle());
  else SetFocus(tabs_.Handle());
}

void CustomisationWindow::ChainKeys(kit::Page& page) {
  for (kit::Page* p : chained_)
    if (p == &page) return;
  chained_.push_back(&page);
  auto previous = page.Controls().onKey;
  page.Controls().onKey = [this, previous](HWND control, UINT msg, WPARAM vk, LPARAM lp) {
    // Alt+F4 on any control closes this window, whatever the control makes of it.
    if (msg == WM_SYSKEYDOWN && vk == VK_F4 && (HIWORD(lp) & KF_ALTDOWN)) {
      PostMessageW(Handle(), WM_CLOSE, 0, 0);
      return true;
    }
    return TabKey(msg, vk) || (previous && previous(control, msg, vk, lp));
  };
}

bool CustomisationWindow::TabKey(UINT msg, WPARAM vk) {
  // Ctrl+Tab and Ctrl+PgDn: the next tab; with Shift, or Ctrl+PgUp: the one before.
  if (msg != WM_KEYDOWN || !KeyHeld(VK_CONTROL) || pages_.Count() == 0) return false;
  int step = 0;
  if (vk == VK_TAB) step = KeyHeld(VK_SHIFT) ? -1 : 1;
  else if (vk == VK_NEXT) step = 1;
  else if (vk == VK_PRIOR) step = -1;
  if (step == 0) return false;
  const int n = static_cast<int>(pages_.Count());
  ShowTab(((ActiveTab() + step) % n + n) % n);
  if (kit::Page* page = ActivePage()) SetFocus(page->Handle());
  else SetFocus(tabs_.Handle());
  return true;
}

void CustomisationWindow::OnIconClick() {
  if (kit::Page* page = ActivePage()) page->OpenPopupMenu(GetFocus());
}

std::wstring CustomisationWindow::HintAt(HWND window) const {
  kit::Page* page = ActivePage();
  return page ? page->HintAt(window) : std::wstring();
}

LRESULT CustomisationWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NOTIFY:
      if (tabs_.Notify(reinterpret_cast<const NMHDR*>(lp))) return 0;
      break;
    case WM_MOUSEWHEEL:
      if (kit::Page* page = ActivePage(); page && page->HostWheel(GET_WHEEL_DELTA_WPARAM(wp), wp)) return 0;
      return 0;
    case WM_KEYUP:
      if (kit::Page* page = ActivePage(); page && page->HostKeyUp(wp, lp)) return 0;
      break;
    case WM_SETFOCUS:
      if (kit::Page* page = ActivePage()) SetFocus(page->Handle());
      else if (tabs_.Handle()) SetFocus(tabs_.Handle());
      return 0;
    default:
      break;
  }
  return ToolWindow::HandleMessage(msg, wp, lp);
}

}  // namespace zorvik
