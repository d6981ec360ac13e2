/*
 * Drives a running copy of the program from end-to-end tests. It starts zorvik.exe in a fresh temp
 * directory, sends it commands and messages, and synthesizes keys and mouse input. After each
 * input it waits until the target thread has taken the input and gone idle, judged by activity
 * counters: the program's, read through a private message, or this process's own. The tests read
 * what shows through screen shots and the clipboard, and find windows, dialogs and controls to
 * press. WaitUntil, which pumps this thread's queue between polls, underlies every wait.
 * g_program, set once the program's window is found and cleared when that object dies, tells the
 * input helpers whose counters to wait on.
 */
#include "driver.h"

#include "../shared/foreground.h"

#include <algorithm>
#include <cstdio>

#include "commands/command_table.h"
#include "custom/copy_page_layout.h"
#include "platform/activity.h"
#include "platform/private_messages.h"

namespace e2e {

namespace {
// The program whose input and idle passes the input functions wait for: the
// one started last and still alive.
Zorvik* g_program = nullptr;

// This process counts the input its own windows take, like the program.
struct WatchSelf {
  // Runs during static initialisation, so the thread that builds this object counts its input
  // before any test sends some.
  WatchSelf() { zorvik::activity::WatchThread(); }
} g_watchSelf;
}  // namespace

// Drains every message already queued for this thread without blocking; WaitUntil calls it on each
// pass so the test's own windows keep painting and taking input while the test waits.
void PumpPending() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

// Polls done until it returns true or limitMs has passed; done is asked once more after the limit
// so a condition met during the last sleep still counts. A non-null what names the wait in the
// message printed on giving up; null keeps quiet.
bool WaitUntil(const std::function<bool()>& done, int limitMs, const char* what) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpPending();
    if (done()) return true;
    // The subtraction is done in DWORD before the cast, so a wrap of the tick counter during the
    // wait still gives the true elapsed time.
    if (static_cast<int>(GetTickCount() - start) >= limitMs) {
      if (done()) return true;
      if (what) fprintf(stderr, "driver: gave up waiting for %s after %d ms\n", what, limitMs);
      return false;
    }
    // Wakes for this thread's own messages at once, else polls again soon.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

// Sends msg and waits for the answer, but gives up after kHangLimitMs, or at once when the
// receiver's thread is hung (SMTO_ABORTIFHUNG). result is zeroed first so a caller never reads a
// stale value; the return says whether an answer came.
bool AskOrSay(HWND h, UINT msg, WPARAM wp, LPARAM lp, DWORD_PTR& result) {
  result = 0;
  if (SendMessageTimeoutW(h, msg, wp, lp, SMTO_ABORTIFHUNG, kHangLimitMs, &result)) return true;
  // Told apart from an answer of 0: the program (or window) gave none.
  if (IsWindow(h))
    fprintf(stderr, "driver: no answer from window %p to message 0x%04X within %d ms (error %lu)\n",
            static_cast<void*>(h), msg, kHangLimitMs, GetLastError());
  return false;
}

// The directory of this executable with its trailing separator, e.g. dir\e2e.exe gives dir\. A
// path with no separator gives an empty string, because npos plus one wraps to zero.
std::wstring ExeDir() {
  wchar_t buf[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  std::wstring p(buf, n);
  return p.substr(0, p.find_last_of(L"\\/") + 1);
}

// True when ntdll exports wine_get_version, which Wine's ntdll does and Windows' does not.
bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Formats red first as #RRGGBB, e.g. RGB(255, 16, 0) gives #FF1000.
std::string Hex(COLORREF c) {
  char b[16];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return b;
}

// ---------------------------------------------------------------------------

namespace {
using zorvik::activity::PackPoint;

// The keys whose synthesized events need KEYEVENTF_EXTENDEDKEY: the navigation block, arrows,
// Insert and Delete share scan codes with keypad keys, and right Ctrl and Alt share them with the
// left ones. Without the flag they would arrive as those other keys.
bool Extended(WORD vk) {
  switch (vk) {
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_UP: case VK_RIGHT:
    case VK_DOWN: case VK_INSERT: case VK_DELETE: case VK_APPS: case VK_RCONTROL: case VK_RMENU:
      return true;
    default:
      return false;
  }
}

// Fills both the virtual-key code and its scan code, so a receiver that reads either sees the same
// key.
INPUT KeyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (Extended(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

// With dx and dy left at zero, the event carries no motion of its own; callers place the cursor
// beforehand with MoveCursor.
INPUT ButtonInput(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  return in;
}

// Whose input counters tell when input has been handled.
enum class Watcher { None, Program, Self };

// Chooses whose counters show that the target took the input: this process's own for its windows,
// the started program's while it runs. Any other process, or a null or dead window, gives None,
// and senders then do not wait.
Watcher WatcherOf(HWND target) {
  DWORD pid = 0;
  if (!target || !GetWindowThreadProcessId(target, &pid)) return Watcher::None;
  if (pid == GetCurrentProcessId()) return Watcher::Self;
  if (g_program && g_program->pid() == pid && g_program->Running()) return Watcher::Program;
  return Watcher::None;  // another program: nothing to wait for
}

// Keys go to the foreground window's thread; buttons to the window that
// holds the mouse capture (a menu, a drag), else the one under the cursor.
HWND KeyboardTarget() { return GetForegroundWindow(); }
// Thread id 0 asks about the foreground thread. Its capture window is taken first, since a
// captured mouse sends its buttons there whatever lies under the cursor.
HWND MouseTarget() {
  GUITHREADINFO g{};
  g.cbSize = sizeof g;
  if (GetGUIThreadInfo(0, &g) && g.hwndCapture) return g.hwndCapture;
  POINT p{};
  GetCursorPos(&p);
  return WindowFromPoint(p);
}

// The running input count for the watcher; None always reads 0.
uint64_t InputsTaken(Watcher w) {
  if (w == Watcher::Self) return zorvik::activity::Read(zorvik::activity::kInputs);
  if (w == Watcher::Program) return g_program->Counter(zorvik::activity::kInputs);
  return 0;
}

// Sends input events that all go to `target` and waits until its thread has
// taken every one of them and handled them.
void SendAndWait(std::vector<INPUT> events, HWND target) {
  const Watcher w = WatcherOf(target);
  // The target is resolved before sending, and the goal is the count now plus one per event, so
  // input handled earlier cannot satisfy the wait. E.g. a Tap's two events with 10 taken so far
  // waits for 12.
  const uint64_t want = InputsTaken(w) + events.size();
  SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
  // Another program's window: the events go out, but nothing can tell when they are handled.
  if (w == Watcher::None) return;
  // The wait also ends if the program exits, so a crash does not hold the test for the full limit.
  WaitUntil([&] { return InputsTaken(w) >= want || (w == Watcher::Program && !g_program->Running()); },
            kHangLimitMs, w == Watcher::Self ? "the test's windows to take the input" : "the program to take the input");
  // Reaching the counter means the input was taken; the idle wait then lets what it started run to
  // completion.
  if (w == Watcher::Program && g_program->Running()) g_program->WaitIdle();
  // This thread's queue is drained last, so anything posted to the test's own windows is handled
  // before the caller goes on.
  PumpPending();
}
}  // namespace

// Each call resolves the foreground window anew, so a key that switches windows sends the next one
// to the new foreground.
void KeyDown(WORD vk) { SendAndWait({KeyInput(vk, false)}, KeyboardTarget()); }
void KeyUp(WORD vk) { SendAndWait({KeyInput(vk, true)}, KeyboardTarget()); }

// E.g. Tap('C', {VK_CONTROL, VK_SHIFT}) gives Ctrl down, Shift down, C down and up in one batch,
// Shift up, Ctrl up, each step waited for.
void Tap(WORD vk, std::initializer_list<WORD> modifiers) {
  // The modifiers are held until the key has been handled, as a person holds
  // them: a program may ask the keyboard's state as it is now, not as the
  // message saw it.
  for (WORD m : modifiers) KeyDown(m);
  SendAndWait({KeyInput(vk, false), KeyInput(vk, true)}, KeyboardTarget());
  // Modifiers are released in reverse of the order they were pressed.
  for (auto it = modifiers.end(); it != modifiers.begin();) KeyUp(*--it);
}

void Button(DWORD flags) { SendAndWait({ButtonInput(flags)}, MouseTarget()); }

// Waits for the window under the cursor, or holding capture, to record a move at exactly the new
// point. The match is on the packed point last seen rather than on a count of moves.
void MoveCursor(POINT p) {
  POINT before{};
  GetCursorPos(&before);
  SetCursorPos(p.x, p.y);
  POINT now{};
  GetCursorPos(&now);  // the system keeps the cursor on the screen
  if (now.x == before.x && now.y == before.y) return;  // no move, no message
  // The goal is the point the system actually put the cursor at, so a point off the screen,
  // clamped to its edge, still matches.
  const uint64_t want = PackPoint(now.x, now.y);
  switch (WatcherOf(MouseTarget())) {
    case Watcher::Self:
      WaitUntil([&] { return zorvik::activity::LastMouseMove() == want; }, kHangLimitMs,
                "the test's window to take the mouse move");
      break;
    case Watcher::Program:
      WaitUntil([&] { return g_program->Counter(zorvik::activity::kLastMouseMove) == want || !g_program->Running(); },
                kHangLimitMs, "the program to take the mouse move");
      // As in SendAndWait, the taken move is followed by a wait for the program to go idle.
      g_program->WaitIdle();
      break;
    case Watcher::None:
      break;
  }
  PumpPending();
}

// Button down at from, a move to the integer midpoint, then to `to`, then button up. E.g. (10, 10)
// to (21, 30) passes (15, 20). The receiver so sees at least one move between the two ends.
void RightDrag(POINT from, POINT to) {
  MoveCursor(from);
  Button(MOUSEEVENTF_RIGHTDOWN);
  MoveCursor(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  MoveCursor(to);
  Button(MOUSEEVENTF_RIGHTUP);
}

// down and up are MOUSEEVENTF flags such as LEFTDOWN and LEFTUP, each sent and waited for on its
// own.
void ClickAt(POINT p, DWORD down, DWORD up) {
  MoveCursor(p);
  Button(down);
  Button(up);
}

namespace {
// The program may hold the clipboard open for a moment while it writes.
bool OpenClipboardPatiently() { return WaitUntil([] { return OpenClipboard(nullptr) != FALSE; }, kHangLimitMs, "the clipboard to open"); }
}  // namespace

// Copies the CF_UNICODETEXT text up to its first null, then closes the clipboard. An empty result
// covers a clipboard that would not open, held no text, or held empty text.
std::wstring ClipboardUnicode() {
  std::wstring out;
  if (!OpenClipboardPatiently()) return out;
  if (HANDLE h = GetClipboardData(CF_UNICODETEXT))
    if (auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      out = p;
      GlobalUnlock(h);
    }
  CloseClipboard();
  return out;
}

// before is a GetClipboardSequenceNumber the caller took earlier; a write since then by anyone
// ends the wait. On timeout it still returns whatever text is there.
std::wstring WaitForClipboardAfter(DWORD before) {
  WaitUntil([&] { return GetClipboardSequenceNumber() != before; }, kHangLimitMs, "a clipboard write");
  return ClipboardUnicode();
}

// Like ClipboardUnicode but for CF_TEXT, which the system can synthesize from Unicode text on the
// clipboard.
std::string ClipboardAnsi() {
  std::string out;
  if (!OpenClipboardPatiently()) return out;
  if (HANDLE h = GetClipboardData(CF_TEXT))
    if (auto* p = static_cast<const char*>(GlobalLock(h))) {
      out = p;
      GlobalUnlock(h);
    }
  CloseClipboard();
  return out;
}

// Empties the clipboard so a later read can only see what was written after it; if the clipboard
// will not open within the limit, nothing is cleared.
void ClearClipboard() {
  if (OpenClipboardPatiently()) {
    EmptyClipboard();
    CloseClipboard();
  }
}

// The first top-level window of the popup-menu class #32768, or null when there is none or that
// one is hidden.
HWND VisiblePopupMenu() {
  HWND h = FindWindowW(L"#32768", nullptr);
  return h && IsWindowVisible(h) ? h : nullptr;
}

namespace {
// Always returns TRUE, so every top-level window is visited.
BOOL CALLBACK AddVisiblePopup(HWND h, LPARAM l) {
  if (IsWindowVisible(h) && ClassOf(h) == L"#32768") reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
  return TRUE;
}
}  // namespace

// front() is therefore the topmost visible menu, the one MenuNow reads the highlight from.
std::vector<HWND> VisiblePopupMenus() {
  std::vector<HWND> popups;  // EnumWindows walks the top of the z-order first
  EnumWindows(AddVisiblePopup, reinterpret_cast<LPARAM>(&popups));
  return popups;
}

// Reads the menu off the screen and finds the first band of consecutive rows where more than half
// the pixels have either highlight system colour. It returns the band's middle row relative to the
// menu's top, e.g. rows 40 to 57 give 48. It returns -1 when no row qualifies or the rectangle
// cannot be read.
int MenuHighlightRow(HWND popup) {
  RECT r{};
  if (!GetWindowRect(popup, &r)) return -1;
  const Shot s = ReadScreen(r);
  const COLORREF marks[] = {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_MENUHILIGHT)};
  int first = -1, last = -1;
  for (int y = 0; y < s.height; ++y) {
    int hits = 0;
    for (int x = 0; x < s.width; ++x) {
      const COLORREF c = s.At(x, y);
      if (c == marks[0] || c == marks[1]) ++hits;
    }
    if (hits * 2 > s.width) {  // a highlighted item fills most of its row
      if (first < 0) first = y;
      last = y;
    } else if (first >= 0) {
      // Only the first band counts; highlighted rows further down are ignored.
      break;
    }
  }
  return first < 0 ? -1 : (first + last) / 2;
}

namespace {
// A snapshot of which menus show and where the front menu's highlight lies. Two snapshots differ
// when a menu opens or closes or the highlight moves.
struct MenuState {
  std::vector<HWND> popups;
  int row = -1;
  bool operator==(const MenuState& o) const { return popups == o.popups && row == o.row; }
};
MenuState MenuNow() {
  MenuState m;
  m.popups = VisiblePopupMenus();
  if (!m.popups.empty()) m.row = MenuHighlightRow(m.popups.front());
  return m;
}
}  // namespace

// Returns false when the snapshot from before the tap never changes within the limit, as for a key
// that leaves the menu as it was.
bool MenuKey(WORD vk) {
  const MenuState before = MenuNow();
  Tap(vk);
  // Handled; the highlight is read from the screen, which may show it a moment later.
  return WaitUntil([&] { return !(MenuNow() == before); }, kHangLimitMs, "the menu to show the key");
}

// Colours are computed from coordinates, so the window and any test agree on a pixel without
// storing the pattern. Default: red steps by 4 with x, green by 4 with y, and blue marks the 64 x
// 64 block, e.g. (70, 5) gives red 26, green 21, blue 88. Variant 1 takes red from y, fixes green
// at 200 and takes blue from x.
COLORREF PatternWindow::ColourAt(int px, int py, int variant) {
  // Distinct within any 64 x 64 neighbourhood, away from pure grid colours.
  if (variant == 1) return RGB((py * 4 + 3) & 0xFF, 200, (px * 4 + 1) & 0xFF);
  return RGB((px * 4 + 2) & 0xFF, (py * 4 + 1) & 0xFF, (((px / 64) * 3 + (py / 64) * 5) * 16 + 40) & 0xFF);
}

namespace {
// Paints the whole client area at once from a top-down 32-bit DIB (negative height) built with
// ColourAt, using the variant SetVariant keeps in GWLP_USERDATA. Answering WM_ERASEBKGND with 1
// means no background fill is drawn under the pattern.
LRESULT CALLBACK PatternProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r;
    GetClientRect(h, &r);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = r.right;
    bi.bmiHeader.biHeight = -r.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> px(static_cast<size_t>(r.right) * r.bottom);
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) {
        const COLORREF c = PatternWindow::ColourAt(x, y, static_cast<int>(GetWindowLongPtrW(h, GWLP_USERDATA)));
        // DIB pixels are 0x00RRGGBB, the reverse of COLORREF's byte order, so the channels are
        // repacked.
        px[static_cast<size_t>(y) * r.right + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
      }
    SetDIBitsToDevice(dc, 0, 0, r.right, r.bottom, 0, 0, 0, r.bottom, px.data(), &bi, DIB_RGB_COLORS);
    EndPaint(h, &ps);
    return 0;
  }
  if (m == WM_ERASEBKGND) return 1;
  return DefWindowProcW(h, m, w, l);
}
}  // namespace

// Registers the class on first use only, then shows a topmost tool window at screen (x, y).
// WS_EX_NOACTIVATE leaves the foreground window, and with it where keys go, as it was.
// Construction returns only after ReadScreen sees the pattern, so a test can read the screen at
// once.
PatternWindow::PatternWindow(int x, int y, int w, int h) : x_(x), y_(y), w_(w), h_(h) {
  static bool reg = false;
  if (!reg) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PatternProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZorvikTestPattern";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    reg = true;
  }
  hwnd_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"ZorvikTestPattern", L"pattern",
                          WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  UpdateWindow(hwnd_);
  WaitUntil([this] { return OnScreen(); }, kHangLimitMs, "the pattern on screen");
}

// Compares nine points, at a quarter, half and three quarters of each side, exactly against
// ColourAt; e.g. a 200 x 100 window checks x 50, 100, 150 at y 25, 50, 75. Anything covering a
// sampled point makes it false.
bool PatternWindow::OnScreen() const {
  const Shot s = ReadScreen(RECT{x_, y_, x_ + w_, y_ + h_});
  for (int fy : {1, 2, 3})
    for (int fx : {1, 2, 3}) {
      const int px = w_ * fx / 4, py = h_ * fy / 4;
      if (s.At(px, py) != ColourAt(px, py, variant_)) return false;
    }
  return true;
}

// Keeps the variant both for OnScreen and in the window's user data for PatternProc, repaints at
// once, then waits for the new colours on the screen.
void PatternWindow::SetVariant(int v) {
  variant_ = v;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, v);
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
  WaitUntil([this] { return OnScreen(); }, kHangLimitMs, "the pattern on screen");
}

