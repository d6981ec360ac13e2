/*
 * Checks the static main menu table. The table is a flat array in tree order, where each row's
 * depth places it under the nearest earlier submenu row. A row holds a name, an id (0 when it has
 * none), a kind, the name of the command it runs, a radio group, a visibility flag and a default
 * flag. The lookups by name, id, row pointer and command must agree with the rows. MenuParentIndex
 * walks back through the depths to find a row's submenu. The toolbar menu, the section copies and
 * the default toolbar are separate tables that refer back to the main menu and to the commands.
 */
#include "commands/menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// Maps nullptr to "(null)" so that optional command names can be compared as strings and show up
// readably in failure output.
std::string Str(const char* s) { return s ? s : "(null)"; }

// Names are unique across all rows. Id 0 means the row has no id and may repeat, so only nonzero
// ids are checked for duplicates: 258 rows have one and 35 do not.
TEST(MenuTable, CountsAndUniqueness) {
  int withId = 0;
  std::set<uint16_t> ids;
  std::set<std::string> names;
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    EXPECT_TRUE(names.insert(m.name).second) << "duplicate name " << m.name;
    if (m.id == 0) continue;
    ++withId;
    EXPECT_TRUE(ids.insert(m.id).second) << "duplicate id " << m.id;
  }
  EXPECT_EQ(withId, 258);
  EXPECT_EQ(MenuItemCount(), 258u + 35u);
}

TEST(MenuTable, EveryRowMapsBothWaysAndIsWellFormed) {
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef* m = &MenuTable()[i];
    SCOPED_TRACE(m->name);
    // A name, a nonzero id and a row pointer must each lead back to the same row. MenuIndexOf
    // turns the pointer into its position.
    EXPECT_EQ(MenuItemByName(m->name), m);
    EXPECT_EQ(MenuItemIdOf(m->name), m->id);
    EXPECT_EQ(MenuIndexOf(m), static_cast<int>(i));
    if (m->id != 0) {
      EXPECT_EQ(MenuItemById(m->id), m);
    }

    if (m->command) {
      // command holds a command name, and MenuItemCommand resolves it. A name it cannot resolve
      // gives nullptr, which this check catches.
      EXPECT_NE(MenuItemCommand(*m), nullptr) << "unknown command " << m->command;
    }
    switch (m->kind) {
      case MenuKind::Separator:
        EXPECT_EQ(m->command, nullptr);
        EXPECT_STREQ(MenuItemCaption(*m), "-");
        break;
      case MenuKind::Command:
        EXPECT_NE(m->command, nullptr);
        break;
      case MenuKind::Submenu:
        // A submenu row must not be the last row, and the row after it must be one level deeper,
        // so every submenu has at least one item.
        ASSERT_LT(i + 1, MenuItemCount());
        EXPECT_EQ(MenuTable()[i + 1].depth, m->depth + 1) << "submenu without items";
        EXPECT_STRNE(MenuItemCaption(*m), "");
        break;
    }
    // Depth grows by at most one step, and only below a submenu.
    if (i == 0) {
      EXPECT_EQ(m->depth, 0);
    } else if (m->depth > MenuTable()[i - 1].depth) {
      // Depth can rise only by one step, and only right after a submenu row. It may fall by any
      // number of steps, which closes several submenus at once.
      EXPECT_EQ(m->depth, MenuTable()[i - 1].depth + 1);
      EXPECT_EQ(MenuTable()[i - 1].kind, MenuKind::Submenu);
    }
    // A radio item carries the exclusive group of its command.
    const CommandDef* c = MenuItemCommand(*m);
    // The group is copied from the linked command, and rows without a command have group 0. Radio
    // is set exactly when the group is positive, as for the sample items in group 8.
    EXPECT_EQ(m->group, c ? c->group : 0);
    EXPECT_EQ(m->radio, m->group > 0);
  }
}

TEST(MenuTable, LookupMisses) {
  // None of these ids are in the table. Id 0 must miss as well, because it marks the many rows
  // that have no id.
  for (uint16_t id : {0, 6030, 5015, 7007, 9005, 14401 + 2, 65535}) EXPECT_EQ(MenuItemById(id), nullptr) << id;
  EXPECT_EQ(MenuItemByName(""), nullptr);
  EXPECT_EQ(MenuItemByName("menuitem_zoom"), nullptr);
  EXPECT_EQ(MenuItemIdOf("MenuItem_Nothing"), 0);
  // With a null row the id is 0 and the index is -1.
  EXPECT_EQ(MenuItemIdOf(static_cast<const MenuItemDef*>(nullptr)), 0);
  EXPECT_EQ(MenuIndexOf(nullptr), -1);
}

