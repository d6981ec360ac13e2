// Menus and toolbar built from the tables, on real Win32 menus and controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "commands/action_setup.h"
#include "commands/main_menus.h"
#include "commands/toolbar.h"
#include "win_support.h"

namespace zorvik {
namespace {

// Gives each built menu item and toolbar button its command identifier: the action's own id, or
// 40000 when the action has none (id 0), so even an idless action gets a non-zero command.
UINT CommandOf(const kit::Action& a) { return a.id ? a.id : 40000; }

// Order matters in SetUp: the actions must exist before the menus are built from them, and the
// defaults are recorded only after Build, which is the state ResetToDefaults goes back to in the
// tests below.
class MenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    PopulateActions(actions_);
    menus_.Build();
    menus_.SnapshotMenuDefaults();
  }
  // Linear search; the collected lists are short and their order is checked separately where it
  // matters.
  static bool Has(const std::vector<uint16_t>& v, uint16_t id) { return std::find(v.begin(), v.end(), id) != v.end(); }
  kit::ActionList actions_;
  // Declared after actions_, so the list it is given is already constructed, though only populated
  // later in SetUp.
  MainMenus menus_{actions_};
};

TEST_F(MenusTest, DefaultHiddenItemsAreCollectedByIdentifier) {
  // Identifiers of the items hidden by default; a hidden section is collected by its own
  // identifier, as 14000 is here.
  const auto hidden = menus_.CollectHiddenMenuItems();
  EXPECT_TRUE(Has(hidden, 14000));  // the whole text-rewrite section
  EXPECT_TRUE(Has(hidden, 2004));   // black grid
  EXPECT_TRUE(Has(hidden, 2012));   // red sub-grid
  EXPECT_FALSE(Has(hidden, 2003));  // grey grid is shown
  EXPECT_FALSE(Has(hidden, 6001));
}

TEST_F(MenusTest, ApplyShowsEverythingThenHidesTheListedOnes) {
  // Everything is shown first, then the listed ids are hidden; 0 and 65000 hide nothing, since the
  // collected result holds only 2010 and 6001. The result comes back in menu order, not in the
  // order given: 6001 was listed first but is collected last.
  menus_.ApplyHiddenMenuItems({6001, 0, 65000, 2010});
  const auto hidden = menus_.CollectHiddenMenuItems();
  EXPECT_EQ(hidden, (std::vector<uint16_t>{2010, 6001}));  // depth first, menu order
  EXPECT_TRUE(menus_.Main().Find("MenuItem_Write")->visible);
  // Returns to the snapshot taken in SetUp, so the write section is hidden again and 6001 shown.
  menus_.ResetToDefaults();
  EXPECT_TRUE(Has(menus_.CollectHiddenMenuItems(), 14000));
  EXPECT_FALSE(Has(menus_.CollectHiddenMenuItems(), 6001));
}

TEST_F(MenusTest, AnItemWithoutIdentifierIsCollectedAsZero) {
  // This item has no identifier of its own, so hiding it adds a 0 to the collected list.
  menus_.Main().Find("MenuItem_WinInfo_Enabled")->visible = false;
  EXPECT_TRUE(Has(menus_.CollectHiddenMenuItems(), 0));
}

TEST_F(MenusTest, BuiltMenuFollowsActionsAndVisibility) {
  // Build returns a new Win32 menu owned by the caller, hence the DestroyMenu calls after each
  // check.
  HMENU m = menus_.Main().Build(CommandOf);
  ASSERT_NE(m, nullptr);
  // Zoom, grid, separator, colour, position, window, separator, copy, capture,
  // options, separator, help, separator, exit (write section and minimise hidden).
  EXPECT_EQ(GetMenuItemCount(m), 14);
  HMENU grid = GetSubMenu(m, 1);
  ASSERT_NE(grid, nullptr);
  // With TRUE as the second argument the answer is a position, so 0 means the first item of the
  // grid submenu is the default.
  EXPECT_EQ(GetMenuDefaultItem(grid, TRUE, 0), 0u);  // "グリッド表示" drawn bold
  EXPECT_TRUE(GetMenuState(grid, 0, MF_BYPOSITION) & MF_CHECKED);
  wchar_t text[64];
  GetMenuStringW(grid, 0, text, 64, MF_BYPOSITION);
  EXPECT_STREQ(text, L"グリッド表示(&D)");
  DestroyMenu(m);
  // A built menu does not follow later changes; the mark only disappears from a menu built again
  // after the action changes.
  actions_.Find("Action_Grid_Disp")->SetChecked(false);
  m = menus_.Main().Build(CommandOf);
  EXPECT_FALSE(GetMenuState(GetSubMenu(m, 1), 0, MF_BYPOSITION) & MF_CHECKED);
  DestroyMenu(m);
}