PatternWindow::~PatternWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  PumpPending();
}

// ---------------------------------------------------------------------------

namespace {
struct FindData {
  DWORD pid;
  HWND found;
};
// Stops the enumeration at the first visible top-level window of the process with class
// TApp_Zorvik; found stays null if there is none.
BOOL CALLBACK FindMain(HWND h, LPARAM l) {
  auto* f = reinterpret_cast<FindData*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(h, &pid);
  wchar_t cls[64];
  if (pid == f->pid && GetClassNameW(h, cls, 64) && wcscmp(cls, L"TApp_Zorvik") == 0 && IsWindowVisible(h)) {
    f->found = h;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

// Makes a fresh directory under the temp path, named from this process id and a counter shared by
// all calls. A name already taken is skipped by counting on; any other failure returns an empty
// string.
std::wstring Zorvik::NewDir() {
  static int counter = 0;
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  for (;;) {
    std::wstring dir = std::wstring(temp) + L"zorvik-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                       std::to_wstring(++counter) + L"\\";
    if (CreateDirectoryW(dir.c_str(), nullptr)) return dir;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  }
}

// An empty dir asks for a fresh directory this object owns and removes on destruction. The program
// is copied there and started with it as working directory. If any start-up step fails, the
// constructor returns early and g_program is left as it was.
Zorvik::Zorvik(const std::wstring& dir) : dir_(dir) {
  if (dir_.empty()) {
    dir_ = NewDir();
    ownDir_ = true;
  }
  const std::wstring exe = dir_ + L"zorvik.exe";
  const std::wstring cmd = L"\"" + exe + L"\"";
  // The user's own place, where settings go that cannot be written beside
  // the program, is the test's too.
  SetEnvironmentVariableW(L"LOCALAPPDATA", LocalAppData().c_str());
  STARTUPINFOW si{};
  si.cb = sizeof si;
  // Copying and starting can fail for a moment while the previous test's
  // copy is still being torn down; try again until it works, and say why
  // when it never does.
  DWORD copyError = 0, startError = 0;
  const bool started = WaitUntil(
      [&] {
        // FALSE lets the copy overwrite an earlier one; a copy failure is only recorded, and the
        // start is still tried with whatever file is there.
        if (!CopyFileW((ExeDir() + L"zorvik.exe").c_str(), exe.c_str(), FALSE)) copyError = GetLastError();
        // CreateProcessW may write into its command-line buffer, so each try gets a fresh writable
        // copy.
        std::wstring line = cmd;
        if (CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir_.c_str(), &si, &pi_))
          return true;
        startError = GetLastError();
        return false;
      },
      10000);
  if (!started) {
    fprintf(stderr, "zorvik.exe could not be started in %ls (copy error %lu, start error %lu)\n", dir_.c_str(),
            copyError, startError);
    return;
  }
  // Ends on finding the main window, or early if the process has already exited.
  WaitUntil(
      [this] {
        FindData f{pi_.dwProcessId, nullptr};
        EnumWindows(FindMain, reinterpret_cast<LPARAM>(&f));
        hwnd_ = f.found;
        return hwnd_ != nullptr || !Running();
      },
      kHangLimitMs, "the program's window");
  if (!hwnd_) return;
  g_program = this;
  // The first picture is in the window and the start-up work is done.
  WaitUntil([this] { return Presents() > 0 || !Running(); }, kHangLimitMs, "the program's first picture");
  WaitIdle();
}

// Posts WM_CLOSE and waits through Close; exit code 99 is forced only if the program is still
// running after that. g_program is cleared only if it points here, so input helpers stop waiting
// on a program that is gone.
Zorvik::~Zorvik() {
  if (Running()) {
    Close();
    if (Running()) TerminateProcess(pi_.hProcess, 99);
  }
  if (g_program == this) g_program = nullptr;
  if (pi_.hProcess) CloseHandle(pi_.hProcess);
  if (pi_.hThread) CloseHandle(pi_.hThread);
  if (ownDir_) RemoveDir(dir_);
}

// Deletes only the listed files (the program and the zorvik.bin files with their .tmp, .bak and
// .notice companions), then the directories deepest first. RemoveDirectoryW leaves any directory
// that still holds other files.
void Zorvik::RemoveDir(const std::wstring& dir) {
  for (const wchar_t* f : {L"zorvik.exe", L"zorvik.bin", L"zorvik.bin.tmp", L"zorvik.bin.bak", L"zorvik.bin.bak.tmp",
                           L"local\\Zorvik\\zorvik.bin", L"local\\Zorvik\\zorvik.bin.tmp",
                           L"local\\Zorvik\\zorvik.bin.notice", L"local\\Zorvik\\zorvik.bin.notice.tmp"})
    DeleteFileW((dir + f).c_str());
  for (const wchar_t* d : {L"local\\Zorvik", L"local", L""}) RemoveDirectoryW((dir + d).c_str());
}

// A zero timeout makes this a check, not a wait: true while the process handle exists and is not
// yet signalled.
bool Zorvik::Running() const {
  return pi_.hProcess && WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

// Returns the answer, or 0 when none came, which callers cannot tell from a real 0; then waits for
// idle.
LRESULT Zorvik::Send(UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR r = 0;
  AskOrSay(hwnd_, msg, wp, lp, r);
  WaitIdle();
  return static_cast<LRESULT>(r);
}

// WM_COMMAND with the id in the low word and notification 0, as a menu choice gives; the result
// says whether the program answered, not what the command did.
bool Zorvik::Command(unsigned id) {
  DWORD_PTR r = 0;
  const bool ok = AskOrSay(hwnd_, WM_COMMAND, MAKEWPARAM(id, 0), 0, r);
  WaitIdle();
  return ok;
}

// 0 when there is no window or no answer comes.
uint64_t Zorvik::Counter(unsigned which) const {
  DWORD_PTR r = 0;
  if (!hwnd_ || !AskOrSay(hwnd_, zorvik::msg::kActivity, which, 0, r)) return 0;
  return static_cast<uint64_t>(r);
}

uint64_t Zorvik::Captures() const { return Counter(zorvik::activity::kCaptures); }
uint64_t Zorvik::Presents() const { return Counter(zorvik::activity::kPresents); }
uint64_t Zorvik::ClipboardWrites() const { return Counter(zorvik::activity::kClipboardWrites); }
uint64_t Zorvik::SettingsWrites() const { return Counter(zorvik::activity::kSettingsWrites); }
bool Zorvik::Paused() const { return Counter(zorvik::activity::kStateBits) & zorvik::activity::kStatePaused; }
bool Zorvik::Fixed() const { return Counter(zorvik::activity::kStateBits) & zorvik::activity::kStateFixed; }

// x is packed in the low 32 bits and y in the high ones; the cast through int32_t brings negative
// coordinates back negative, e.g. x = -10 stored as 0xFFFFFFF6.
POINT Zorvik::CapturePoint() const {
  const uint64_t p = Counter(zorvik::activity::kCapturePoint);
  return POINT{static_cast<int32_t>(p & 0xFFFFFFFFu), static_cast<int32_t>(p >> 32)};
}

// True once the idle-pass count rises above its value before the first probe. Whenever the program
// reports another probe taken without that rise, a new probe is posted, so one is always on its
// way. False if the program exits or the limit passes.
bool Zorvik::WaitIdle() {
  if (!Running()) return false;
  // The idle count goes up whenever the program's main loop finds its queue
  // empty; a menu or dialog loop counts when it takes the probe, which it
  // gets only after what was posted before it (it counts also when a pump
  // inside the menu or dialog, such as the tick's, takes it).
  // A probe the main loop takes while more is queued does not count (the
  // loop counts when it finds the queue empty); when what comes next is a
  // dialog the program opens by itself, only a probe taken by the dialog's
  // loop counts: a probe taken without counting is followed by another.
  const uint64_t before = Counter(zorvik::activity::kIdlePasses);
  // Probes are counted from here, so only probes taken after this point prompt another post.
  uint64_t probes = Counter(zorvik::activity::kProbesTaken);
  PostMessageW(hwnd_, zorvik::msg::kIdleProbe, 0, 0);
  return WaitUntil(
             [&] {
               if (Counter(zorvik::activity::kIdlePasses) > before) return true;
               if (const uint64_t taken = Counter(zorvik::activity::kProbesTaken); taken > probes) {
                 probes = taken;
                 PostMessageW(hwnd_, zorvik::msg::kIdleProbe, 0, 0);
               }
               return !Running();
             },
             kHangLimitMs, "the program to go idle") &&
         Running();
}

// Waits for n captures beyond the count at the call, then for idle; an exit ends the first wait,
// and WaitIdle then returns false.
bool Zorvik::WaitCaptures(int n) {
  const uint64_t want = Captures() + static_cast<uint64_t>(n);
  return WaitUntil([&] { return Captures() >= want || !Running(); }, kHangLimitMs, "captures") && WaitIdle();
}

// Needs a capture at exactly p; captures elsewhere do not end the wait.
bool Zorvik::WaitCaptureAt(POINT p) {
  return WaitUntil(
             [&] {
               const POINT c = CapturePoint();
               return (c.x == p.x && c.y == p.y) || !Running();
             },
             kHangLimitMs, "a capture at the point") &&
         WaitIdle();
}

// Idle first, then at least one picture presented after that point, then idle twice more.
bool Zorvik::Settle() {
  if (!WaitIdle()) return false;
  const uint64_t presents = Presents();
  // Paused, the ticks stop (the loupe keeps them) and no picture comes by
  // itself: a repaint shows the one the program holds.
  const uint64_t state = Counter(zorvik::activity::kStateBits);
  if ((state & zorvik::activity::kStatePaused) && !(state & zorvik::activity::kStateLoupe))
    InvalidateRect(hwnd_, nullptr, FALSE);
  return WaitUntil([&] { return Presents() > presents || !Running(); }, kHangLimitMs, "a new picture") &&
         WaitIdle() && WaitIdle();
}

// Waits for the menu-idle counter to rise past its value at the call. A fresh probe is posted on
// polls 0, 4, 8 and so on, so probes keep arriving until a menu loop is there to take one.
bool Zorvik::WaitMenuIdle() {
  const uint64_t before = Counter(zorvik::activity::kMenuIdle);
  int polls = 0;
  // A probe is kept on its way until a menu loop takes one (the menu may
  // open only after the first probes went through the main loop).
  return WaitUntil([&] {
    if (Counter(zorvik::activity::kMenuIdle) > before) return true;
    if (polls++ % 4 == 0) PostMessageW(hwnd_, zorvik::msg::kIdleProbe, 0, 0);
    return !Running();
  }, kHangLimitMs, "a menu loop of the program") && Running();
}

bool Zorvik::Command(const char* name) {
  // Commands without an identifier of their own are numbered on the menus
  // from 40000 up, in command-table order.
  constexpr unsigned kUnnumberedCommandBase = 40000;
  const zorvik::CommandDef* def = zorvik::CommandByName(name);
  if (!def) return false;
  // Unknown names return false without sending anything. An id of 0 becomes 40000 plus the
  // command's table index, e.g. index 12 sends 40012.
  return Command(def->id ? def->id : kUnnumberedCommandBase + static_cast<unsigned>(zorvik::CommandIndexOf(def)));
}

// Posts WM_CLOSE, so the call itself returns at once, then waits up to limitMs for the process to
// end. It returns the exit code, or -1 when there is no process or it is still running at the
// limit.
int Zorvik::Close(int limitMs) {
  if (!pi_.hProcess) return -1;
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  if (!WaitUntil([this] { return !Running(); }, limitMs)) return -1;
  DWORD code = 0;
  GetExitCodeProcess(pi_.hProcess, &code);
  return static_cast<int>(code);
}

// The client rectangle shifted by the screen position of the client origin, e.g. a 200 x 100
// client at (30, 40) gives (30, 40, 230, 140).
RECT Zorvik::ClientOnScreen() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  POINT o{0, 0};
  ClientToScreen(hwnd_, &o);
  OffsetRect(&r, o.x, o.y);
  return r;
}

SIZE Zorvik::ClientSize() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  return SIZE{r.right, r.bottom};
}

// ---------------------------------------------------------------------------

COLORREF Shot::At(int x, int y) const {
  // CLR_INVALID lies outside every value RGB can give here, so an out-of-range read never equals a
  // real colour.
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  const uint32_t p = px[static_cast<size_t>(y) * width + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Copies the screen rectangle into px through a top-down 32-bit DIB section. left and top keep the
// rectangle's origin, while At takes coordinates relative to it. An empty or inverted rectangle
// returns a shot with no pixels.
Shot ReadScreen(const RECT& r) {
  Shot s;
  s.left = r.left;
  s.top = r.top;
  s.width = r.right - r.left;
  s.height = r.bottom - r.top;
  if (s.width <= 0 || s.height <= 0) return s;
  s.px.assign(static_cast<size_t>(s.width) * s.height, 0);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = s.width;
  bi.bmiHeader.biHeight = -s.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, s.width, s.height, screen, r.left, r.top, SRCCOPY);
  // GDI may batch the BitBlt; flushing puts the copy into the DIB's memory before memcpy reads it.
  GdiFlush();
  memcpy(s.px.data(), bits, s.px.size() * 4);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return s;
}

// Converts the clipboard's CF_BITMAP to the same top-down 0x00RRGGBB rows as ReadScreen. If
// GetDIBits does not return every row, the shot is reset to empty.
Shot ClipboardPicture() {
  Shot s;
  if (!OpenClipboardPatiently()) return s;
  if (HBITMAP h = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
    BITMAP b{};
    if (GetObjectW(h, sizeof b, &b) && b.bmWidth > 0 && b.bmHeight > 0) {
      s.width = b.bmWidth;
      s.height = b.bmHeight;
      s.px.assign(static_cast<size_t>(s.width) * s.height, 0);
      BITMAPINFO bi{};
      bi.bmiHeader.biSize = sizeof bi.bmiHeader;
      bi.bmiHeader.biWidth = s.width;
      bi.bmiHeader.biHeight = -s.height;
      bi.bmiHeader.biPlanes = 1;
      bi.bmiHeader.biBitCount = 32;
      HDC screen = GetDC(nullptr);
      if (GetDIBits(screen, h, 0, static_cast<UINT>(s.height), s.px.data(), &bi, DIB_RGB_COLORS) != s.height)
        s = Shot{};
      ReleaseDC(nullptr, screen);
    }
  }
  CloseClipboard();
  return s;
}

bool SaveBmp(const Shot& s, const std::wstring& path) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return false;
  // Rows of 24-bit BMPs are padded to a multiple of four bytes, e.g. width 271 gives 813 bytes
  // padded to 816.
  const int rowBytes = (s.width * 3 + 3) & ~3;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  // The BM signature read as a little-endian WORD.
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(rowBytes) * s.height;
  ih.biSize = sizeof ih;
  ih.biWidth = s.width;
  ih.biHeight = s.height;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  fwrite(&fh, sizeof fh, 1, f);
  fwrite(&ih, sizeof ih, 1, f);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
  // The BMP is bottom-up (positive height), so the last row is written first, with bytes in blue,
  // green, red order.
  for (int y = s.height - 1; y >= 0; --y) {
    for (int x = 0; x < s.width; ++x) {
      const uint32_t p = s.px[static_cast<size_t>(y) * s.width + x];
      row[static_cast<size_t>(x) * 3] = p & 0xFF;
      row[static_cast<size_t>(x) * 3 + 1] = (p >> 8) & 0xFF;
      row[static_cast<size_t>(x) * 3 + 2] = (p >> 16) & 0xFF;
    }
    fwrite(row.data(), 1, row.size(), f);
  }
  fclose(f);
  return true;
}

// Reads the whole file in 4 KB pieces; a missing, unreadable or empty file gives an empty vector.
std::vector<uint8_t> ReadAll(const std::wstring& path) {
  std::vector<uint8_t> out;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return out;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  fclose(f);
  return out;
}

void WriteAll(const std::wstring& path, const std::vector<uint8_t>& bytes) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return;
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// Only the answer: no answer and an answer of 0 both return 0.
LRESULT Ask(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR r = 0;
  AskOrSay(h, msg, wp, lp, r);
  return static_cast<LRESULT>(r);
}

std::wstring ClassOf(HWND h) {
  wchar_t name[64] = L"";
  GetClassNameW(h, name, 64);
  return name;
}

// The window may copy at most 8191 characters plus the terminator. The string is cut to the count
// it reports, clamped to the buffer; no answer gives an empty string.
std::wstring TextOf(HWND h) {
  std::wstring text(8192, L'\0');
  DWORD_PTR n = 0;
  if (!AskOrSay(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), n)) return {};
  text.resize(std::min<size_t>(n, text.size()));
  return text;
}

