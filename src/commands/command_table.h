// The command vocabulary of the main window: every action of the main action
// list with its stored identifier, category, caption, hint, icon, start state,
// exclusive group, tag and default key. Platform-free data and lookups.
//
// Command identifiers are part of the settings file format. They are looked
// up through these tables only; no arithmetic is ever done on them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/language.h"

namespace zorvik {

enum CommandFlags : uint8_t {
  kToggle = 1,    // running it from a menu, button, key or gesture toggles the check mark
  kChecked = 2,   // checked at start
  kDisabled = 4,  // disabled at start
  kHidden = 8,    // hidden at start
};

struct CommandDef {
  uint16_t id;           // 0 = no identifier (cannot be stored in the settings)
  const char* name;      // Action_Zoom_6
  // The category in Japanese, e.g. "拡大倍率": also the key the code tells
  // the categories by; CategoryText gives it in the current language.
  const char* category;
  const char* caption;   // UTF-8, Japanese, "&" marks the accelerator character
  const char* captionEn; // the same in English
  const char* hint;      // UTF-8, Japanese, "" when there is none
  const char* hintEn;    // the same in English
  int16_t icon;          // index into the 18x18 command icon list, -1 = none
  uint8_t flags;         // CommandFlags
  uint8_t group;         // exclusive check group, 0 = none
  int64_t tag;           // zoom factor, grid/brush colour, raster-op code, flip mode; else 0
  // Bare key bound by default, as the key table's Name column ("PgUp", "Space",
  // "Up"); resolve with KeyFromName (keys.h). nullptr when none. The default
  // binding list (BindingList::Defaults) is made from this column.
  const char* defaultKey;
  // Modifier accelerator owned by the command itself ("Alt+F4"); it is not
  // part of the customisable bindings. nullptr when none.
  const char* fixedShortcut;

  // The texts in the current language.
  const char* Caption() const;
  const char* Hint() const;
  const char* Category() const;

  bool Toggles() const { return (flags & kToggle) != 0; }
  bool CheckedAtStart() const { return (flags & kChecked) != 0; }
  bool DisabledAtStart() const { return (flags & kDisabled) != 0; }
  bool HiddenAtStart() const { return (flags & kHidden) != 0; }
};

// A command named in code: Cmd::Zoom_Up is the row Action_Zoom_Up. Made from the
// table's rows, so a misspelt command does not compile; its value is the
// command's position in CommandTable() and in the main action list.
enum class Cmd : uint16_t {
#define COMMAND(id, name, ...) name,
#include "commands/command_rows.h"
#undef COMMAND
};
constexpr size_t kCommandCount = 0
#define COMMAND(...) +1
#include "commands/command_rows.h"
#undef COMMAND
    ;
constexpr size_t IndexOf(Cmd c) { return static_cast<size_t>(c); }

// All commands of the main action list in list order: the 246 with an
// identifier and the 29 without one (the separator pseudo-command lives in a
// list of its own, see SeparatorCommand).
const CommandDef* CommandTable();
size_t CommandCount();

// The row of a typed identifier.
const CommandDef& CommandOf(Cmd c);
// The typed identifier of a row of CommandTable(); false for any other
// command (the separator, null).
bool CmdOf(const CommandDef* command, Cmd& out);

// The separator pseudo-command "actSpc" (category "区切り", caption "-", no
// identifier, no icon) of the second action list.
const CommandDef& SeparatorCommand();

// Exact match on the identifier; 0 and unknown identifiers give nullptr.
const CommandDef* CommandById(uint16_t id);
// Exact, case-sensitive match on the name; also finds "actSpc".
const CommandDef* CommandByName(std::string_view name);
// The identifier of a command, 0 for none or for a command without one.
uint16_t CommandIdOf(std::string_view name);
uint16_t CommandIdOf(const CommandDef* command);
// Position in CommandTable(), -1 when not in the main list.
int CommandIndexOf(const CommandDef* command);

// Number of entries in the 18x18 command icon list (one per icon index).
int CommandIconCount();

// Copy format slots 0-66 and the menu item identifiers of the copy items.
// Slots 56-59 are the colour forms OKLCH, Lab, the contrast ratio and
// Display P3; 60-64 the accessible element's name, role, value, state and
// rectangle, 65 the window's UI framework, 66 the logical coordinates. The
// settings file keeps slots below kSectionCopySlotCount in its copy-format
// section and the later ones in its extension after the font.
constexpr int kCopySlotCount = 67;
constexpr int kSectionCopySlotCount = 56;
// Slot linked to a menu item identifier, -1 when the identifier has no slot.
int CopySlotOfMenuId(uint16_t menuId);
// Menu item identifier of a slot, -1 when the slot has none (written to the
// settings file as 65535).
int MenuIdOfCopySlot(int slot);

// Popup menus a toolbar button of the command carries (component names such
// as "PopupMenu_Grid"); nullptr when none.
struct ToolButtonMenus {
  const char* contextMenu;
  const char* dropDownMenu;
};
ToolButtonMenus ToolButtonMenusOf(const CommandDef& command);
// Whether a toolbar button of the command stays pressed while it is checked.
bool IsCheckToolButton(const CommandDef& command);

// A category (its Japanese text, the key) in the current language; a text
// that is no category comes back as it is.
const char* CategoryText(const char* category);
// The category key of a category text in either language; nullptr when the
// text is no category.
const char* CategoryKey(std::string_view text);
// Every category key, in table order, and their number.
const char* const* CategoryKeys();
size_t CategoryCount();

// Category texts used by the code (the rest only appear in the table).
extern const char kCategoryCopy[];       // "コピー"
extern const char kCategoryWrite[];      // "テキスト書き換え"
extern const char kCategoryMenu[];       // "メニュー"
extern const char kCategorySeparator[];  // "区切り"

// The menu's language command of each language (their tag is the language).
Cmd CommandOfLanguage(Language language);

}  // namespace zorvik