TEST(MenuTable, IdentifiersAndCommandLinks) {
  struct Case {
    const char* item;
    uint16_t id;
    const char* command;  // nullptr = none
  };
  // The cases show that rows without an id can still run a command, that a submenu such as
  // MenuItem_Pos may link none, and that an item's name need not match its command's name, as with
  // Copy_PosUser and Action_Copy_PosLength.
  const Case cases[] = {
      {"MenuItem_Main_Line1", 1, nullptr},
      {"MenuItem_Zoom", 1000, "Action_Menu_Zoom"},
      {"MenuItem_Grid_Disp", 2001, "Action_Grid_Disp"},
      {"MenuItem_Color_ColorRef", 3003, "Action_Color_COLORREF"},
      {"MenuItem_Pos", 4000, nullptr},
      {"MenuItem_WinInfo_Enabled", 0, "Action_WinInfo_Enabled"},
      {"MenuItem_Copy_PosUser", 6016, "Action_Copy_PosLength"},
      {"MenuItem_Copy_ColorHSVHue", 6100, "Action_Copy_ColorHSVHue"},
      {"MenuItem_Capture_Fixed", 7004, "Action_Capture_Fixed"},
      {"MenuItem_Test_Flip", 7010, nullptr},
      {"Menuitem_Test_FlipNone", 7011, "Action_Test_FlipNone"},
      {"MenuItem_Customize", 8000, "Action_Menu_Setting"},
      {"MenuItem_Test", 8014, "Action_Menu_Test"},
      {"MenuItem_Test_DispAPITest", 0, "Action_Test_APITest"},
      {"MenuItem_Test_ROP", 0, nullptr},
      {"MenuItem_Capture_Brush_Solid", 0, "Action_Test_Brush_Solid"},
      {"MenuItem_Move_OptMoveBitmap", 0, "Action_Move_OptMoveBitmap"},
      {"MenuItem_Customize_Setting", 9000, "Action_Custom_Setting"},
      {"MenuItem_Write", 14000, "Action_Menu_Write"},
      {"MenuItem_Write_PosUserHeight", 14212, "Action_Write_PosLengthHeight"},
      {"MenuItem_File_Exit", 12002, "Action_File_Exit"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    const MenuItemDef* m = MenuItemByName(k.item);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->id, k.id);
    EXPECT_EQ(Str(m->command), Str(k.command));
  }
  // The two numberings differ: menu item 2001 runs command 2010.
  EXPECT_EQ(CommandIdOf(MenuItemCommand(*MenuItemById(2001))), 2010);
}

// The colour forms: the line items follow HLS Windows (Display P3 after the
// contrast ratio, then the sample and simulation submenus), the copy items
// follow the HLS Windows copy items (the item and its three components); all
// are shown by default and run the command with their identifier.
TEST(MenuTable, ColourFormItems) {
  // Collects the names of count consecutive rows starting at the named row, and stops at the end
  // of the table. When the name is missing, at is -1, the loop collects nothing and the comparison
  // fails without reading out of range.
  auto names = [](const char* first, int count) {
    std::vector<std::string> out;
    const int at = MenuIndexOf(MenuItemByName(first));
    for (int i = at; i >= 0 && i < at + count && i < static_cast<int>(MenuItemCount()); ++i)
      out.push_back(MenuTable()[i].name);
    return out;
  };
  EXPECT_EQ(names("MenuItem_Color_HLSWin", 6),
            (std::vector<std::string>{"MenuItem_Color_HLSWin", "MenuItem_Color_OKLCH", "MenuItem_Color_Lab",
                                      "MenuItem_Color_Contrast", "MenuItem_Color_P3", "MenuItem_Color_Sample"}));
  EXPECT_EQ(names("MenuItem_Copy_ColorHLSWinLightness", 6),
            (std::vector<std::string>{"MenuItem_Copy_ColorHLSWinLightness", "MenuItem_Copy_ColorOKLCH",
                                      "MenuItem_Copy_ColorLab", "MenuItem_Copy_ColorContrast",
                                      "MenuItem_Copy_ColorP3", "MenuItem_Copy_Line2"}));
  // The three that are values to write follow the colour group of the write section.
  EXPECT_EQ(names("MenuItem_Write_ColorHLSWinLightness", 5),
            (std::vector<std::string>{"MenuItem_Write_ColorHLSWinLightness", "MenuItem_Write_ColorOKLCH",
                                      "MenuItem_Write_ColorLab", "MenuItem_Write_ColorP3", "MenuItem_Write_Line2"}));
  // These three write items run commands whose ids equal the item ids.
  for (uint16_t id : {14060, 14061, 14062}) EXPECT_EQ(CommandIdOf(MenuItemCommand(*MenuItemById(id))), id);
  // The colour form items of the colour and copy sections are visible by default, sit one level
  // below a top-level submenu, and have the same id as the command they run.
  for (uint16_t id : {3010, 3011, 3012, 3013, 6060, 6061, 6062, 6063}) {
    SCOPED_TRACE(id);
    const MenuItemDef* m = MenuItemById(id);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->visible);
    EXPECT_EQ(m->depth, 1);
    EXPECT_EQ(CommandIdOf(MenuItemCommand(*m)), id);
  }
}

