/*
 * Runs the toolbar customisation page: a checked list of every command that has an icon, a list of
 * the toolbar's current buttons, a column of buttons between them, and a hint line. Every edit
 * goes straight into the main toolbar held by the editable parts. The page then rebuilds the
 * current list from the toolbar with FillNowSetting, the command checks with SyncCommandChecks and
 * the enabled states with RefreshStates, in that order. activeList_ records which list last had
 * the focus and decides which commands are enabled. Drag and drop, right clicks and F10 reach the
 * page through a subclass procedure on each list and the shared drag helper.
 */
#include "custom/toolbar_page.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "commands/command_table.h"
#include "commands/icons.h"
#include "commands/toolbar.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "kit/control_table.h"
#include "kit/owner_list.h"
#include "kit/subclass.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

// Reset asks this before replacing the toolbar with its default.
const UiText kQuestion{"ツールバーの設定をリセットします\rよろしいですか", "This resets the toolbar.\rAre you sure?"};

// The page's own commands, in the order of ToolBarPage::Command.
// Columns: name, caption.
struct PageCommand {
  const char* name;
  UiText caption;
};
const PageCommand kPageCommands[] = {
    {"actToolBar_Add", {"追加(&A) ->", "&Add ->"}},
    {"actToolBar_Insert", {"挿入(&I) ->", "&Insert ->"}},
    {"actToolBar_Delete", {"<- 削除(&R)", "<- &Remove"}},
    {"actToolBar_MoveUp", {"上へ移動(&U)", "Move &Up"}},
    {"actToolBar_MoveDown", {"下へ移動(&D)", "Move &Down"}},
    {"actToolBar_ResetAll", {"リセット", "Reset"}},
    {"actFile_Close", {"閉じる", "Close"}},
};
using Command = ToolBarPage::Command;
// The array is indexed by Command values, so its length must match the enumeration up to kClose;
// adding to one and not the other stops the build.
static_assert(std::size(kPageCommands) == static_cast<size_t>(Command::kClose) + 1);
const PageCommand& Row(Command c) { return kPageCommands[static_cast<size_t>(c)]; }

// The buttons between the lists, in their order from the top, and their tops.
struct ColumnButton {
  const char* name;
  Command command;
  int top;
};
// Tops are 96-dpi pixels. Insert has no button in this column.
constexpr ColumnButton kColumn[] = {
    {"Button_ToolBar_Add", Command::kAdd, 80},
    {"Button_ToolBar_Delete", Command::kDelete, 110},
    {"Button_ToolBar_MoveUp", Command::kMoveUp, 160},
    {"Button_ToolBar_MoveDown", Command::kMoveDown, 190},
};

