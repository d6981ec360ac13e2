// Window facts and the window snapshot over windows this test puts on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "inspection/window_info.h"
#include "inspection/window_snapshot.h"
#include "platform/screen_size.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace zorvik {
namespace {

// Widens each UTF-16 unit into a wchar_t one by one; on Windows wchar_t is 16 bits, so the text
// arrives unchanged and compares directly with wide literals.
std::wstring W16(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

class WindowInfoTest : public ::testing::Test {
protected:
  // Runs once before any test of the suite, so the optional function table is filled before the
  // tests below read entries of Optional() or swap them out. The class uses DefWindowProcW and a
  // white brush, so probe windows need no procedure of their own and paint a plain background.
  static void SetUpTestSuite() {
    LoadOptionalFunctions();
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZorvikProbe";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassW(&wc);
  }
  // Each test gets a bordered popup at screen 200,150 holding an edit box at client 10,10 (120x24)
  // and a disabled button at client 10,50 (80x24). Because of the border, the client area starts a
  // little inside the window, so origin_ keeps the client top-left in screen coordinates and tests
  // aim at points relative to it. The pump handles what creation queued, so the windows are on
  // screen before a point is looked up.
  void SetUp() override {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    probe_ = CreateWindowExW(0, L"ZorvikProbe", L"探査ウィンドウ", WS_POPUP | WS_VISIBLE | WS_BORDER, 200, 150, 300, 200,
                             nullptr, nullptr, inst, nullptr);
    edit_ = CreateWindowExW(0, L"EDIT", L"edit text", WS_CHILD | WS_VISIBLE | ES_LEFT, 10, 10, 120, 24, probe_,
                            reinterpret_cast<HMENU>(1234), inst, nullptr);
    button_ = CreateWindowExW(0, L"BUTTON", L"押せない", WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON, 10, 50, 80,
                              24, probe_, reinterpret_cast<HMENU>(77), inst, nullptr);
    wintest::PumpPending();
    RECT c{0, 0, 0, 0};
    GetClientRect(probe_, &c);
    POINT o{0, 0};
    ClientToScreen(probe_, &o);
    origin_ = o;
  }
  // Destroying the parent also destroys its two child controls.
  void TearDown() override { DestroyWindow(probe_); }
  // Only the inspected point is set; both search flags are off, so no window is passed over.
  DisplayInfo At(int x, int y) {
    DisplayInfo info;
    info.InspectedX = x;
    info.InspectedY = y;
    GatherWindowFacts(info, false, false, nullptr);
    return info;
  }
  HWND probe_ = nullptr, edit_ = nullptr, button_ = nullptr;
  POINT origin_{};
};

TEST_F(WindowInfoTest, FactsOfAChildEditBox) {
  // Client point 20,20 lies inside the edit box (x from 10 to 130, y from 10 to 34), so the child,
  // not the popup, must be reported.
  const DisplayInfo i = At(origin_.x + 20, origin_.y + 20);
  EXPECT_EQ(i.Handle, reinterpret_cast<uintptr_t>(edit_));
  EXPECT_EQ(W16(i.ClassName), L"Edit");
  EXPECT_EQ(W16(i.Text), L"edit text");
  EXPECT_EQ(i.ControlId, 1234);
  EXPECT_EQ(i.PosLeft, 10);  // relative to the parent's client area
  EXPECT_EQ(i.PosTop, 10);
  EXPECT_EQ(i.PosWidth, 120);
  EXPECT_EQ(i.PosHeight, 24);
  EXPECT_EQ(i.RectLeft, origin_.x + 10);
  EXPECT_EQ(i.ClientOriginX, origin_.x + 10);
  EXPECT_TRUE(i.Enabled);
  EXPECT_TRUE(i.Style & WS_CHILD);
  EXPECT_EQ(i.ParentHandle, reinterpret_cast<uintptr_t>(probe_));
  EXPECT_EQ(W16(i.ParentClassName), L"ZorvikProbe");
  EXPECT_EQ(W16(i.ParentText), L"探査ウィンドウ");
  EXPECT_EQ(i.ProcessId, GetCurrentProcessId());
  const std::wstring exe = W16(i.Executable);
  // Guards the substr below: a path shorter than the 13-character name would make the slice throw.
  ASSERT_GE(exe.size(), 13u);
  EXPECT_EQ(_wcsicmp(exe.substr(exe.size() - 13).c_str(), L"win_tests.exe"), 0);
}

TEST_F(WindowInfoTest, ADisabledButtonIsFoundAndATopLevelWindowsParentIsTheDesktop) {
  // Client point 30,60 falls within the button (x 10 to 90, y 50 to 74); a disabled child must
  // still be found, with Enabled false.
  const DisplayInfo b = At(origin_.x + 30, origin_.y + 60);
  EXPECT_EQ(b.Handle, reinterpret_cast<uintptr_t>(button_));
  EXPECT_FALSE(b.Enabled);
  // Client point 250,150 misses both children, so the popup itself is hit; for a top-level window
  // Pos* holds screen values, 200 and 300 as passed at creation.
  const DisplayInfo top = At(origin_.x + 250, origin_.y + 150);
  EXPECT_EQ(top.Handle, reinterpret_cast<uintptr_t>(probe_));
  EXPECT_EQ(top.ParentHandle, reinterpret_cast<uintptr_t>(GetDesktopWindow()));
  EXPECT_EQ(top.PosLeft, 200);  // screen position
  EXPECT_EQ(top.PosWidth, 300);
}

TEST_F(WindowInfoTest, ARegionCountsOnlyWhereItCoversThePoint) {
  // Topmost, so it lies above every window the fixture made; the region is in window coordinates
  // and the system owns it once set.
  HWND round = CreateWindowExW(WS_EX_TOPMOST, L"ZorvikProbe", L"round", WS_POPUP | WS_VISIBLE, 600, 150, 200, 200,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowRgn(round, CreateEllipticRgn(0, 0, 200, 200), TRUE);
  wintest::PumpPending();
  // 700,250 is the ellipse centre (600+100, 150+100); 603,153 is window-local 3,3, inside the
  // rectangle but outside the ellipse.
  EXPECT_EQ(At(700, 250).Handle, reinterpret_cast<uintptr_t>(round));
  EXPECT_NE(At(603, 153).Handle, reinterpret_cast<uintptr_t>(round));  // the corner lies outside the ellipse
  DestroyWindow(round);
}

TEST_F(WindowInfoTest, AClickThroughTransparentOverlayDoesNotHideTheWindowBelow) {
  // The overlay spans screen 150..550 by 100..400, covering the probe; with alpha 0 and
  // WS_EX_TRANSPARENT it takes no hits, so even the default search lands on the edit box.
  if (!CanLayerWindows()) GTEST_SKIP() << "no layered windows";
  HWND overlay = CreateWindowExW(WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW, L"ZorvikProbe",
                                 L"overlay", WS_POPUP | WS_VISIBLE, 150, 100, 400, 300, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  SetLayeredWindowAttributes(overlay, 0, 0, LWA_ALPHA);
  wintest::PumpPending();
  EXPECT_EQ(At(origin_.x + 20, origin_.y + 20).Handle, reinterpret_cast<uintptr_t>(edit_));
  // Told to pass over layered windows, the search does so too.
  DisplayInfo i;
  i.InspectedX = origin_.x + 20;
  i.InspectedY = origin_.y + 20;
  GatherWindowFacts(i, true, false, nullptr);
  EXPECT_EQ(i.Handle, reinterpret_cast<uintptr_t>(edit_));
  DestroyWindow(overlay);
}

TEST_F(WindowInfoTest, OwnWindowIsPassedOverWhenAsked) {
  // A window right behind the probe, covering the point as well.
  HWND below = CreateWindowExW(WS_EX_TOOLWINDOW, L"ZorvikProbe", L"below", WS_POPUP | WS_VISIBLE, 150, 100, 400, 300,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowPos(probe_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  wintest::PumpPending();
  const POINT p{origin_.x + 250, origin_.y + 150};
  // With the third argument true and the probe given as the window to skip, the search goes past
  // the probe to the window behind it.
  EXPECT_EQ(TopWindowFromPoint(p, false, false, probe_), probe_);
  EXPECT_EQ(TopWindowFromPoint(p, false, true, probe_), below);
  DestroyWindow(below);
}

// The compositor's answer for DWMWA_CLOAKED, faked: windows the test names
// are cloaked; with `fail` every call fails, as Wine's Dwmapi does.
struct FakeCloaking {
  // Statics, because Attribute is handed out as a plain function pointer and has no instance to
  // read from.
  static inline HWND cloaked = nullptr;
  static inline bool fail = false;
  static HRESULT WINAPI Attribute(HWND w, DWORD attribute, PVOID out, DWORD size) {
    if (fail) return E_FAIL;
    // Any other attribute, or an output not sized as a DWORD, is refused with E_INVALIDARG.
    if (attribute != 14 || size != sizeof(DWORD)) return E_INVALIDARG;
    *static_cast<DWORD*>(out) = w == cloaked ? 2 /* DWM_CLOAKED_SHELL */ : 0;
    return S_OK;
  }
  // Initialised before the constructor body swaps the pointer, so the destructor puts back what
  // was there; the swap lasts only for the object's scope.
  OptionalFunctions::DwmGetWindowAttribute_t saved = Optional().DwmGetWindowAttribute;
  explicit FakeCloaking(HWND w) {
    cloaked = w;
    fail = false;
    Optional().DwmGetWindowAttribute = Attribute;
  }
  ~FakeCloaking() { Optional().DwmGetWindowAttribute = saved; }
};

TEST_F(WindowInfoTest, ACloakedWindowIsNeverTheWindowUnderThePoint) {
  // A window in front of the probe that the compositor hides (a suspended
  // app's frame, say): visible to the system, covering the point.
  HWND cover = CreateWindowExW(WS_EX_TOOLWINDOW, L"ZorvikProbe", L"cloaked", WS_POPUP | WS_VISIBLE, 150, 100, 400, 300,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Raised above the probe without activating it; the assertion below checks that it really is the
  // window under the point.
  SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  wintest::PumpPending();
  const POINT p{origin_.x + 20, origin_.y + 20};
  ASSERT_EQ(TopWindowFromPoint(p, false, false, nullptr), cover);  // the test's premise
  {
    FakeCloaking fake(cover);
    EXPECT_EQ(TopWindowFromPoint(p, false, false, nullptr), edit_);
    EXPECT_EQ(At(p.x, p.y).Handle, reinterpret_cast<uintptr_t>(edit_));
    WindowSnapshot list(ScreenSize(), nullptr);
    const WindowSnapshotItem* item = list.Lookup(p, false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->handle, edit_);
    // A call that fails (no compositor) counts as not cloaked.
    FakeCloaking::fail = true;
    EXPECT_EQ(TopWindowFromPoint(p, false, false, nullptr), cover);
    WindowSnapshot unknown(ScreenSize(), nullptr);
    ASSERT_NE(unknown.Lookup(p, false), nullptr);
    EXPECT_EQ(unknown.Lookup(p, false)->handle, cover);
  }
  DestroyWindow(cover);
}

TEST_F(WindowInfoTest, FileVersionOfOurOwnProgram) {
  wchar_t me[MAX_PATH];
  GetModuleFileNameW(nullptr, me, MAX_PATH);
  std::wstring dir(me);
  // Keeps everything up to and including the last separator, so file names append directly.
  dir = dir.substr(0, dir.find_last_of(L"\\/") + 1);
  // zorvik.exe is expected beside the test executable; a missing file or an empty path yields an
  // empty string.
  EXPECT_EQ(FileVersionOf(dir + L"zorvik.exe"), L"0.1.0.0");
  EXPECT_EQ(FileVersionOf(dir + L"no-such-file.exe"), L"");
  EXPECT_EQ(FileVersionOf(L""), L"");
  EXPECT_EQ(ExeFileNameOf(nullptr), L"-");
  // The version functions are loaded from the system directory at start; a
  // system without one of them gives no version.
  OptionalFunctions& f = Optional();
  const auto query = f.VerQueryValueW;
  // Cleared for one call and restored at once, so later tests see the table unchanged.
  f.VerQueryValueW = nullptr;
  EXPECT_EQ(FileVersionOf(dir + L"zorvik.exe"), L"");
  f.VerQueryValueW = query;
  EXPECT_EQ(FileVersionOf(dir + L"zorvik.exe"), L"0.1.0.0");
}

// A program started from a deep folder: its windows report the whole path of
// its executable (the window facts, the API entries and the pause snapshot
// all read it through ExeFileNameOf), also past MAX_PATH where the system
// starts programs from such a path (Wine 8 does not: that case is skipped).
TEST_F(WindowInfoTest, TheExecutableOfAProgramInADeepFolderIsReadInFull) {
  wchar_t me[MAX_PATH];
  GetModuleFileNameW(nullptr, me, MAX_PATH);
  std::wstring here(me);
  here = here.substr(0, here.find_last_of(L"\\/") + 1);
  const std::wstring top = here + L"deep-path-test";
  // 330 lies past MAX_PATH (260); 240 lies below it. Each step adds a backslash and up to 60 'd'
  // characters, and the last step is cut so the executable path is exactly `wanted` long: with
  // exeName at 19 characters, a remainder r = wanted - dir.size() - 20 of at most 60 makes dir
  // wanted-19.
  for (const size_t wanted : {size_t{240}, size_t{330}}) {
    SCOPED_TRACE(wanted);
    std::wstring dir = top;
    CreateDirectoryW(dir.c_str(), nullptr);
    std::vector<std::wstring> made;
    const std::wstring exeName = L"\\version_window.exe";
    while (dir.size() + exeName.size() + 2 <= wanted) {
      dir += L"\\" + std::wstring(std::min<size_t>(60, wanted - dir.size() - exeName.size() - 1), L'd');
      ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + dir).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
          << GetLastError();
      made.push_back(dir);
    }
    const std::wstring exe = dir + exeName;
    ASSERT_TRUE(CopyFileW((here + L"version_window.exe").c_str(), (L"\\\\?\\" + exe).c_str(), FALSE)) << GetLastError();

    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const BOOL started = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    // Saved at once, before later calls overwrite the last error.
    const DWORD error = started ? 0 : GetLastError();
    struct Find {
      DWORD pid;
      HWND found;
    } find{started ? pi.dwProcessId : 0, nullptr};
    if (started) {
      WaitForInputIdle(pi.hProcess, wintest::kHangLimitMs);
      wintest::WaitUntil([&] {
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
              auto* f = reinterpret_cast<Find*>(lp);
              DWORD pid = 0;
              GetWindowThreadProcessId(h, &pid);
              if (pid != f->pid) return TRUE;
              f->found = h;
              return FALSE;
            },
            reinterpret_cast<LPARAM>(&find));
        return find.found != nullptr;
      });
    }
    // Read before the window is asked to close, while it still exists.
    const std::wstring read = find.found ? ExeFileNameOf(find.found) : L"";
    if (started) {
      if (find.found) PostMessageW(find.found, WM_CLOSE, 0, 0);
      // A child that does not exit in time is ended so that its file and folders can be removed.
      if (WaitForSingleObject(pi.hProcess, wintest::kHangLimitMs) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
    DeleteFileW((L"\\\\?\\" + exe).c_str());
    // Deepest folder first, since a directory can only be removed once it is empty.
    for (auto it = made.rbegin(); it != made.rend(); ++it) RemoveDirectoryW((L"\\\\?\\" + *it).c_str());
    RemoveDirectoryW(top.c_str());
    // Only a failed start of a path of MAX_PATH or more with one of these three errors counts as
    // the system lacking long-path starts; any other failed start fails the test.
    if (!started && exe.size() >= MAX_PATH &&
        (error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_PATH_NOT_FOUND)) {
      std::printf("  (this system starts no program from a path of %zu characters: error %lu)\n", exe.size(), error);
      continue;
    }
    ASSERT_TRUE(started) << "CreateProcess failed: " << error;
    ASSERT_NE(find.found, nullptr);
    // The same file, whichever prefix the system puts before a long path.
    std::wstring shown = read;
    // rfind from position 0 tests for the prefix only.
    if (shown.rfind(L"\\\\?\\", 0) == 0) shown = shown.substr(4);
    EXPECT_EQ(_wcsicmp(shown.c_str(), exe.c_str()), 0) << "read " << shown.size() << " of " << exe.size();
  }
}

TEST_F(WindowInfoTest, SnapshotAnswersLikeTheLiveWindows) {
  WindowSnapshot list(ScreenSize(), nullptr);
  // Besides the fixture's three windows, the desktop holds others, so more than three items are
  // expected.
  EXPECT_GT(list.Count(), 3u);
  const WindowSnapshotItem* edit = list.Lookup(POINT{origin_.x + 20, origin_.y + 20}, false);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->handle, edit_);
  DisplayInfo i;
  WindowSnapshot::CopyFacts(edit, i);
  EXPECT_EQ(W16(i.ClassName), L"Edit");
  EXPECT_EQ(W16(i.Text), L"edit text");
  EXPECT_EQ(W16(i.ParentText), L"探査ウィンドウ");
  EXPECT_EQ(i.PosLeft, 10);
  const WindowSnapshotItem* button = list.Lookup(POINT{origin_.x + 30, origin_.y + 60}, false);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->handle, button_);
  // The windows change afterwards; the snapshot does not.
  SetWindowTextW(edit_, L"changed");
  WindowSnapshot::CopyFacts(list.Lookup(POINT{origin_.x + 20, origin_.y + 20}, false), i);
  EXPECT_EQ(W16(i.Text), L"edit text");
}

}  // namespace
}  // namespace zorvik
