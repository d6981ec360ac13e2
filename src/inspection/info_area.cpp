// The information area under the view: status row (swatch, zoom caption,
// state icons or a transient message) and the information lines; and the
// commands that switch lines on and off.
#include "inspection/info_area.h"

#include <algorithm>
#include <iterator>

#include "commands/action_setup.h"
#include "commands/icons.h"
#include "commands/menu_table.h"
#include "commands/toolbar.h"
#include "inspection/info_text.h"
#include "inspection/display_info.h"
#include "platform/screen_size.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {
// The line switches of each group, for its "all on / all off" command.
constexpr Cmd kColourGroup[] = {Cmd::Color_RGB,   Cmd::Color_HTML,   Cmd::Color_COLORREF,
                                Cmd::Color_HSV,   Cmd::Color_HLS,    Cmd::Color_HLSWin,
                                Cmd::Color_OKLCH, Cmd::Color_Lab,    Cmd::Color_Contrast,
                                Cmd::Color_P3};
// Each group lists exactly the line switches its "all on / all off" command flips. The order here
// does not affect the order of lines.
constexpr Cmd kPosGroup[] = {Cmd::Pos_Screen, Cmd::Pos_Monitor, Cmd::Pos_Client, Cmd::Pos_Length, Cmd::Pos_Logical};
constexpr Cmd kWinInfoGroup[] = {
    Cmd::WinInfo_Handle,       Cmd::WinInfo_ClassName,  Cmd::WinInfo_Text,    Cmd::WinInfo_WindowSize,
    Cmd::WinInfo_ClientSize,   Cmd::WinInfo_Rect,       Cmd::WinInfo_ControlID, Cmd::WinInfo_Style,
    Cmd::WinInfo_Enabled,      Cmd::WinInfo_ParentWindow, Cmd::WinInfo_PID,   Cmd::WinInfo_ExeName,
    Cmd::WinInfo_FileVersion,  Cmd::WinInfo_AccName,    Cmd::WinInfo_AccRole, Cmd::WinInfo_AccValue,
    Cmd::WinInfo_AccState,     Cmd::WinInfo_AccRect,    Cmd::WinInfo_Framework};

// Keeps an array and its length together, so the loops in BindLineCommands can walk groups of
// different sizes.
template <size_t N>
std::pair<const Cmd*, size_t> Group(const Cmd (&commands)[N]) {
  return {commands, N};
}

// The action whose check shows a line item (named by the line table's menu
// item), and whether its enabled state counts too.
std::pair<const kit::Action*, bool> ShownBy(const kit::ToolHost& app, int itemIndex) {
  const InfoLineItem& item = InfoLineItems()[itemIndex];
  const MenuItemDef* m = MenuItemByName(item.shownBy);
  // The action is null when the menu item is missing or has no command. The flag is the inverse of
  // byCheckAlone, so the length line ignores the enabled state.
  return {m && m->command ? app.ActionNamed(m->command) : nullptr, !item.byCheckAlone};
}

bool Shown(const std::pair<const kit::Action*, bool>& by) {
  // A null action means the line is hidden. Otherwise the check decides, and the enabled state
  // also counts when the flag asks for it.
  return by.first && by.first->Checked() && (!by.second || by.first->Enabled());
}
}  // namespace

bool InfoLineShownIn(const kit::ToolHost& app, int itemIndex) {
  // An out-of-range index gives false instead of reading past the table.
  if (itemIndex < 0 || itemIndex >= InfoLineItemCount()) return false;
  return Shown(ShownBy(app, itemIndex));
}

InfoArea::~InfoArea() {
  // icons_ stays null until CreateIcons runs, so destroying it is conditional.
  if (icons_) ImageList_Destroy(icons_);
}

void InfoArea::CreateIcons(int size) {
  if (icons_) ImageList_Destroy(icons_);
  // Icons are always drawn at kInfoIconSize first. When a larger size is asked for, a scaled copy
  // replaces them and the drawn list is destroyed.
  HIMAGELIST drawn = ImageList_Create(kInfoIconSize, kInfoIconSize, ILC_COLOR32 | ILC_MASK, 0, 8);
  FillInfoIcons(drawn);
  icons_ = size == kInfoIconSize ? drawn : ScaledImageList(drawn, size);
  if (icons_ != drawn) ImageList_Destroy(drawn);
}

namespace {
// A line is a fifth higher than the font's letters.
int LineHeightOf(HDC dc) {
  SIZE a{};
  GetTextExtentPoint32W(dc, L"A", 1, &a);
  // Example: an "A" 16 pixels high gives int(19.2) + 1 = 20 pixels per line.
  return static_cast<int>(1.2 * a.cy) + 1;
}
}  // namespace

