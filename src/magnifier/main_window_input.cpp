// Keys, right-button gestures, popup menus and the mouse on the view of the
// main window.
#include <windowsx.h>

#include "commands/command_table.h"
#include "magnifier/capture_math.h"
#include "magnifier/main_window.h"
#include "platform/optional_functions.h"
#include "platform/private_messages.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
bool AltHeld() { return GetKeyState(VK_MENU) < 0; }
}  // namespace

void TApp_Zorvik::ShowMenu(const std::string& name, POINT screen, const RECT* exclude) {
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
    if (a.name.rfind("Action_Menu_", 0) == 0 && menus_.ByName("PopupMenu_" + a.name.substr(12))) {
      POINT p{0, 0};
      ClientToScreen(Handle(), &p);
      ShowMenu("PopupMenu_" + a.name.substr(12), p);
    }
    return;
  }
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
  const CommandDef* def = bindings_.Find(static_cast<uint16_t>(vk));
  if (!def) return false;
  Cmd c;
  if (!CmdOf(def, c)) return true;
  if (Direction d; MoveDirectionOf(c, d)) {  // repeats with the keyboard's auto-repeat
    if (Act(Cmd::Move_OptMoveBitmap).Checked()) c = MoveCommand(MapMoveByFlip(d, modes_.Current().FlipMode));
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
  if (Direction d; !CmdOf(def, c) || MoveDirectionOf(c, d)) return true;
  if (c == Cmd::Capture_Disp_x1) {
    EndActualSize();  // ending the 1:1 view is always safe
    return true;
  }
  if (pressedHere) RunBound(Act(c));
  return true;
}

void TApp_Zorvik::OnRightButtonUp(POINT end) {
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

void TApp_Zorvik::OnLeftDown(POINT client, WPARAM keys) {
  if (PtInRect(&splitterRect_, client)) {
    splitterDrag_ = true;
    SetCapture(Handle());
    return;
  }
  pressClientPoint_ = client;
  CaptureCursorPos(pressScreenPoint_);
  RECT info = infoRect_;
  OffsetRect(&info, 0, ToolBarHeight());
  if ((modes_.Fixed() || modes_.Paused()) && !PtInRect(&info, client) && !modes_.Loupe()) {
    SetCapture(Handle());
    panActive_ = true;
    pressCapturePoint_ = modes_.CapturePoint();
    return;
  }
  if (!(keys & MK_CONTROL) && !IsZoomed(Handle())) {
    ReleaseCapture();
    SendMessageW(Handle(), WM_SYSCOMMAND, syscmd::kDragMoveFromView, 0);
    RefreshView();
  }
}

void TApp_Zorvik::OnMouseMove(POINT) {
  if (panActive_ && IsKeyDown(VK_LBUTTON)) {
    panActive_ = false;
    POINT p;
    CaptureCursorPos(p);
    captureCommands_.Pan(pressCapturePoint_, pressScreenPoint_, p);
    kit::ProcessMessages();
    panActive_ = true;
  }
}

bool TApp_Zorvik::OnSetCursor() {
  if (panActive_) return false;
  POINT c;
  CursorPosInClient(Handle(), c);
  if (splitterDrag_ || PtInRect(&splitterRect_, c)) {
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
  }
  return false;
}

void TApp_Zorvik::OnLeftUp(POINT client, WPARAM keys) {
  ReleaseCapture();
  panActive_ = false;
  if (splitterDrag_) {
    RECT cr;
    GetClientRect(Handle(), &cr);
    infoArea_.SetDividerX(client.x, cr.right);
    splitterDrag_ = false;
    FormResize();
    return;
  }
  if ((modes_.Fixed() || modes_.Paused()) && (keys & MK_CONTROL) && !(keys & MK_SHIFT)) OnDoubleClick();
}

void TApp_Zorvik::OnDoubleClick() { captureCommands_.GoToPointUnder(pressClientPoint_, geom_, ToolBarHeight()); }

void TApp_Zorvik::ActualSizeButtonPressed() {
  BeginActualSize();
  ReleaseCapture();
  SendMessageW(Handle(), WM_SYSCOMMAND, syscmd::kDragMoveFromToolBar, 0);  // drag the window while seeing 1:1
  EndActualSize();
}

}  // namespace zorvik