// The widest caption of the button column in the 96-dpi page font, plus 16,
// in either language: the column is the same in both (the English captions
// are the narrower today), so that a change of language needs no new layout.
int MeasureColumnWidth() {
  // Measures in a font made for the design dpi, so the result is a 96-dpi width that scales like
  // the table's other numbers. The device context, the selected font and the created font are all
  // released before the return.
  HFONT font = kit::CreatePageFont(kit::kDesignDpi);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  int widest = 0;
  for (const ColumnButton& b : kColumn)
    for (int l = 0; l < kLanguageCount; ++l) {
      // Effective gives each language's caption whatever language is chosen now, so the width fits
      // both.
      const char* caption = Row(b.command).caption.Effective(static_cast<Language>(l));
      // As the button draws it: the marked letter stays, underlined.
      const std::wstring text = W(CaptionWithoutAccelerator(caption, AcceleratorMark::kLetterKept));
      SIZE size{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      widest = std::max<int>(widest, size.cx);
    }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  // For example, a widest caption of 70 pixels gives a column 86 wide.
  return widest + 16;
}

constexpr int kMargin = 8, kListTop = 52, kListBottom = 258;

// Columns: kind, name, caption, 96-dpi rectangle, parent, flags, hint,
// command, range, minimum item height. The two lists share what the button
// column leaves of the width.
kit::ControlTableDesc ToolBarPageTable(int column) {
  using kit::ControlKind;
  // From the left: a margin, the command list, a margin, the column, a margin, the current list
  // and a margin, with the two lists sharing what is left. The current list takes the rest of the
  // width, so when halving drops a pixel, that list gets it.
  const int listWidth = (ToolBarPage::kDesignWidth - 4 * kMargin - column) / 2;
  const int columnLeft = kMargin + listWidth + kMargin;
  const int nowLeft = columnLeft + column + kMargin;
  const int nowWidth = ToolBarPage::kDesignWidth - kMargin - nowLeft;
  const int footer = ToolBarPage::kDesignWidth - 2 * kMargin;
  // The footer buttons stand 28 above the bottom: Reset ends one margin from the right edge, and
  // Close stands 84 pixels left of Reset.
  const int buttonTop = ToolBarPage::kDesignHeight - 28;
  constexpr unsigned kCorner = kit::kMoveRight | kit::kMoveBottom;
  constexpr unsigned kFooter = kit::kStretchRight | kit::kMoveBottom;
  kit::ControlTableDesc t = {
      {ControlKind::Label, "Label_Command", {"コマンドリスト", "Commands"}, {kMargin, 8, listWidth, 16}},
      {ControlKind::ComboBox, "ComboBox_CommandCategory", "", {kMargin, 26, listWidth, 20}, "", kit::kOwnerDraw},
      {ControlKind::CheckList, "CheckListBox_Command", "", {kMargin, kListTop, listWidth, kListBottom - kListTop}, "",
       kit::kStretchBottom,
       {"チェックのオンでツールバーへ追加、オフでツールバーから削除", "Check to add to the toolbar, clear to remove"}, "",
       0, 100, kIconSize},
  };
  // The column buttons all share the measured width and differ only in their tops.
  for (const ColumnButton& b : kColumn)
    t.push_back({ControlKind::Button, b.name, kit::BiText(Row(b.command).caption), {columnLeft, b.top, column, 24}, "", 0, "",
                 Row(b.command).name});
  const std::vector<kit::ControlDesc> rest = {
      {ControlKind::Label, "Label_NowSetting", {"現在設定されているコマンド", "Toolbar buttons"}, {nowLeft, 8, nowWidth, 16}, "",
       kit::kStretchRight},
      {ControlKind::CheckList, "CheckListBox_NowSetting", "", {nowLeft, 26, nowWidth, kListBottom - 26}, "",
       kit::kStretchRight | kit::kStretchBottom,
       {"チェックのオフでツールバーから削除", "Clear the check to remove from the toolbar"}, "", 0, 100, kIconSize},
      {ControlKind::GroupBox, "GroupBox_Hint", {"コマンドヒント", "Command hint"}, {kMargin, kListBottom + 4, footer, 36}, "", kFooter},
      {ControlKind::Label, "Label_Hint", "", {8, 16, footer - 16, 16}, "GroupBox_Hint", kFooter},
      {ControlKind::Button, "Button_Close", {"閉じる", "Close"},
       {ToolBarPage::kDesignWidth - kMargin - 164, buttonTop, 80, 24}, "", kCorner, "",
       Row(Command::kClose).name},
      {ControlKind::Button, "Button_Reset", {"リセット", "Reset"},
       {ToolBarPage::kDesignWidth - kMargin - 80, buttonTop, 80, 24}, "", kCorner, "",
       Row(Command::kReset).name},
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// The row under a client point of a list; the row count when the point lies
// below the last row.
int RowAt(HWND list, POINT p) {
  // The walk starts at the top visible row, so rows scrolled above it are never returned.
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  for (int i = std::max(0, top); i < count; ++i) {
    RECT r{};
    // LB_GETITEMRECT failing ends the walk, and the answer becomes the count, as for a point below
    // the last row.
    if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)) == LB_ERR) break;
    if (p.y < r.top) return i;  // above the first visible row
    if (p.y < r.bottom) return i;
  }
  return count;
}

}  // namespace

