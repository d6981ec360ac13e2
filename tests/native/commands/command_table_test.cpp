/*
 * Checks the command table against fixed expectations: how many rows have a menu id, how icons are
 * numbered, and lookup by name, id, index and the typed Cmd identifier. It also checks the columns
 * of chosen rows, the sizes of the exclusive groups, start states, default keys, the links between
 * copy slots and menu ids, tool-button menus and menu command ids. Many tests pin exact counts,
 * indices and icon numbers, so adding, removing or moving a row means updating several of these
 * numbers together. Each test that needs actions fills its own fresh kit::ActionList with
 * PopulateActions.
 */
#include "commands/command_table.h"
#include "commands/action_setup.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "commands/keys.h"

namespace zorvik {
namespace {

// The commands whose icons were appended to the image list rather than
// numbered in list order among the others, batch by batch (each batch in
// list order, after the last icon of the batch before).
constexpr Cmd kAppendedColour[] = {Cmd::Color_P3,           Cmd::Color_Sample1,      Cmd::Color_Sample3,
                                   Cmd::Color_Sample5,      Cmd::Color_Sample9,      Cmd::Color_VisionNormal,
                                   Cmd::Color_VisionProtan, Cmd::Color_VisionDeutan, Cmd::Color_VisionTritan,
                                   Cmd::Color_VisionAchroma, Cmd::Copy_ColorP3,      Cmd::Write_ColorP3};
// These are the later inspection commands: logical position, the accessibility fields and the
// framework, then their copy commands.
constexpr Cmd kAppendedInspection[] = {
    Cmd::Pos_Logical,          Cmd::WinInfo_AccName,     Cmd::WinInfo_AccRole,      Cmd::WinInfo_AccValue,
    Cmd::WinInfo_AccState,     Cmd::WinInfo_AccRect,     Cmd::WinInfo_Framework,    Cmd::Copy_PosLogical,
    Cmd::Copy_WinInfoAccName,  Cmd::Copy_WinInfoAccRole, Cmd::Copy_WinInfoAccValue, Cmd::Copy_WinInfoAccState,
    Cmd::Copy_WinInfoAccRect,  Cmd::Copy_WinInfoFramework};
constexpr Cmd kAppendedLanguage[] = {Cmd::Opt_LanguageJapanese, Cmd::Opt_LanguageEnglish};
// A Batch lists its commands in table order and gives the icon index of the first one. Each later
// command of the batch takes the next index.
const struct Batch {
  const Cmd* commands;
  size_t count;
  int firstIcon;
} kBatches[] = {{kAppendedColour, std::size(kAppendedColour), 219},
                {kAppendedInspection, std::size(kAppendedInspection), 231},
                {kAppendedLanguage, std::size(kAppendedLanguage), 245}};
// This is the number of icons numbered in list order, which is also where the first batch starts.
constexpr int kFirstAppendedIcon = 219;

// The batch whose icons a row's command appended, or -1.
int AppendedBatch(size_t row) {
  // The batches are searched linearly and compared by row index through IndexOf. The first batch
  // that holds the row wins.
  for (size_t b = 0; b < std::size(kBatches); ++b)
    for (size_t i = 0; i < kBatches[b].count; ++i)
      if (IndexOf(kBatches[b].commands[i]) == row) return static_cast<int>(b);
  return -1;
}

TEST(CommandTable, CountsAndIcons) {
  int withId = 0, withoutId = 0, icons = 0;
  // This keeps a count per batch of the appended icons seen so far. The next row of a batch must
  // carry firstIcon plus that count.
  int appended[std::size(kBatches)] = {};
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    SCOPED_TRACE(c.name);
    // Every row with a menu id must have an icon. Among id-less rows only Action_WinInfo_Enabled
    // has one.
    if (c.id != 0) {
      ++withId;
      EXPECT_GE(c.icon, 0);
    } else {
      ++withoutId;
      EXPECT_EQ(c.icon >= 0, std::string(c.name) == "Action_WinInfo_Enabled");
    }
    // Icons are numbered 0.. in list order without gaps; those added later
    // follow the last, in list order, so that every icon keeps its index.
    if (const int b = AppendedBatch(i); b >= 0) {
      // The rows are met in table order. For example, Cmd::Color_Sample1 is the second of the
      // colour batch, so its icon must be 219 + 1 = 220.
      EXPECT_EQ(c.icon, kBatches[b].firstIcon + appended[b]++);
    } else if (c.icon >= 0) {
      // Icons that are not appended are numbered 0, 1, 2… without gaps, in the order their rows
      // appear.
      EXPECT_EQ(c.icon, icons++);
    }
    EXPECT_NE(c.caption, nullptr);
    EXPECT_NE(c.hint, nullptr);
    EXPECT_NE(c.category, nullptr);
  }
  // There are 246 rows with a menu id. The 29 rows without one, plus the separator, make 30.
  EXPECT_EQ(withId, 246);
  EXPECT_EQ(withoutId + 1, 30);  // + the separator pseudo-command
  // The icons numbered in list order are 0 to 218, so there are 219 of them, and the first batch
  // starts right after.
  EXPECT_EQ(icons, kFirstAppendedIcon);
  for (size_t b = 0; b < std::size(kBatches); ++b) EXPECT_EQ(appended[b], static_cast<int>(kBatches[b].count));
  // The batches must follow each other with no gap: 219 + 12 = 231 and 231 + 14 = 245.
  for (size_t b = 1; b < std::size(kBatches); ++b)
    EXPECT_EQ(kBatches[b].firstIcon, kBatches[b - 1].firstIcon + static_cast<int>(kBatches[b - 1].count));
  // The language batch ends the list: 245 + 2 = 247 icons in all.
  EXPECT_EQ(CommandIconCount(), 247);

