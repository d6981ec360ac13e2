// A small Win32 test driver: starts the real zorvik.exe, shows known pixels
// on screen, moves the cursor, sends commands and reads the screen back.
// It uses only what any Windows offers, so it runs under Wine and on Windows.
//
// Nothing here waits a fixed time. The program counts what it has done
// (captures, paints, input taken, idle passes of its loops, clipboard and
// settings writes; msg::kActivity), and every wait is for one of those, for a
// window, a pixel, the clipboard's sequence number or the process's end. A
// limit only ends a wait whose program hangs.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

// The longest any wait may take; a passing test never comes near it.
inline constexpr int kHangLimitMs = 20000;

// Handles this thread's pending messages without waiting for more.
void PumpPending();
// A message sent to a window of another program (guarded: SMTO_ABORTIFHUNG)
// that waits for its answer up to the hang limit; false, said on stderr,
// when none came (told apart from an answer of 0).
bool AskOrSay(HWND h, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR& result);

// Handles this thread's messages until `done()` holds or `limitMs` passed;
// returns done()'s last value. A wait that gives up says so on stderr when
// it is told `what` it waited for.
bool WaitUntil(const std::function<bool()>& done, int limitMs = kHangLimitMs, const char* what = nullptr);

// A borderless topmost window filled with a known pattern. It is on screen
// when the constructor returns.
class PatternWindow {
public:
  PatternWindow(int x, int y, int w, int h);
  ~PatternWindow();
  HWND hwnd() const { return hwnd_; }
  int x() const { return x_; }
  int y() const { return y_; }
  // Colour (COLORREF) of the pattern at window-local (px, py); variant 1 is
  // another pattern (for telling a frozen picture from a live one).
  static COLORREF ColourAt(int px, int py, int variant = 0);
  // Colour expected on screen at (sx, sy), which must lie inside the window.
  COLORREF ScreenColour(int sx, int sy) const { return ColourAt(sx - x_, sy - y_, variant_); }
  // Draws the other pattern and waits until the screen shows it.
  void SetVariant(int v);
  // True when the screen shows the current pattern (a few pixels checked).
  bool OnScreen() const;

private:
  HWND hwnd_ = nullptr;
  int x_, y_, w_, h_;
  int variant_ = 0;
};

// A running zorvik.exe.
class Zorvik {
public:
  // Starts a copy of the program (so that its settings file, which lives
  // beside the executable, belongs to this test) in dir, or in a new scratch
  // folder, and waits until its window has shown its first capture and the
  // program is idle.
  explicit Zorvik(const std::wstring& dir = L"");
  const std::wstring& Dir() const { return dir_; }
  std::wstring SettingsFile() const { return dir_ + L"zorvik.bin"; }
  // The folder the program takes for %LOCALAPPDATA% (the user's own place),
  // and the settings file there.
  std::wstring LocalAppData() const { return dir_ + L"local"; }
  std::wstring PerUserSettingsFile() const { return dir_ + L"local\\Zorvik\\zorvik.bin"; }
  // A new empty scratch folder (with a trailing backslash).
  static std::wstring NewDir();
  // Deletes a scratch folder with the program's copy and settings files in it.
  static void RemoveDir(const std::wstring& dir);
  ~Zorvik();
  bool Running() const;
  HWND hwnd() const { return hwnd_; }
  DWORD pid() const { return pi_.dwProcessId; }
  HANDLE process() const { return pi_.hProcess; }
  // Sends WM_COMMAND with a command identifier (or menu command id); when
  // it has been handled, waits until the program is idle again.
  bool Command(unsigned id);
  // The same for a command of the command table by its name; false for a
  // name the table does not have.
  bool Command(const char* name);
  LRESULT Send(UINT msg, WPARAM wp, LPARAM lp);
  void Post(UINT msg, WPARAM wp, LPARAM lp) { PostMessageW(hwnd_, msg, wp, lp); }
  // Closes the window and waits for the process; returns the exit code or -1.
  int Close(int limitMs = kHangLimitMs);
  RECT ClientOnScreen() const;
  SIZE ClientSize() const;

  // --- what the program has done (read-only questions to its window) -----
  // An activity counter (activity::Counter) or fact; 0 when it cannot answer.
  uint64_t Counter(unsigned which) const;
  uint64_t Captures() const;
  uint64_t Presents() const;
  uint64_t ClipboardWrites() const;
  uint64_t SettingsWrites() const;
  bool Paused() const;
  bool Fixed() const;
  POINT CapturePoint() const;
  // Waits until the program has handled everything queued for it so far: its
  // main loop found the queue empty, or a menu or dialog loop took a probe
  // posted after the queued work.
  bool WaitIdle();
  // Waits for n full captures after now, then for the program to be idle.
  bool WaitCaptures(int n = 1);
  // Waits until the program's last capture was taken at p, and it is idle.
  bool WaitCaptureAt(POINT p);
  // For checks that something did not change: waits until the program has
  // handled everything queued, put a new picture in its window after that
  // (at rest one comes every second; paused outside loupe mode the program's
  // ticks stop, and the window is asked to repaint its picture instead), and
  // gone idle twice more, so that the system has put the picture on screen.
  bool Settle();
  // Waits until a menu loop of the program runs and has handled everything
  // queued before (for pressing keys in a menu it opened).
  bool WaitMenuIdle();

private:
  PROCESS_INFORMATION pi_{};
  HWND hwnd_ = nullptr;
  std::wstring dir_;
  bool ownDir_ = false;
};

