// The real main window in the test's own thread, started as the program
// starts it but without a settings file: what many Win32 tests build on.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "magnifier/main_window.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace wintest {

// Makes `app`'s window with the cursor at `cursor`, as the program starts
// it, and handles what the start queued; the first capture is taken when
// this returns. False when the window could not be made.
inline bool MakeMainWindow(zorvik::MagnifierWindow& app, POINT cursor) {
  SetCursorPos(cursor.x, cursor.y);
  if (!app.CreateMainWindow()) return false;
  WaitUntil([&] { return app.CaptureCount() > 0; });
  PumpPending();
  return true;
}

// Starts `app` with the system's functions and no settings file (none is
// read or written).
inline bool StartMainWindow(zorvik::MagnifierWindow& app, POINT cursor = POINT{500, 400}) {
  zorvik::LoadOptionalFunctions();
  app.settingsFile.clear();
  return MakeMainWindow(app, cursor);
}

// Starts `app` reading `settingsFile` (and writing it at the end) as the
// program does.
inline bool StartMainWindowWith(zorvik::MagnifierWindow& app, const std::wstring& settingsFile,
                                POINT cursor = POINT{500, 400}) {
  zorvik::LoadOptionalFunctions();
  app.settingsFile = settingsFile;
  return MakeMainWindow(app, cursor);
}

// Starts `app` without a settings file for a test that loaded the optional
// functions and put fakes among them before: they are not loaded again.
inline bool StartMainWindowWithOwnFunctions(zorvik::MagnifierWindow& app, POINT cursor = POINT{500, 400}) {
  app.settingsFile.clear();
  return MakeMainWindow(app, cursor);
}

// Waits until `n` more captures than now were taken; false at the limit.
inline bool WaitCaptures(zorvik::MagnifierWindow& app, uint64_t n = 1) {
  const uint64_t target = app.CaptureCount() + n;
  return WaitUntil([&] { return app.CaptureCount() >= target; });
}

// Waits until a capture taken from now on is at `p` (the cursor was put
// there, or the capture point moved there), so that what follows the
// captures (tool windows, the information area) shows that point.
inline bool WaitCaptureAt(zorvik::MagnifierWindow& app, POINT p) {
  const uint64_t before = app.CaptureCount();
  return WaitUntil([&] {
    const POINT at = app.Modes().CapturePoint();
    return app.CaptureCount() > before && at.x == p.x && at.y == p.y;
  });
}

// Solid-coloured top-most windows: known colours on screen, where a test
// puts them (also at the edges of a monitor).
class ColourPatches {
public:
  ColourPatches() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
      if (msg == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(h, &r);
        HBRUSH b = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(h, GWLP_USERDATA)));
        FillRect(reinterpret_cast<HDC>(wp), &r, b);
        DeleteObject(b);
        return 1;
      }
      return DefWindowProcW(h, msg, wp, lp);
    };
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZorvikColourPatch";
    RegisterClassW(&wc);
  }
  ~ColourPatches() {
    for (HWND w : windows_) DestroyWindow(w);
    UnregisterClassW(L"ZorvikColourPatch", GetModuleHandleW(nullptr));
  }
  void Add(RECT r, COLORREF colour) {
    HWND w = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"ZorvikColourPatch", L"", WS_POPUP,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(w, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    ShowWindow(w, SW_SHOWNOACTIVATE);
    UpdateWindow(w);
    windows_.push_back(w);
  }

private:
  std::vector<HWND> windows_;
};

// The colour `app` reads at p: captured until it is `want` (the system puts
// a window's paint on screen a moment after it was made), or the last one
// read at the limit.
inline COLORREF CapturedColourAt(zorvik::MagnifierWindow& app, POINT p, COLORREF want) {
  WaitUntil([&] {
    app.CaptureAndPaint(p);
    return static_cast<COLORREF>(app.Modes().Current().ColorRef) == want;
  });
  return static_cast<COLORREF>(app.Modes().Current().ColorRef);
}

// A test with the started main window as app_.
class MainWindowTestBase : public ::testing::Test {
protected:
  explicit MainWindowTestBase(POINT cursor = POINT{500, 400}) : cursor_(cursor) {}
  void SetUp() override { ASSERT_TRUE(StartMainWindow(app_, cursor_)); }
  POINT cursor_;
  zorvik::MagnifierWindow app_;
};

}  // namespace wintest
