// Helpers of the customisation page tests: one page in a tool window of its
// own at a chosen DPI on the stand-in or the real main window, a watcher that
// reads a popup menu while it is open and closes it, real keys and drags that
// wait until they were handled, and the layout check that no control is
// clipped by the page or overlaps another.
#pragma once
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "kit/control_table.h"
#include "kit/page.h"
#include "kit/tool_window.h"
#include "fake_main_window.h"
#include "magnifier/main_window.h"
#include "main_window_fixture.h"
#include "win_support.h"

namespace pagetest {

// The stand-in main window, as a page host starts it: the pointer away from
// the windows the tests show.
inline bool StartHost(fakes::FakeMainWindow& fake) {
  SetCursorPos(5, 5);
  return fake.window != nullptr;
}
// The real main window (no settings file), for pages whose tests drive it.
inline bool StartHost(zorvik::MagnifierWindow& app) { return wintest::StartMainWindow(app, POINT{5, 5}); }

// A page made on the main window's roles; the version page also says where
// the main window keeps its settings.
template <class Page, class App>
std::unique_ptr<Page> MakePageOn(App& app) {
  if constexpr (std::is_constructible_v<Page, App&, App&, const zorvik::SettingsPlace*>)
    return std::make_unique<Page>(app, app, &app);
  else
    return std::make_unique<Page>(app, app);
}

// `Page` in a tool window of its own owned by the main window `App` (the
// stand-in or the real one), at a chosen DPI, shown at (x, y) on top of
// everything.
template <class Page, class App>
struct PageHostOn {
  explicit PageHostOn(int dpi = 96, int x = 320, int y = 60) {
    created = StartHost(app);
    if (!created) return;
    window = std::make_unique<zorvik::kit::ToolWindow>(L"ZorvikPageTestHost", "カスタマイズ", Page::kDesignWidth,
                                                       Page::kDesignHeight);
    window->Ensure(app.MainWindow(), dpi);
    page = MakePageOn<Page>(app);
    window->SetPage(page.get());
    RECT w{};
    GetWindowRect(window->Handle(), &w);
    // Wholly on the screen, whatever its size (the tests read its pixels).
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - static_cast<int>(w.right - w.left)));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - static_cast<int>(w.bottom - w.top)));
    SetWindowPos(window->Handle(), HWND_TOPMOST, x, y, w.right - w.left, w.bottom - w.top, 0);
    window->Show();  // and activated: the keys the tests press go to it
    wintest::WaitUntil([&] { return GetForegroundWindow() == window->Handle(); });
  }
  ~PageHostOn() {
    if (window) window->SetPage(nullptr);
    page.reset();
    window.reset();
  }
  HWND operator[](const char* name) const { return page->Control(name); }

  App app;
  bool created = false;
  std::unique_ptr<zorvik::kit::ToolWindow> window;
  std::unique_ptr<Page> page;
};

// The page on the stand-in main window: for tests of the page itself.
template <class Page>
using PageHost = PageHostOn<Page, fakes::FakeMainWindow>;
// The page on the real main window: for tests that drive the main window's
// menus, toolbar, keys or customisation window through the page.
template <class Page>
using MainWindowPageHost = PageHostOn<Page, zorvik::MagnifierWindow>;