// The end of the colour section: Display P3, the sample and simulation
// submenus (each item a radio item of its command's group, under the id of
// its command), the separator and the all on/off item.
TEST(MenuTable, SampleAndSimulationSubmenus) {
  // The rows in kRows must follow MenuItem_Color_P3 directly and in this order.
  const int p3 = MenuIndexOf(MenuItemByName("MenuItem_Color_P3"));
  ASSERT_GE(p3, 0);
  struct Row {
    uint16_t id;
    const char* name;
    uint8_t depth;
    MenuKind kind;
    const char* caption;
    uint8_t group;
  };
  const Row kRows[] = {
      {3013, "MenuItem_Color_P3", 1, MenuKind::Command, "Display P3(&3)", 0},
      {3020, "MenuItem_Color_Sample", 1, MenuKind::Submenu, "サンプル範囲(&M)", 0},
      {3021, "MenuItem_Color_Sample1", 2, MenuKind::Command, "1×1 ピクセル(&1)", 8},
      {3023, "MenuItem_Color_Sample3", 2, MenuKind::Command, "3×3 平均(&3)", 8},
      {3025, "MenuItem_Color_Sample5", 2, MenuKind::Command, "5×5 平均(&5)", 8},
      {3029, "MenuItem_Color_Sample9", 2, MenuKind::Command, "9×9 平均(&9)", 8},
      {3040, "MenuItem_Color_Vision", 1, MenuKind::Submenu, "色覚シミュレーション(&S)", 0},
      {3041, "MenuItem_Color_VisionNormal", 2, MenuKind::Command, "通常の色覚(&N)", 9},
      {3042, "MenuItem_Color_VisionProtan", 2, MenuKind::Command, "1型色覚 (P型)(&P)", 9},
      {3043, "MenuItem_Color_VisionDeutan", 2, MenuKind::Command, "2型色覚 (D型)(&D)", 9},
      {3044, "MenuItem_Color_VisionTritan", 2, MenuKind::Command, "3型色覚 (T型)(&T)", 9},
      {3045, "MenuItem_Color_VisionAchroma", 2, MenuKind::Command, "1色覚 (全色盲)(&A)", 9},
      {3007, "MenuItem_Color_Line1", 1, MenuKind::Separator, "-", 0},
      {3099, "MenuItem_Color_InfoOnOff", 1, MenuKind::Command, "表示の一括ON/OFF(&O)", 0},
  };
  int at = p3;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    // This guard stops the walk from running past the end of the table if rows are missing.
    ASSERT_LT(at, static_cast<int>(MenuItemCount()));
    const MenuItemDef& m = MenuTable()[at++];
    EXPECT_EQ(m.id, r.id);
    EXPECT_STREQ(m.name, r.name);
    EXPECT_EQ(m.depth, r.depth);
    EXPECT_EQ(m.kind, r.kind);
    EXPECT_STREQ(MenuItemCaption(m), r.caption);
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.isDefault, r.id == 3099);  // the all on/off item stays the default
    EXPECT_EQ(m.group, r.group);
    EXPECT_EQ(m.radio, r.group != 0);
    if (r.kind == MenuKind::Command) {
      // Command rows here have the same id as their command, while submenus and the separator link
      // no command.
      EXPECT_EQ(CommandIdOf(MenuItemCommand(m)), r.id);
    } else {
      EXPECT_EQ(MenuItemCommand(m), nullptr);
    }
  }
  // MenuParentIndex returns the nearest earlier row one level shallower. Here p3 + 1 is the sample
  // submenu and p3 + 6 the simulation submenu, whose own parent is the top-level MenuItem_Color.
  EXPECT_EQ(MenuParentIndex(p3 + 2), p3 + 1);   // the 1x1 item is in the sample submenu
  EXPECT_EQ(MenuParentIndex(p3 + 7), p3 + 6);   // normal vision in the simulation submenu
  EXPECT_EQ(MenuParentIndex(p3 + 6), MenuIndexOf(MenuItemByName("MenuItem_Color")));
}

