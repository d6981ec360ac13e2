// The real main window in the test's own thread, started as the program
// starts it but without a settings file: what many Win32 tests build on.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "magnifier/main_window.h"
#include "platform/optional_functions.h"
#include "win_support.h"

namespace wintest {

// Makes `app`'s window with the cursor at `cursor`, as the program starts
// it, and handles what the start queued; the first capture is taken when
// this returns. False when the window could not be made.
inline bool MakeMainWindow(zorvik::TApp_Zorvik& app, POINT cursor) {
  SetCursorPos(cursor.x, cursor.y);
  if (!app.CreateMainWindow()) return false;
  WaitUntil([&] { return app.CaptureCount() > 0; });
  PumpPending();
  return true;
}

// Starts `app` with the system's functions and no settings file (none is
// read or written).
inline bool StartMainWindow(zorvik::TApp_Zorvik& app, POINT cursor = POINT{500, 400}) {
  zorvik::LoadOptionalFunctions();
  app.settingsFile.clear();
  return MakeMainWindow(app, cursor);
}

// Starts `app` reading `settingsFile` (and writing it at the end) as the
// program does.
inline bool StartMainWindowWith(zorvik::TApp_Zorvik& app, const std::wstring& settingsFile,
                                POINT cursor = POINT{500, 400}) {
  zorvik::LoadOptionalFunctions();
  app.settingsFile = settingsFile;
  return MakeMainWindow(app, cursor);
}

// Starts `app` without a settings file for a test that loaded the optional
// functions and put fakes among them before: they are not loaded again.
inline bool StartMainWindowWithOwnFunctions(zorvik::TApp_Zorvik& app, POINT cursor = POINT{500, 400}) {
  app.settingsFile.clear();
  return MakeMainWindow(app, cursor);
}

// Waits until `n` more captures than now were taken; false at the limit.
inline bool WaitCaptures(zorvik::TApp_Zorvik& app, uint64_t n = 1) {
  const uint64_t target = app.CaptureCount() + n;
  return WaitUntil([&] { return app.CaptureCount() >= target; });
}

// Waits until a capture taken from now on is at `p` (the cursor was put
// there, or the capture point moved there), so that what follows the
// captures (tool windows, the information area) shows that point.
inline bool WaitCaptureAt(zorvik::TApp_Zorvik& app, POINT p) {
  const uint64_t before = app.CaptureCount();
  return WaitUntil([&] {
    const POINT at = app.CapturePoint();
    return app.CaptureCount() > before && at.x == p.x && at.y == p.y;
  });
}

// A test with the started main window as app_.
class MainWindowTestBase : public ::testing::Test {
protected:
  explicit MainWindowTestBase(POINT cursor = POINT{500, 400}) : cursor_(cursor) {}
  void SetUp() override { ASSERT_TRUE(StartMainWindow(app_, cursor_)); }
  POINT cursor_;
  zorvik::TApp_Zorvik app_;
};

}  // namespace wintest
