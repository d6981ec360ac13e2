/*
 * Lets the user bind keyboard keys and mouse gestures to the host application's commands, shown as
 * three grids: keys, gestures, and commands with the keys each one holds. The constructor copies
 * the host's actions into commands_, so command grid row r is commands_[r-1], and builds the
 * page's actions and menus before any window exists. OnCreate then makes fonts, tabs, splitter and
 * grids, lays them out and fills them. Every edit changes parts_ first, then redraws only the
 * affected cells through ShowKeyRow, ShowGestureRow and ShowKeyColumn, and ends in Changed. The
 * grids' row selections pair a key or gesture with a command, whether chosen from a menu, by a
 * button or by dragging between grids.
 */
#include "custom/shortcut_page.h"

#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "commands/command_text.h"
#include "commands/gestures.h"
#include "commands/keys.h"
#include "custom/shortcut_page_design.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "kit/control_table.h"
#include "kit/fonts.h"
#include "kit/grid.h"
#include "kit/layout_math.h"
#include "kit/splitter.h"
#include "kit/subclass.h"
#include "platform/message_dialog.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// Trims spaces only, not tabs or other whitespace; an empty or all-space string gives an empty
// string, e.g. "  ab " gives "ab".
std::string Trimmed(std::string s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Measures with a screen DC and selects the old object back before releasing it, so the DC is
// returned unchanged.
SIZE TextSize(HFONT font, const std::wstring& text) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size;
}

// The width of a name column: the longest name (or header) in characters
// times the width of "A", and never narrower than the widest name really
// is, so that a name with full-width characters ("BS(後退)", "ｼﾞｪｽﾁｬ ↑")
// is not cut off.
int NameColumnWidth(HFONT font, const std::vector<std::wstring>& names) {
  // Example: if the longest name has 5 characters and "A" is 7 pixels wide, byChars is 35; a name
  // measuring 40 pixels raises it to 40, and the result is 46.
  size_t chars = 0;
  int widest = 0;
  for (const std::wstring& n : names) {
    chars = std::max(chars, n.size());
    widest = std::max<int>(widest, TextSize(font, n).cx);
  }
  const int byChars = static_cast<int>(chars) * TextSize(font, L"A").cx;
  return std::max(byChars, widest) + 6;  // 2 on the left, the rest on the right
}

// The captions of the "add this key" and "add this gesture" commands of the
// command grid's menu: the name in brackets, in the current language.
std::string AddKeyCaption(int keyRow) { return std::string("[") + KeyTable()[keyRow].Shown() + "]"; }
// slot is 0-based here, while the gesture grid's rows are slot + 1.
std::string AddGestureCaption(int slot) { return std::string("[") + GestureName(slot) + "]"; }

}  // namespace

// keyRowCommand_ starts with -1 for every key, meaning no command, until ShowKeyRow fills it.
ShortcutPage::ShortcutPage(kit::ToolHost& app, EditableParts& parts)
    : kit::Page("TForm_Custom_ShortCut", {"ショートカットカスタマイズ", "Shortcut Customization"}, ShortCutPageTable(),
                kDesignWidth, kDesignHeight),
      app_(app),
      parts_(parts),
      keyRowCommand_(kKeyCount, -1) {
  const kit::ActionList& all = app_.Actions();
  std::vector<kit::Action*> listed;
  // Command i becomes grid row i + 1; every lookup by row (CommandAt, CommandDefAt, the
  // actSetCommand_ actions) relies on this order.
  for (size_t i = 0; i < all.Count(); ++i) {
    kit::Action& a = all.At(i);
    commands_.push_back(CommandRow{&a, CommandByName(a.name)});
    listed.push_back(&a);
  }
  categories_ = kit::CategoriesOf(listed, 1);  // data rows start under the header
  BuildActions();
  BuildMenus();
}

// The fonts are deleted only after DestroyWindow, because the grids may still paint with them
// while being destroyed.
ShortcutPage::~ShortcutPage() {
  // The grids draw with the fonts: the window goes first.
  if (Handle()) DestroyWindow(Handle());
  if (fixedFont_) DeleteObject(fixedFont_);
  if (uiFont_) DeleteObject(uiFont_);
}

void ShortcutPage::BuildActions() {
  // The page's own commands (names, captions and hints in the design table).
  // The three deletes are kept: they are enabled as the selection allows.
  using Self = ShortcutPage;
  // Each row links a design-table command name to the member it runs and, for the three deletes,
  // to the member that stores its Action so RefreshStates can enable or disable it.
  const struct {
    const char* name;
    void (Self::*run)();
    kit::Action* Self::*kept;
  } runs[] = {
      {"actShortCutKey_Set", &Self::SetSelected, nullptr},
      {"actShortCutKey_Delete", &Self::DeleteKey, &Self::deleteKey_},
      {"actShortCutKey_ResetAll", &Self::ResetKeys, nullptr},
      {"actGesture_Set", &Self::SetSelected, nullptr},
      {"actGesture_Delete", &Self::DeleteGesture, &Self::deleteGesture_},
      {"actGesture_ResetAll", &Self::ResetGestures, nullptr},
      {"actCommand_KeyAdd", &Self::SetSelected, nullptr},
      {"actCommand_KeyDelete", &Self::DeleteCommandBindings, &Self::deleteCommand_},
      {"actCommand_KeyResetAll", &Self::ResetAll, nullptr},
      {"actMenu_Popup", &Self::PopupPageMenu, nullptr},
      {"actFile_Close", &Self::CloseWindow, nullptr},
  };
  const ShortCutPageCommand* table = ShortCutPageCommands();
  for (size_t i = 0; i < ShortCutPageCommandCount(); ++i) {
    // A design-table name with no row here still becomes an action, but its lambda has a null run
    // and does nothing.
    const auto* r = std::find_if(std::begin(runs), std::end(runs),
                                 [&](const auto& row) { return std::string_view(row.name) == table[i].name; });
    void (Self::*run)() = r != std::end(runs) ? r->run : nullptr;
    kit::Action& a = AddCommand(table[i].name, kit::BiText(table[i].caption), [this, run] { if (run) (this->*run)(); },
                                kit::BiText(table[i].hint));
    // RefreshStates dereferences deleteKey_, deleteGesture_ and deleteCommand_ without a check, so
    // the design table must contain those three names before it runs.
    if (r != std::end(runs) && r->kept) this->*(r->kept) = &a;
  }
}