void InfoArea::Measure(HDC dc, int zoomFactor, int clientWidth) {
  lineHeight_ = LineHeightOf(dc);
  const std::wstring caption = Wide(StatusCaption(zoomFactor, capture_.SampleSize(), capture_.Vision()));
  SIZE c{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &c);
  // The icons start after the caption, which is drawn at one line height plus 2 to clear the
  // swatch, with a few extra pixels of gap.
  iconsX_ = c.cx + lineHeight_ + 4;
  // Re-clamps the current divider to the new client width.
  SetDividerX(dividerX_, clientWidth);
}

void InfoArea::PlaceDividerForFont(HDC dc) {
  SIZE a{};
  GetTextExtentPoint32W(dc, L"A", 1, &a);
  // Example: an "A" 8 pixels wide puts the divider at 80 + 4 = 84.
  dividerX_ = 10 * a.cx + a.cx / 2;
}

// Example: with a 300-pixel client, x = 400 becomes 292. A client narrower than 16 pixels pins the
// divider at 8.
void InfoArea::SetDividerX(int x, int clientWidth) { dividerX_ = std::clamp(x, 8, std::max(8, clientWidth - 8)); }

void InfoArea::Resolve() const {
  // shownBy_ is mutable so const callers can fill it once on first use; later calls return at
  // once.
  if (!shownBy_.empty()) return;
  for (int i = 0; i < InfoLineItemCount(); ++i) shownBy_.push_back(ShownBy(app_, i));
}

bool InfoArea::LineShown(int itemIndex) const {
  Resolve();
  // The index is not range-checked here, unlike InfoLineShownIn, so callers must pass one below
  // InfoLineItemCount.
  return Shown(shownBy_[static_cast<size_t>(itemIndex)]);
}

int InfoArea::Height() const {
  int lines = 0;
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    const InfoLineItem& item = InfoLineItems()[i];
    // An item with a second slot, such as the style item, takes two rows.
    if (LineShown(i)) lines += item.secondLineSlot >= 0 ? 2 : 1;
  }
  // The extra line is the status row. Example: three shown items, one with a second slot, give 4
  // lines, so 5 × 15 = 75 pixels at a line height of 15.
  return lineHeight_ * (1 + lines);
}

// Dividing by lineHeight_ recovers the number of rows, which is then multiplied by dc's line
// height. Example: 75 / 15 = 5 rows, so 100 pixels at a line height of 20.
int InfoArea::HeightFor(HDC dc) const { return Height() / lineHeight_ * LineHeightOf(dc); }

void InfoArea::BindLineCommands() {
  // Switching any line changes the area's height, so each switch re-runs the host's layout.
  auto relayout = [this](kit::Action&) { app_.Relayout(); };
  kit::ActionList& actions = app_.Actions();
  for (auto [commands, n] : {Group(kColourGroup), Group(kPosGroup), Group(kWinInfoGroup)})
    for (size_t i = 0; i < n; ++i) ActionOf(actions, commands[i]).onExecute = relayout;
  // The rules option changes only how lines are separated, yet it shares the same re-layout
  // handler.
  ActionOf(actions, Cmd::Opt_LineTo).onExecute = relayout;
  // All on, unless all are on already: then all off.
  auto onOff = [this](const Cmd* commands, size_t n) {
    const kit::ActionList& list = app_.Actions();
    bool all = true;
    // Example: with three of five switches checked, all is false and every switch is checked. With
    // all five checked, every switch is cleared.
    for (size_t i = 0; i < n; ++i) all = all && ActionOf(list, commands[i]).Checked();
    for (size_t i = 0; i < n; ++i) ActionOf(list, commands[i]).SetChecked(!all);
    app_.Relayout();
  };
  const struct {
    Cmd command;
    std::pair<const Cmd*, size_t> group;
  } kOnOff[] = {{Cmd::Color_InfoOnOff, Group(kColourGroup)},
                {Cmd::Pos_InfoOnOff, Group(kPosGroup)},
                {Cmd::WinInfo_InfoOnOff, Group(kWinInfoGroup)}};
  for (const auto& c : kOnOff) {
    // The group pair and onOff are captured by value, so each handler keeps working after this
    // function returns.
    const auto group = c.group;
    ActionOf(actions, c.command).onExecute = [onOff, group](kit::Action&) { onOff(group.first, group.second); };
  }
}