// The colour forms in the built menu: after the shown colour lines (HSV, HLS
// and HLS Windows are hidden by default) and after the shown colour copies;
// their checks follow the commands, and a hidden one is collected by id.
TEST_F(MenusTest, BuiltMenuHasTheColourFormItems) {
  // Reads every item's text by position; separators read as an empty string.
  auto strings = [](HMENU menu) {
    std::vector<std::wstring> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[128] = L"";
      GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
      out.push_back(text);
    }
    return out;
  };
  // Checked before building, so Lab (position 4) shows checked while OKLCH (position 3) does not.
  actions_.Find("Action_Color_Lab")->SetChecked(true);
  HMENU m = menus_.Main().Build(CommandOf);
  ASSERT_NE(m, nullptr);
  HMENU colour = GetSubMenu(m, 3);
  EXPECT_EQ(strings(colour),
            (std::vector<std::wstring>{L"RGB(&R)", L"HTML(&H)", L"COLORREF(&C)", L"OKLCH(&K)", L"Lab(&A)",
                                       L"コントラスト比(&T)", L"Display P3(&3)", L"サンプル範囲(&M)",
                                       L"色覚シミュレーション(&S)", L"", L"表示の一括ON/OFF(&O)"}));
  EXPECT_FALSE(GetMenuState(colour, 3, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_TRUE(GetMenuState(colour, 4, MF_BYPOSITION) & MF_CHECKED);
  // The contrast item carries 3012 and the Display P3 item 3013, the commands' own identifiers.
  EXPECT_EQ(GetMenuItemID(colour, 5), 3012u);
  const std::vector<std::wstring> copy = strings(GetSubMenu(m, 7));
  // The four new copy forms follow the COLORREF copy item, and a separator (empty text) comes
  // after them.
  const auto at = std::find(copy.begin(), copy.end(), L"カラー情報/COLORREF");
  ASSERT_NE(at, copy.end());
  EXPECT_EQ(std::vector<std::wstring>(at + 1, at + 6),
            (std::vector<std::wstring>{L"カラー情報/OKLCH", L"カラー情報/Lab", L"カラー情報/コントラスト比",
                                       L"カラー情報/Display P3", L""}));
  EXPECT_EQ(GetMenuItemID(colour, 6), 3013u);
  DestroyMenu(m);
  // Hidden in the model after the build; the next collection picks it up by its identifier 6062.
  menus_.Main().Find("MenuItem_Copy_ColorContrast")->visible = false;
  EXPECT_TRUE(Has(menus_.CollectHiddenMenuItems(), 6062));
}

// The sample and simulation submenus of the built menu: radio items under
// the commands' identifiers, the checked one following the commands (one of
// each group at a time); the toolbar's colour drop-down carries them too, and
// a hidden item is collected by its identifier.
TEST_F(MenusTest, BuiltMenuHasTheSampleAndSimulationSubmenus) {
  auto items = [](HMENU menu) {
    std::vector<std::pair<std::wstring, UINT>> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[128] = L"";
      GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
      out.emplace_back(text, GetMenuItemID(menu, i));
    }
    return out;
  };
  // Returns whether the item is drawn as a radio item and whether it is checked.
  auto radio = [](HMENU menu, int pos) {
    MENUITEMINFOW mi{sizeof mi};
    mi.fMask = MIIM_FTYPE | MIIM_STATE;
    GetMenuItemInfoW(menu, static_cast<UINT>(pos), TRUE, &mi);
    return std::pair<bool, bool>{(mi.fType & MFT_RADIOCHECK) != 0, (mi.fState & MFS_CHECKED) != 0};
  };
  // Fails for any item that is not a radio item and lists the positions that are checked.
  auto checkedOf = [&](HMENU menu) {
    std::vector<int> on;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      EXPECT_TRUE(radio(menu, i).first) << i;
      if (radio(menu, i).second) on.push_back(i);
    }
    return on;
  };
  HMENU m = menus_.Main().Build(CommandOf);
  ASSERT_NE(m, nullptr);
  HMENU colour = GetSubMenu(m, 3);
  // Positions 7 and 8 of the colour submenu are the sample and simulation submenus.
  HMENU sample = GetSubMenu(colour, 7), vision = GetSubMenu(colour, 8);
  ASSERT_NE(sample, nullptr);
  ASSERT_NE(vision, nullptr);
  EXPECT_EQ(items(sample), (std::vector<std::pair<std::wstring, UINT>>{{L"1×1 ピクセル(&1)", 3021},
                                                                       {L"3×3 平均(&3)", 3023},
                                                                       {L"5×5 平均(&5)", 3025},
                                                                       {L"9×9 平均(&9)", 3029}}));
  EXPECT_EQ(items(vision), (std::vector<std::pair<std::wstring, UINT>>{{L"通常の色覚(&N)", 3041},
                                                                       {L"1型色覚 (P型)(&P)", 3042},
                                                                       {L"2型色覚 (D型)(&D)", 3043},
                                                                       {L"3型色覚 (T型)(&T)", 3044},
                                                                       {L"1色覚 (全色盲)(&A)", 3045}}));
  // At start only the first of each group is checked: the 1×1 sample and normal vision.
  EXPECT_EQ(checkedOf(sample), std::vector<int>{0});
  EXPECT_EQ(checkedOf(vision), std::vector<int>{0});
  DestroyMenu(m);

  // Checking one command of a group unchecks the rest, so after the rebuild only position 3 of
  // each submenu is checked.
  actions_.Find("Action_Color_Sample9")->SetChecked(true);
  actions_.Find("Action_Color_VisionTritan")->SetChecked(true);
  m = menus_.Main().Build(CommandOf);
  EXPECT_EQ(checkedOf(GetSubMenu(GetSubMenu(m, 3), 7)), std::vector<int>{3});
  EXPECT_EQ(checkedOf(GetSubMenu(GetSubMenu(m, 3), 8)), std::vector<int>{3});
  DestroyMenu(m);

  // The popup copies exist only after CloneSections; the colour drop-down is found by name.
  menus_.CloneSections();
  kit::PopupMenu* drop = menus_.ByName("PopupMenu_Color");
  ASSERT_NE(drop, nullptr);
  bool found = false;
  for (auto& c : drop->Root().children)
    if (c->children.size() == 5 && c->children[2]->action && c->children[2]->action->name == "Action_Color_VisionDeutan")
      found = true;
  EXPECT_TRUE(found);

  menus_.Main().Find("MenuItem_Color_VisionAchroma")->visible = false;
  // Hiding a whole submenu collects its own identifier, 3020, rather than those of its items.
  menus_.Main().Find("MenuItem_Color_Sample")->visible = false;
  const std::vector<uint16_t> hidden = menus_.CollectHiddenMenuItems();
  EXPECT_TRUE(Has(hidden, 3045));
  EXPECT_TRUE(Has(hidden, 3020));
}