// The table needs the column width before the window exists; columnWidth_ keeps the same
// measurement.
ToolBarPage::ToolBarPage(kit::ToolHost& app, EditableParts& parts)
    : kit::Page("TForm_Custom_ToolBar", {"ツールバーカスタマイズ", "Toolbar Customization"},
                ToolBarPageTable(MeasureColumnWidth()), kDesignWidth, kDesignHeight),
      app_(app),
      parts_(parts) {
  columnWidth_ = MeasureColumnWidth();
  // There is one handler per entry of kPageCommands, in the same order, because the loop below
  // pairs them by index.
  const std::function<void()> runs[] = {
      [this] { Add(); },
      [this] {
        // Insert places the chosen command before the selected current row, or at the end when no
        // current row is selected.
        const int at = NowSettingList() ? NowSettingList()->Selected() : -1;
        Insert(at >= 0 ? at : parts_.ToolBar().Count(), CommandList() ? CommandList()->Selected() : -1);
      },
      [this] { Delete(); },
      [this] { MoveUp(); },
      [this] { MoveDown(); },
      [this] { Reset(); },
      [this] { CloseHost(app_.MainWindow()); },
  };
  for (size_t i = 0; i < std::size(kPageCommands); ++i)
    own_[i] = &AddCommand(kPageCommands[i].name, kit::BiText(kPageCommands[i].caption), runs[i]);
  // The five editing commands start disabled; RefreshStates enables them once a list has a
  // suitable selection.
  for (Command c : {Command::kAdd, Command::kInsert, Command::kDelete, Command::kMoveUp, Command::kMoveDown})
    Own(c).SetEnabled(false);

  // Every command with an icon, in list order; the categories as they first appear.
  const kit::ActionList& all = app_.Actions();
  for (size_t i = 0; i < all.Count(); ++i) {
    kit::Action& a = all.At(i);
    // Commands without an icon, and actSpc, are left out. A row number of the command list is
    // therefore an index into commands_.
    if (a.imageIndex < 0 || a.name == "actSpc") continue;
    commands_.push_back(&a);
  }
  categories_ = kit::CategoriesOf(commands_);

  AddMenu("mnuCommandList", {{"mniToolBar_Add", Row(Command::kAdd).name}});
  AddMenu("mnuNowSetting", {{"mniToolBar_Delete", Row(Command::kDelete).name},
                            {"mniToolBar_Line"},
                            {"mniToolBar_Reset", Row(Command::kReset).name}});
  // Each category gets a page command actCategory_<i> that scrolls the command list to it; the
  // menu item's name carries the category's first row.
  std::vector<kit::MenuRow> categories;
  for (size_t i = 0; i < categories_.size(); ++i) {
    const std::string command = "actCategory_" + std::to_string(i);
    AddCommand(command, categories_[i].name, [this, i] { ChooseCategory(static_cast<int>(i)); });
    categories.push_back({"mniPShortCut_Category_" + std::to_string(categories_[i].firstRow), command});
  }
  AddMenu("mnuCommandCategory", categories).stripAccelerators = true;
  SetControlMenu("CheckListBox_Command", "mnuCommandList");
  SetControlMenu("CheckListBox_NowSetting", "mnuNowSetting");
  // The category menu opens from the label above the command list.
  SetControlMenu("Label_Command", "mnuCommandCategory");
}

ToolBarPage::~ToolBarPage() {
  // The lists draw with the icons: the window goes first.
  if (Handle()) DestroyWindow(Handle());
  if (icons_) ImageList_Destroy(icons_);
}

kit::OwnerList* ToolBarPage::CommandList() const { return Controls().List("CheckListBox_Command"); }
kit::OwnerList* ToolBarPage::NowSettingList() const { return Controls().List("CheckListBox_NowSetting"); }