void ShortcutPage::BuildMenus() {
  // mnuShortCutKey and mnuGesture: a "%s コマンドをセット" submenu per category.
  for (const bool keys : {true, false}) {
    const std::string prefix = keys ? "mniShortCutKey" : "mniGesture";
    std::vector<kit::MenuRow> rows;
    for (size_t c = 0; c < categories_.size(); ++c) {
      kit::MenuRow sub{prefix + "_Category" + std::to_string(c), "", SetCommandMenuCaption(categories_[c].name)};
      for (size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i].action->category != categories_[c].name) continue;
        const std::string name = "actSetCommand_" + std::to_string(i + 1);
        // The actSetCommand_ actions are shared by both menus: the first pass creates them and the
        // gesture pass only adds items that name them.
        if (!PageActions().Find(name)) {
          // Captured as the command grid row (1-based), which SetCommandOnSelected passes to
          // CommandDefAt.
          const int row = static_cast<int>(i) + 1;
          AddCommand(name, CaptionWithoutAccelerator(commands_[i].action->caption, AcceleratorMark::kRemovedForControls), [this, row] { SetCommandOnSelected(row); },
                     commands_[i].action->hint);
        }
        sub.items.push_back({prefix + "_Command" + std::to_string(i + 1), name});
      }
      rows.push_back(std::move(sub));
    }
    rows.insert(rows.end(), {{prefix + "_Line1"},
                             {prefix + "_Set", keys ? "actShortCutKey_Set" : "actGesture_Set"},
                             {prefix + "_Delete", keys ? "actShortCutKey_Delete" : "actGesture_Delete"},
                             {prefix + "_Line2"},
                             {prefix + "_ResetAll", keys ? "actShortCutKey_ResetAll" : "actGesture_ResetAll"}});
    AddMenu(keys ? "mnuShortCutKey" : "mnuGesture", rows);
  }

  // mnuCommand: the four key submenus, the gestures, then the commands.
  std::vector<kit::MenuRow> rows;
  for (size_t g = 0; g < kKeyMenuGroupCount; ++g) {
    const KeyMenuGroup& group = KeyMenuGroups()[g];
    kit::MenuRow sub{group.name, "", group.caption.Text()};
    // group.first and group.last are inclusive 0-based KeyTable indexes; the action name keeps the
    // 0-based index while the lambda passes the 1-based key grid row.
    for (int row = group.first; row <= group.last; ++row) {
      const std::string name = "actAddKey_" + std::to_string(row);
      AddCommand(name, AddKeyCaption(row), [this, row] { AddKeyToSelected(row + 1); });
      sub.items.push_back({"mniCommand_Key" + std::to_string(row), name});
    }
    rows.push_back(std::move(sub));
  }
  kit::MenuRow gestures{"mniCommand_Gesture", "", kAddGestureMenu.Text()};
  // Same scheme as the keys: actAddGesture_0 adds gesture grid row 1.
  for (int slot = 0; slot < kGestureSlotCount; ++slot) {
    const std::string name = "actAddGesture_" + std::to_string(slot);
    AddCommand(name, AddGestureCaption(slot), [this, slot] { AddGestureToSelected(slot + 1); });
    gestures.items.push_back({"mniCommand_Gesture" + std::to_string(slot), name});
  }
  rows.push_back(std::move(gestures));
  rows.insert(rows.end(), {{"mniCommand_Line1"},
                           {"mniCommand_KeyAdd", "actCommand_KeyAdd"},
                           {"mniCommand_KeyDelete", "actCommand_KeyDelete"},
                           {"mniCommand_Line2"},
                           {"mniCommand_KeyResetAll", "actCommand_KeyResetAll"}});
  AddMenu("mnuCommand", rows);

  std::vector<kit::MenuRow> categories;
  // actCategory_c scrolls the command grid to category c; OnLanguageChanged finds these actions
  // again by this name.
  for (size_t c = 0; c < categories_.size(); ++c) {
    const std::string name = "actCategory_" + std::to_string(c);
    AddCommand(name, CaptionWithoutAccelerator(categories_[c].name, AcceleratorMark::kRemovedForControls),
               [this, c] { ChooseCategory(static_cast<int>(c)); });
    categories.push_back({"mniCommand_Category" + std::to_string(c), name});
  }
  AddMenu("mnuCommand_Category", categories);

  AddMenu("mnuCustomShortCut", {{"mniCustomShortCut_ResetAll", "actCommand_KeyResetAll"},
                                {"mniCustomShortCut_Line"},
                                {"mniCustomShortCut_Close", "actFile_Close"}});
  // The grids' context menus are tied to the controls by name; GridMouse opens them with
  // OpenControlMenu on a right click.
  SetPageMenu("mnuCustomShortCut");
  SetControlMenu("StringGrid_ShortCutKey", "mnuShortCutKey");
  SetControlMenu("StringGrid_Gesture", "mnuGesture");
  SetControlMenu("StringGrid_Command", "mnuCommand");
}

kit::Grid* ShortcutPage::KeyGrid() const { return Controls().GridOf("StringGrid_ShortCutKey"); }
kit::Grid* ShortcutPage::GestureGrid() const { return Controls().GridOf("StringGrid_Gesture"); }
kit::Grid* ShortcutPage::CommandGrid() const { return Controls().GridOf("StringGrid_Command"); }

kit::Action* ShortcutPage::CommandAt(int dataRow) const {
  // Row 0 is the header, so it and any row past the last command give null.
  return dataRow >= 1 && dataRow <= CommandCount() ? commands_[static_cast<size_t>(dataRow - 1)].action : nullptr;
}

