// What the main window does to its own frame and place, as plain functions
// of a window: its height following the information area, the title bar,
// the system menu's commands, the start place and the move to a monitor's
// corner.
#pragma once
#include <windows.h>

#include <string>

namespace zorvik {

// The client height follows the information area, now `infoHeight` high
// and `shownHeight` as laid out before, so that the view keeps its height
// (at least 50 pixels, and at least 50 wide). With `keepInWorkArea`, a
// window that grew moves up just enough to end at the bottom of its
// monitor's work area, never above the work area's top; a window still
// taller than the work area is cut to it (but never below the height it had
// before it grew). A window that lay outside the work area before it grew
// (kept off screen on purpose at start-up) is left where it is. Returns the
// client size the window has then (the system may have limited it), with
// `cut` when it is less high than asked.
SIZE FitToInformationArea(HWND window, int infoHeight, int shownHeight, bool keepInWorkArea, bool& cut);

// The title bar (with a sizing frame) shown or taken away; `redraw` draws
// the frame again at once.
void ShowTitleBar(HWND window, bool shown, bool redraw);

// No maximise on the system menu; two commands of the program on top.
void SetUpSystemMenu(HWND window, UINT firstId, const std::string& first, UINT secondId, const std::string& second);
// Captions one of those two items anew (the language changed).
void UpdateSystemMenuItem(HWND window, UINT id, const std::string& caption);

// Opens on the monitor under the cursor, 75 pixels in from its corner.
void PlaceOnMonitorUnderCursor(HWND window);

// To the primary monitor's corner, or with `next` to the next monitor's.
void MoveToMonitorCorner(HWND window, bool next);

// A left press on the window starts the system's move of it (`sysCommand`,
// a private SC_MOVE variant), but only while the button is still down: a
// press handled after its release (a touchpad tap, a remote-control tool, a
// press that waited behind a long tick) would start a move that follows the
// pointer until the next click. True when the move ran.
bool DragWindowWhileButtonDown(HWND window, UINT sysCommand);
// The left button's state as that function sees it, for a press on `window`.
bool LeftButtonStillDown(HWND window);

// What that asks of the system, replaceable by tests: whether the left
// button pressed on `window` is still down (swapped buttons mapped) and the
// start of the move itself.
struct WindowDragSystem {
  bool (*leftButtonDown)(HWND window) = nullptr;
  void (*startMove)(HWND window, UINT sysCommand) = nullptr;
};
// Puts `fake` in place (null members keep the system's); returns what was there.
WindowDragSystem ReplaceWindowDragSystem(const WindowDragSystem& fake);

}  // namespace zorvik
