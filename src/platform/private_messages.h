// Every private window message and every raw system-command value the
// program uses, named once. Private messages can also arrive from other
// programs (anyone may post WM_APP + n to any window), so each receiver
// checks its parameters as unsigned values against what it owns.
#pragma once
#include <windows.h>

namespace zorvik::msg {

// Message dialog -> itself: place the dialog once it is on screen.
constexpr UINT kDialogSnap = WM_APP + 20;

// Anyone -> main window: returns the number of GDI objects the process holds
// (CountGdiObjects). Read-only; for watching for leaks from outside.
constexpr UINT kCountGdiObjects = WM_APP + 30;

// Anyone -> main window: returns the activity counter wParam names
// (activity::Counter, or activity::kStateBits for the capture-mode bits); 0
// for any other wParam. Read-only; for watchers that wait for the program.
constexpr UINT kActivity = WM_APP + 31;
// Anyone -> any window of the program, posted: does nothing. A menu or dialog
// loop that takes it counts an idle pass (activity::kIdlePasses), so a
// watcher can tell that the loop has handled everything queued before it.
constexpr UINT kIdleProbe = WM_APP + 32;

// Main window -> itself, posted once it shows at start: tell what an
// earlier run's save left to tell (the settings went to the user's own
// place). From anyone else it tells nothing that was not left to tell.
constexpr UINT kSettingsNotice = WM_APP + 33;

}  // namespace zorvik::msg

namespace zorvik::syscmd {

// A click on the window icon of the title bar (SC_MOUSEMENU on the icon).
constexpr UINT kIconClick = 0xF093;
// Moves the window with the mouse, started from a button press on the toolbar.
constexpr UINT kDragMoveFromToolBar = 0xF009;
// Moves the window with the mouse, started from a press on the view.
constexpr UINT kDragMoveFromView = 0xF018;
// Our two items on the system menu.
constexpr UINT kCustomSetting = 200;
constexpr UINT kMoveMonitor = 201;

}  // namespace zorvik::syscmd
