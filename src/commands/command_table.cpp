/*
 * Holds the command rows, built by expanding command_rows.h through the COMMAND macro, together
 * with side tables for categories, copy-format slots and toolbar menus, and answers lookups over
 * them. Categories are keyed by their Japanese text, and every comparison goes through Same, which
 * compares string contents rather than pointers. A row's position in kCommands is its Cmd value,
 * so CommandIndexOf and CmdOf work by pointer arithmetic on that array. The separator row is kept
 * outside kCommands: name lookup finds it, but index and typed lookups treat it as foreign. All
 * lookups are linear scans over small constant tables.
 */
#include "commands/command_table.h"

#include <array>
#include <iterator>

#include "platform/language.h"

namespace zorvik {

const char kCategoryCopy[] = "コピー";
const char kCategoryWrite[] = "テキスト書き換え";
const char kCategoryMenu[] = "メニュー";
const char kCategorySeparator[] = "区切り";

namespace {

// Keys used only in this file; kCatCopy, kCatMenu and kCatWrite alias the exported arrays, so the
// same key text has a single definition.
constexpr const char* kCatZoom = "拡大倍率";
constexpr const char* kCatGrid = "グリッド";
constexpr const char* kCatColor = "カラー情報";
constexpr const char* kCatPos = "カーソル位置情報";
constexpr const char* kCatWinInfo = "ウィンドウ情報";
constexpr const char* kCatCopy = kCategoryCopy;
constexpr const char* kCatCapture = "キャプチャ";
constexpr const char* kCatTest = "テスト";
constexpr const char* kCatOption = "オプション";
constexpr const char* kCatCustom = "カスタマイズ";
constexpr const char* kCatMenu = kCategoryMenu;
constexpr const char* kCatMove = "移動";
constexpr const char* kCatFile = "ファイル";
constexpr const char* kCatHelp = "ヘルプ";
constexpr const char* kCatWrite = kCategoryWrite;

// Short names for the flag bits, available to the rows included below when they spell their flags
// column.
constexpr uint8_t T = kToggle;
constexpr uint8_t C = kChecked;
constexpr uint8_t D = kDisabled;
constexpr uint8_t H = kHidden;

// Each row becomes one CommandDef initializer with "Action_" pasted before the name token: a row
// named Zoom_Up gives "Action_Zoom_Up", the text CommandByName matches.
#define COMMAND(id, name, category, caption, captionEn, hint, hintEn, icon, flags, group, tag, key, shortcut) \
  {id, "Action_" #name, category, caption, captionEn, hint, hintEn, icon, flags, group, tag, key, shortcut},
const CommandDef kCommands[] = {
#include "commands/command_rows.h"
};
#undef COMMAND
// The enum and kCommandCount are generated from the same rows file, so this only fails if the
// expansion drops or adds a row.
static_assert(std::size(kCommands) == kCommandCount, "one row per typed identifier");

// Defined apart from kCommands, so CommandIndexOf gives -1 for it and it has no Cmd, while
// CommandByName still finds "actSpc".
const CommandDef kSeparatorCommand = {
    0, "actSpc", kCategorySeparator, "-", "-", "", "", -1, 0, 0, 0, nullptr, nullptr};

// The categories in both languages, in the order they first appear.
const UiText kCategories[] = {
    {kCatZoom, "Zoom"},
    {kCatGrid, "Grid"},
    {kCatColor, "Color"},
    {kCatPos, "Cursor Position"},
    {kCatWinInfo, "Window"},
    {kCatCopy, "Copy"},
    {kCatCapture, "Capture"},
    {kCatTest, "Test"},
    {kCatOption, "Options"},
    {kCatCustom, "Customize"},
    {kCatMenu, "Menu"},
    {kCatMove, "Move"},
    {kCatFile, "File"},
    {kCatHelp, "Help"},
    {kCatWrite, "Write Text"},
    {kCategorySeparator, "Separator"},
};

// Copy format slot -> menu item identifier of its copy item.
struct SlotLink {
  int slot;
  uint16_t menuId;
};
// Only the listed slots have menu items; for example 23, 33, 34, 38 to 55 and 58 give -1 in
// MenuIdOfCopySlot. Lookups run both ways, so each slot and each menu id must appear at most once.
const SlotLink kSlotLinks[] = {
    {0, 6001},  {1, 6003},  {2, 6004},  {3, 6005},  {4, 6006},  {5, 6007},  {6, 6008},
    {7, 6009},  {8, 6100},  {9, 6101},  {10, 6102}, {11, 6010}, {12, 6104}, {13, 6105},
    {14, 6106}, {15, 6011}, {16, 6108}, {17, 6110}, {18, 6111}, {19, 6013}, {20, 6014},
    {21, 6015}, {22, 6016}, {24, 6018}, {25, 6019}, {26, 6020}, {27, 6021}, {28, 6022},
    {29, 6023}, {30, 6024}, {31, 6025}, {32, 6026}, {35, 6027}, {36, 6028}, {37, 6029},
    // Kept in the settings extension, not in the copy-format section.
    {56, 6060}, {57, 6061}, {59, 6063}, {60, 6064}, {61, 6065}, {62, 6066}, {63, 6067},
    {64, 6068}, {65, 6069}, {66, 6070},
};

struct NameMenu {
  const char* key;
  const char* menu;
};
// Category -> context menu of a toolbar button.
const NameMenu kCategoryMenus[] = {
    {kCatZoom, "PopupMenu_Zoom"},       {kCatGrid, "PopupMenu_Grid"},
    {kCatColor, "PopupMenu_Color"},     {kCatPos, "PopupMenu_Pos"},
    {kCatWinInfo, "PopupMenu_WinInfo"}, {kCatCopy, "PopupMenu_Copy"},
    {kCatCapture, "PopupMenu_Capture"}, {kCatOption, "PopupMenu_Setting"},
    {kCatCustom, "PopupMenu_Setting"},
};
// Commands of the category "メニュー" -> the menu they drop down.
struct CommandMenu {
  Cmd command;
  const char* menu;
};
const CommandMenu kMenuCommandMenus[] = {
    {Cmd::Menu_Main, "PopupMenu_Main"},       {Cmd::Menu_Zoom, "PopupMenu_Zoom"},
    {Cmd::Menu_Grid, "PopupMenu_Grid"},       {Cmd::Menu_Color, "PopupMenu_Color"},
    {Cmd::Menu_Pos, "PopupMenu_Pos"},         {Cmd::Menu_WinInfo, "PopupMenu_WinInfo"},
    {Cmd::Menu_Copy, "PopupMenu_Copy"},       {Cmd::Menu_Setting, "PopupMenu_Setting"},
    {Cmd::Menu_Capture, "PopupMenu_Capture"}, {Cmd::Menu_Test, "PopupMenu_Test"},
};

// A null key never matches; otherwise the texts are compared by content, so a copied or aliased
// key string matches just as well.
bool Same(const char* a, std::string_view b) { return a != nullptr && b == a; }

}  // namespace

const char* CommandDef::Caption() const { return UiText{caption, captionEn}.Text(); }
const char* CommandDef::Hint() const { return UiText{hint, hintEn}.Text(); }
const char* CommandDef::Category() const { return CategoryText(category); }

// A null category is compared as an empty text, matches no key in the table and comes back
// unchanged; a text that is not a key also comes back as it is.
const char* CategoryText(const char* category) {
  for (const UiText& c : kCategories)
    if (Same(c.Key(), category ? category : "")) return c.Text();
  return category;
}

const char* CategoryKey(std::string_view text) {
  for (const UiText& c : kCategories)
    if (c.AnyColumnIs(text)) return c.Key();
  return nullptr;
}

const char* const* CategoryKeys() {
  // Built once on first call; the returned pointer stays valid for the rest of the program and
  // lists the keys in kCategories order.
  static const auto keys = [] {
    std::array<const char*, std::size(kCategories)> k{};
    for (size_t i = 0; i < k.size(); ++i) k[i] = kCategories[i].Key();
    return k;
  }();
  return keys.data();
}
size_t CategoryCount() { return std::size(kCategories); }

const CommandDef* CommandTable() { return kCommands; }
const CommandDef& CommandOf(Cmd c) { return kCommands[IndexOf(c)]; }
// out is written only on success; the separator and null fall outside kCommands and give false.
bool CmdOf(const CommandDef* command, Cmd& out) {
  const int i = CommandIndexOf(command);
  if (i < 0) return false;
  out = static_cast<Cmd>(i);
  return true;
}
size_t CommandCount() { return std::size(kCommands); }
const CommandDef& SeparatorCommand() { return kSeparatorCommand; }

const CommandDef* CommandById(uint16_t id) {
  // Rows without an identifier hold 0, so asking for 0 would match an arbitrary one of them; it is
  // answered with null instead.
  if (id == 0) return nullptr;
  for (const CommandDef& c : kCommands)
    if (c.id == id) return &c;
  return nullptr;
}

const CommandDef* CommandByName(std::string_view name) {
  for (const CommandDef& c : kCommands)
    if (Same(c.name, name)) return &c;
  // The separator is tried only after every table row, so a table row with the same name would
  // win.
  if (Same(kSeparatorCommand.name, name)) return &kSeparatorCommand;
  return nullptr;
}

uint16_t CommandIdOf(std::string_view name) { return CommandIdOf(CommandByName(name)); }
uint16_t CommandIdOf(const CommandDef* command) { return command ? command->id : 0; }

int CommandIndexOf(const CommandDef* command) {
  // Only a pointer into kCommands itself counts; a copy of a row with the same contents gives -1.
  if (command < std::begin(kCommands) || command >= std::end(kCommands)) return -1;
  return static_cast<int>(command - std::begin(kCommands));
}

int CommandIconCount() {
  int n = 0;
  for (const CommandDef& c : kCommands)
    if (c.icon >= 0) ++n;
  return n;
}

int CopySlotOfMenuId(uint16_t menuId) {
  for (const SlotLink& l : kSlotLinks)
    if (l.menuId == menuId) return l.slot;
  return -1;
}

int MenuIdOfCopySlot(int slot) {
  for (const SlotLink& l : kSlotLinks)
    if (l.slot == slot) return l.menuId;
  return -1;
}

ToolButtonMenus ToolButtonMenusOf(const CommandDef& command) {
  // Commands in the menu category drop down their own menu and also use it as context menu. For
  // example, Menu_Grid gives PopupMenu_Grid twice, and a menu command missing from
  // kMenuCommandMenus gets none.
  if (Same(kCatMenu, command.category)) {
    for (const CommandMenu& m : kMenuCommandMenus)
      if (&command == &kCommands[IndexOf(m.command)]) return {m.menu, m.menu};
    return {nullptr, nullptr};
  }
  // Other categories get a context menu only, the first matching entry; Options and Customize both
  // give PopupMenu_Setting, and categories not listed get none.
  for (const NameMenu& m : kCategoryMenus)
    if (Same(m.key, command.category)) return {m.menu, nullptr};
  return {nullptr, nullptr};
}

bool IsCheckToolButton(const CommandDef& command) {
  // Pause and Fixed capture count as check buttons even without the toggle flag or a group.
  return command.Toggles() || command.group > 0 || &command == &CommandOf(Cmd::Capture_Pause) ||
         &command == &CommandOf(Cmd::Capture_Fixed);
}

Cmd CommandOfLanguage(Language language) {
  // Indexed by the Language value, so the entry order must follow that enum: Japanese first,
  // English second.
  static constexpr Cmd kCommands[kLanguageCount] = {Cmd::Opt_LanguageJapanese, Cmd::Opt_LanguageEnglish};
  return kCommands[static_cast<int>(language)];
}

}  // namespace zorvik