const CommandDef* ShortcutPage::CommandDefAt(int dataRow) const {
  return dataRow >= 1 && dataRow <= CommandCount() ? commands_[static_cast<size_t>(dataRow - 1)].def : nullptr;
}

// Returns the 1-based grid row, or 0 (the header row) when no command has that name.
int ShortcutPage::RowOfCommand(const std::string& name) const {
  for (size_t i = 0; i < commands_.size(); ++i)
    if (commands_[i].action->name == name) return static_cast<int>(i) + 1;
  return 0;
}

int ShortcutPage::RowOfKey(uint16_t key) { return KeyRowOf(key) + 1; }

// A cached -1 becomes row 0, which CommandDefAt turns into null; so a key with no command, or one
// whose command is not in commands_, gives null.
const CommandDef* ShortcutPage::KeyRowCommand(int dataRow) const {
  if (dataRow < 1 || dataRow > kKeyCount) return nullptr;
  return CommandDefAt(keyRowCommand_[static_cast<size_t>(dataRow - 1)] + 1);
}

// Lists the command's keys first, then its gestures, each as " [name]"; Trimmed drops the leading
// space, so two keys give "[k1] [k2]". A null command gives an empty string.
std::wstring ShortcutPage::KeyColumnText(const CommandDef* command) const {
  std::string text;
  if (!command) return {};
  for (const KeyBinding& b : parts_.Bindings().Items())
    if (b.command == command) text = text + " [" + KeyToKeyName(b.key) + "]";
  const GestureBindings& g = parts_.Gestures();
  for (int slot = 0; slot < kGestureSlotCount; ++slot)
    if (g.slots[slot] == command) text = text + " [" + GestureName(slot) + "]";
  return W(Trimmed(text));
}

// --- building --------------------------------------------------------------

void ShortcutPage::MakeFonts(int dpi) {
  // Old fonts are deleted first because this runs again on every DPI change.
  for (HFONT* f : {&fixedFont_, &uiFont_})
    if (*f) DeleteObject(*f);
  fixedFont_ = kit::CreateProgramFont(kit::FontFace::kFixed, kit::ScaledFontHeight(dpi));
  uiFont_ = kit::CreateProgramFont(kit::FontFace::kUi, kit::ScaledFontHeight(dpi));
}

void ShortcutPage::SetSplitterLimits(int dpi) {
  // The minimum widths of the left pane and of the remainder are scaled to the given DPI, so they
  // must be reset whenever the DPI changes.
  splitter_->SetPane(tabs_.Handle(), kit::Splitter::PaneSide::Before, kit::ScaleToDpi(kShortCutMinLeft, dpi),
                     kit::ScaleToDpi(kShortCutMinRight, dpi));
}

// Before the page lays itself out at the new DPI: the grids draw with the
// new fonts, and the left side keeps its share of the page.
void ShortcutPage::OnDpiChanged(int dpi) {
  // Runs before the base call, while Dpi() still returns the old value that MulDiv needs: 300
  // pixels at 96 DPI become 450 at 144.
  if (Created() && dpi > 0 && dpi != Dpi()) {
    leftWidth_ = MulDiv(leftWidth_, dpi, Dpi());
    MakeFonts(dpi);
    if (splitter_) SetSplitterLimits(dpi);
  }
  kit::Page::OnDpiChanged(dpi);
  // The grids are repainted so their cells pick up the fonts just made.
  for (kit::Grid* grid : {KeyGrid(), GestureGrid(), CommandGrid()})
    if (grid) InvalidateRect(grid->Handle(), nullptr, TRUE);
}

void ShortcutPage::OnCreate() {
  // Fonts come first: FitColumns, called from Layout below, measures with fixedFont_ and returns
  // early while it is null.
  MakeFonts(Dpi());

  // The tab control's keys are the page's; Tab moves on from it.
  tabs_.Create(Handle(), {W(kKeyTabCaption.Text()), W(kGestureTabCaption.Text())}, Font());
  // The first panel belongs to kKeyTab and the second to kGestureTab, matching the captions above.
  tabs_.SetPanels({Control("Panel_ShortCutKey"), Control("Panel_Gesture")});
  tabs_.TabOrderWithin(Handle());
  tabs_.onKey = [this](UINT msg, WPARAM vk, LPARAM lp) { return PageKey(tabs_.Handle(), msg, vk, lp); };
  tabs_.onSelect = [this](int tab) { ShowTab(tab); };
  SetUpDrag();

  // The splitter is created after the tabs because SetSplitterLimits gives it the tab control's
  // handle as its pane.
  splitter_ = std::make_unique<kit::Splitter>();
  splitter_->Create(Handle(), kit::Splitter::Orientation::Vertical, RECT{0, 0, 1, 1});
  SetSplitterLimits(Dpi());
  // Dragging the splitter passes the new left width, which Layout clamps and stores in leftWidth_.
  splitter_->onMoved = [this](int size) { Layout(size); };
  leftWidth_ = Scale(kShortCutLeftWidth);

  for (kit::Grid* grid : {KeyGrid(), GestureGrid(), CommandGrid()}) SetUpGrid(grid);
  KeyGrid()->SetColCount(2);
  GestureGrid()->SetColCount(2);
  CommandGrid()->SetColCount(3);
  // Sets row counts and name texts; the command columns are filled later by RefreshAll.
  FillGrids();

  HWND combo = Control("ComboBox_CommandCategory");
  // The combo's item index equals the index into categories_, which ChooseCategory relies on.
  for (const kit::ActionCategory& c : categories_)
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(c.name).c_str()));
  OnChange("ComboBox_CommandCategory",
           [this, combo] { ChooseCategory(static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0))); });

  // Layout must precede ChooseCategory so the command grid has its final height when it scrolls to
  // the first category.
  Layout(leftWidth_);
  KeyGrid()->SelectRow(1);
  GestureGrid()->SelectRow(1);
  ChooseCategory(0);
  // Fills every command cell and key column from parts_; RefreshAll then calls RefreshStates
  // itself.
  RefreshAll();
  RefreshStates();
}