// Top-level rows are those at depth 0. Besides submenus they include separators and plain commands
// such as File_Exit.
TEST(MenuTable, TopLevelOrder) {
  std::vector<std::string> top;
  for (size_t i = 0; i < MenuItemCount(); ++i)
    if (MenuTable()[i].depth == 0) top.push_back(MenuTable()[i].name);
  const std::vector<std::string> expected = {
      "MenuItem_Zoom",    "MenuItem_Grid",      "MenuItem_Main_Line1", "MenuItem_Color",
      "MenuItem_Pos",     "MenuItem_WinInfo",   "MenuItem_Main_Line2", "MenuItem_Copy",
      "MenuItem_Write",   "MenuItem_Capture",   "MenuItem_Customize",  "MenuItem_Main_Line3",
      "MenuItem_Help",    "MenuItem_File_Minimize", "MenuItem_Main_Line4", "MenuItem_File_Exit"};
  EXPECT_EQ(top, expected);
}

// The chain climbs three submenus to the top level, where the parent is -1. Indices outside the
// table also give -1.
TEST(MenuTable, NestingOfTheTestSubmenu) {
  const int rop = MenuIndexOf(MenuItemByName("MenuItem_Test_Rop_SRCCOPY"));
  const int ropMenu = MenuParentIndex(rop);
  ASSERT_GE(ropMenu, 0);
  EXPECT_STREQ(MenuTable()[ropMenu].name, "MenuItem_Test_ROP");
  const int test = MenuParentIndex(ropMenu);
  EXPECT_STREQ(MenuTable()[test].name, "MenuItem_Test");
  const int customize = MenuParentIndex(test);
  EXPECT_STREQ(MenuTable()[customize].name, "MenuItem_Customize");
  EXPECT_EQ(MenuParentIndex(customize), -1);
  EXPECT_EQ(MenuParentIndex(-1), -1);
  EXPECT_EQ(MenuParentIndex(static_cast<int>(MenuItemCount())), -1);

  // Every item without identifier is in the test submenu or is the enabled line.
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    // The enabled line is the one row without an id that is allowed outside the test submenu.
    if (m.id != 0 || std::string(m.name) == "MenuItem_WinInfo_Enabled") continue;
    bool underTest = false;
    // Walks up through every ancestor until MenuParentIndex returns -1, so a row at any depth
    // under MenuItem_Test counts.
    for (int p = MenuParentIndex(static_cast<int>(i)); p >= 0; p = MenuParentIndex(p))
      underTest |= std::string(MenuTable()[p].name) == "MenuItem_Test";
    EXPECT_TRUE(underTest) << m.name;
  }
}

TEST(MenuTable, WriteSectionFollowsTheCopySectionOrder) {
  // Map every value item of the write section to its copy item; their
  // positions in the copy section must increase.
  const int write = MenuIndexOf(MenuItemByName("MenuItem_Write"));
  int values = 0, lastCopy = -1;
  // The write section ends at the first row that is back at depth 0.
  for (int i = write + 1; i < static_cast<int>(MenuItemCount()) && MenuTable()[i].depth > 0; ++i) {
    const MenuItemDef& m = MenuTable()[i];
    std::string suffix = std::string(m.name).substr(std::string("MenuItem_Write_").size());
    if (m.kind != MenuKind::Command) continue;
    // The COLORREF item has a different spelling in the copy section, so the suffix is mapped
    // before the lookup.
    if (suffix == "ColorCOLORREF") suffix = "ColorColorRef";
    const MenuItemDef* copy = MenuItemByName("MenuItem_Copy_" + suffix);
    if (!copy) continue;  // the cache and clear commands
    ++values;
    EXPECT_GT(MenuIndexOf(copy), lastCopy) << m.name;
    lastCopy = MenuIndexOf(copy);
  }
  // Write items that match a copy item: 18 + 3 + 12 + 22 = 55.
  EXPECT_EQ(values, 18 + 3 + 12 + 22);
}