kit::Action* ToolBarPage::CommandAt(int row) const {
  return row >= 0 && row < static_cast<int>(commands_.size()) ? commands_[static_cast<size_t>(row)] : nullptr;
}

int ToolBarPage::RowOfCommand(const kit::Action* action) const {
  auto it = std::find(commands_.begin(), commands_.end(), action);
  return it == commands_.end() ? -1 : static_cast<int>(it - commands_.begin());
}

std::wstring ToolBarPage::RowText(const kit::Action* a) const {
  return W(a->category) + L"/" + W(CaptionWithoutAccelerator(a->caption));
}

// The command icons at the page's DPI, in both lists, whose rows are at
// least as high as an icon.
void ToolBarPage::MakeIcons() {
  // The icons are drawn at kIconSize first and then scaled to the page's DPI; the unscaled list is
  // destroyed once the copy exists.
  HIMAGELIST drawn = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, CommandIconCount());
  FillCommandIcons(drawn);
  HIMAGELIST old = icons_;
  icons_ = ScaledImageList(drawn, Scale(kIconSize));
  ImageList_Destroy(drawn);
  for (kit::OwnerList* list : {CommandList(), NowSettingList()}) {
    if (!list) continue;
    list->SetImages(icons_);
    // Each row is made at least as high as a scaled icon.
    list->FitToFont(Scale(kIconSize));
    InvalidateRect(list->Handle(), nullptr, TRUE);
  }
  // The old image list is destroyed only after both lists hold the new one, so no list ever draws
  // with a freed image list.
  if (old) ImageList_Destroy(old);
}

void ToolBarPage::OnDpiChanged(int dpi) {
  kit::Page::OnDpiChanged(dpi);
  // Before creation the lists do not exist, and OnCreate makes the icons then.
  if (Created()) MakeIcons();
}

void ToolBarPage::OnCreate() {
  ShowColumnCaptions();

  MakeIcons();
  for (kit::OwnerList* list : {CommandList(), NowSettingList()}) {
    list->faceSelectionWithoutFocus = true;
    kit::SubclassControl(list->Handle(),
                         [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) { return ListMessage(h, msg, wp, lp); });
  }
  // A command dragged onto the current list is inserted at the row under
  // the pointer; a current row dragged onto the command list is deleted.
  drag_.accepts = [this](HWND from, HWND target) {
    // Insertion by drag is refused while Insert is disabled, that is, when the selected command is
    // already checked or none is selected. Removal by drag is always accepted here, and
    // DropOnCommands checks the row.
    return (from == CommandList()->Handle() && target == NowSettingList()->Handle() && Own(Command::kInsert).Enabled()) ||
           (from == NowSettingList()->Handle() && target == CommandList()->Handle());
  };
  drag_.drop = [this](HWND from, int row, HWND, POINT client) {
    if (from == CommandList()->Handle()) DropOnNowSetting(row, client);
    else DropOnCommands(row);
  };
  // The enabled states follow the list that has the focus.
  OnFocus("CheckListBox_Command", [this] { FocusList(CommandList()->Handle()); });
  OnFocus("CheckListBox_NowSetting", [this] { FocusList(NowSettingList()->Handle()); });
  CommandList()->onCheck = [this](int row) { CommandChecked(row); };
  NowSettingList()->onCheck = [this](int row) { NowSettingChecked(row); };
  // A new selection updates the enabled states first, then the hint.
  CommandList()->onSelect = [this](int row) {
    RefreshStates();
    ShowHint(CommandList()->Handle(), row);
  };
  NowSettingList()->onSelect = [this](int row) {
    RefreshStates();
    ShowHint(NowSettingList()->Handle(), row);
  };

  HWND combo = Control("ComboBox_CommandCategory");
  for (const kit::ActionCategory& c : categories_)
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(c.name).c_str()));
  // The first category is chosen at the start, which matches the list's top.
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  OnChange("ComboBox_CommandCategory",
           [this, combo] { ChooseCategory(static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0))); });

  FillCommands();
  FillNowSetting(-1);
  // activeList_ is set before RefreshStates so that the first states follow the command list.
  activeList_ = CommandList()->Handle();
  RefreshStates();
}

