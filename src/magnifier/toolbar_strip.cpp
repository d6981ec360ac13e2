/*
 * Builds the main window's toolbar inside a panel whose procedure forwards toolbar notifications
 * to the main window, which passes them to Notify. SetWidth, Show and Height do nothing, or give
 * 0, until Create has made the panel. The icons are drawn once at kIconSize, and the small and
 * large lists are scaled from them on demand. A subclass hook turns presses on empty toolbar space
 * into window drags and holds 1:1 while its button is pressed.
 */
#include "magnifier/toolbar_strip.h"

#include <windowsx.h>

#include <stdexcept>

#include "commands/action_setup.h"
#include "commands/icons.h"
#include "kit/subclass.h"
#include "kit/window.h"
#include "magnifier/window_frame.h"
#include "platform/private_messages.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
constexpr wchar_t kPanelClass[] = L"TPanel_Zorvik";

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
      // Toolbar notifications belong to the main window.
      return SendMessageW(GetParent(hwnd), msg, wp, lp);
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      // Painting the whole client area in the button face colour and returning 1 stops the default
      // erase.
      FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    default:
      return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

// Design pixels are at 96 DPI: at 120 DPI, 25 becomes MulDiv(25, 120, 96) = 31.
int Scaled(int designPixels, int dpi) { return MulDiv(designPixels, dpi, 96); }
}  // namespace

ToolBarStrip::~ToolBarStrip() {
  for (HIMAGELIST list : {smallIcons_, largeIcons_, iconsDrawn_})
    if (list) ImageList_Destroy(list);
}

void ToolBarStrip::Create(HWND parent, int dpi) {
  HINSTANCE inst = GetModuleHandleW(nullptr);
  RECT cr;
  GetClientRect(parent, &cr);
  const int width = cr.right;
  kit::RegisterPlainClass(kPanelClass, PanelProc);
  // The panel is kept one pixel taller than the toolbar, here and in SetIcons and SetWidth.
  panel_ = CreateWindowExW(0, kPanelClass, L"Panel_ToolBar", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width,
                           Scaled(25, dpi), parent, nullptr, inst, nullptr);
  toolbar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"ToolBar_Main",
                             WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE |
                                 CCS_NOPARENTALIGN | CCS_NODIVIDER,
                             0, 0, width, Scaled(24, dpi), panel_, nullptr, inst, nullptr);
  SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  kit::SubclassControl(toolbar_, [this](HWND h, UINT msg, WPARAM, LPARAM lp) { return ToolBarMessage(h, msg, lp); });
  // The icons are drawn at 18 pixels once; the lists in use are made from
  // them at the size the DPI and the large-icon option ask for.
  iconsDrawn_ = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 16);
  FillCommandIcons(iconsDrawn_);
  // At 144 DPI the list in use holds 27-pixel icons, from MulDiv(18, 144, 96).
  smallIcons_ = ScaledImageList(iconsDrawn_, Scaled(kIconSize, dpi));
  SendMessageW(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(smallIcons_));
  model_.Attach(toolbar_);
}