void InfoArea::Paint(HDC dc, const RECT& area, const std::wstring& statusMessage) const {
  Resolve();
  const DisplayInfo& info = capture_.Current();
  // When inactive, the area uses button-face colours. When active, it uses window colours, or
  // tooltip colours while capture is paused.
  const bool active = GetActiveWindow() == app_.MainWindow();
  int bg, fg;
  if (!active) {
    bg = COLOR_BTNFACE;
    fg = COLOR_BTNTEXT;
  } else {
    bg = capture_.Paused() ? COLOR_INFOBK : COLOR_WINDOW;
    fg = capture_.Paused() ? COLOR_INFOTEXT : COLOR_WINDOWTEXT;
  }
  FillRect(dc, &area, GetSysColorBrush(bg));
  SetTextColor(dc, GetSysColor(fg));
  SetBkMode(dc, TRANSPARENT);
  const int t = area.top, h = lineHeight_;
  const int cw = area.right;

  // Status row: the zoom caption and state icons, or the transient message.
  if (statusMessage.empty()) {
    const std::wstring caption = Wide(StatusCaption(capture_.ZoomFactor(), capture_.SampleSize(), capture_.Vision()));
    TextOutW(dc, h + 2, t + 2, caption.c_str(), static_cast<int>(caption.size()));
    // 14 is the starting icon size before the list's actual size is read.
    int iw = 14, ih = 14;
    ImageList_GetIconSize(icons_, &iw, &ih);
    auto icon = [&](int index, int slot, bool on) {
      // An icon is drawn only while its state is on. Its column is fixed by slot, so other icons
      // never shift.
      if (on) ImageList_Draw(icons_, index, dc, iconsX_ + slot * iw, t + 1, ILD_TRANSPARENT);
    };
    icon(0, 0, capture_.HoldsWriteCache());
    icon(1, 1, ActionOf(app_.Actions(), Cmd::Opt_StayOnTop).Checked());
    icon(2, 2, capture_.ModeOn(CaptureMode::Smooth));
    icon(3, 3, capture_.Paused());
    icon(4, 5, capture_.ModeOn(CaptureMode::Loupe));
    icon(5, 5, capture_.Fixed());
    // The fixed point's coordinates go after the sixth icon column.
    if (capture_.Fixed()) {
      wchar_t text[64];
      // swprintf limits the text to the 64-character buffer.
      swprintf(text, 64, L"(%d,%d) ", info.InspectedX, info.InspectedY);
      TextOutW(dc, iconsX_ + 6 * iw, t + 2, text, static_cast<int>(wcslen(text)));
    }
  } else {
    TextOutW(dc, h + 2, t + 2, statusMessage.c_str(), static_cast<int>(statusMessage.size()));
  }
  // Colour swatch with a black frame; the pen stays black for the lines.
  HBRUSH swatch = CreateSolidBrush(static_cast<COLORREF>(info.ColorRef));
  // The swatch fills roughly one line-height square at the left of the status row, inside the
  // frame drawn around it.
  RECT sr{area.left + 2, t + 3, h - 2, t + h - 2};
  FillRect(dc, &sr, swatch);
  DeleteObject(swatch);
  // The black pen stays selected for the separators below and is restored only at the end of
  // Paint.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  POINT frame[5] = {{area.left + 1, t + 2}, {h - 2, t + 2}, {h - 2, t + h - 2}, {area.left + 1, t + h - 2},
                    {area.left + 1, t + 2}};
  Polyline(dc, frame, 5);

  // The information lines.
  const bool rules = ActionOf(app_.Actions(), Cmd::Opt_LineTo).Checked();
  // The first information line starts one line below the status row.
  int y = t + 2 + h;
  // Without rules, a single line separates the status row from the lines. With rules, each line
  // draws its own separator above it.
  if (!rules) {
    MoveToEx(dc, 0, y - 2, nullptr);
    LineTo(dc, cw, y - 2);
  }
  // The figures are computed once per paint and shared by every line.
  const InfoFigures figures = InfoFiguresOf(info, ScreenSize().Layout(), capture_.CachedColour());
  HBRUSH bgBrush = GetSysColorBrush(bg);
  auto paintLine = [&](int slot) {
    const std::wstring value = Wide(LineValue(slot, info, figures));
    const std::wstring label = Wide(DisplayLabel(slot));
    if (rules) {
      MoveToEx(dc, 0, y - 2, nullptr);
      LineTo(dc, cw, y - 2);
    }
    TextOutW(dc, 2, y, label.c_str(), static_cast<int>(label.size()));
    // The label is drawn before the value cell is filled, so a label wider than its column is
    // covered at the divider.
    RECT cell{dividerX_ + 1, y - 1, cw, y + h};
    FillRect(dc, &cell, bgBrush);
    RECT text{dividerX_ + 3, y - 1, cw, y + h};
    // DT_NOPREFIX shows '&' in values literally instead of as an underline marker.
    DrawTextW(dc, value.c_str(), static_cast<int>(value.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    y += h;
  };
  for (int i = 0; i < InfoLineItemCount(); ++i) {
    const InfoLineItem& item = InfoLineItems()[i];
    if (!LineShown(i)) continue;
    paintLine(item.lineSlot);
    // The second row of a two-row item follows directly under its first.
    if (item.secondLineSlot >= 0) paintLine(item.secondLineSlot);
  }
  // Column separator and the area's top border.
  if (t + h + 1 < area.bottom) {
    MoveToEx(dc, dividerX_, t + h + 1, nullptr);
    LineTo(dc, dividerX_, area.bottom);
  }
  HPEN border = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  SelectObject(dc, border);
  MoveToEx(dc, 0, t, nullptr);
  LineTo(dc, cw, t);
  // The old pen is put back before the border pen is deleted, because GDI must not delete a pen
  // still selected into dc.
  SelectObject(dc, oldPen);
  DeleteObject(border);
}

}  // namespace zorvik