// Exactly 42 rows start hidden, and the rows marked as default are listed in table order.
TEST(MenuTable, DefaultVisibilityAndDefaultItems) {
  int hidden = 0;
  std::vector<std::string> defaults;
  for (size_t i = 0; i < MenuItemCount(); ++i) {
    const MenuItemDef& m = MenuTable()[i];
    if (!m.visible) ++hidden;
    if (m.isDefault) defaults.push_back(m.name);
  }
  EXPECT_EQ(hidden, 42);
  for (const char* name : {"MenuItem_Grid_Black", "MenuItem_Copy_ColorHSV", "MenuItem_Copy_WinInfoRectBottom",
                           "MenuItem_Write", "MenuItem_File_Minimize", "MenuItem_WinInfo_FileVersion"})
    EXPECT_FALSE(MenuItemByName(name)->visible) << name;
  for (const char* name : {"MenuItem_Copy_WinInfoControlID", "MenuItem_Write_WinInfoRectLeft", "MenuItem_WinInfo_Enabled"})
    EXPECT_TRUE(MenuItemByName(name)->visible) << name;
  // The item itself is visible, but its command is hidden at start.
  EXPECT_TRUE(MenuItemCommand(*MenuItemByName("MenuItem_Copy_All"))->HiddenAtStart());

  const std::vector<std::string> expected = {
      "MenuItem_Zoom_6",         "MenuItem_Grid_Disp",        "MenuItem_Color_InfoOnOff",
      "MenuItem_Pos_InfoOnOff",  "MenuItem_WinInfo_InfoOnOff", "MenuItem_Copy_All",
      "MenuItem_Capture_Pause",  "MenuItem_Test_Rop_SRCCOPY", "MenuItem_Capture_Brush_Solid",
      "MenuItem_Customize_Setting"};
  EXPECT_EQ(defaults, expected);
}

TEST(MenuTable, Captions) {
  // MenuItemCaption returns the stored text unchanged, including a leading space and the
  // accelerator markers.
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Zoom_6")), " 6倍");
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Pos")), "カーソル位置情報(&P)");
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Zoom")), "拡大倍率(&Z)");
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Opt_ZoomWheel")), "ホイール操作の向きを換える(&W)");
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Test_Flip")), "画像の反転・回転(&R)");
  EXPECT_STREQ(MenuItemCaption(*MenuItemByName("MenuItem_Brush")), "背景ブラシ(&B)");
}

// The toolbar menu has four rows of its own. They have no ids and none of them is in the main
// table, and each row that is not a separator resolves to a command, the fourth to
// Action_Custom_ToolBar.
TEST(MenuTable, ToolBarMenuSectionCopiesAndDefaultToolBar) {
  ASSERT_EQ(ToolBarMenuItemCount(), 4u);
  for (size_t i = 0; i < ToolBarMenuItemCount(); ++i) {
    const MenuItemDef& m = ToolBarMenuTable()[i];
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(MenuItemByName(m.name), nullptr) << "not part of the main menu";
    if (m.kind != MenuKind::Separator) {
      EXPECT_NE(MenuItemCommand(m), nullptr) << m.name;
    }
  }
  EXPECT_STREQ(ToolBarMenuTable()[3].command, "Action_Custom_ToolBar");

  // Each section copy names its source by item name, and that source must be a submenu of the main
  // table.
  ASSERT_EQ(MenuSectionCopyCount(), 9u);
  for (size_t i = 0; i < MenuSectionCopyCount(); ++i) {
    const MenuItemDef* source = MenuItemByName(MenuSectionCopies()[i].source);
    ASSERT_NE(source, nullptr) << MenuSectionCopies()[i].source;
    EXPECT_EQ(source->kind, MenuKind::Submenu);
  }

  ASSERT_EQ(DefaultToolBarCount(), 5u);
  // These are command ids, not menu ids. 2010 is the grid display command, whose menu item has id
  // 2001.
  const uint16_t expected[] = {2010, 10004, 10005, 10006, 10008};
  for (size_t i = 0; i < DefaultToolBarCount(); ++i) EXPECT_EQ(CommandIdOf(DefaultToolBar()[i]), expected[i]);
}

}  // namespace
}  // namespace zorvik
