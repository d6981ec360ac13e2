// The strip above the view: a panel holding the toolbar control whose
// buttons the toolbar model (MainToolBar) keeps. It draws the command icons
// once and makes the image list in use from them at the size the DPI and
// the large-icon option ask for. A left press on the toolbar's empty part
// drags the main window; the 1:1 button is held rather than clicked; the
// drop-down arrows, right clicks and tooltips go through the main window's
// menus and commands.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

#include "commands/toolbar.h"
#include "kit/action.h"

namespace zorvik {

class ToolBarStrip {
public:
  // What the strip asks of the main window.
  struct Hooks {
    // The 1:1 view held (while the 1:1 button drags the window) and let go
    // (also when the left button is let go over the toolbar).
    std::function<void()> holdActualSize, releaseActualSize;
    std::function<void(const std::string& menu, POINT screen, const RECT* exclude)> showMenu;
    std::function<kit::Action*(UINT menuCommand)> actionOfCommand;
  };

  // `actions`: the main list, where the 1:1 command is looked up.
  ToolBarStrip(MainToolBar& model, const kit::ActionList& actions, Hooks hooks)
      : model_(model), actions_(actions), hooks_(std::move(hooks)) {}
  ~ToolBarStrip();
  ToolBarStrip(const ToolBarStrip&) = delete;
  ToolBarStrip& operator=(const ToolBarStrip&) = delete;

  // Makes the panel and the toolbar across the parent, with the small
  // icons at `dpi`.
  void Create(HWND parent, int dpi);
  // The icons at 18 or 36 pixels at 96 dpi, in buttons of 24 or 42; the
  // strip one pixel taller than its buttons, across the parent.
  void SetIcons(bool large, int dpi);
  void SetWidth(int width);
  void Show(bool show);
  // The panel's height, shown or not (0 before it is made).
  int Height() const;
  // A notification sent to the main window: those of the toolbar are
  // handled here.
  LRESULT Notify(const NMHDR* hdr);

private:
  std::optional<LRESULT> ToolBarMessage(HWND toolbar, UINT msg, LPARAM lp);

  MainToolBar& model_;
  const kit::ActionList& actions_;
  Hooks hooks_;
  HWND panel_ = nullptr, toolbar_ = nullptr;
  HIMAGELIST iconsDrawn_ = nullptr;  // the command icons as drawn, 18 pixels
  HIMAGELIST smallIcons_ = nullptr, largeIcons_ = nullptr;
};

}  // namespace zorvik