// Bound buttons keep their marked captions: Alt + the letter runs them.
void ToolBarPage::ShowColumnCaptions() {
  for (const ColumnButton& b : kColumn) SetWindowTextW(Control(b.name), W(Row(b.command).caption.Text()).c_str());
}

void ToolBarPage::OnLanguageChanged() {
  ShowColumnCaptions();
  // The categories as the commands now name them: the box, its menu.
  categories_ = kit::CategoriesOf(commands_);
  HWND combo = Control("ComboBox_CommandCategory");
  const LRESULT chosen = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < categories_.size(); ++i) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(categories_[i].name).c_str()));
    if (kit::Action* a = PageActions().Find("actCategory_" + std::to_string(i))) a->caption = categories_[i].name;
  }
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  // Both lists again, each keeping its selection and scroll position.
  kit::OwnerList* list = CommandList();
  const int selected = list->Selected();
  const LRESULT top = SendMessageW(list->Handle(), LB_GETTOPINDEX, 0, 0);
  // Redraw stays off while the list is cleared and refilled; afterwards the selection and the top
  // row are put back.
  SendMessageW(list->Handle(), WM_SETREDRAW, FALSE, 0);
  FillCommands();
  list->Select(selected);
  SendMessageW(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::max<LRESULT>(top, 0)), 0);
  SendMessageW(list->Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->Handle(), nullptr, TRUE);
  FillNowSetting(NowSettingList()->Selected());
  // The hint is rewritten only when one is showing, for the list that last had the focus.
  if (!HintText().empty() && activeList_)
    ShowHint(activeList_, static_cast<int>(SendMessageW(activeList_, LB_GETCURSEL, 0, 0)));
}

void ToolBarPage::FillCommands() {
  kit::OwnerList* list = CommandList();
  list->Clear();
  // Rows are added in commands_ order; the checks are then set from the toolbar.
  for (kit::Action* a : commands_) list->Add(kit::ListItem{RowText(a), a->imageIndex, false});
  SyncCommandChecks();
}

// The current list is the toolbar, button for button; `select` is the row
// to select afterwards (-1: none).
void ToolBarPage::FillNowSetting(int select) {
  kit::OwnerList* list = NowSettingList();
  const MainToolBar& bar = parts_.ToolBar();
  // The top row is read before the clear so that the scroll position survives the refill.
  const int top = static_cast<int>(SendMessageW(list->Handle(), LB_GETTOPINDEX, 0, 0));
  SendMessageW(list->Handle(), WM_SETREDRAW, FALSE, 0);
  list->Clear();
  for (int i = 0; i < bar.Count(); ++i) {
    const MainToolBar::Button& b = bar.At(i);
    kit::ListItem item;
    item.checked = true;
    // A separator shows "-", and a button whose command is unknown shows its stored name without
    // an icon. Every row is filled checked.
    if (b.separator || !b.action) {
      item.text = b.separator ? L"-" : W(b.name);
    } else {
      item.text = RowText(b.action);
      item.image = b.action->imageIndex;
    }
    list->Add(item);
  }
  SendMessageW(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, top)), 0);
  // A select past the end moves to the last row: after deleting the last of 5 buttons, 4 becomes
  // 3. On an empty list it becomes -1.
  if (select >= list->Count()) select = list->Count() - 1;
  list->Select(select);
  SendMessageW(list->Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->Handle(), nullptr, TRUE);
}

