// Helpers shared by the Win32 unit tests.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "../shared/foreground.h"
#include "platform/activity.h"
#include "platform/private_messages.h"

namespace wintest {

// The longest any wait may take; a passing test never comes near it.
inline constexpr int kHangLimitMs = 20000;

// Handles this thread's pending messages without waiting for more.
inline void PumpPending() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

// Handles this thread's messages until `done()` holds or `limitMs` passed;
// returns done()'s last value. It wakes for every message of the thread, so
// a condition that a message makes true is seen at once.
template <class Done>
bool WaitUntil(Done done, int limitMs = kHangLimitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpPending();
    if (done()) return true;
    if (static_cast<int>(GetTickCount() - start) >= limitMs) return done();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

// For a helper thread without windows: checks `done()` each time something
// it may depend on has changed (a watched thread took a message, an
// activity counter moved, or NotifyChange was called after a flag was set)
// until it holds or `limitMs` passed; returns done()'s last value.
template <class Done>
bool PollUntil(Done done, int limitMs = kHangLimitMs) {
  HANDLE changed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const bool watching = zorvik::activity::AddChangeEvent(changed);
  const DWORD start = GetTickCount();
  bool ok = false;
  for (;;) {
    ResetEvent(changed);
    if ((ok = done())) break;
    const int left = limitMs - static_cast<int>(GetTickCount() - start);
    if (left <= 0 || !watching) {
      ok = done();
      break;
    }
    WaitForSingleObject(changed, static_cast<DWORD>(left));
  }
  zorvik::activity::RemoveChangeEvent(changed);
  CloseHandle(changed);
  return ok;
}

// Counts what this thread's loops take: its input messages and mouse moves,
// and the idle probes its menu and dialog loops take. Call it on the thread
// that runs the loop before waiting for that loop (the helpers below and the
// probes do).
inline void WatchLoops() { zorvik::activity::WatchThread(); }

inline uint64_t Counted(zorvik::activity::Counter c) { return zorvik::activity::Read(c); }

// From a thread other than the loop's: waits until a menu or dialog loop of
// a watched thread took an idle probe posted to `window` (a window of that
// thread) after this call began: the loop has handled everything queued
// before it and waits for more. `counter` is kMenuIdle or kDialogIdle.
// Gives up when the window goes, `stop` is set or `limitMs` passed.
inline bool WaitLoopIdle(HWND window, zorvik::activity::Counter counter, int limitMs = kHangLimitMs,
                         const std::atomic<bool>* stop = nullptr) {
  const uint64_t before = Counted(counter);
  uint64_t taken = Counted(zorvik::activity::kProbesTaken);
  PostMessageW(window, zorvik::msg::kIdleProbe, 0, 0);
  // A probe is kept on its way until the loop takes one (the loop may start
  // only after the first probe went through another loop of the thread).
  return PollUntil(
             [&] {
               if (Counted(counter) > before || !IsWindow(window) || (stop && *stop)) return true;
               const uint64_t now = Counted(zorvik::activity::kProbesTaken);
               if (now != taken) {
                 taken = now;
                 PostMessageW(window, zorvik::msg::kIdleProbe, 0, 0);
               }
               return false;
             },
             limitMs) &&
         Counted(counter) > before;
}

// Real input from this thread, each call waiting until this thread's loops
// took every message it made and handled what they led to.
inline bool SendAndWaitTaken(std::vector<INPUT> in, int limitMs) {
  WatchLoops();
  const uint64_t want = Counted(zorvik::activity::kInputs) + in.size();
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  return WaitUntil([&] { return Counted(zorvik::activity::kInputs) >= want; }, limitMs);
}

inline INPUT KeyInput(WORD vk, bool down) {
  INPUT i{};
  i.type = INPUT_KEYBOARD;
  i.ki.wVk = vk;
  i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  i.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  return i;
}

// Keys pressed in order and released in reverse (GetKeyState sees them).
inline bool PressKeys(std::initializer_list<WORD> keys, int limitMs = kHangLimitMs) {
  std::vector<INPUT> in;
  for (WORD k : keys) in.push_back(KeyInput(k, true));
  for (auto it = keys.end(); it != keys.begin();) in.push_back(KeyInput(*--it, false));
  return SendAndWaitTaken(in, limitMs);
}

// A key pressed or released alone (a modifier held across other input).
inline bool KeyEvent(WORD vk, bool down, int limitMs = kHangLimitMs) {
  return SendAndWaitTaken({KeyInput(vk, down)}, limitMs);
}

// A mouse button event (MOUSEEVENTF_LEFTDOWN, ...) where the cursor is.
inline bool MouseButton(DWORD flag, int limitMs = kHangLimitMs) {
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dwFlags = flag;
  return SendAndWaitTaken({i}, limitMs);
}

// The cursor moved to `p` over a window of this thread (or one that has the
// mouse captured): waits until the move reached it and was handled.
inline bool MoveCursorTo(POINT p, int limitMs = kHangLimitMs) {
  WatchLoops();
  POINT now{};
  GetCursorPos(&now);
  if (now.x == p.x && now.y == p.y) {  // no move to wait for
    PumpPending();
    return true;
  }
  SetCursorPos(p.x, p.y);
  const uint64_t want = zorvik::activity::PackPoint(p.x, p.y);
  return WaitUntil([&] { return zorvik::activity::LastMouseMove() == want; }, limitMs);
}

// Activates `w` (a window of this thread) and waits until it is the
// foreground window, so that real key input goes to it; with `focus`, also
// until that control has the keyboard focus.
inline bool BringToFront(HWND w, HWND focus = nullptr, int limitMs = kHangLimitMs) {
  testsupport::RequestForeground(w);
  if (focus) SetFocus(focus);
  return WaitUntil([&] { return GetForegroundWindow() == w && (!focus || GetFocus() == focus); }, limitMs);
}

// Paints `w` and its children now and handles what that queued, so that
// the screen shows it.
inline void PaintNow(HWND w) {
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpPending();
}


// Closes the first message box titled `title` that appears, from another
// thread, so a test never blocks on it; remembers whether one appeared.
class DialogCloser {
public:
  explicit DialogCloser(const wchar_t* title) : title_(title), thread_([this] { Run(); }) {}
  ~DialogCloser() {
    stop_ = true;
    zorvik::activity::NotifyChange();
    thread_.join();
  }
  bool Seen() const { return seen_; }

private:
  void Run() {
    // Closes every such box until it is told to stop.
    PollUntil(
        [this] {
          if (HWND h = FindWindowW(L"#32770", title_)) {
            seen_ = true;
            PostMessageW(h, WM_COMMAND, IDOK, 0);
          }
          return stop_.load();
        },
        INT_MAX);
  }
  const wchar_t* title_;
  std::atomic<bool> stop_{false}, seen_{false};
  std::thread thread_;
};

// Answers the first dialog titled `title` of this process that becomes
// visible, from another thread: waits until the dialog's loop has done its
// show-time work (what it queued while showing, such as moving the pointer
// onto a button) and waits for input, records what it shows, then does
// `action`. If the dialog is still open at the hang limit it is closed, so
// a test never hangs on it. Make it on the thread that runs the dialog.
class DialogProbe {
public:
  enum class Action { Press, Escape, Enter, CloseBox };
  struct Button {
    std::wstring caption;
    RECT rect;  // screen
    int id;
  };
  DialogProbe(std::wstring title, Action action, std::wstring caption = L"")
      : title_(std::move(title)), caption_(std::move(caption)), action_(action),
        thread_((WatchLoops(), [this] { Run(); })) {}
  ~DialogProbe() { Join(); }
  // Ends the helper thread; call it after the modal call returned and
  // before reading what was recorded.
  void Join() {
    stop_ = true;
    zorvik::activity::NotifyChange();
    if (thread_.joinable()) thread_.join();
  }
  bool Seen() const { return seen_; }
  bool Answered() const { return answered_; }  // the action found its target
  bool ForcedClose() const { return forced_; }
  HWND Dialog() const { return dialog_; }
  RECT Rect() const { return rect_; }
  POINT Cursor() const { return cursor_; }  // cursor position once shown
  const std::wstring& Text() const { return text_; }
  const std::vector<Button>& Buttons() const { return buttons_; }
  int DefaultId() const { return defaultId_; }  // the button drawn as default, 0: none
  bool Visible() const { return visible_; }
  HWND Owner() const { return owner_; }
  const Button* Find(const std::wstring& caption) const {
    for (const Button& b : buttons_)
      if (b.caption == caption) return &b;
    return nullptr;
  }

private:
  static BOOL CALLBACK Child(HWND h, LPARAM lp) {
    auto* self = reinterpret_cast<DialogProbe*>(lp);
    wchar_t cls[32] = L"", text[512] = L"";
    GetClassNameW(h, cls, 32);
    GetWindowTextW(h, text, 512);
    if (lstrcmpiW(cls, L"Button") == 0) {
      Button b{text, {}, GetDlgCtrlID(h)};
      GetWindowRect(h, &b.rect);
      self->buttons_.push_back(b);
      if ((GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) self->defaultId_ = b.id;
    } else if (lstrcmpiW(cls, L"Static") == 0) {
      self->text_ = text;
    }
    return TRUE;
  }
  HWND Wait() {
    HWND found = nullptr;
    PollUntil([&] {
      HWND h = FindWindowW(L"#32770", title_.c_str());
      DWORD pid = 0;
      if (h) GetWindowThreadProcessId(h, &pid);
      if (h && pid == GetCurrentProcessId() && IsWindowVisible(h)) found = h;
      return found || stop_;
    });
    return found;
  }
  void Run() {
    HWND h = Wait();
    if (!h) return;
    WaitLoopIdle(h, zorvik::activity::kDialogIdle, kHangLimitMs, &stop_);
    dialog_ = h;
    seen_ = true;
    visible_ = IsWindowVisible(h) != FALSE;
    owner_ = GetWindow(h, GW_OWNER);
    GetWindowRect(h, &rect_);
    GetCursorPos(&cursor_);
    EnumChildWindows(h, Child, reinterpret_cast<LPARAM>(this));
    HWND anyButton = buttons_.empty() ? h : GetDlgItem(h, buttons_.front().id);
    switch (action_) {
      case Action::Press:
        if (const Button* b = Find(caption_)) {
          PostMessageW(h, WM_COMMAND, MAKEWPARAM(b->id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(h, b->id)));
          answered_ = true;
        }
        break;
      case Action::Escape:
      case Action::Enter: {
        const WPARAM vk = action_ == Action::Escape ? VK_ESCAPE : VK_RETURN;
        HWND target = defaultId_ ? GetDlgItem(h, defaultId_) : anyButton;
        PostMessageW(target, WM_KEYDOWN, vk, 1);
        PostMessageW(target, WM_KEYUP, vk, 0xC0000001);
        answered_ = true;
        break;
      }
      case Action::CloseBox:
        PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0);
        answered_ = true;
        break;
    }
    PollUntil([&] { return stop_ || !IsWindow(h); });
    if (IsWindow(h)) {  // the action did not close it: end it all the same
      forced_ = true;
      PostMessageW(h, WM_CLOSE, 0, 0);
    }
  }
  std::wstring title_, caption_;
  Action action_;
  std::atomic<bool> stop_{false}, seen_{false};
  bool answered_ = false, forced_ = false, visible_ = false;
  HWND dialog_ = nullptr, owner_ = nullptr;
  RECT rect_{};
  POINT cursor_{};
  std::wstring text_;
  std::vector<Button> buttons_;
  int defaultId_ = 0;
  std::thread thread_;
};

// A plain top-level window for placement tests.
inline HWND MakeWindow(int x, int y, int w, int h) {
  return CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"probe", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// The height a status bar takes of itself for a font (no minimum asked):
// a fitted bar is never lower than this.
inline int NaturalStatusBarHeight(HWND parent, HFONT font) {
  HWND bar = CreateWindowExW(0, L"msctls_statusbar32", L"", WS_CHILD, 0, 0, 100, 10, parent, nullptr, nullptr, nullptr);
  SendMessageW(bar, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(bar, SB_SETMINHEIGHT, 0, 0);
  SendMessageW(bar, WM_SIZE, 0, 0);
  RECT r{};
  GetWindowRect(bar, &r);
  DestroyWindow(bar);
  return r.bottom - r.top;
}

}  // namespace wintest