// Waits on another thread for a popup menu of this process, records where it
// is and what it offers as soon as it is shown with its items readable, then
// closes it with Esc once its loop waits for input. Make it on the thread
// that runs the menu.
class MenuProbe {
public:
  MenuProbe() : thread_((wintest::WatchLoops(), [this] { Run(); })) {}
  ~MenuProbe() { Join(); }
  void Join() {
    stop_ = true;
    zorvik::activity::NotifyChange();
    if (thread_.joinable()) thread_.join();
  }
  bool Seen() const { return seen_; }
  // A menu was seen and closed again (or none came within the hang limit).
  bool Done() const { return done_; }
  RECT Rect() const { return rect_; }
  const std::vector<std::wstring>& Items() const { return items_; }  // "-" for a separator

private:
  // A shown popup menu window of this process (hidden ones may linger).
  static BOOL CALLBACK FindMenu(HWND h, LPARAM found) {
    wchar_t cls[16] = L"";
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == GetCurrentProcessId() && IsWindowVisible(h) && GetClassNameW(h, cls, 16) && wcscmp(cls, L"#32768") == 0) {
      *reinterpret_cast<HWND*>(found) = h;
      return FALSE;
    }
    return TRUE;
  }
  static HWND ShownMenu() {
    HWND found = nullptr;
    EnumWindows(FindMenu, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  // The menu a shown menu window offers, once it has items.
  static HMENU ItemsOf(HWND menu) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(menu, 0x01E1 /*MN_GETHMENU*/, 0, 0, SMTO_ABORTIFHUNG, 1000, &result)) return nullptr;
    HMENU m = reinterpret_cast<HMENU>(result);
    return m && GetMenuItemCount(m) > 0 ? m : nullptr;
  }
  // Polls until `menu` is hidden or gone, at most `limitMs`.
  static bool Closed(HWND menu, int limitMs) {
    return wintest::PollUntil([menu] { return !IsWindow(menu) || !IsWindowVisible(menu); }, limitMs);
  }
  void Run() {
    Watch();
    done_ = true;
  }
  void Watch() {
    HWND menu = nullptr;
    HMENU m = nullptr;
    wintest::PollUntil([&] {
      menu = ShownMenu();
      m = menu ? ItemsOf(menu) : nullptr;
      return m || stop_;
    });
    if (!m) return;
    // Shown means placed: the window is where the menu opens.
    GetWindowRect(menu, &rect_);
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
      wchar_t text[256] = L"";
      MENUITEMINFOW mi{};
      mi.cbSize = sizeof mi;
      mi.fMask = MIIM_FTYPE | MIIM_STRING;
      mi.dwTypeData = text;
      mi.cch = 255;
      GetMenuItemInfoW(m, static_cast<UINT>(i), TRUE, &mi);
      items_.push_back((mi.fType & MFT_SEPARATOR) ? std::wstring(L"-") : std::wstring(text));
    }
    seen_ = true;
    // Its loop takes the Esc once it waits for input.
    wintest::WaitLoopIdle(menu, zorvik::activity::kMenuIdle, wintest::kHangLimitMs, &stop_);
    // Esc to each menu still shown (a submenu closes first); should that not
    // end it, Esc as typed, then cancel the mode.
    for (int tries = 0; tries < 12; ++tries) {
      HWND shown = ShownMenu();
      if (!shown) return;
      if (tries < 6) {
        PostMessageW(shown, WM_KEYDOWN, VK_ESCAPE, 0);
      } else if (tries < 9) {
        INPUT in[2]{};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = VK_ESCAPE;
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof(INPUT));
      } else if (HWND owner = GetWindow(shown, GW_OWNER)) {
        PostMessageW(owner, WM_CANCELMODE, 0, 0);
      }
      Closed(shown, 2000);
    }
  }
  std::atomic<bool> stop_{false}, seen_{false}, done_{false};
  RECT rect_{};
  std::vector<std::wstring> items_;
  std::thread thread_;
};

// A key pressed and released with real input (GetKeyState sees it); returns
// once the page took and handled every key message.
inline bool Press(std::initializer_list<WORD> keys) { return wintest::PressKeys(keys); }

// The left button pressed at `from`, moved in steps to `to` and released,
// each step handled before the next.
inline void DragWithMouse(POINT from, POINT to) {
  wintest::MoveCursorTo(from);
  wintest::MouseButton(MOUSEEVENTF_LEFTDOWN);
  for (int step = 1; step <= 6; ++step)
    wintest::MoveCursorTo(POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
  wintest::MouseButton(MOUSEEVENTF_LEFTUP);
}

inline RECT ScreenRect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

inline POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Every visible control of the table lies inside the page's client area, and
// no two visible controls of the same container overlap (a group box may
// hold the controls drawn inside it). Returns one text per fault.
inline std::vector<std::string> LayoutFaults(const zorvik::kit::Page& page) {
  std::vector<std::string> faults;
  const zorvik::kit::ControlTable& t = page.Controls();
  RECT client{};
  GetClientRect(page.Handle(), &client);
  MapWindowPoints(page.Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  auto rectOf = [&](size_t i) { return ScreenRect(t.At(i)); };  // of a drop-down list: its field
  for (size_t i = 0; i < t.Count(); ++i) {
    if (!t.At(i) || !IsWindowVisible(t.At(i))) continue;
    const RECT r = rectOf(i);
    if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom)
      faults.push_back(t.DescAt(i).name + " is clipped by the page");
    for (size_t j = i + 1; j < t.Count(); ++j) {
      if (!t.At(j) || !IsWindowVisible(t.At(j))) continue;
      const bool iGroup = t.DescAt(i).kind == zorvik::kit::ControlKind::GroupBox;
      const bool jGroup = t.DescAt(j).kind == zorvik::kit::ControlKind::GroupBox;
      if ((iGroup && t.DescAt(j).parent == t.DescAt(i).name) || (jGroup && t.DescAt(i).parent == t.DescAt(j).name))
        continue;
      RECT both{};
      const RECT s = rectOf(j);
      if (IntersectRect(&both, &r, &s)) faults.push_back(t.DescAt(i).name + " overlaps " + t.DescAt(j).name);
    }
  }
  return faults;
}

// The group box's controls lie inside its frame.
inline std::vector<std::string> GroupFaults(const zorvik::kit::Page& page) {
  std::vector<std::string> faults;
  const zorvik::kit::ControlTable& t = page.Controls();
  for (size_t i = 0; i < t.Count(); ++i) {
    const std::string& parent = t.DescAt(i).parent;
    if (parent.empty()) continue;
    RECT g = ScreenRect(page.Control(parent)), r = ScreenRect(t.At(i));
    if (r.left < g.left || r.top < g.top || r.right > g.right || r.bottom > g.bottom)
      faults.push_back(t.DescAt(i).name + " sticks out of " + parent);
  }
  return faults;
}

}  // namespace pagetest
