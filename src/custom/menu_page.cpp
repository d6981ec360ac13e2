/*
 * Menu customisation page: a tree holds the main menu's root and its sections, and a check list
 * holds the selected node's direct items, whose checks write straight into each menu node's
 * visible flag. The constructor records the nodes and registers the page's commands and menu,
 * including one go-to-section command per node. OnCreate wires the list and tree and fills them,
 * and FillList rebuilds rows_ in step with the list so that a row index maps to its menu node.
 * Test pops up the live main menu at the page's corner, and Reset restores the menus' defaults
 * after asking.
 */
#include "custom/menu_page.h"

#include <string>

#include "commands/main_menus.h"
#include "platform/dollar_escapes.h"
#include "kit/tool_host.h"
#include "settings/editable_parts.h"
#include "kit/owner_list.h"
#include "platform/language.h"
#include "platform/message_dialog.h"
#include "platform/text.h"
#include "platform/win_text.h"

namespace zorvik {

namespace {

const UiText kQuestion{"メニュー表示の設定をリセットします\rよろしいですか",
                          "This resets which menu items are shown.\rAre you sure?"};
const UiText kRoot{"ルート", "Root"};
const UiText kMoveToSection{"カテゴリ移動(&M)", "&Go to Section"};

// Columns: kind, name, caption, 96-dpi rectangle, parent, flags, hint, command.
kit::ControlTableDesc MenuPageTable() {
  using kit::ControlKind;
  // Buttons keep their distance from the bottom-right corner, and the hint group stretches with
  // the width while staying at the bottom.
  constexpr unsigned kCorner = kit::kMoveRight | kit::kMoveBottom;
  constexpr unsigned kFooter = kit::kStretchRight | kit::kMoveBottom;
  return {
      {ControlKind::Label, "Label_MenuText", {"　表示するメニュー項目にチェック", "  Check the menu items to show"}, {8, 8, 300, 16}},
      {ControlKind::TreeView, "TreeView_Menu", "", {8, 28, 160, 210}, "", kit::kStretchBottom},
      {ControlKind::CheckList, "CheckListBox_Menu", "", {176, 28, 316, 210}, "",
       kit::kStretchRight | kit::kStretchBottom},
      {ControlKind::GroupBox, "GroupBox_Hint", {"コマンドヒント", "Command hint"}, {8, 244, 484, 44}, "", kFooter},
      {ControlKind::Label, "Label_Hint", "", {8, 20, 468, 16}, "GroupBox_Hint", kFooter},
      {ControlKind::Button, "Button_Test", {"テスト", "Test"}, {252, 298, 76, 24}, "", kCorner, "", "actMenu_Test"},
      {ControlKind::Button, "Button_Reset", {"リセット", "Reset"}, {334, 298, 76, 24}, "", kCorner, "", "actMenu_Reset"},
      {ControlKind::Button, "Button_Close", {"閉じる", "Close"}, {416, 298, 76, 24}, "", kCorner, "", "actFile_Close"},
  };
}

// What a row or node says: the command's caption, else the item's own, without
// the accelerator marker (write items may spell characters as "$XXXX").
std::wstring ItemText(const kit::MenuNode& n) {
  // An empty command caption falls back to the item's own caption; dollar decoding runs on the
  // already stripped text, and only for items marked for it.
  std::string caption = n.action && !n.action->caption.empty() ? n.action->caption : n.caption;
  std::wstring text = W(CaptionWithoutAccelerator(caption));
  if (n.decodeDollar) text = Wide(DecodeDollarEscapes(U16(text)));
  return text;
}

// Items whose name starts with "__" get neither a tree node nor a row.
bool Internal(const kit::MenuNode& n) { return n.name.rfind("__", 0) == 0; }

}  // namespace

MenuPage::MenuPage(kit::ToolHost& app, EditableParts& parts)
    : kit::Page("TForm_Custom_Menu", {"メニューカスタマイズ", "Menu Customization"}, MenuPageTable(), kDesignWidth,
                kDesignHeight),
      app_(app),
      parts_(parts) {
  // test_ is kept so that F5 in OnKey can run this same command.
  test_ = &AddCommand("actMenu_Test", {"テスト", "Test"}, [this] { Test(); });
  AddCommand("actMenu_Reset", {"リセット", "Reset"}, [this] { Reset(); });
  AddCommand("actFile_Close", {"閉じる", "Close"}, [this] { CloseHost(app_.MainWindow()); });

  // The nodes: the root for the whole menu, then every top-level item that
  // has items of its own (the sections).
  kit::MenuNode& root = parts_.Menus().Main().Root();
  // Node 0 is always the root and nodes 1 and up are its sections in menu order; the tree,
  // treeItems_ and the go-to-section commands all share these indexes.
  nodes_.push_back(&root);
  for (const auto& c : root.children)
    if (!c->children.empty() && !Internal(*c)) nodes_.push_back(c.get());

  // "Move to category": one item per tree node.
  kit::MenuRow category{"mniMenu_Category", "", kMoveToSection.Text()};
  for (size_t i = 0; i < nodes_.size(); ++i) {
    // Commands are named by node index, so actMenu_Category_2 selects node 2; OnLanguageChanged
    // finds them again by this name.
    const std::string command = "actMenu_Category_" + std::to_string(i);
    // The root's caption is the page's; a section's is its menu item's.
    kit::BiText caption = i == 0 ? kit::BiText(kRoot) : kit::BiText();
    kit::Action& a = AddCommand(command, caption, [this, i] { SelectNode(static_cast<int>(i)); });
    // Section commands get their item's text here, after AddCommand, because they are registered
    // with an empty caption.
    if (i > 0) a.caption = U8(ItemText(*nodes_[i]));
    category.items.push_back({"mniMenu_Category_" + std::to_string(i), command});
  }
  AddMenu("mnuMenu", {category,
                      {"mniMenu_Line1"},
                      {"mniMenu_Test", "actMenu_Test"},
                      {"mniMenu_Reset", "actMenu_Reset"},
                      {"mniMenu_Line2"},
                      {"mniFile_Close", "actFile_Close"}});
  SetPageMenu("mnuMenu", true);
}

// Runs once the controls exist: a check writes the item's visible flag, a selection shows its
// hint, and a tree change refills the rows and clears the hint.
void MenuPage::OnCreate() {
  kit::OwnerList* list = ItemList();
  list->onCheck = [this](int row) { RowChecked(row); };
  list->onSelect = [this](int row) { RowClicked(row); };
  OnChange("TreeView_Menu", [this] {
    FillList();
    SetWindowTextW(Control("Label_Hint"), L"");
  });
  FillTree();
  FillList();
}

// Rebuilds the tree so that treeItems_[i] is node i's item: the root at the top with every section
// under it, then the root is expanded and selected.
void MenuPage::FillTree() {
  HWND tree = Control("TreeView_Menu");
  treeItems_.clear();
  TreeView_DeleteAllItems(tree);
  HTREEITEM root = nullptr;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    std::wstring text = NodeText(i);
    TVINSERTSTRUCTW ins{};
    ins.hParent = i == 0 ? TVI_ROOT : root;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    // pszText points into text, which lives through the insert call.
    ins.item.pszText = text.data();
    ins.item.lParam = static_cast<LPARAM>(i);
    HTREEITEM item = TreeView_InsertItem(tree, &ins);
    if (i == 0) root = item;
    treeItems_.push_back(item);
  }
  if (root) {
    TreeView_Expand(tree, root, TVE_EXPAND);
    TreeView_SelectItem(tree, root);
  }
}

