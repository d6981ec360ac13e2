// Bringing a window to the front from a test as Windows allows it. Windows
// lets a process set the foreground window only while it may (it got the
// last input, or it is the foreground process); a test started by a service
// (a CI runner) may not, where Wine lets anyone. When asking alone is not
// enough, the test's thread shares the foreground thread's input for the
// moment of the call, which Windows accepts. Shared by the Win32 tests and
// the end-to-end driver.
#pragma once
#include <windows.h>

namespace testsupport {

// Asks for `w` in front; the caller waits until it is (GetForegroundWindow).
inline void RequestForeground(HWND w) {
  if (SetForegroundWindow(w) && GetForegroundWindow() == w) return;
  HWND front = GetForegroundWindow();
  const DWORD me = GetCurrentThreadId();
  const DWORD theirs = front ? GetWindowThreadProcessId(front, nullptr) : 0;
  const bool attached = theirs != 0 && theirs != me && AttachThreadInput(me, theirs, TRUE);
  BringWindowToTop(w);
  SetForegroundWindow(w);
  if (attached) AttachThreadInput(me, theirs, FALSE);
}

}  // namespace testsupport