// A command row is checked while some button runs its command.
void ToolBarPage::SyncCommandChecks() {
  kit::OwnerList* list = CommandList();
  const MainToolBar& bar = parts_.ToolBar();
  for (int row = 0; row < list->Count(); ++row) {
    bool on = false;
    // Each row scans the buttons and stops at the first one that runs the row's command.
    for (int i = 0; i < bar.Count() && !on; ++i) on = bar.At(i).action == commands_[static_cast<size_t>(row)];
    list->SetChecked(row, on);
  }
}

void ToolBarPage::FocusList(HWND list) {
  activeList_ = list;
  RefreshStates();
}

// Only the list in activeList_ decides the states. On the command list, Add and Insert need a
// selected unchecked row. On the current list, Delete needs a row, Move Up a row past the first
// and Move Down a row before the last. The other list's commands stay off.
void ToolBarPage::RefreshStates() {
  bool add = false, remove = false, up = false, down = false;
  kit::OwnerList* commands = CommandList();
  kit::OwnerList* now = NowSettingList();
  if (commands && activeList_ == commands->Handle()) {
    const int row = commands->Selected();
    add = row >= 0 && !commands->Checked(row);
  } else if (now && activeList_ == now->Handle()) {
    const int row = now->Selected();
    remove = row >= 0;
    up = row > 0;
    down = row >= 0 && row < now->Count() - 1;
  }
  Own(Command::kAdd).SetEnabled(add);
  Own(Command::kInsert).SetEnabled(add);
  Own(Command::kDelete).SetEnabled(remove);
  Own(Command::kMoveUp).SetEnabled(up);
  Own(Command::kMoveDown).SetEnabled(down);
  // The page's bindings read the new enabled states from the commands once the window exists.
  if (Created()) Bindings().SyncFromActions();
}

void ToolBarPage::Add() {
  const int row = CommandList()->Selected();
  // A checked row is already a button, so Add does nothing for it.
  if (row < 0 || CommandList()->Checked(row)) return;
  Insert(parts_.ToolBar().Count(), row);
}

bool ToolBarPage::Insert(int position, int commandRow) {
  kit::Action* a = CommandAt(commandRow);
  MainToolBar& bar = parts_.ToolBar();
  // The position is clamped to 0..Count, so the count that RowAt gives for a drop below the last
  // row appends.
  position = std::clamp(position, 0, bar.Count());
  if (!a || !bar.InsertToolButton(position, a)) return false;
  // The new button becomes the selected current row.
  FillNowSetting(position);
  SyncCommandChecks();
  RefreshStates();
  return true;
}

void ToolBarPage::Delete() {
  const int row = NowSettingList()->Selected();
  if (!parts_.ToolBar().RemoveToolButton(row)) return;
  FillNowSetting(row);  // the row that moved up, or the new last one
  SyncCommandChecks();
  RefreshStates();
}

void ToolBarPage::MoveUp() {
  MainToolBar& bar = parts_.ToolBar();
  const int row = NowSettingList()->Selected();
  // Row 0 cannot move up. For row 3, the button is removed and put back at 2, and row 2 is
  // selected, so repeated presses keep moving it.
  if (row <= 0 || row >= bar.Count()) return;
  kit::Action* a = bar.At(row).action;
  bar.RemoveToolButton(row);
  bar.InsertToolButton(row - 1, a);
  FillNowSetting(row - 1);
  RefreshStates();
}

void ToolBarPage::MoveDown() {
  MainToolBar& bar = parts_.ToolBar();
  const int row = NowSettingList()->Selected();
  // The last row cannot move down; otherwise this mirrors MoveUp with row + 1.
  if (row < 0 || row >= bar.Count() - 1) return;
  kit::Action* a = bar.At(row).action;
  bar.RemoveToolButton(row);
  bar.InsertToolButton(row + 1, a);
  FillNowSetting(row + 1);
  RefreshStates();
}