std::wstring MenuPage::NodeText(size_t node) const {
  return node == 0 ? W(kRoot.Text()) : ItemText(*nodes_[node]);
}

// Re-captions the page menu, the section commands and the tree items in place, so the tree's
// handles and selection survive.
void MenuPage::OnLanguageChanged() {
  if (kit::MenuNode* item = PageMenu().Find("mniMenu_Category")) item->caption = kMoveToSection.Text();
  HWND tree = Control("TreeView_Menu");
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (i > 0)
      if (kit::Action* a = PageActions().Find("actMenu_Category_" + std::to_string(i))) a->caption = U8(ItemText(*nodes_[i]));
    // treeItems_ is empty before OnCreate, so only the commands change then.
    if (i >= treeItems_.size()) continue;
    std::wstring text = NodeText(i);
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = treeItems_[i];
    item.pszText = text.data();
    TreeView_SetItem(tree, &item);
  }
  // The rows again, the selection and scroll position kept; the hint of the
  // selected row in the new language.
  const bool hinted = !HintText().empty();
  FillList();
  if (hinted && ItemList()) RowClicked(ItemList()->Selected());
}

kit::MenuNode* MenuPage::NodeItem(int node) const {
  return node >= 0 && node < NodeCount() ? nodes_[static_cast<size_t>(node)] : nullptr;
}

// Maps the tree's selection back to a node index by searching treeItems_; gives -1 when nothing is
// selected or the tree is missing.
int MenuPage::SelectedNode() const {
  HWND tree = Control("TreeView_Menu");
  HTREEITEM sel = tree ? TreeView_GetSelection(tree) : nullptr;
  for (size_t i = 0; i < treeItems_.size(); ++i)
    if (treeItems_[i] == sel) return static_cast<int>(i);
  return -1;
}

