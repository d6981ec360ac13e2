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

// True while a menu, the move and size loop or one of the program's dialogs
// runs on this thread.
bool InModalLoop();
// True while a menu runs on this thread.
bool InMenuLoop();

}  // namespace zorvik