  // The separator is not a table row. It is found by name, but its index is -1, and it has neither
  // an id nor an icon.
  const CommandDef& spc = SeparatorCommand();
  EXPECT_STREQ(spc.name, "actSpc");
  EXPECT_STREQ(spc.category, "区切り");
  EXPECT_STREQ(spc.caption, "-");
  EXPECT_EQ(spc.id, 0);
  EXPECT_EQ(spc.icon, -1);
  EXPECT_EQ(CommandByName("actSpc"), &spc);
  EXPECT_EQ(CommandIndexOf(&spc), -1);
}

TEST(CommandTable, EveryRowMapsBothWaysAndIsUnique) {
  std::set<uint16_t> ids;
  std::set<std::string> names;
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef* c = &CommandTable()[i];
    SCOPED_TRACE(c->name);
    // Names must be unique. Ids are checked only when they are not 0, since many rows share id 0.
    EXPECT_TRUE(names.insert(c->name).second) << "duplicate name";
    EXPECT_EQ(CommandByName(c->name), c);
    EXPECT_EQ(CommandIdOf(c->name), c->id);
    EXPECT_EQ(CommandIndexOf(c), static_cast<int>(i));
    if (c->id != 0) {
      EXPECT_TRUE(ids.insert(c->id).second) << "duplicate id";
      EXPECT_EQ(CommandById(c->id), c);
    }
  }
  // CommandByName finds the separator, yet its name is not among the table's names.
  EXPECT_EQ(names.count(SeparatorCommand().name), 0u);
}

// A typed identifier names its row, and the action PopulateActions made of
// that row; a list that held actions already is not filled (the rows would
// no longer be where the identifiers say).
TEST(CommandTable, TypedIdentifiersNameTheirRowsAndActions) {
  // Cmd values are row indices, which is why a plain cast of i to Cmd is used below, so the
  // constant must equal the runtime count.
  EXPECT_EQ(kCommandCount, CommandCount());
  EXPECT_STREQ(CommandOf(Cmd::Zoom_Up).name, "Action_Zoom_Up");
  EXPECT_STREQ(CommandOf(Cmd::WinInfo_Enabled).name, "Action_WinInfo_Enabled");
  EXPECT_EQ(CommandOf(Cmd::WinInfo_Enabled).id, 0);
  Cmd c{};
  ASSERT_TRUE(CmdOf(CommandByName("Action_Capture_Pause"), c));
  EXPECT_EQ(c, Cmd::Capture_Pause);
  // CmdOf fails for the separator and for null.
  EXPECT_FALSE(CmdOf(&SeparatorCommand(), c));
  EXPECT_FALSE(CmdOf(nullptr, c));

  kit::ActionList list;
  ASSERT_TRUE(PopulateActions(list));
  for (size_t i = 0; i < CommandCount(); ++i)
    EXPECT_EQ(ActionOf(list, static_cast<Cmd>(i)).name, CommandTable()[i].name);
  // A second fill of the same list is refused, and the list keeps exactly one action per row.
  EXPECT_FALSE(PopulateActions(list));
  EXPECT_EQ(list.Count(), CommandCount());
}