// The first top-level window in enumeration order owned by pid whose class matches cls, ignoring
// case, and which is visible when visibleOnly is set; null when none.
HWND TopWindow(DWORD pid, const wchar_t* cls, bool visibleOnly) {
  struct Search {
    DWORD pid;
    const wchar_t* cls;
    bool visibleOnly;
    HWND found = nullptr;
  } s{pid, cls, visibleOnly};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        if (owner != s->pid || (s->visibleOnly && !IsWindowVisible(h)) || lstrcmpiW(ClassOf(h).c_str(), s->cls) != 0)
          return TRUE;
        s->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND WaitForTopWindow(DWORD pid, const wchar_t* cls, int limitMs) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = TopWindow(pid, cls)) != nullptr; }, limitMs);
  return found;
}

// True once no such window exists; false if one still does at the limit.
bool WaitForTopWindowGone(DWORD pid, const wchar_t* cls, int limitMs) {
  return WaitUntil([&] { return TopWindow(pid, cls) == nullptr; }, limitMs);
}

// Returns whether w reached the front; the idle wait runs only when w shares the program's
// main-window thread.
bool BringToFront(HWND w) {
  testsupport::RequestForeground(w);
  const bool front = WaitUntil([w] { return GetForegroundWindow() == w; }, kHangLimitMs, "a window to come to the front");
  if (g_program && GetWindowThreadProcessId(w, nullptr) == GetWindowThreadProcessId(g_program->hwnd(), nullptr))
    g_program->WaitIdle();  // the activation handled
  return front;
}