void ToolBarPage::Reset() {
  // Nothing changes unless the answer is Yes. The toolbar is then emptied and refilled from
  // DefaultToolBar in its order.
  if (AskYesNo(W(kQuestion.Text()), L"Zorvik") != kResultYes) return;
  MainToolBar& bar = parts_.ToolBar();
  bar.RemoveAllToolButtons();
  for (kit::Action* a : bar.DefaultToolBar()) bar.AppendToolButton(a);
  FillNowSetting(-1);
  SyncCommandChecks();
  RefreshStates();
}

void ToolBarPage::CommandChecked(int row) {
  kit::Action* a = CommandAt(row);
  if (!a) return;
  // A box just checked appends the command to the toolbar; if the toolbar refuses it, the box is
  // cleared again.
  if (CommandList()->Checked(row)) {
    if (!Insert(parts_.ToolBar().Count(), row)) CommandList()->SetChecked(row, false);
    return;
  }
  MainToolBar& bar = parts_.ToolBar();
  // A cleared box removes the first button that runs the command. A selection below the removed
  // row shifts up by one: with 5 selected and 2 removed, 4 is selected, which is the same button.
  for (int i = 0; i < bar.Count(); ++i) {
    if (bar.At(i).action != a) continue;
    const int selected = NowSettingList()->Selected();
    bar.RemoveToolButton(i);
    FillNowSetting(selected > i ? selected - 1 : selected);
    break;
  }
  SyncCommandChecks();
  RefreshStates();
}

void ToolBarPage::NowSettingChecked(int row) {
  // Rows are always filled checked, so only clearing a box acts: the row is selected and deleted
  // as with Remove.
  if (NowSettingList()->Checked(row)) return;
  NowSettingList()->Select(row);
  Delete();
}

void ToolBarPage::DropOnNowSetting(int commandRow, POINT clientPoint) {
  // The drop repeats the accept test on Insert before inserting at the row under the pointer.
  if (!Own(Command::kInsert).Enabled()) return;
  Insert(RowAt(NowSettingList()->Handle(), clientPoint), commandRow);
}

void ToolBarPage::DropOnCommands(int nowRow) {
  // A drag that began below the last row carries no valid row and is ignored.
  if (nowRow < 0 || nowRow >= NowSettingList()->Count()) return;
  NowSettingList()->Select(nowRow);
  Delete();
}

void ToolBarPage::ChooseCategory(int index) {
  if (index < 0 || index >= static_cast<int>(categories_.size())) return;
  HWND combo = Control("ComboBox_CommandCategory");
  // The box is set only when it shows another category, as when the choice comes from the category
  // menu. The list then scrolls so that the category's first command becomes its top row.
  if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != index) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(CommandList()->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(categories_[index].firstRow), 0);
}

std::wstring ToolBarPage::HintText() const { return ControlText("Label_Hint"); }

// The hint of a row's command, or the row's text when it has none.
void ToolBarPage::ShowHint(HWND list, int row) {
  std::wstring hint;
  const kit::Action* a = nullptr;
  if (list == CommandList()->Handle()) {
    a = CommandAt(row);
  } else if (row >= 0 && row < parts_.ToolBar().Count() && !parts_.ToolBar().At(row).separator) {
    a = parts_.ToolBar().At(row).action;
  }
  // A command without a hint shows its category/caption row text; a row with no command shows the
  // row's own text.
  if (a) hint = a->hint.empty() ? RowText(a) : W(a->hint);
  else if (list == NowSettingList()->Handle() && row >= 0 && row < NowSettingList()->Count())
    hint = NowSettingList()->Item(row).text;
  SetWindowTextW(Control("Label_Hint"), hint.c_str());
}

void ToolBarPage::Sync() {
  if (Created()) {
    // The rebuild from the toolbar comes before the base class syncs.
    FillNowSetting(NowSettingList()->Selected());
    SyncCommandChecks();
    RefreshStates();
  }
  kit::Page::Sync();
}

bool ToolBarPage::HostKeyUp(WPARAM, LPARAM) {
  // The states follow any selection a key may have moved; false lets the key go on.
  if (Created()) RefreshStates();
  return false;
}