// Pixels of a screen rectangle, COLORREF values, row-major.
struct Shot {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint32_t> px;
  COLORREF At(int x, int y) const;  // coordinates relative to the shot
};
Shot ReadScreen(const RECT& r);
// The picture on the clipboard (left and top 0; empty when there is none).
Shot ClipboardPicture();
// Reads r until `matches` accepts the shot (the system may put a new picture
// on screen a moment after the program drew it); returns the last shot read,
// which the caller checks in detail. Gives up at the hang limit.
Shot WaitForShot(const RECT& r, const std::function<bool(const Shot&)>& matches, int limitMs = kHangLimitMs);
// Writes a shot as a 24-bit BMP file (for looking at failures).
bool SaveBmp(const Shot& s, const std::wstring& path);

// Keyboard and mouse input as a user makes it (SendInput). Each call waits
// until the window that gets the input has handled it: a window of the
// running program (its thread counts the input it takes, then goes idle) or
// one of this process (whose messages are pumped until it took the input).
void KeyDown(WORD vk);
void KeyUp(WORD vk);
// Presses vk with the given modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU).
void Tap(WORD vk, std::initializer_list<WORD> modifiers = {});
// A mouse button event (MOUSEEVENTF_LEFTDOWN, ...) where the cursor is.
void Button(DWORD flags);
// Moves the cursor; when a window of the program or of this process gets
// the move, waits until it has taken it (a drag follows every step).
void MoveCursor(POINT p);
void RightDrag(POINT from, POINT to);
// Presses and releases a button at a screen point (the cursor moved there first).
void ClickAt(POINT p, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP);
// Text on the clipboard (Unicode), empty when none. Opening the clipboard
// waits while another program holds it open.
std::wstring ClipboardUnicode();
std::string ClipboardAnsi();
void ClearClipboard();
// Waits until the clipboard's sequence number passes `before`
// (GetClipboardSequenceNumber) and returns its text ("" when none came).
std::wstring WaitForClipboardAfter(DWORD before);
// The visible popup menu window of the system, or null.
HWND VisiblePopupMenu();
// The visible popup menus, the innermost (last opened) first.
std::vector<HWND> VisiblePopupMenus();
// The middle row (window coordinates) of a popup menu's highlighted item, -1
// when no item is highlighted.
int MenuHighlightRow(HWND popup);
// Presses vk once in the open menu, waits until the menu has handled it,
// then until the screen shows what it did (the highlight moved or a submenu
// opened or closed). False when the menu did not change.
bool MenuKey(WORD vk);

std::wstring ExeDir();
// A whole file's bytes (empty when it cannot be read), and writing them.
std::vector<uint8_t> ReadAll(const std::wstring& path);
void WriteAll(const std::wstring& path, const std::vector<uint8_t>& bytes);
// True when running under Wine (whose screen copies include layered windows).
bool UnderWine();
std::string Hex(COLORREF c);

// --- windows of the program and their controls ---------------------------

// SendMessageTimeoutW (SMTO_ABORTIFHUNG, 3 s) to a window of the program; 0 when it fails.
LRESULT Ask(HWND h, UINT msg, WPARAM wp = 0, LPARAM lp = 0);
// A window's class name.
std::wstring ClassOf(HWND h);
// A window's text (up to 8191 characters, asked with a 3 s time-out), "" when it cannot be read.
std::wstring TextOf(HWND h);
// The first (visible, unless visibleOnly is false) top-level window of the process with that class.
HWND TopWindow(DWORD pid, const wchar_t* cls, bool visibleOnly = true);
// TopWindow, waited for up to limitMs; null when none came.
HWND WaitForTopWindow(DWORD pid, const wchar_t* cls, int limitMs = kHangLimitMs);
// Waits until no visible top-level window of the process has that class.
bool WaitForTopWindowGone(DWORD pid, const wchar_t* cls, int limitMs = kHangLimitMs);
// Makes w the foreground window and waits until it is.
bool BringToFront(HWND w);
// The visible customisation window ("カスタマイズ", in English "Customize")
// of the process, or null.
HWND CustomWindow(DWORD pid);
// CustomWindow, waited for.
HWND WaitForCustomWindow(DWORD pid);
// Descendants of a class (any class when null; and caption, when given; only visible ones unless
// visibleOnly is false), left to right.
std::vector<HWND> Children(HWND parent, const wchar_t* cls, const wchar_t* caption = nullptr, bool visibleOnly = true);
// A control of the copy-format page by its row name (the window with its
// number whose parent carries the number of its parent row).
HWND CopyPageControl(HWND custom, const std::string& name);
// The rows of a list box and the items of a combo box.
std::vector<std::wstring> ListRows(HWND list);
std::vector<std::wstring> ComboItems(HWND combo);
// The middle of a window's client area, in screen coordinates.
POINT Middle(HWND w);
// A window's client area, in screen coordinates.
RECT ClientRectOnScreen(HWND w);

// --- the program's message dialogs -----------------------------------------

// The text of a message dialog: its first static control's.
std::wstring DialogText(HWND dialog);
// Presses the dialog's button of that caption and waits until the dialog
// is gone and the program idle; false when it has no such button.
bool Press(HWND dialog, const wchar_t* caption);
// Waits for a visible message dialog ("#32770") of the process and presses its button of that caption.
bool Answer(DWORD pid, const wchar_t* caption);

}  // namespace e2e
