// Keys, right-button gestures, popup menus and toolbar notifications of the
// main window.
#include <windowsx.h>

#include "commands/command_table.h"
#include "magnifier/capture_math.h"
#include "magnifier/main_window.h"
#include "platform/optional_functions.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
// The high bit of GetKeyState makes the value negative while Alt is held, as of the message being
// handled.
bool AltHeld() { return GetKeyState(VK_MENU) < 0; }
}  // namespace

void TApp_Zorvik::ShowMenu(const std::string& name, POINT screen, const RECT* exclude) {
  // An unknown menu name shows nothing.
  if (kit::PopupMenu* m = menus_.ByName(name))
    m->Popup(Handle(), screen.x, screen.y, [this](const kit::Action& a) { return MenuCommandOf(a); }, exclude);
}

void TApp_Zorvik::ShowMainMenuAtClientOrigin() {
  POINT p{0, 0};
  ClientToScreen(Handle(), &p);
  ShowMenu("PopupMenu_Main", p);
}

// A command run from a key or a gesture: toggles first when it toggles. The
// menu commands show their menu at the client origin.
void TApp_Zorvik::RunBound(kit::Action& a) {
  if (a.category == kCategoryMenu) {
    // The first 12 characters are the "Action_Menu_" prefix, so "Action_Menu_Main" opens
    // "PopupMenu_Main"; any other menu-category command does nothing.
    if (a.name.rfind("Action_Menu_", 0) == 0 && menus_.ByName("PopupMenu_" + a.name.substr(12))) {
      POINT p{0, 0};
      ClientToScreen(Handle(), &p);
      ShowMenu("PopupMenu_" + a.name.substr(12), p);
    }
    return;
  }
  // An auto-checking action is toggled only when enabled, and before Execute, so its handler sees
  // the new state.
  if (a.autoCheck && a.Enabled()) a.SetChecked(!a.Checked());
  a.Execute();
}

bool TApp_Zorvik::OnKeyDown(UINT vk) {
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
  // True means the key was consumed. A key bound to a definition with no command is still
  // swallowed, and only moves (which follow the keyboard's auto-repeat) and the actual-size key
  // act on key-down; every other command runs on release in OnKeyUp.
  const CommandDef* def = bindings_.Find(static_cast<uint16_t>(vk));
  if (!def) return false;
  Cmd c;
  if (!CmdOf(def, c)) return true;
  if (Direction d; MoveDirectionOf(c, d)) {  // repeats with the keyboard's auto-repeat
    // With Move_OptMoveBitmap checked, the direction is remapped by the flip mode so that it
    // follows the picture.
    if (Act(Cmd::Move_OptMoveBitmap).Checked()) c = MoveCommand(MapMoveByFlip(d, info_.FlipMode));
    Act(c).Execute();
  }
  else if (c == Cmd::Capture_Disp_x1) BeginActualSize();
  return true;
}

bool TApp_Zorvik::OnKeyUp(UINT vk, bool pressedHere) {
  if (vk == VK_APPS) {
    if (pressedHere) ShowMainMenuAtClientOrigin();
    return true;
  }
  if (vk == VK_MENU) return true;
  if (AltHeld()) return false;
  const CommandDef* def = bindings_.Find(static_cast<uint16_t>(vk));
  if (!def) return false;
  Cmd c;
  // Moves already ran on key-down, so their release is only swallowed.
  if (Direction d; !CmdOf(def, c) || MoveDirectionOf(c, d)) return true;
  if (c == Cmd::Capture_Disp_x1) {
    EndActualSize();  // ending the 1:1 view is always safe
    return true;
  }
  // pressedHere keeps a release whose press went elsewhere from running the command.
  if (pressedHere) RunBound(Act(c));
  return true;
}

void TApp_Zorvik::OnRightButtonUp(POINT end) {
  // The double-click rectangle is the threshold: NotStarted is ignored, a movement classed None
  // opens the main menu at the release point, and any other gesture runs its bound command, if it
  // has one.
  const Gesture g = ClassifyGesture(GesturePoint{gestureStart_.x, gestureStart_.y}, GesturePoint{end.x, end.y},
                                    GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
  if (g == Gesture::NotStarted) return;
  if (g == Gesture::None) {
    POINT p = end;
    ClientToScreen(Handle(), &p);
    ShowMenu("PopupMenu_Main", p);
    return;
  }
  if (Cmd c; CmdOf(gestures_.CommandFor(g), c)) RunBound(Act(c));
}

LRESULT TApp_Zorvik::OnNotify(NMHDR* hdr) {
  // Only the toolbar's notifications are answered here.
  if (!hdr || hdr->hwndFrom != toolBar_) return 0;
  switch (hdr->code) {
    case TBN_DROPDOWN: {
      auto* nm = reinterpret_cast<NMTOOLBARW*>(hdr);
      const LRESULT index = SendMessageW(toolBar_, TB_COMMANDTOINDEX, static_cast<WPARAM>(nm->iItem), 0);
      // A command ID that the toolbar can't map to a button in range gets the default answer and
      // no menu.
      if (index < 0 || index >= toolbar_.Count()) return TBDDRET_DEFAULT;
      const RECT r = toolbar_.ButtonRect(static_cast<int>(index));
      // The menu opens below the button and avoids covering the button's rectangle.
      ShowMenu(toolbar_.At(static_cast<int>(index)).dropDownMenu, POINT{r.left, r.bottom}, &r);
      return TBDDRET_DEFAULT;
    }
    case NM_RCLICK: {
      auto* nm = reinterpret_cast<NMMOUSE*>(hdr);
      POINT screen = nm->pt;
      ClientToScreen(toolBar_, &screen);
      const int index = toolbar_.ButtonAt(nm->pt);
      const std::string menu = index >= 0 ? toolbar_.At(index).contextMenu : std::string("PopupMenu_ToolBar");
      // A button without a context menu, or a click beside every button, gets PopupMenu_ToolBar.
      ShowMenu(menu.empty() ? "PopupMenu_ToolBar" : menu, screen);
      return TRUE;
    }
    case TBN_GETINFOTIPW: {
      auto* tip = reinterpret_cast<NMTBGETINFOTIPW*>(hdr);
      kit::Action* a = ActionOfMenuCommand(static_cast<UINT>(tip->iItem));
      if (!a || !tip->pszText || tip->cchTextMax <= 0) return 0;
      const std::wstring text = W(a->hint.empty() ? CaptionWithoutAccelerator(a->caption) : a->hint);
      // The tip is the hint, or else the caption without its accelerator, cut to fit cchTextMax
      // characters including the terminator.
      lstrcpynW(tip->pszText, text.c_str(), tip->cchTextMax);
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace zorvik