TEST(CommandTable, LookupMisses) {
  // None of these ids names a command, and 0 never matches because id-less rows are not looked up
  // by id.
  for (uint16_t id : {0, 1005, 2007, 1000, 6037, 14001, 65535}) {
    EXPECT_EQ(CommandById(id), nullptr) << id;
  }
  EXPECT_EQ(CommandByName(""), nullptr);
  EXPECT_EQ(CommandByName("action_zoom_6"), nullptr);  // case-sensitive
  EXPECT_EQ(CommandByName("Action_Zoom_"), nullptr);   // no prefix match
  EXPECT_EQ(CommandIdOf("Action_Nothing"), 0);
  // A null definition gives 0.
  EXPECT_EQ(CommandIdOf(static_cast<const CommandDef*>(nullptr)), 0);
  // These rows exist but have id 0, so an id of 0 does not tell a missing command from an
  // unnumbered one.
  EXPECT_EQ(CommandIdOf("Action_WinInfo_Enabled"), 0);
  EXPECT_EQ(CommandIdOf("Action_Test_Rop_SRCCOPY"), 0);
  EXPECT_EQ(CommandIdOf("actSpc"), 0);
  EXPECT_EQ(CommandIndexOf(nullptr), -1);
}

TEST(CommandTable, SelectedRows) {
  struct Case {
    const char* name;
    uint16_t id;
    const char* category;
    const char* caption;
    uint8_t flags;
    uint8_t group;
    int64_t tag;
  };
  // Each case pins the row's id, category, caption, exact flag bits, group and tag. A rop row's
  // tag is its raster-operation code, and a grid colour row's tag is its colour value.
  const Case cases[] = {
      {"Action_Zoom_1", 1001, "拡大倍率", " 1倍", 0, 1, 1},
      {"Action_Zoom_8", 1008, "拡大倍率", " 8倍", kChecked, 1, 8},
      {"Action_Zoom_20", 1020, "拡大倍率", "20倍", 0, 1, 20},
      {"Action_Grid_Gray", 2001, "グリッド", "灰色(&G)", kChecked, 2, 0x999999},
      {"Action_Grid_Transparent", 2005, "グリッド", "半透明(&H)", 0, 2, 0xCCCCCC},
      {"Action_Grid_SubRed", 2013, "グリッド", "サブグリッド - 赤(&R)", 0, 3, 0x0000FF},
      {"Action_Grid_SelSubElseColor", 2022, "グリッド", "サブグリッド二色目選択(&E)...", 0, 0, 0x008000},
      {"Action_Grid_UseSubElseColor", 2021, "グリッド", "サブグリッドに二色使う", kToggle | kChecked, 0, 0},
      {"Action_Capture_Lupe", 7001, "キャプチャ", "ルーペモード(&L)", kToggle, 4, 0},
      {"Action_Capture_Update", 7012, "キャプチャ", "更新(&U)", kDisabled, 0, 0},
      {"Action_Test_Rotate90", 7023, "テスト", "時計まわりに90度回転(&R)", 0, 5, 4},
      {"Action_Test_Rotate270", 7024, "テスト", "反時計まわりに90度回転(&L)", 0, 5, 6},
      {"Action_Test_Rotate180", 7025, "テスト", "180度回転(&I)", 0, 5, 5},
      {"Action_Capture_NoSelfCapture", 8006, "キャプチャ", "自身をキャプチャしない(&N)", kToggle, 0, 0},
      {"Action_Copy_All", 6090, "コピー", "すべてのテキスト情報をコピー", kHidden, 0, 0},
      {"Action_Write_WinInfoControlID", 14330, "テキスト書き換え", "ウィンドウ情報/コントロールlID", kDisabled, 0, 0},
      {"Action_Write_TextClear", 14402, "テキスト書き換え", "テキストをクリア(&D)", 0, 0, 0},
      {"Action_Test_Rop_SRCCOPY", 0, "テスト", "SRCCOPY dest = source", kChecked, 6, 0x00CC0020},
      {"Action_Test_Rop_BLACKNESS", 0, "テスト", "BLACKNESS dest = BLACK", 0, 6, 0x00000042},
      {"Action_Test_Rop_PATPAINT", 0, "テスト", "PATPAINT dest = (patter OR dest) OR dest", 0, 6, 0x00FB0A09},
      {"Action_Test_Brush_Solid", 0, "テスト", "ソリッド(&S)", kChecked, 7, 0},
      {"Action_Test_Brush_SelColor", 0, "テスト", "ブラシの色を選択(&F)...", 0, 0, 0xFFFFFF},
      {"Action_Move_OptMoveBitmap", 0, "移動", "カーソルキーと画像の移動方向を同じにする", kToggle | kChecked, 0, 0},
      // The colour forms: the line commands toggle and start unchecked.
      {"Action_Color_OKLCH", 3010, "カラー情報", "OKLCH(&K)", kToggle, 0, 0},
      {"Action_Color_Lab", 3011, "カラー情報", "Lab(&A)", kToggle, 0, 0},
      {"Action_Color_Contrast", 3012, "カラー情報", "コントラスト比(&T)", kToggle, 0, 0},
      {"Action_Copy_ColorOKLCH", 6060, "コピー", "カラー情報/OKLCH", 0, 0, 0},
      {"Action_Copy_ColorLab", 6061, "コピー", "カラー情報/Lab", 0, 0, 0},
      {"Action_Copy_ColorContrast", 6062, "コピー", "カラー情報/コントラスト比", 0, 0, 0},
      // Display P3: a line, a copy and a write command (disabled until a
      // cache is held, as every write of a value).
      {"Action_Color_P3", 3013, "カラー情報", "Display P3(&3)", kToggle, 0, 0},
      {"Action_Copy_ColorP3", 6063, "コピー", "カラー情報/Display P3", 0, 0, 0},
      {"Action_Write_ColorP3", 14062, "テキスト書き換え", "カラー情報/Display P3", kDisabled, 0, 0},
      // The sample sizes and the simulations: two radio groups, the first
      // item checked; the tag is the side, the simulation type.
      {"Action_Color_Sample1", 3021, "カラー情報", "1×1 ピクセル(&1)", kChecked, 8, 1},
      {"Action_Color_Sample3", 3023, "カラー情報", "3×3 平均(&3)", 0, 8, 3},
      {"Action_Color_Sample5", 3025, "カラー情報", "5×5 平均(&5)", 0, 8, 5},
      {"Action_Color_Sample9", 3029, "カラー情報", "9×9 平均(&9)", 0, 8, 9},
      {"Action_Color_VisionNormal", 3041, "カラー情報", "通常の色覚(&N)", kChecked, 9, 0},
      {"Action_Color_VisionProtan", 3042, "カラー情報", "1型色覚 (P型)(&P)", 0, 9, 1},
      {"Action_Color_VisionDeutan", 3043, "カラー情報", "2型色覚 (D型)(&D)", 0, 9, 2},
      {"Action_Color_VisionTritan", 3044, "カラー情報", "3型色覚 (T型)(&T)", 0, 9, 3},
      {"Action_Color_VisionAchroma", 3045, "カラー情報", "1色覚 (全色盲)(&A)", 0, 9, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const CommandDef* c = CommandByName(k.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, k.id);
    EXPECT_STREQ(c->category, k.category);
    EXPECT_STREQ(c->caption, k.caption);
    // The flags are compared as a whole, so an extra bit on a row fails as well.
    EXPECT_EQ(c->flags, k.flags);
    EXPECT_EQ(c->group, k.group);
    EXPECT_EQ(c->tag, k.tag);
  }
}

TEST(CommandTable, ExclusiveGroupsHaveTheRightSizeAndAtMostOneCheckedMember) {
  // Group 0 means the row belongs to no group and is skipped.
  std::map<int, int> members, checked;
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    if (c.group == 0) continue;
    ++members[c.group];
    if (c.CheckedAtStart()) ++checked[c.group];
  }
  // Per the cases above, group 1 holds the ten zoom rows, group 8 the four sample sizes and group
  // 9 the five simulations. Any row moved into or out of a group changes this map.
  const std::map<int, int> expected = {{1, 10}, {2, 6}, {3, 4}, {4, 2}, {5, 6}, {6, 15}, {7, 9}, {8, 4}, {9, 5}, {10, 2}};
  EXPECT_EQ(members, expected);
  // Only groups with a checked member appear in checked, so a group with none checked passes.
  for (const auto& [group, n] : checked) EXPECT_LE(n, 1) << "group " << group;
}