void ShortcutPage::OnLanguageChanged() {
  tabs_.SetCaptions({W(kKeyTabCaption.Text()), W(kGestureTabCaption.Text())});
  // The categories as the commands now name them: the box, the menus.
  std::vector<kit::Action*> listed;
  for (const CommandRow& c : commands_) listed.push_back(c.action);
  // Categories are rebuilt from the actions' current captions so their names follow the language.
  categories_ = kit::CategoriesOf(listed, 1);
  HWND combo = Control("ComboBox_CommandCategory");
  // The selection is restored by index after the combo is refilled, so the same category stays
  // chosen.
  const LRESULT chosen = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (const kit::ActionCategory& c : categories_)
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(c.name).c_str()));
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  for (size_t c = 0; c < categories_.size(); ++c) {
    if (kit::Action* a = PageActions().Find("actCategory_" + std::to_string(c)))
      a->caption = CaptionWithoutAccelerator(categories_[c].name, AcceleratorMark::kRemovedForControls);
    // Each menu is searched for both prefixes; only the one it was built with matches, and the
    // guard skips the other.
    for (const char* menu : {"mnuShortCutKey", "mnuGesture"})
      for (const char* prefix : {"mniShortCutKey", "mniGesture"})
        if (kit::MenuNode* sub = Menu(menu)->Find(prefix + std::string("_Category") + std::to_string(c)))
          sub->caption = SetCommandMenuCaption(categories_[c].name);
  }
  // Captions and hints of the actions made in BuildMenus are copied again from the host actions,
  // now in the new language.
  for (size_t i = 0; i < commands_.size(); ++i)
    if (kit::Action* a = PageActions().Find("actSetCommand_" + std::to_string(i + 1))) {
      a->caption = CaptionWithoutAccelerator(commands_[i].action->caption, AcceleratorMark::kRemovedForControls);
      a->hint = commands_[i].action->hint;
    }
  for (size_t g = 0; g < kKeyMenuGroupCount; ++g)
    if (kit::MenuNode* sub = CommandMenu().Find(KeyMenuGroups()[g].name)) sub->caption = KeyMenuGroups()[g].caption.Text();
  if (kit::MenuNode* sub = CommandMenu().Find("mniCommand_Gesture")) sub->caption = kAddGestureMenu.Text();
  for (int row = 0; row < kKeyCount; ++row)
    if (kit::Action* a = PageActions().Find("actAddKey_" + std::to_string(row))) a->caption = AddKeyCaption(row);
  for (int slot = 0; slot < kGestureSlotCount; ++slot)
    if (kit::Action* a = PageActions().Find("actAddGesture_" + std::to_string(slot))) a->caption = AddGestureCaption(slot);
  // The grids' texts again, their selections and scroll positions kept; the
  // columns fit the new names.
  ShowGridTexts();
  RefreshAll();
  Layout(leftWidth_);
  // The hint is shown again in the new language only if one was showing.
  if (hintGrid_ && !HintText().empty()) ShowHintOf(hintGrid_, hintGrid_->Row());
}

void ShortcutPage::SetUpGrid(kit::Grid* grid) {
  // The grids' column widths are set by FitColumns, so the user may not resize them.
  grid->resizableColumns = false;
  grid->onDrawCell = [this, grid](HDC dc, kit::GridCellPaint& cell) { return DrawCell(grid, dc, cell); };
  grid->onMouse = [this, grid](UINT msg, POINT p) { return GridMouse(grid, msg, p); };
  // A new row changes which command the hint describes and which delete actions apply.
  grid->onSelect = [this, grid](int row) {
    ShowHintOf(grid, row);
    RefreshStates();
  };
}

void ShortcutPage::FillGrids() {
  kit::Grid* keys = KeyGrid();
  // One extra row in each grid for the header; data rows are 1-based.
  keys->SetRowCount(kKeyCount + 1);
  GestureGrid()->SetRowCount(kGestureSlotCount + 1);
  CommandGrid()->SetRowCount(CommandCount() + 1);
  ShowGridTexts();
}

// The headers, the names of the keys and gestures, and the category and
// caption of every command, in the current language.
void ShortcutPage::ShowGridTexts() {
  kit::Grid* keys = KeyGrid();
  // SetCell takes the column first, then the row.
  keys->SetCell(0, 0, std::string_view(kKeyHeader.Text()));
  keys->SetCell(1, 0, std::string_view(kCommandHeader.Text()));
  const KeyDef* table = KeyTable();
  // Key names go in column 0; column 1 holds each key's command, set by ShowKeyRow.
  for (int row = 0; row < kKeyCount; ++row) keys->SetCell(0, row + 1, std::string_view(table[row].Shown()));

  kit::Grid* gestures = GestureGrid();
  gestures->SetCell(0, 0, std::string_view(kGestureHeader.Text()));
  gestures->SetCell(1, 0, std::string_view(kCommandHeader.Text()));
  for (int slot = 0; slot < kGestureSlotCount; ++slot)
    gestures->SetCell(0, slot + 1, std::string_view(GestureName(slot)));

  kit::Grid* commands = CommandGrid();
  commands->SetCell(0, 0, std::string_view(kCategoryHeader.Text()));
  commands->SetCell(1, 0, std::string_view(kCommandHeader.Text()));
  commands->SetCell(2, 0, std::string_view(kKeysHeader.Text()));
  for (int row = 1; row <= CommandCount(); ++row) {
    const kit::Action& a = *CommandAt(row);
    commands->SetCell(0, row, std::string_view(a.category));
    // Column 2, the keys of each command, is filled by RefreshAll and ShowKeyColumn.
    commands->SetCell(1, row, std::string_view(Trimmed(CaptionWithoutAccelerator(a.caption))));
  }
}