TEST_F(MenusTest, SectionCopiesKeepTheirVisibilityAndCommands) {
  menus_.CloneSections();
  kit::PopupMenu* zoom = menus_.ByName("PopupMenu_Zoom");
  ASSERT_NE(zoom, nullptr);
  // The zoom copy has ten children, and copies get names of their own with a _Tool_0 suffix.
  ASSERT_EQ(zoom->Root().children.size(), 10u);
  EXPECT_EQ(zoom->Root().children[0]->name, "MenuItem_Zoom_1_Tool_0");
  EXPECT_EQ(zoom->Root().children[4]->action->name, "Action_Zoom_6");
  kit::PopupMenu* grid = menus_.ByName("PopupMenu_Grid");
  kit::MenuNode* black = nullptr;
  for (auto& c : grid->Root().children)
    if (c->action && c->action->name == "Action_Grid_Black") black = c.get();
  ASSERT_NE(black, nullptr);
  EXPECT_FALSE(black->visible);
  // The copy keeps the visibility it had when cloned; a later change to the main menu does not
  // reach it.
  menus_.Main().Find("MenuItem_Grid_Black")->visible = true;  // the page changes the main menu later
  EXPECT_FALSE(black->visible);
}

class ToolBarTest : public ::testing::Test {
protected:
  void SetUp() override {
    PopulateActions(actions_);
    parent_ = wintest::MakeWindow(0, 0, 400, 60);
    // CCS_NORESIZE keeps the 400 x 30 size given here instead of letting the toolbar size itself
    // to its parent.
    tb_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NORESIZE, 0, 0, 400, 30,
                          parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Win32 toolbars need the button structure size before any button is added, so this comes
    // before Attach.
    SendMessageW(tb_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    bar_.Attach(tb_);
  }
  // Destroying the parent also destroys the toolbar, its child.
  void TearDown() override { DestroyWindow(parent_); }
  kit::ActionList actions_;
  MainToolBar bar_{actions_, CommandOf};
  HWND parent_ = nullptr, tb_ = nullptr;
};

TEST_F(ToolBarTest, LayoutAppliesAndCollectsByCommandIdentifier) {
  // Ids 0 and 9999 match no command and are dropped; a repeated id gets a second button, named
  // with _1 instead of _0.
  bar_.ApplyToolBarLayout({2010, 0, 9999, 10004, 2010});
  EXPECT_EQ(bar_.Count(), 3);
  EXPECT_EQ(SendMessageW(tb_, TB_BUTTONCOUNT, 0, 0), 3);
  EXPECT_EQ(bar_.CollectToolBarLayout(), (std::vector<uint16_t>{2010, 10004, 2010}));
  EXPECT_EQ(bar_.At(0).name, "ToolButton_Grid_Disp_0");
  EXPECT_EQ(bar_.At(2).name, "ToolButton_Grid_Disp_1");
  EXPECT_EQ(bar_.At(1).dropDownMenu, "PopupMenu_Color");
  // An empty layout removes every button.
  bar_.ApplyToolBarLayout({});
  EXPECT_EQ(bar_.Count(), 0);
}

TEST_F(ToolBarTest, InsertClampsRemoveChecksAndIdlessCommandsCollectAsZero) {
  // A null action is refused; position 99 lies past the end and the button goes last.
  EXPECT_FALSE(bar_.InsertToolButton(0, nullptr));
  EXPECT_TRUE(bar_.InsertToolButton(99, actions_.Find("Action_Zoom_Up")));
  EXPECT_TRUE(bar_.InsertToolButton(0, actions_.Find("Action_WinInfo_Enabled")));
  // The WinInfo action has no id, so its button is collected as 0, ahead of zoom up's 1090.
  EXPECT_EQ(bar_.CollectToolBarLayout(), (std::vector<uint16_t>{0, 1090}));
  // Only indices 0 and 1 exist, so 2 is refused and the count stays at two until index 0 is
  // removed.
  EXPECT_FALSE(bar_.RemoveToolButton(2));
  EXPECT_TRUE(bar_.RemoveToolButton(0));
  EXPECT_EQ(bar_.Count(), 1);
}

TEST_F(ToolBarTest, CheckButtonsShowTheirCommandState) {
  bar_.ApplyToolBarLayout({8007, 2010, 1090});  // smooth capture (toggle), grid display, zoom up
  kit::Action* smooth = actions_.Find("Action_Capture_SmoothCapture");
  // Reads a button's state by index, not by command, because two buttons can share a command.
  auto state = [&](int i) {
    TBBUTTONINFOW info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_BYINDEX | TBIF_STATE;
    SendMessageW(tb_, TB_GETBUTTONINFOW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    return info.fsState;
  };
  EXPECT_FALSE(state(0) & TBSTATE_CHECKED);
  EXPECT_TRUE(state(1) & TBSTATE_CHECKED);  // the grid is shown at start
  // The toolbar only shows the new check after SyncStates copies the actions' states to it.
  smooth->SetChecked(true);
  bar_.SyncStates();
  EXPECT_TRUE(state(0) & TBSTATE_CHECKED);
  actions_.Find("Action_Grid_Disp")->SetChecked(false);
  bar_.SyncStates();
  EXPECT_FALSE(state(1) & TBSTATE_CHECKED);
  // Zoom up is no check button, so it stays unchecked whatever the commands hold.
  EXPECT_FALSE(state(2) & TBSTATE_CHECKED);
}

TEST(CommandIcons, EveryIconLandsInTheImageList) {
  // An empty 18 x 18 32-bit list with a mask, growing 16 images at a time as icons are added.
  HIMAGELIST list = ImageList_Create(18, 18, ILC_COLOR32 | ILC_MASK, 0, 16);
  FillCommandIcons(list);
  EXPECT_GT(ImageList_GetImageCount(list), 200);
  ImageList_Destroy(list);
}

}  // namespace
}  // namespace zorvik
