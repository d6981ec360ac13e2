// Fills an action list from the command table: names, identifiers, captions,
// hints, icons, tags, groups and start states. Handlers are attached later
// by the subsystems that own the commands.
#pragma once
#include "commands/command_table.h"
#include "kit/action.h"

namespace zorvik {

// Fills an empty list (one action per row, in table order); a list that
// holds actions already is left alone and false returned.
bool PopulateActions(kit::ActionList& list);

// The action of a typed identifier in a list PopulateActions filled.
inline kit::Action& ActionOf(const kit::ActionList& list, Cmd c) { return list.At(IndexOf(c)); }

}  // namespace zorvik