TEST(CommandTable, WriteValueCommandsStartDisabled) {
  int disabled = 0;
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& c = CommandTable()[i];
    // The category is matched by its Japanese text.
    if (std::string(c.category) == "テキスト書き換え" && c.DisabledAtStart()) ++disabled;
  }
  // 52 + 3 + 1 = 56 write commands start disabled.
  EXPECT_EQ(disabled, 52 + 3 + 1);  // the value commands, OKLCH, Lab and P3, and the clipboard text command
  // The two cache commands stay enabled at start, since they do not write a value.
  EXPECT_FALSE(CommandByName("Action_Write_InfoCash")->DisabledAtStart());
  EXPECT_FALSE(CommandByName("Action_Write_ClearCash")->DisabledAtStart());
}

TEST(CommandTable, HintsStatedForCommands) {
  EXPECT_STREQ(CommandByName("Action_Grid_Disp")->hint, "グリッドとルーラを表示");
  EXPECT_STREQ(CommandByName("Action_Capture_Pause")->hint, "キャプチャの一時停止");
  EXPECT_STREQ(CommandByName("Action_Help")->hint, "バージョン情報表示");
  // An empty string marks a command that has no hint; the hint pointer itself is never null.
  EXPECT_STREQ(CommandByName("Action_Zoom_6")->hint, "");
}