// The page menu is the menu of the list in front: the current list's when it
// has the focus, else the command list's, at the list's corner.
bool ToolBarPage::OnPopupMenu(POINT, HWND focus) {
  // With any focus other than the current list, the command list's menu opens, at that list's
  // top-left corner in screen coordinates.
  HWND list = focus == NowSettingList()->Handle() ? NowSettingList()->Handle() : CommandList()->Handle();
  POINT origin{0, 0};
  ClientToScreen(list, &origin);
  return OpenControlMenu(list, origin);
}

// A list's menu acts on that list.
void ToolBarPage::OnMenuOpening(kit::PopupMenu&, HWND control) {
  // Opening a list's menu makes that list the active one, so the menu shows its commands enabled.
  if (control == CommandList()->Handle() || control == NowSettingList()->Handle()) FocusList(control);
}

bool ToolBarPage::OnKey(HWND control, UINT msg, WPARAM vk, LPARAM) {
  const bool isList = control == CommandList()->Handle() || control == NowSettingList()->Handle();
  // On the lists F10 opens the list's menu only with Shift, and at once.
  if (isList && vk == VK_F10) {
    if ((msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && GetKeyState(VK_SHIFT) < 0) {
      POINT origin{0, 0};
      ClientToScreen(control, &origin);
      OpenControlMenu(control, origin);
    }
    // F10 without Shift is swallowed on the lists as well, in both its down and up messages.
    return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYUP;
  }
  // Arrow, Home and End keys move the selection without a click, so the states are refreshed when
  // the key comes up.
  if (isList && msg == WM_KEYUP) {
    switch (vk) {
      case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_HOME: case VK_END:
        RefreshStates();
        break;
      default:
        break;
    }
  }
  // Escape is claimed only when it cancelled a drag.
  return vk == VK_ESCAPE && msg == WM_KEYDOWN && drag_.Cancel();
}

// Drag and drop between the lists, and the right and middle buttons.
std::optional<LRESULT> ToolBarPage::ListMessage(HWND list, UINT msg, WPARAM wp, LPARAM lp) {
  // The coordinates go through short, so points left of or above the list, as during capture, come
  // out negative.
  const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  switch (msg) {
    case WM_LBUTTONDOWN: {
      const LRESULT r = kit::ControlDefault(list, msg, wp, lp);  // selects the row (and toggles a clicked box)
      // The list tells of the new selection only when the button goes up;
      // a drag must see it now.
      FocusList(list);
      // A press below the last row starts no row drag (-1).
      const int row = RowAt(list, p);
      drag_.Press(list, row < count ? row : -1, p);
      return r;
    }
    case WM_MOUSEMOVE:
      if (drag_.Move(list, p)) return 0;
      break;
    case WM_LBUTTONUP: {
      // Pressed is read before Release, which ends the press; a plain click then shows the hint of
      // the selection the list made.
      const bool pressed = drag_.Pressed(list);
      if (drag_.Release(list, p)) return 0;
      if (pressed) ShowHint(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
      break;
    }
    case WM_CAPTURECHANGED:
      // When capture moves to another window, the drag helper can end the drag.
      drag_.CaptureChanged(list, reinterpret_cast<HWND>(lp));
      break;
    case WM_RBUTTONDOWN: {
      // The right button focuses and selects the row under it, and returns 0 to stop the default
      // handling. A point below the last row keeps the current selection.
      SetFocus(list);
      const int row = RowAt(list, p);
      if (row < count) SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
      FocusList(list);
      ShowHint(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
      return 0;
    }
    case WM_RBUTTONUP: {
      // The menu opens when the button is released, at the pointer in screen coordinates.
      POINT screen = p;
      ClientToScreen(list, &screen);
      OpenControlMenu(list, screen);
      return 0;
    }
    case WM_MBUTTONUP:
      // After the hint shows, the middle button goes on to the default handling.
      ShowHint(list, static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)));
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace zorvik