// The tab control and its panels on the left, `leftWidth` pixels wide, the
// splitter, the command panel on the right; all above the hint group.
void ShortcutPage::Layout(int leftWidth) {
  // Resize can arrive before OnCreate has made the tabs; nothing is placed until then.
  if (!tabs_.Handle()) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  const int m = Scale(kShortCutMargin), bar = Scale(kShortCutSplitter);
  // The height never drops below 60 scaled pixels, however small the window.
  const int height = std::max(Scale(60), static_cast<int>(client.bottom) - m - Scale(kShortCutBottom));
  const int room = std::max(0, static_cast<int>(client.right) - 2 * m - bar);
  // The left width is kept between the minimum left width and room minus the minimum right width.
  // If room is smaller than the minimum left width both bounds are room, so the left side takes
  // everything; with room 780, min left 200 and min right 300, a request of 600 becomes 480.
  leftWidth = std::clamp(leftWidth, std::min(room, Scale(kShortCutMinLeft)),
                         std::max(std::min(room, Scale(kShortCutMinLeft)), room - Scale(kShortCutMinRight)));
  leftWidth_ = leftWidth;
  HDWP dwp = BeginDeferWindowPos(5);
  RECT area{m, m, m + leftWidth, m + height};
  dwp = tabs_.Place(dwp, area);
  // Shrinks area to the tab control's display area, whose bottom is used for the command panel so
  // its buttons line up with those under the tab's grid.
  TabCtrl_AdjustRect(tabs_.Handle(), FALSE, &area);
  dwp = DeferWindowPos(dwp, splitter_->Handle(), nullptr, m + leftWidth, m, bar, height, SWP_NOZORDER | SWP_NOACTIVATE);
  const int right = m + leftWidth + bar;
  // Its buttons in line with those under the tab's grid.
  dwp = DeferWindowPos(dwp, Control("Panel_Command"), nullptr, right, m, std::max(0, static_cast<int>(client.right) - m - right),
                       std::max(0, static_cast<int>(area.bottom) - m), SWP_NOZORDER | SWP_NOACTIVATE);
  EndDeferWindowPos(dwp);
  // Columns are refitted after placing, since the grids' client widths follow the new sizes.
  FitColumns();
}

void ShortcutPage::FitColumns() {
  kit::Grid* keys = KeyGrid();
  kit::Grid* gestures = GestureGrid();
  kit::Grid* commands = CommandGrid();
  // Called from Layout, which may run before MakeFonts or before the grids exist.
  if (!keys || !fixedFont_) return;
  std::vector<std::wstring> names{keys->Cell(0, 0)};
  for (int row = 1; row < keys->RowCount(); ++row) names.push_back(keys->Cell(0, row));
  const int line = keys->GridLineWidth();
  // Gives the last column all width left after the other columns and grid lines, but at least
  // `first`: with client 300, column 0 of 100 and lines of 1, the last column gets 198.
  auto fit = [line](kit::Grid* grid, int first) {
    int used = 0;
    for (int col = 0; col < grid->ColCount() - 1; ++col) used += grid->ColWidth(col) + line;
    grid->SetColWidth(grid->ColCount() - 1, std::max(first, grid->ClientWidth() - used - line));
  };
  // The key and gesture name columns are measured with fixedFont_, the font DrawCell uses for
  // them.
  keys->SetColWidth(0, NameColumnWidth(fixedFont_, names));
  fit(keys, Scale(40));
  names.assign(1, gestures->Cell(0, 0));
  for (int row = 1; row < gestures->RowCount(); ++row) names.push_back(gestures->Cell(0, row));
  gestures->SetColWidth(0, NameColumnWidth(fixedFont_, names));
  fit(gestures, Scale(40));
  int widest = 0;
  for (const kit::ActionCategory& c : categories_) widest = std::max<int>(widest, TextSize(uiFont_, W(c.name)).cx);
  commands->SetColWidth(0, widest + Scale(4));
  // When room is short the caption column gives way before the key column.
  const int room = commands->ClientWidth() - commands->ColWidth(0) - 3 * line;
  commands->SetColWidth(1, std::clamp(room - Scale(48), 0, Scale(kShortCutCommandColumn)));
  fit(commands, 0);
}

void ShortcutPage::OnResize(int, int) { Layout(leftWidth_); }

bool ShortcutPage::DrawCell(kit::Grid* grid, HDC, kit::GridCellPaint& cell) {
  // Column 2 of the command grid (the keys) and column 0 of the other grids (key and gesture
  // names) use the fixed font; all other cells use the UI font.
  const bool fixedColumn = grid == CommandGrid() ? cell.col == 2 : cell.col == 0;
  cell.font = fixedColumn ? fixedFont_ : uiFont_;
  // Only data rows of the key name column are right-aligned; its header keeps its alignment.
  if (!cell.header && grid == KeyGrid() && cell.col == 0) cell.align = DT_RIGHT;
  return false;
}

// --- showing ---------------------------------------------------------------

void ShortcutPage::ShowTab(int tab) {
  // Any other tab index is ignored and tab_ keeps its value.
  if (tab != kKeyTab && tab != kGestureTab) return;
  tab_ = tab;
  HWND hide = tabs_.Panel(tab == kKeyTab ? kGestureTab : kKeyTab);
  // If the panel being hidden held the focus, the focus moves to the newly shown grid; otherwise
  // it would stay in a hidden control.
  const bool hadFocus = hide && IsChild(hide, GetFocus());
  tabs_.Select(tab);
  kit::Grid* grid = tab == kKeyTab ? KeyGrid() : GestureGrid();
  if (hadFocus && grid) SetFocus(grid->Handle());
  if (grid) ShowHintOf(grid, grid->Row());
  RefreshStates();
}

void ShortcutPage::ShowKeyRow(int keyRow) {
  // keyRow is 1-based; KeyTable is 0-based.
  const uint16_t key = KeyTable()[keyRow - 1].code;
  const CommandDef* def = parts_.Bindings().Find(key);
  int index = -1;
  // Finds the command's position in commands_; it stays -1 when the key has no command or the
  // command is not listed.
  for (size_t i = 0; def && i < commands_.size() && index < 0; ++i)
    if (commands_[i].def == def) index = static_cast<int>(i);
  // This cache is what KeyRowCommand, RefreshStates, the hint and AddKeyToSelected read, so it
  // must be refreshed whenever the key's binding changes.
  keyRowCommand_[static_cast<size_t>(keyRow - 1)] = index;
  if (KeyGrid()) KeyGrid()->SetCell(1, keyRow, std::string_view(def ? CommandDisplayText(*def) : std::string()));
}

