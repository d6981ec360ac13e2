/*
 * Keeps per-thread counts of the program's own modal dialogs and pumps, raised and lowered by the
 * scope objects, and reads the system's menu and move-size flags; InModalLoop joins both sources.
 */
#include "platform/modal_loops.h"

#include <windows.h>

namespace zorvik {

namespace {
thread_local int t_dialogs = 0;
}  // namespace

DialogLoopScope::DialogLoopScope() { ++t_dialogs; }
DialogLoopScope::~DialogLoopScope() { --t_dialogs; }

namespace {
thread_local int t_ownPumps = 0;
}  // namespace

OwnPumpScope::OwnPumpScope() { ++t_ownPumps; }
OwnPumpScope::~OwnPumpScope() { --t_ownPumps; }
bool InOwnPump() { return t_ownPumps > 0; }

namespace {
// The system's own modal states of this thread.
DWORD GuiFlags() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) ? info.flags : 0;
}
constexpr DWORD kMenuFlags = GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE;
}  // namespace

// Menus and moving or sizing come from the system's flags, not from a count.
bool InModalLoop() { return t_dialogs > 0 || (GuiFlags() & (kMenuFlags | GUI_INMOVESIZE)) != 0; }

bool InMenuLoop() { return (GuiFlags() & kMenuFlags) != 0; }

}  // namespace zorvik