// The default binding list is the command table's default-key column, in
// command-table order.
TEST(CommandTable, DefaultKeysMatchTheDefaultBindingList) {
  struct Binding {
    const char* key;
    const char* command;
  };
  const Binding kListed[] = {
      {"PgUp", "Action_Zoom_Up"},           {"PgDn", "Action_Zoom_Down"},
      {"U", "Action_Grid_SelColor"},        {"I", "Action_Grid_SelSubColor"},
      {"Space", "Action_Pos_LengthPosSet"}, {"Z", "Action_Copy_Picture"},
      {"H", "Action_Copy_ColorHTML"},       {"C", "Action_Copy_ColorCOLORREF"},
      {"F2", "Action_Copy_All"},            {"F", "Action_Capture_Fixed"},
      {"Esc", "Action_Capture_Pause"},      {"1", "Action_Capture_Disp_x1"},
      {"S", "Action_Capture_SmoothCapture"}, {"F10", "Action_Menu_Main"},
      {"Up", "Action_Move_Up"},             {"Down", "Action_Move_Down"},
      {"Left", "Action_Move_Left"},         {"Right", "Action_Move_Right"},
      {"Q", "Action_Move_Monitor"},         {"F1", "Action_Help"},
  };
  // The count and the order must match the list exactly. The key names are converted through
  // KeyFromName.
  const BindingList list = BindingList::Defaults();
  ASSERT_EQ(list.Count(), std::size(kListed));
  for (size_t i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.Items()[i].key, KeyFromName(kListed[i].key)) << i;
    EXPECT_STREQ(list.Items()[i].command->name, kListed[i].command) << i;
  }

  // A fixed shortcut is separate from the default-key column: this row has one but no default key.
  EXPECT_STREQ(CommandByName("Action_Custom_Setting")->fixedShortcut, "Alt+F10");
  EXPECT_STREQ(CommandByName("Action_File_Exit")->fixedShortcut, "Alt+F4");
  EXPECT_EQ(CommandByName("Action_Custom_Setting")->defaultKey, nullptr);
}

