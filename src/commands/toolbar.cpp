/*
 * Builds the toolbar's image lists and keeps the main toolbar's buttons in step with the native
 * toolbar control, which is updated only while hwnd_ is set. Icons are drawn as ARGB pixels,
 * turned into bitmaps with magenta marking transparency, and added as masked images;
 * ScaledImageList redraws an existing list at another square size. Each inserted button takes a
 * name "ToolButton_<suffix>_<n>" whose number comes from a pool per base, and removal gives the
 * number back. Layouts travel as lists of action ids: ApplyToolBarLayout rebuilds the buttons from
 * one, CollectToolBarLayout reads one back, and SyncState copies an action's enabled, checked and
 * visible flags into the control.
 */
#include "commands/toolbar.h"

#include <set>

#include "commands/command_table.h"
#include "commands/icons.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
// The key colour for every masked image here: pixels of exactly this colour become transparent.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// An icon's ARGB pixels as a bitmap with magenta where it is transparent.
HBITMAP IconBitmap(const uint32_t* argb, int size) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = size;
  // A negative height makes the DIB top-down, so pixel 0 is the top-left one, in the same row
  // order as the ARGB input.
  bi.bmiHeader.biHeight = -size;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bmp) return nullptr;
  auto* px = static_cast<uint32_t*>(bits);
  // Alpha is all or nothing: any nonzero alpha keeps the colour whole, e.g. 0x80FF0000 becomes
  // 0xFF0000, and only alpha 0 turns into magenta.
  for (int i = 0; i < size * size; ++i)
    px[i] = (argb[i] >> 24) ? (argb[i] & 0xFFFFFF) : 0xFF00FF;
  return bmp;
}

template <typename Draw>
void Fill(HIMAGELIST list, int size, int count, Draw draw) {
  std::vector<uint32_t> px(static_cast<size_t>(size * size));
  for (int i = 0; i < count; ++i) {
    // Cleared to alpha 0 before each icon, so pixels the drawer leaves untouched come out
    // transparent.
    std::fill(px.begin(), px.end(), 0u);
    draw(i, px.data());
    HBITMAP bmp = IconBitmap(px.data(), size);
    ImageList_AddMasked(list, bmp, kMaskColour);
    DeleteObject(bmp);
  }
}
}  // namespace

void FillCommandIcons(HIMAGELIST list) { Fill(list, kIconSize, CommandIconCount(), DrawCommandIcon); }
void FillInfoIcons(HIMAGELIST list) { Fill(list, kInfoIconSize, kInfoIconCount, DrawInfoIcon); }

HIMAGELIST ScaledImageList(HIMAGELIST from, int size) {
  int cx = 0, cy = 0;
  ImageList_GetIconSize(from, &cx, &cy);
  if (cx <= 0 || cy <= 0 || size <= 0) return nullptr;
  // Same size: a plain copy, with no resampling.
  if (cx == size && cy == size) return ImageList_Duplicate(from);
  const int count = ImageList_GetImageCount(from);
  // The growth step is the image count, but at least 1.
  HIMAGELIST to = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 0, count > 0 ? count : 1);
  HDC screen = GetDC(nullptr);
  HDC small = CreateCompatibleDC(screen), big = CreateCompatibleDC(screen);
  HBRUSH mask = CreateSolidBrush(kMaskColour);
  for (int i = 0; i < count; ++i) {
    HBITMAP bs = CreateCompatibleBitmap(screen, cx, cy), bb = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ os = SelectObject(small, bs), ob = SelectObject(big, bb);
    RECT r{0, 0, cx, cy};
    // The background is the mask colour first, so the source's transparent pixels stay magenta and
    // are masked again in the new list.
    FillRect(small, &r, mask);
    ImageList_Draw(from, i, small, 0, 0, ILD_NORMAL);
    SetStretchBltMode(big, COLORONCOLOR);  // nearest pixel: no blend with the mask colour
    StretchBlt(big, 0, 0, size, size, small, 0, 0, cx, cy, SRCCOPY);
    SelectObject(small, os);
    SelectObject(big, ob);
    ImageList_AddMasked(to, bb, kMaskColour);
    DeleteObject(bs);
    DeleteObject(bb);
  }
  DeleteObject(mask);
  DeleteDC(small);
  DeleteDC(big);
  ReleaseDC(nullptr, screen);
  return to;
}

MainToolBar::MainToolBar(kit::ActionList& actions, std::function<UINT(const kit::Action&)> commandOf)
    : actions_(actions), commandOf_(std::move(commandOf)) {}

int MainToolBar::TakeNameNumber(const std::string& base) {
  NameNumbers& n = nameNumbers_[base];
  // No released number waits: hand out the next unused one.
  if (n.released.empty()) return n.next++;
  // A released number is reused before a new one, taking the first in the released set's order.
  const int number = *n.released.begin();
  n.released.erase(n.released.begin());
  return number;
}

void MainToolBar::ReleaseNameNumber(const std::string& base, int number) {
  const auto it = nameNumbers_.find(base);
  if (it == nameNumbers_.end()) return;
  NameNumbers& n = it->second;
  n.released.insert(number);
  // Numbers released from the top are simply never used yet.
  while (n.next > 0 && n.released.count(n.next - 1)) n.released.erase(--n.next);
  // Example: with next 3, releasing 1 and then 2 leaves {1, 2}; the loop takes back 2 and 1, so
  // next becomes 1. Releasing 0 then brings next to 0 and drops the whole entry.
  if (n.next == 0) nameNumbers_.erase(it);
}

