// Fills an action list from the command table: names, identifiers, captions,
// hints (in the current language), icons, tags, groups and start states. Handlers are attached later
// by the subsystems that own the commands.
#pragma once
#include <cstdint>

#include "commands/command_table.h"
#include "kit/action.h"

namespace zorvik {

// Fills an empty list (one action per row, in table order); a list that
// holds actions already is left alone and false returned.
bool PopulateActions(kit::ActionList& list);

// Gives the actions of a list PopulateActions filled the category, caption
// and hint of their rows in the current language (what menus, buttons and
// lists show of them).
void ShowCommandLanguage(kit::ActionList& list);
// The category key (CommandDef::category) of an action of such a list, or
// of a category text in either language; "" when there is none. The code
// tells categories by this key, whatever language they are shown in.
const char* CategoryKeyOf(const kit::Action& a);

// The action of a typed identifier in a list PopulateActions filled.
inline kit::Action& ActionOf(const kit::ActionList& list, Cmd c) { return list.At(IndexOf(c)); }

// Menu command ids: an action's identifier, or for an action without one
// kUnnumberedCommandBase plus its place in the list (0 for an action not in
// it). A menu command id may come from anyone: one that names no action of
// the list gives null.
constexpr uint32_t kUnnumberedCommandBase = 40000;
uint32_t MenuCommandOf(const kit::ActionList& list, const kit::Action& a);
kit::Action* ActionOfMenuCommand(const kit::ActionList& list, uint32_t command);

}  // namespace zorvik