// The colour forms (their rows are in the table above) have no default key,
// and their line commands stand after HLS Windows; then the sample sizes and
// the simulations, before the all on/off command. The copy and write
// commands of P3 follow those of the contrast ratio and of Lab.
TEST(CommandTable, ColourFormCommands) {
  // None of the colour-form rows may carry a default key, or it would enter the default binding
  // list.
  for (const uint16_t id : {3010, 3011, 3012, 3013, 3021, 3023, 3025, 3029, 3041, 3042, 3043, 3044, 3045, 6060,
                            6061, 6062, 6063, 14062}) {
    SCOPED_TRACE(id);
    const CommandDef* c = CommandById(id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->defaultKey, nullptr);
  }
  const int hlsWin = CommandIndexOf(CommandByName("Action_Color_HLSWin"));
  // OKLCH must stand right after HLS Windows.
  EXPECT_EQ(CommandIndexOf(CommandById(3010)), hlsWin + 1);
  const uint16_t kAfterContrast[] = {3013, 3021, 3023, 3025, 3029, 3041, 3042, 3043, 3044, 3045};
  int at = CommandIndexOf(CommandById(3012));
  // Each id must take the index right after the one before it. If 3012 is at k, then 3013 is at k
  // + 1, 3021 at k + 2, and so on.
  for (uint16_t id : kAfterContrast) EXPECT_EQ(CommandIndexOf(CommandById(id)), ++at) << id;
  // After the last simulation comes the all on/off command.
  EXPECT_EQ(at + 1, CommandIndexOf(CommandByName("Action_Color_InfoOnOff")));
  EXPECT_EQ(IndexOf(Cmd::Copy_ColorP3), IndexOf(Cmd::Copy_ColorContrast) + 1);
  EXPECT_EQ(IndexOf(Cmd::Write_ColorP3), IndexOf(Cmd::Write_ColorLab) + 1);
}

TEST(CommandTable, CopySlotLinks) {
  // Every slot that has a menu id must map back to itself, and 45 slots must be linked.
  int linked = 0;
  for (int slot = 0; slot < kCopySlotCount; ++slot) {
    const int id = MenuIdOfCopySlot(slot);
    if (id < 0) continue;
    ++linked;
    EXPECT_EQ(CopySlotOfMenuId(static_cast<uint16_t>(id)), slot) << slot;
  }
  EXPECT_EQ(linked, 45);
  // Slot 8 maps to 6100, outside the 6001… run the other slots follow.
  EXPECT_EQ(MenuIdOfCopySlot(0), 6001);
  EXPECT_EQ(MenuIdOfCopySlot(8), 6100);
  EXPECT_EQ(MenuIdOfCopySlot(37), 6029);
  EXPECT_EQ(CopySlotOfMenuId(6016), 22);
  // The three edited colour forms are stored; the contrast format is not.
  EXPECT_EQ(MenuIdOfCopySlot(56), 6060);
  EXPECT_EQ(MenuIdOfCopySlot(57), 6061);
  EXPECT_EQ(MenuIdOfCopySlot(59), 6063);
  // The element's, the framework's and the logical coordinates' formats too.
  EXPECT_EQ(MenuIdOfCopySlot(60), 6064);
  EXPECT_EQ(MenuIdOfCopySlot(66), 6070);
  // Unlinked slots and -1 give -1, slot 58 (the contrast format) among them.
  for (int slot : {-1, 23, 33, 34, 38, 55, 58, 67}) EXPECT_EQ(MenuIdOfCopySlot(slot), -1) << slot;
  // Copy ids without a slot, 6062 among them, give -1, as does a zoom id.
  for (uint16_t id : {0, 6002, 6012, 6030, 6062, 6099, 1001}) EXPECT_EQ(CopySlotOfMenuId(id), -1) << id;
}

