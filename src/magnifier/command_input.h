// The main window's keys, right-button gestures, wheel and popup menus. A
// bound key runs its command when it is let go (toggling it first when it
// toggles), the move keys when pressed, so that they repeat with the
// keyboard; the 1:1 key holds the actual-size view while it is down. A short
// right-button drag runs the gesture's command, a right click shows the main
// menu. The menu key and the menu commands show their menus at the client
// origin.
#pragma once
#include <windows.h>

#include <bitset>
#include <functional>
#include <optional>
#include <string>

#include "commands/gestures.h"
#include "commands/keys.h"
#include "commands/main_menus.h"
#include "kit/tool_host.h"
#include "magnifier/capture_modes.h"

namespace zorvik {

class CommandInput {
public:
  // What the input asks of the main window.
  struct Hooks {
    std::function<UINT(const kit::Action&)> menuCommandOf;
    std::function<void()> holdActualSize, releaseActualSize;
  };

  CommandInput(kit::ToolHost& app, CaptureModes& modes, MainMenus& menus, BindingList& bindings,
               GestureBindings& gestures, Hooks hooks)
      : app_(app), modes_(modes), menus_(menus), bindings_(bindings), gestures_(gestures), hooks_(std::move(hooks)) {}

  // A key, right-button, wheel or focus message of the main window: its
  // result when it was taken here. A key not taken is left to the system; a
  // release whose press went elsewhere (the Esc that closed a menu, a key
  // pressed in another window just before this one took the focus) runs
  // nothing.
  std::optional<LRESULT> OnMessage(UINT msg, WPARAM wp, LPARAM lp);

  // Pops up a named menu ("PopupMenu_Main", ...) at a screen point.
  void ShowMenu(const std::string& name, POINT screen, const RECT* exclude = nullptr);
  void ShowMainMenuAtClientOrigin();

private:
  kit::Action& Act(Cmd c) const;
  void RightUp(POINT client);
  // Alt moves the cursor left or right, Ctrl up or down, else the zoom steps
  // (the other way round with the reversed-wheel option).
  void Wheel(int delta);
  bool Pressed(UINT vk);
  bool Released(UINT vk, bool pressedHere);
  void RunBound(kit::Action& a);

  kit::ToolHost& app_;
  CaptureModes& modes_;
  MainMenus& menus_;
  BindingList& bindings_;
  GestureBindings& gestures_;
  Hooks hooks_;
  std::bitset<256> keysDown_;  // keys whose press the window saw, until their release
  POINT gestureStart_{0, 0};
};

}  // namespace zorvik