void MenuPage::SelectNode(int node) {
  if (node < 0 || node >= static_cast<int>(treeItems_.size())) return;
  TreeView_SelectItem(Control("TreeView_Menu"), treeItems_[static_cast<size_t>(node)]);
}

kit::OwnerList* MenuPage::ItemList() const { return Controls().List("CheckListBox_Menu"); }

kit::MenuNode* MenuPage::RowItem(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : nullptr;
}

std::wstring MenuPage::HintText() const { return ControlText("Label_Hint"); }

// The rows: the direct items of the selected node (the root when none is
// selected), checked while their own visible flag is set.
void MenuPage::FillList() {
  kit::OwnerList* list = ItemList();
  if (!list) return;
  const int node = SelectedNode();
  kit::MenuNode* parent = NodeItem(node >= 0 ? node : 0);
  // The top row and selection are read before clearing, and are put back only when the list shows
  // the same parent's items again, detected through the parent of the first old row.
  const int top = static_cast<int>(SendMessageW(list->Handle(), LB_GETTOPINDEX, 0, 0));
  const int selected = list->Selected();
  const bool sameNode = !rows_.empty() && rows_.front()->parent == parent;
  // Redraw is off during the refill, and the invalidate after it is turned back on repaints the
  // list once.
  SendMessageW(list->Handle(), WM_SETREDRAW, FALSE, 0);
  list->Clear();
  rows_.clear();
  for (const auto& c : parent->children) {
    if (Internal(*c)) continue;
    rows_.push_back(c.get());
    // Separators get no text, and checks follow each item's visible flag; rows_ grows in step, so
    // row i is rows_[i].
    list->Add(kit::ListItem{c->separator ? std::wstring() : ItemText(*c), -1, c->visible, c->separator});
  }
  if (sameNode) {  // a refill of the same rows keeps the view
    SendMessageW(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    if (selected >= 0 && selected < list->Count()) list->Select(selected);
  }
  SendMessageW(list->Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list->Handle(), nullptr, TRUE);
}

// The check writes straight to the menu item, and the repaint shows the new state.
void MenuPage::RowChecked(int row) {
  kit::MenuNode* item = RowItem(row);
  if (!item) return;
  item->visible = ItemList()->Checked(row);
  InvalidateRect(ItemList()->Handle(), nullptr, FALSE);
}

// Rows without a command, separators included, clear the hint.
void MenuPage::RowClicked(int row) {
  kit::MenuNode* item = RowItem(row);
  std::wstring hint = item && item->action ? W(item->action->hint) : std::wstring();
  SetWindowTextW(Control("Label_Hint"), hint.c_str());
}

void MenuPage::Sync() {
  // Rows are refilled only once the page's controls exist, and before the base sync.
  if (Created()) FillList();
  kit::Page::Sync();
}

void MenuPage::Test() {
  if (!Handle()) return;
  // The menu pops up at the page's top-left corner in screen coordinates, owned by the main window
  // or, when that is gone, by this page's root window; each command's id is its index in the
  // host's action list plus one, so zero is never used.
  POINT origin{0, 0};
  ClientToScreen(Handle(), &origin);
  HWND owner = app_.MainWindow();
  if (!owner || !IsWindow(owner)) owner = GetAncestor(Handle(), GA_ROOT);
  const kit::ActionList& actions = app_.Actions();
  parts_.Menus().Main().Popup(owner, origin.x, origin.y, [&actions](const kit::Action& a) {
    return static_cast<UINT>(actions.IndexOf(&a) + 1);
  });
}

void MenuPage::Reset() {
  // Nothing changes unless the answer is yes; the page is disabled and the wait cursor shown while
  // the defaults load.
  if (AskYesNo(W(kQuestion.Text()), L"Zorvik") != kResultYes) return;
  HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  EnableWindow(Handle(), FALSE);
  parts_.Menus().ResetToDefaults();
  // Reselects the root when the tree has lost its selection, then refills the rows against the
  // reset menu.
  if (SelectedNode() < 0) SelectNode(0);
  FillList();
  EnableWindow(Handle(), TRUE);
  SetCursor(before);
}

bool MenuPage::OnKey(HWND, UINT msg, WPARAM vk, LPARAM) {
  // F5 runs the test popup on key down and also swallows its key up, so the key is not passed on;
  // other keys are left unhandled.
  if (vk == VK_F5 && (msg == WM_KEYDOWN || msg == WM_KEYUP)) {
    if (msg == WM_KEYDOWN) test_->Execute();
    return true;
  }
  return false;
}

}  // namespace zorvik