TEST(CommandTable, ToolButtonMenusFollowTheCategory) {
  struct Case {
    const char* command;
    const char* context;
    const char* dropDown;
  };
  const Case cases[] = {
      {"Action_Zoom_Up", "PopupMenu_Zoom", nullptr},
      {"Action_Grid_Disp", "PopupMenu_Grid", nullptr},
      {"Action_WinInfo_Enabled", "PopupMenu_WinInfo", nullptr},
      {"Action_Copy_All", "PopupMenu_Copy", nullptr},
      {"Action_Capture_SmoothCapture", "PopupMenu_Capture", nullptr},
      {"Action_Opt_StayOnTop", "PopupMenu_Setting", nullptr},
      {"Action_Custom_Menu", "PopupMenu_Setting", nullptr},
      {"Action_Menu_Main", "PopupMenu_Main", "PopupMenu_Main"},
      {"Action_Menu_Setting", "PopupMenu_Setting", "PopupMenu_Setting"},
      {"Action_Menu_Test", "PopupMenu_Test", "PopupMenu_Test"},
      {"Action_Menu_Write", nullptr, nullptr},
      {"Action_Test_FlipNone", nullptr, nullptr},
      {"Action_Move_Up", nullptr, nullptr},
      {"Action_Help", nullptr, nullptr},
      {"actSpc", nullptr, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    const ToolButtonMenus m = ToolButtonMenusOf(*CommandByName(k.command));
    // A null menu becomes an empty string, so a missing menu is compared as well as a named one.
    EXPECT_EQ(m.contextMenu ? std::string(m.contextMenu) : "", k.context ? k.context : "");
    EXPECT_EQ(m.dropDownMenu ? std::string(m.dropDownMenu) : "", k.dropDown ? k.dropDown : "");
  }
}

TEST(CommandTable, CheckToolButtons) {
  const std::pair<const char*, bool> cases[] = {
      {"Action_Zoom_6", true},          {"Action_Color_RGB", true},
      {"Action_Capture_Pause", true},   {"Action_Capture_Fixed", true},
      {"Action_Capture_Update", false}, {"Action_Copy_Picture", false},
      {"Action_Grid_Disp", false},      {"Action_Grid_SelSubElseColor", false},
  };
  // Zoom, colour and the pause and fixed capture rows are check buttons. Update, picture copy and
  // grid commands are not.
  for (const auto& [name, check] : cases) EXPECT_EQ(IsCheckToolButton(*CommandByName(name)), check) << name;
}

// Every action of the main list has a menu command id that names it again;
// an id from elsewhere names none.
TEST(CommandTable, MenuCommandIdsNameTheirActionsAndNothingElse) {
  kit::ActionList list;
  ASSERT_TRUE(PopulateActions(list));
  // These keep the last index seen of an action without an id and of one with an id; both are
  // needed for the foreign ids below.
  int unnumbered = -1, numbered = -1;
  for (size_t i = 0; i < list.Count(); ++i) {
    kit::Action& a = list.At(i);
    const uint32_t id = MenuCommandOf(list, a);
    // An action without an id gets kUnnumberedCommandBase plus its position in the list.
    EXPECT_EQ(id, a.id ? a.id : kUnnumberedCommandBase + i) << a.name;
    EXPECT_EQ(ActionOfMenuCommand(list, id), &a) << a.name;
    (a.id ? numbered : unnumbered) = static_cast<int>(i);
  }
  ASSERT_GE(unnumbered, 0);
  ASSERT_GE(numbered, 0);
  // A default-constructed action that is not in the list gives 0.
  kit::Action stranger;
  EXPECT_EQ(MenuCommandOf(list, stranger), 0u);
  // The base plus a numbered action's index names nothing, because that action answers to its own
  // id. The base plus Count is one past the last action.
  const uint32_t foreign[] = {0, kUnnumberedCommandBase + static_cast<uint32_t>(numbered),
                              kUnnumberedCommandBase + static_cast<uint32_t>(list.Count()), 0x10000, 0xFFFFFFFFu};
  for (uint32_t id : foreign) EXPECT_EQ(ActionOfMenuCommand(list, id), nullptr) << id;
}

}  // namespace
}  // namespace zorvik