void ShortcutPage::ShowGestureRow(int gestureRow) {
  const CommandDef* def = parts_.Gestures().slots[gestureRow - 1];
  if (GestureGrid()) GestureGrid()->SetCell(1, gestureRow, std::string_view(def ? CommandDisplayText(*def) : std::string()));
}

// A null command does nothing, which lets callers pass a former or lost command that may be null.
void ShortcutPage::ShowKeyColumn(const CommandDef* command) {
  if (!command || !CommandGrid()) return;
  for (int row = 1; row <= CommandCount(); ++row)
    if (CommandDefAt(row) == command) CommandGrid()->SetCell(2, row, std::wstring_view(KeyColumnText(command)));
}

// Does nothing before creation, when the grids have no windows.
void ShortcutPage::RefreshAll() {
  if (!Created()) return;
  for (int row = 1; row <= kKeyCount; ++row) ShowKeyRow(row);
  for (int row = 1; row <= kGestureSlotCount; ++row) ShowGestureRow(row);
  for (int row = 1; row <= CommandCount(); ++row)
    CommandGrid()->SetCell(2, row, std::wstring_view(KeyColumnText(CommandDefAt(row))));
  RefreshStates();
}

// Called after every edit of parts_: the delete actions follow the new bindings, and
// onBindingsChanged, when set, is told.
void ShortcutPage::Changed() {
  RefreshStates();
  if (onBindingsChanged) onBindingsChanged();
}

void ShortcutPage::Sync() {
  RefreshAll();
  kit::Page::Sync();
}

// Before creation all three deletes are disabled.
void ShortcutPage::RefreshStates() {
  bool key = false, gesture = false, command = false;
  if (Created()) {
    key = KeyRowCommand(KeyGrid()->Row()) != nullptr;
    const int g = GestureGrid()->Row();
    gesture = g >= 1 && g <= kGestureSlotCount && parts_.Gestures().slots[g - 1] != nullptr;
    const int c = CommandGrid()->Row();
    // The key column text covers both keys and gestures, so a command's bindings are deletable
    // whenever that cell is non-empty.
    command = c >= 1 && !CommandGrid()->Cell(2, c).empty();
  }
  deleteKey_->SetEnabled(key);
  deleteGesture_->SetEnabled(gesture);
  deleteCommand_->SetEnabled(command);
  if (Created()) Bindings().SyncFromActions();
}

// The hint of a row's command, or its display text when it has none.
void ShortcutPage::ShowHintOf(kit::Grid* grid, int row) {
  // The key grid uses the cached command, the gesture grid its slot, and any other grid is treated
  // as the command grid.
  const CommandDef* def = nullptr;
  if (grid == KeyGrid()) def = KeyRowCommand(row);
  else if (grid == GestureGrid()) def = row >= 1 && row <= kGestureSlotCount ? parts_.Gestures().slots[row - 1] : nullptr;
  else def = CommandDefAt(row);
  std::wstring hint;
  // An empty hint string falls back to the command's display text.
  if (def) hint = *def->Hint() ? W(def->Hint()) : W(CommandDisplayText(*def));
  SetWindowTextW(Control("Label_Hint"), hint.c_str());
  // OnLanguageChanged uses hintGrid_ to show the hint again in the new language.
  hintGrid_ = grid;
}

std::wstring ShortcutPage::HintText() const { return ControlText("Label_Hint"); }

void ShortcutPage::ChooseCategory(int index) {
  // CB_GETCURSEL gives -1 with no selection, which this check ignores, as it ignores any call
  // before creation.
  if (index < 0 || index >= static_cast<int>(categories_.size()) || !Created()) return;
  HWND combo = Control("ComboBox_CommandCategory");
  // The combo is set only when it differs, so a call made from the combo's own change does not set
  // it again.
  if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != index) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  kit::Grid* grid = CommandGrid();
  // firstRow is already a grid row, since CategoriesOf was told data rows start at 1.
  grid->SetTopRow(categories_[static_cast<size_t>(index)].firstRow);
  grid->SelectRow(categories_[static_cast<size_t>(index)].firstRow);
}

// --- edits -----------------------------------------------------------------

void ShortcutPage::SetKey(int keyRow, const CommandDef* command) {
  if (keyRow < 1 || keyRow > kKeyCount || !command || !Created()) return;
  // Assign reports whether anything changed and which commands lost this key; an assignment to the
  // same command changes nothing and returns here.
  const BindingList::Change change = parts_.Bindings().Assign(KeyTable()[keyRow - 1].code, command);
  if (!change.changed) return;
  // Commands that lost the key are redrawn before the new one, so each key column lists only its
  // current keys.
  for (const CommandDef* lost : change.lost) ShowKeyColumn(lost);
  ShowKeyRow(keyRow);
  ShowKeyColumn(command);
  // The hint is refreshed only if the edited row is the selected one.
  if (KeyGrid()->Row() == keyRow) ShowHintOf(KeyGrid(), keyRow);
  Changed();
}

void ShortcutPage::ClearKey(int keyRow) {
  if (keyRow < 1 || keyRow > kKeyCount || !Created()) return;
  const BindingList::Change change = parts_.Bindings().Unassign(KeyTable()[keyRow - 1].code);
  if (!change.changed) return;
  ShowKeyRow(keyRow);
  for (const CommandDef* lost : change.lost) ShowKeyColumn(lost);
  Changed();
}

