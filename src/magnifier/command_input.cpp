/*
 * Turns the main window's key, right-button, wheel and focus messages into command runs and popup
 * menus. OnMessage records in keysDown_ each key pressed while this window had the focus, so
 * Released can tell whether a release belongs to a press seen here; losing the focus clears the
 * set. Pressed handles the Alt accelerators, the move keys (run on press) and the start of the 1:1
 * hold, and Released runs the other bound commands. A right-button press stores the gesture start
 * that RightUp classifies on release.
 */
#include "magnifier/command_input.h"

#include <windowsx.h>

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "kit/window.h"
#include "magnifier/capture_math.h"

namespace zorvik {

namespace {
// A negative result means the high bit is set, that is, the key is down now.
bool AltHeld() { return GetKeyState(VK_MENU) < 0; }
}  // namespace

kit::Action& CommandInput::Act(Cmd c) const { return ActionOf(app_.Actions(), c); }

std::optional<LRESULT> CommandInput::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  switch (msg) {
    case WM_MOUSEWHEEL:
      Wheel(GET_WHEEL_DELTA_WPARAM(wp));
      return 0;
    case WM_RBUTTONDOWN:
      gestureStart_ = at;
      return 0;
    case WM_RBUTTONUP:
      RightUp(at);
      return 0;
    case WM_CONTEXTMENU:
      return 0;  // menus open from the right-button and key handlers
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Only the low byte of the key code indexes the 256-bit set.
      keysDown_.set(wp & 0xFF);
      return Pressed(static_cast<UINT>(wp)) ? std::optional<LRESULT>(0) : std::nullopt;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      // The bit is read before it is reset. A release whose press came while another window had
      // the focus gives false.
      const bool pressedHere = keysDown_.test(wp & 0xFF);
      keysDown_.reset(wp & 0xFF);
      return Released(static_cast<UINT>(wp), pressedHere) ? std::optional<LRESULT>(0) : std::nullopt;
    }
    case WM_KILLFOCUS:
      keysDown_.reset();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool CommandInput::Pressed(UINT vk) {
  if (vk == VK_MENU) return true;  // Alt alone never opens the window menu
  if (AltHeld()) {
    // The two fixed accelerators that belong to their commands.
    if (vk == VK_F4) {
      Act(Cmd::File_Exit).Trigger();
      return true;
    }
    if (vk == VK_F10) {
      Act(Cmd::Custom_Setting).Trigger();
      return true;
    }
    return false;
  }
  const CommandDef* def = bindings_.Find(static_cast<uint16_t>(vk));
  if (!def) return false;
  Cmd c;
  // A binding whose command cannot be resolved still counts as taken, so its key is not passed to
  // the system.
  if (!CmdOf(def, c)) return true;
  if (Direction d; MoveDirectionOf(c, d)) {  // repeats with the keyboard's auto-repeat
    // With the move-bitmap option checked, the direction goes through the current flip mode before
    // the move command is chosen.
    if (Act(Cmd::Move_OptMoveBitmap).Checked()) c = MoveCommand(MapMoveByFlip(d, modes_.Current().FlipMode));
    Act(c).Execute();
  } else if (c == Cmd::Capture_Disp_x1) {
    hooks_.holdActualSize();
  }
  return true;
}

bool CommandInput::Released(UINT vk, bool pressedHere) {
  if (vk == VK_APPS) {
    if (pressedHere) ShowMainMenuAtClientOrigin();
    return true;
  }
  if (vk == VK_MENU) return true;
  if (AltHeld()) return false;
  const CommandDef* def = bindings_.Find(static_cast<uint16_t>(vk));
  if (!def) return false;
  Cmd c;
  // Move keys ran on press, so their release only swallows the key.
  if (Direction d; !CmdOf(def, c) || MoveDirectionOf(c, d)) return true;
  if (c == Cmd::Capture_Disp_x1) {
    hooks_.releaseActualSize();  // ending the 1:1 view is always safe
    return true;
  }
  // A release whose press went elsewhere runs nothing.
  if (pressedHere) RunBound(Act(c));
  return true;
}

void CommandInput::RightUp(POINT end) {
  // The double-click rectangle's size is passed to the classifier as its threshold.
  const Gesture g = ClassifyGesture(GesturePoint{gestureStart_.x, gestureStart_.y}, GesturePoint{end.x, end.y},
                                    GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  // NotStarted does nothing, and None (a plain click) shows the main menu at the release point.
  if (g == Gesture::NotStarted) return;
  if (g == Gesture::None) {
    POINT p = end;
    ClientToScreen(app_.MainWindow(), &p);
    ShowMenu("PopupMenu_Main", p);
    return;
  }
  if (Cmd c; CmdOf(gestures_.CommandFor(g), c)) RunBound(Act(c));
}

void CommandInput::Wheel(int delta) {
  const bool up = delta > 0;
  // Alt is tested before Ctrl, so with both held the wheel moves left or right.
  if (GetKeyState(VK_MENU) < 0) {
    Act(up ? Cmd::Move_Left : Cmd::Move_Right).Execute();
  } else if (GetKeyState(VK_CONTROL) < 0) {
    Act(up ? Cmd::Move_Up : Cmd::Move_Down).Execute();
  } else {
    // For example, delta 120 gives up true; with Opt_ZoomWheel checked, zoomIn becomes false and
    // StepZoom gets -1.
    const bool zoomIn = Act(Cmd::Opt_ZoomWheel).Checked() ? !up : up;
    modes_.StepZoom(zoomIn ? +1 : -1);
  }
  kit::ProcessMessages();
}

void CommandInput::ShowMenu(const std::string& name, POINT screen, const RECT* exclude) {
  if (kit::PopupMenu* m = menus_.ByName(name))
    m->Popup(app_.MainWindow(), screen.x, screen.y, hooks_.menuCommandOf, exclude);
}

void CommandInput::ShowMainMenuAtClientOrigin() {
  POINT p{0, 0};
  ClientToScreen(app_.MainWindow(), &p);
  ShowMenu("PopupMenu_Main", p);
}

// A command run from a key or a gesture: toggles first when it toggles. The
// menu commands show their menu at the client origin.
void CommandInput::RunBound(kit::Action& a) {
  // A menu-category command only opens its tool button's context menu. It opens nothing when the
  // command has no definition or the menu is not known by name.
  if (std::string_view(CategoryKeyOf(a)) == kCategoryMenu) {
    const CommandDef* def = CommandByName(a.name);
    const char* menu = def ? ToolButtonMenusOf(*def).contextMenu : nullptr;
    if (menu && menus_.ByName(menu)) {
      POINT p{0, 0};
      ClientToScreen(app_.MainWindow(), &p);
      ShowMenu(menu, p);
    }
    return;
  }
  // Only enabled auto-check commands toggle, and they toggle before Execute, so the handler sees
  // the new check.
  if (a.autoCheck && a.Enabled()) a.SetChecked(!a.Checked());
  a.Execute();
}

}  // namespace zorvik