bool MainToolBar::InsertToolButton(int position, kit::Action* action) {
  if (!action) return false;
  // Out-of-range positions are clamped, so the button goes first or last.
  position = std::max(0, std::min(position, Count()));
  const CommandDef* def = CommandByName(action->name);
  Button b;
  b.action = action;
  b.separator = action->name == "actSpc";
  // "Action_Zoom" gives the suffix "Zoom"; a name without that prefix is used whole.
  const std::string suffix = action->name.rfind("Action_", 0) == 0 ? action->name.substr(7) : action->name;
  b.nameBase = "ToolButton_" + suffix;
  b.nameNumber = TakeNameNumber(b.nameBase);
  b.name = b.nameBase + "_" + std::to_string(b.nameNumber);
  if (def) {
    b.check = IsCheckToolButton(*def);
    const ToolButtonMenus menus = ToolButtonMenusOf(*def);
    b.contextMenu = menus.contextMenu ? menus.contextMenu : "";
    b.dropDownMenu = menus.dropDownMenu ? menus.dropDownMenu : "";
  }
  buttons_.insert(buttons_.begin() + position, b);
  if (hwnd_) {
    TBBUTTON tb{};
    if (b.separator) {
      // For a separator, iBitmap is its width in pixels.
      tb.iBitmap = 8;
      tb.fsStyle = BTNS_SEP;
    } else {
      tb.iBitmap = action->imageIndex >= 0 ? action->imageIndex : I_IMAGENONE;
      tb.idCommand = static_cast<int>(commandOf_(*action));
      // A command with a drop-down menu gets a whole drop-down button.
      tb.fsStyle = BTNS_BUTTON | (b.dropDownMenu.empty() ? 0 : BTNS_WHOLEDROPDOWN);
      tb.fsState = TBSTATE_ENABLED;
    }
    SendMessageW(hwnd_, TB_INSERTBUTTONW, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&tb));
  }
  SyncState(position);  // the other buttons' looks are unchanged
  return true;
}

bool MainToolBar::RemoveToolButton(int position) {
  if (position < 0 || position >= Count()) return false;
  const Button& b = buttons_[static_cast<size_t>(position)];
  // The number is released while b still refers to the element, before the erase.
  ReleaseNameNumber(b.nameBase, b.nameNumber);
  buttons_.erase(buttons_.begin() + position);
  if (hwnd_) SendMessageW(hwnd_, TB_DELETEBUTTON, static_cast<WPARAM>(position), 0);
  return true;
}

void MainToolBar::RemoveAllToolButtons() {
  // Removal runs from the end, so the indexes still to be removed do not shift.
  for (int i = Count() - 1; i >= 0; --i) RemoveToolButton(i);
}

void MainToolBar::RecordDefaultToolBar() {
  defaults_.clear();
  for (const Button& b : buttons_) defaults_.push_back(b.action);
}

// The settings reader hands over each id once; a list with repeats gets
// one button per entry.
void MainToolBar::ApplyToolBarLayout(const std::vector<uint16_t>& ids) {
  RemoveAllToolButtons();
  for (uint16_t id : ids) AppendToolButton(actions_.FindById(id));
}

std::vector<uint16_t> MainToolBar::CollectToolBarLayout() const {
  std::vector<uint16_t> out;
  // A button without an action is written as id 0.
  for (const Button& b : buttons_) out.push_back(b.action ? b.action->id : 0);
  return out;
}

void MainToolBar::SyncStates() {
  for (int i = 0; i < Count(); ++i) SyncState(i);
}

void MainToolBar::SyncState(int index) {
  if (!hwnd_ || index < 0 || index >= Count()) return;
  const Button& b = buttons_[static_cast<size_t>(index)];
  if (b.separator || !b.action) return;
  // The grid button is no check button, yet always shows the grid state.
  const bool pressed = (b.check || b.action->name == CommandOf(Cmd::Grid_Disp).name) && b.action->Checked();
  BYTE state = 0;
  if (b.action->Enabled()) state |= TBSTATE_ENABLED;
  if (pressed) state |= TBSTATE_CHECKED;
  if (!b.action->Visible()) state |= TBSTATE_HIDDEN;
  TBBUTTONINFOW info{};
  info.cbSize = sizeof info;
  info.dwMask = TBIF_BYINDEX | TBIF_STATE;
  SendMessageW(hwnd_, TB_GETBUTTONINFOW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
  // The pressed and wrap bits belong to the control's own handling and are carried over unchanged.
  const BYTE keep = info.fsState & (TBSTATE_PRESSED | TBSTATE_WRAP);
  // Nothing is sent when the state is already right, which avoids needless redraws.
  if ((info.fsState & ~keep) == state) return;
  info.fsState = static_cast<BYTE>(state | keep);
  SendMessageW(hwnd_, TB_SETBUTTONINFOW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
}

int MainToolBar::ButtonAt(POINT p) const {
  if (!hwnd_) return -1;
  const LRESULT hit = SendMessageW(hwnd_, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&p));
  // The hit test is negative off any button; anything outside 0..Count()-1 gives -1.
  return hit >= 0 && hit < Count() ? static_cast<int>(hit) : -1;
}

RECT MainToolBar::ButtonRect(int index) const {
  RECT r{};
  if (!hwnd_) return r;
  SendMessageW(hwnd_, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  // Maps the rectangle's two corner points from toolbar client coordinates to screen coordinates.
  MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace zorvik