void ShortcutPage::SetGesture(int gestureRow, const CommandDef* command) {
  if (gestureRow < 1 || gestureRow > kGestureSlotCount || !command || !Created()) return;
  // A reference into parts_, so the writes below change the stored slot directly.
  const CommandDef*& slot = parts_.Gestures().slots[gestureRow - 1];
  const CommandDef* former = slot;
  // The slot is cleared before ShowKeyColumn so the former command's key column no longer lists
  // this gesture; it is then set to the new command.
  slot = nullptr;
  ShowKeyColumn(former);
  slot = command;
  ShowGestureRow(gestureRow);
  ShowKeyColumn(command);
  if (GestureGrid()->Row() == gestureRow) ShowHintOf(GestureGrid(), gestureRow);
  Changed();
}

void ShortcutPage::ClearGesture(int gestureRow) {
  if (gestureRow < 1 || gestureRow > kGestureSlotCount || !Created()) return;
  const CommandDef*& slot = parts_.Gestures().slots[gestureRow - 1];
  const CommandDef* former = slot;
  // Cleared before redrawing, so both the row and the former command's key column show it empty.
  slot = nullptr;
  ShowGestureRow(gestureRow);
  ShowKeyColumn(former);
  Changed();
}

void ShortcutPage::SetSelected() {
  if (!Created()) return;
  // Pairs the selected command with the selected row of the current tab; a null command (header
  // row) is ignored by SetKey and SetGesture.
  const CommandDef* command = CommandDefAt(CommandGrid()->Row());
  if (tab_ == kKeyTab) SetKey(KeyGrid()->Row(), command);
  else SetGesture(GestureGrid()->Row(), command);
}

void ShortcutPage::DeleteKey() {
  if (Created()) ClearKey(KeyGrid()->Row());
}

void ShortcutPage::DeleteGesture() {
  if (Created()) ClearGesture(GestureGrid()->Row());
}

void ShortcutPage::DeleteCommandBindings() {
  if (!Created()) return;
  const CommandDef* command = CommandDefAt(CommandGrid()->Row());
  if (!command) return;
  // Removes every key of the command; the changed flag also collects gesture removals below.
  const BindingList::Change change = parts_.Bindings().UnassignCommand(command);
  bool changed = change.changed;
  if (changed) {
    // Every key row is redrawn because any of them may have lost the command and their cached
    // indexes must be updated.
    for (int row = 1; row <= kKeyCount; ++row) ShowKeyRow(row);
    for (const CommandDef* lost : change.lost) ShowKeyColumn(lost);
  }
  GestureBindings& g = parts_.Gestures();
  for (int slot = 0; slot < kGestureSlotCount; ++slot) {
    // Every gesture slot holding the command is cleared, not just the first.
    if (g.slots[slot] != command) continue;
    g.slots[slot] = nullptr;
    ShowGestureRow(slot + 1);
    changed = true;
  }
  if (!changed) return;
  ShowKeyColumn(command);
  Changed();
}

void ShortcutPage::ResetKeys() {
  // Asks first; any answer other than yes leaves the bindings unchanged.
  if (AskYesNo(W(kResetKeysQuestion.Text()), L"Zorvik") != kResultYes) return;
  // Replaces the whole binding list with the defaults; RefreshAll then redraws every row and
  // column.
  parts_.Bindings() = parts_.DefaultBindings();
  RefreshAll();
  Changed();
}

void ShortcutPage::ResetGestures() {
  if (AskYesNo(W(kResetGesturesQuestion.Text()), L"Zorvik") != kResultYes) return;
  parts_.Gestures() = parts_.DefaultGestures();
  RefreshAll();
  Changed();
}

void ShortcutPage::ResetAll() {
  if (AskYesNo(W(kResetAllQuestion.Text()), L"Zorvik") != kResultYes) return;
  // Keys and gestures are reset together after one question.
  parts_.Bindings() = parts_.DefaultBindings();
  parts_.Gestures() = parts_.DefaultGestures();
  RefreshAll();
  Changed();
}

// "[%:0s] には %:1s がセットされています\r置き換えますか" (or the English) with the key or
// gesture name and the display text of the command it holds.
bool ShortcutPage::Ask(const CommandDef* holder, const std::string& name) const {
  // holder must not be null; it is dereferenced for its display text. A placeholder missing from
  // the text is skipped, and each is replaced at most once.
  std::string question = kReplaceQuestion.Text();
  const std::string slot0 = "%:0s", slot1 = "%:1s";
  const size_t at0 = question.find(slot0);
  if (at0 != std::string::npos) question.replace(at0, slot0.size(), name);
  const size_t at1 = question.find(slot1);
  if (at1 != std::string::npos) question.replace(at1, slot1.size(), CommandDisplayText(*holder));
  return AskYesNo(W(question), L"Zorvik") == kResultYes;
}

// keyRow is the 1-based key grid row, as passed by the actAddKey_ actions.
void ShortcutPage::AddKeyToSelected(int keyRow) {
  if (!Created() || keyRow < 1 || keyRow > kKeyCount) return;
  const CommandDef* command = CommandDefAt(CommandGrid()->Row());
  if (!command) return;
  const CommandDef* holder = KeyRowCommand(keyRow);
  // A key already holding the selected command needs no change and no question.
  if (holder == command) return;
  // Replacing another command's key needs a yes first.
  if (holder && !Ask(holder, KeyTable()[keyRow - 1].Shown())) return;
  SetKey(keyRow, command);
}

void ShortcutPage::AddGestureToSelected(int gestureRow) {
  if (!Created() || gestureRow < 1 || gestureRow > kGestureSlotCount) return;
  const CommandDef* command = CommandDefAt(CommandGrid()->Row());
  if (!command) return;
  const CommandDef* holder = parts_.Gestures().slots[gestureRow - 1];
  if (holder == command) return;
  // GestureName takes the 0-based slot, so the 1-based row is reduced by one.
  if (holder && !Ask(holder, GestureName(gestureRow - 1))) return;
  SetGesture(gestureRow, command);
}

// commandRow comes from the actSetCommand_ menu items, not from the command grid's selection.
void ShortcutPage::SetCommandOnSelected(int commandRow) {
  if (!Created()) return;
  const CommandDef* command = CommandDefAt(commandRow);
  if (tab_ == kKeyTab) SetKey(KeyGrid()->Row(), command);
  else SetGesture(GestureGrid()->Row(), command);
}