void ToolBarStrip::SetIcons(bool large, int dpi) {
  // Large icons are double the drawn size: at 96 DPI that is 36 pixels, with buttons 42 high (36 +
  // 6).
  const int size = Scaled(large ? 2 * kIconSize : kIconSize, dpi);
  HIMAGELIST& list = large ? largeIcons_ : smallIcons_;
  int cx = 0, cy = 0;
  if (list) ImageList_GetIconSize(list, &cx, &cy);
  // A list is remade only when it is missing or was made at another size, as after a DPI change;
  // the other list stays alive for a later switch back.
  if (!list || cx != size) {
    if (list) ImageList_Destroy(list);
    list = ScaledImageList(iconsDrawn_, size);
  }
  const int buttonHeight = size + Scaled(6, dpi);
  SendMessageW(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list));
  SendMessageW(toolbar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(size, size));
  SendMessageW(toolbar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(0, buttonHeight));
  RECT cr;
  GetClientRect(GetParent(panel_), &cr);
  SetWindowPos(panel_, nullptr, 0, 0, cr.right, buttonHeight + 1, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(toolbar_, nullptr, 0, 0, cr.right, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToolBarStrip::SetWidth(int width) {
  if (!panel_) return;
  // The current panel height is kept so that only the width changes; the toolbar stays one pixel
  // shorter.
  const int height = Height();
  SetWindowPos(panel_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(toolbar_, nullptr, 0, 0, width, height - 1, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToolBarStrip::Show(bool show) {
  if (panel_) ShowWindow(panel_, show ? SW_SHOWNA : SW_HIDE);
}

int ToolBarStrip::Height() const {
  if (!panel_) return 0;
  RECT r;
  GetWindowRect(panel_, &r);
  return r.bottom - r.top;
}

// A left press on the toolbar's empty area drags the window; the 1:1 button
// is held rather than clicked. What a hook throws is reported here: the
// toolbar's own procedure cannot pass it on.
std::optional<LRESULT> ToolBarStrip::ToolBarMessage(HWND toolbar, UINT msg, LPARAM lp) {
  try {
    if (msg == WM_LBUTTONDOWN) {
      POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      const LRESULT hit = SendMessageW(toolbar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&pt));
      if (hit < 0) {
        DragWindowWhileButtonDown(GetParent(panel_), syscmd::kDragMoveFromToolBar);
        return 0;
      }
      // hit is checked against the model's count before that button's action is compared with the
      // 1:1 command.
      if (hit < model_.Count() && model_.At(static_cast<int>(hit)).action == &ActionOf(actions_, Cmd::Capture_Disp_x1)) {
        // Dragging the window while seeing 1:1; a press already let go shows nothing.
        if (!LeftButtonStillDown(GetParent(panel_))) return 0;
        // 1:1 is held around the drag and let go after it; the WM_LBUTTONUP branch below lets it
        // go as well.
        hooks_.holdActualSize();
        DragWindowWhileButtonDown(GetParent(panel_), syscmd::kDragMoveFromToolBar);
        hooks_.releaseActualSize();
        return 0;
      }
    } else if (msg == WM_LBUTTONUP) {
      hooks_.releaseActualSize();
    }
  } catch (const std::exception& e) {
    kit::ReportException(e);
    return 0;
  }
  return std::nullopt;
}

LRESULT ToolBarStrip::Notify(const NMHDR* hdr) {
  if (!hdr || hdr->hwndFrom != toolbar_) return 0;
  switch (hdr->code) {
    case TBN_DROPDOWN: {
      auto* nm = reinterpret_cast<const NMTOOLBARW*>(hdr);
      // iItem is a command id; it is turned into a button index to find that button's menu and
      // rectangle.
      const LRESULT index = SendMessageW(toolbar_, TB_COMMANDTOINDEX, static_cast<WPARAM>(nm->iItem), 0);
      if (index < 0 || index >= model_.Count()) return TBDDRET_DEFAULT;
      const RECT r = model_.ButtonRect(static_cast<int>(index));
      // The menu opens at the button's bottom-left corner, and the button's rectangle is passed
      // along with it.
      hooks_.showMenu(model_.At(static_cast<int>(index)).dropDownMenu, POINT{r.left, r.bottom}, &r);
      return TBDDRET_DEFAULT;
    }
    case NM_RCLICK: {
      auto* nm = reinterpret_cast<const NMMOUSE*>(hdr);
      POINT screen = nm->pt;
      ClientToScreen(toolbar_, &screen);
      const int index = model_.ButtonAt(nm->pt);
      // A right click on no button, or on a button without a context menu of its own, shows the
      // toolbar's menu.
      const std::string menu = index >= 0 ? model_.At(index).contextMenu : std::string("PopupMenu_ToolBar");
      hooks_.showMenu(menu.empty() ? "PopupMenu_ToolBar" : menu, screen, nullptr);
      return TRUE;
    }
    case TBN_GETINFOTIPW: {
      auto* tip = reinterpret_cast<const NMTBGETINFOTIPW*>(hdr);
      kit::Action* a = hooks_.actionOfCommand(static_cast<UINT>(tip->iItem));
      // No action for the command, or no buffer to write to, leaves the tip empty.
      if (!a || !tip->pszText || tip->cchTextMax <= 0) return 0;
      const std::wstring text = W(a->hint.empty() ? CaptionWithoutAccelerator(a->caption) : a->hint);
      lstrcpynW(tip->pszText, text.c_str(), tip->cchTextMax);
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace zorvik