// The first visible top-level window of pid with the customize title in Japanese or English.
HWND CustomWindow(DWORD pid) {
  struct Found {
    DWORD pid;
    HWND window = nullptr;
  } f{pid};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<Found*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t title[64] = L"";
        GetWindowTextW(h, title, 64);
        if (owner == f->pid && IsWindowVisible(h) && (std::wstring(title) == L"カスタマイズ" || std::wstring(title) == L"Customize")) {
          f->window = h;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.window;
}

HWND WaitForCustomWindow(DWORD pid) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = CustomWindow(pid)) != nullptr; });
  return found;
}

// Collects every descendant of parent, since EnumChildWindows walks grandchildren too, that
// matches the optional class, ignoring case, and the exact caption. A null cls or caption matches
// anything. Captions are read into 64 characters.
std::vector<HWND> Children(HWND parent, const wchar_t* cls, const wchar_t* caption, bool visibleOnly) {
  struct Search {
    const wchar_t* cls;
    const wchar_t* caption;
    bool visibleOnly;
    std::vector<HWND> found;
  } s{cls, caption, visibleOnly, {}};
  EnumChildWindows(
      parent,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        wchar_t text[64] = L"";
        GetWindowTextW(h, text, 64);
        if ((!s->visibleOnly || IsWindowVisible(h)) && (!s->cls || lstrcmpiW(ClassOf(h).c_str(), s->cls) == 0) &&
            (!s->caption || std::wstring(text) == s->caption))
          s->found.push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  // Stable, so that windows side by side in a column keep the order Windows lists them in.
  std::stable_sort(s.found.begin(), s.found.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  return s.found;
}

HWND CopyPageControl(HWND custom, const std::string& name) {
  constexpr int kFirstControlId = 1000;  // page controls are numbered in table order from here
  const zorvik::kit::ControlTableDesc table = zorvik::CopyPageTable();
  int id = -1, parentId = -1;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) {
      id = static_cast<int>(kFirstControlId + i);
      for (size_t j = 0; j < i; ++j)
        if (table[j].name == table[i].parent) parentId = static_cast<int>(kFirstControlId + j);
    }
  struct Search {
    int id, parentId;
    HWND found = nullptr;
  } s{id, parentId};
  EnumChildWindows(
      custom,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        if (GetDlgCtrlID(h) != s->id) return TRUE;
        if (s->parentId >= 0 && GetDlgCtrlID(GetParent(h)) != s->parentId) return TRUE;
        s->found = h;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

// The strings of a list or combo box, asked by count, length and text messages.
static std::vector<std::wstring> Strings(HWND box, UINT count, UINT length, UINT text) {
  std::vector<std::wstring> out;
  const LRESULT n = Ask(box, count);
  for (LRESULT i = 0; i < n; ++i) {
    // Each string goes into a buffer one longer than its reported length, to hold the terminator
    // the box writes, and is then cut back. A negative length counts as 0.
    const LRESULT len = Ask(box, length, static_cast<WPARAM>(i));
    std::wstring s(static_cast<size_t>(std::max<LRESULT>(len, 0)) + 1, L'\0');
    Ask(box, text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(std::max<LRESULT>(len, 0)));
    out.push_back(s);
  }
  return out;
}

std::vector<std::wstring> ListRows(HWND list) { return Strings(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT); }

std::vector<std::wstring> ComboItems(HWND combo) {
  return Strings(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

// The client centre in screen coordinates, rounded down, e.g. a 101 x 40 client gives client point
// (50, 20).
POINT Middle(HWND w) {
  RECT r{};
  GetClientRect(w, &r);
  POINT p{r.right / 2, r.bottom / 2};
  ClientToScreen(w, &p);
  return p;
}

RECT ClientRectOnScreen(HWND w) {
  RECT r{};
  GetClientRect(w, &r);
  // The rectangle's two corners are mapped as a pair of points.
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The text of the first child of class Static in child-window order; empty when there is none.
std::wstring DialogText(HWND dialog) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (lstrcmpiW(ClassOf(c).c_str(), L"Static") == 0) return TextOf(c);
  return L"";
}

// The first child whose text equals caption exactly, & mnemonics included, gets the BN_CLICKED
// notification a click would send. The wait then lasts until the dialog is destroyed or hidden,
// followed by program idle. False, with nothing pressed, when no child has that text.
bool Press(HWND dialog, const wchar_t* caption) {
  for (HWND b = GetWindow(dialog, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
    if (TextOf(b) != caption) continue;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(b), BN_CLICKED), reinterpret_cast<LPARAM>(b));
    WaitUntil([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kHangLimitMs,
              "a pressed dialog to go");
    if (g_program) g_program->WaitIdle();
    return true;
  }
  return false;
}

// Waits for a top-level #32770 dialog of pid, then presses the caption in it.
bool Answer(DWORD pid, const wchar_t* caption) {
  HWND dialog = WaitForTopWindow(pid, L"#32770");
  return dialog && Press(dialog, caption);
}

// Reads the rectangle anew on each poll until matches accepts it or limitMs passes, at least once
// either way. It returns the last shot read, so callers check the result themselves, as the DPI
// tests do with ExpectCell.
Shot WaitForShot(const RECT& r, const std::function<bool(const Shot&)>& matches, int limitMs) {
  Shot last;
  WaitUntil(
      [&] {
        last = ReadScreen(r);
        return matches(last);
      },
      limitMs);
  return last;
}

}  // namespace e2e