void ShortcutPage::Drop(kit::Grid* from, kit::Grid* onto, int ontoRow) {
  // ontoRow must be a data row of the target grid, and a drop onto the same grid does nothing.
  if (!from || !onto || from == onto || ontoRow < 1 || ontoRow >= onto->RowCount()) return;
  kit::Grid* commands = CommandGrid();
  // One side of every drop must be the command grid; key-to-gesture drops are ignored.
  if (from != commands && onto != commands) return;
  // The target row is selected first so that its Row() below is the dropped-on row: dragging key
  // row 3 onto command row 10 sets key 3 to command 10.
  onto->SelectRow(ontoRow);
  kit::Grid* other = from == commands ? onto : from;
  const CommandDef* command = CommandDefAt(commands->Row());
  if (other == KeyGrid()) SetKey(KeyGrid()->Row(), command);
  else if (other == GestureGrid()) SetGesture(GestureGrid()->Row(), command);
}

// Closes the host window of the application's main window.
void ShortcutPage::CloseWindow() { CloseHost(app_.MainWindow()); }

// --- mouse, menus and keys -------------------------------------------------

// A row dragged from the command grid onto a key or gesture row, or from
// those onto a command row, makes a pair for Set.
void ShortcutPage::SetUpDrag() {
  // From the command grid a drag may end on either binding grid; from those, only on the command
  // grid.
  drag_.accepts = [this](HWND from, HWND target) {
    const HWND commands = CommandGrid()->Handle();
    return from == commands ? target == KeyGrid()->Handle() || target == GestureGrid()->Handle() : target == commands;
  };
  // The drop maps both window handles back to grids and takes only data rows of the target cell.
  drag_.drop = [this](HWND from, int, HWND target, POINT client) {
    kit::Grid* grids[] = {KeyGrid(), GestureGrid(), CommandGrid()};
    kit::Grid* source = nullptr;
    kit::Grid* onto = nullptr;
    for (kit::Grid* g : grids) {
      if (g->Handle() == from) source = g;
      if (g->Handle() == target) onto = g;
    }
    int col = -1, row = -1;
    if (onto && onto->CellAt(client, &col, &row) && row >= 1) Drop(source, onto, row);
  };
}

bool ShortcutPage::GridMouse(kit::Grid* grid, UINT msg, POINT p) {
  int col = -1, row = -1;
  const bool inCell = grid->CellAt(p, &col, &row);
  switch (msg) {
    case WM_LBUTTONDOWN:
      // A press outside a data row passes -1, which still gives the drag helper the press
      // position.
      drag_.Press(grid->Handle(), inCell && row >= 1 ? row : -1, p);
      // A left click in the command grid's category header, short of the last 3 pixels of the
      // column, opens the category menu instead of selecting.
      if (grid == CommandGrid() && inCell && row == 0 && col == 0 && p.x < grid->ColWidth(0) - 3) {
        SetFocus(grid->Handle());
        POINT screen = p;
        ClientToScreen(grid->Handle(), &screen);
        ShowMenu(*Menu("mnuCommand_Category"), screen);
        return true;
      }
      return false;  // the grid selects the row and takes the focus
    case WM_MOUSEMOVE:
      return drag_.Move(grid->Handle(), p);
    case WM_LBUTTONUP:
      return drag_.Release(grid->Handle(), p);
    case WM_RBUTTONDOWN:
      SetFocus(grid->Handle());
      // The row under the pointer is selected before the menu opens on button up, so its actions
      // apply to that row.
      if (inCell && row >= 1) grid->SelectRow(row);
      return true;
    case WM_RBUTTONUP: {
      POINT screen = p;
      ClientToScreen(grid->Handle(), &screen);
      // The category header opens the category menu; data rows open the grid's context menu; a
      // click on nothing else opens no menu.
      if (grid == CommandGrid() && inCell && row == 0) ShowMenu(*Menu("mnuCommand_Category"), screen);
      else if (inCell && row >= 1) OpenControlMenu(grid->Handle(), screen);
      return true;
    }
    case WM_CAPTURECHANGED:
      // Another window took the mouse (a menu, a dialog, Alt+Tab).
      drag_.CaptureChanged(grid->Handle(), nullptr);
      return false;
    case WM_MBUTTONUP:
      // For the key and gesture grids the hint and delete states are refreshed again; the message
      // is still left to the grid.
      if (grid != CommandGrid()) {
        ShowHintOf(grid, grid->Row());
        RefreshStates();
      }
      return false;
    default:
      return false;
  }
}

void ShortcutPage::PopupPageMenu() { OpenPopupMenu(); }

// Every menu shows the enabled states of the rows selected now.
void ShortcutPage::OnMenuOpening(kit::PopupMenu&, HWND) { RefreshStates(); }

bool ShortcutPage::OnKey(HWND, UINT msg, WPARAM vk, LPARAM) {
  // Returns true only when Escape is pressed during a drag that Cancel ended; otherwise the key
  // goes on.
  return vk == VK_ESCAPE && (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && drag_.Cancel();
}

bool ShortcutPage::HostKeyUp(WPARAM vk, LPARAM) {
  // Only the Apps key and F10 open the page menu here; GetKeyState below zero means the key is
  // down, so Alt+F10 and Ctrl+F10 are left to others.
  if (vk != VK_APPS && vk != VK_F10) return false;
  if (vk == VK_F10 && (GetKeyState(VK_MENU) < 0 || GetKeyState(VK_CONTROL) < 0)) return false;
  PopupPageMenu();
  return true;
}

LRESULT ShortcutPage::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Tab notifications are handled by the tab control first; only those it does not take reach the
  // base page.
  if (msg == WM_NOTIFY && tabs_.Notify(reinterpret_cast<const NMHDR*>(lp))) return 0;
  return kit::Page::HandleMessage(msg, wp, lp);
}

}  // namespace zorvik
