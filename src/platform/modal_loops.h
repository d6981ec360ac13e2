// Modal loops of the user-interface thread. While a menu, a dialog or the
// system's move and size loop runs, the input in the queue belongs to that
// loop; the program's own pumping during long work (kit::ProcessMessages)
// leaves it there.
#pragma once

namespace zorvik {

// Marks one of the program's own modal dialogs while it runs (menus and the
// move and size loop the system tells of itself).
class DialogLoopScope {
public:
  DialogLoopScope();
  ~DialogLoopScope();
  DialogLoopScope(const DialogLoopScope&) = delete;
  DialogLoopScope& operator=(const DialogLoopScope&) = delete;
};

// Marks a message taken by one of the program's own pumps (the main loop,
// the pumping of long work) while it takes it; a message taken outside such
// a scope is taken by a loop the program does not run itself (the system's
// tracking of a caption button or a scroll bar's thumb, a common dialog).
class OwnPumpScope {
public:
  OwnPumpScope();
  ~OwnPumpScope();
  OwnPumpScope(const OwnPumpScope&) = delete;
  OwnPumpScope& operator=(const OwnPumpScope&) = delete;
};
bool InOwnPump();

// True while a menu, the move and size loop or one of the program's dialogs
// runs on this thread.
bool InModalLoop();
// True while a menu runs on this thread.
bool InMenuLoop();

}  // namespace zorvik
