/*
 * Builds the main action list from the command table and converts between actions and menu command
 * ids. PopulateActions adds one action per row in table order, so an action's index equals its row
 * index and its Cmd value. It copies the row's fixed data and start states, then calls
 * ShowCommandLanguage, which fills the texts in the current language. ShowCommandLanguage pairs
 * actions with rows by position and skips any action whose name differs from its row. Menu ids are
 * the action's own identifier, or a number derived from its position when it has none.
 */
#include "commands/action_setup.h"

#include "commands/command_table.h"

namespace zorvik {

bool PopulateActions(kit::ActionList& list) {
  // ActionOf finds an action by its row: the list must hold the rows alone.
  if (list.Count() != 0) return false;
  const CommandDef* table = CommandTable();
  for (size_t i = 0; i < CommandCount(); ++i) {
    const CommandDef& d = table[i];
    kit::Action& a = list.Add(d.name);
    a.id = d.id;
    a.imageIndex = d.icon;
    a.tag = d.tag;
    a.groupIndex = d.group;
    a.autoCheck = d.Toggles();
    a.SetChecked(d.CheckedAtStart());
    a.SetEnabled(!d.DisabledAtStart());
    a.SetVisible(!d.HiddenAtStart());
  }
  ShowCommandLanguage(list);
  return true;
}

void ShowCommandLanguage(kit::ActionList& list) {
  const CommandDef* table = CommandTable();
  // Both counts bound the loop, and the name check skips any action whose name differs from the
  // row at the same index, so a list filled some other way is left partly or wholly untouched.
  for (size_t i = 0; i < CommandCount() && i < list.Count(); ++i) {
    kit::Action& a = list.At(i);
    if (a.name != table[i].name) continue;
    a.category = table[i].Category();
    a.caption = table[i].Caption();
    a.hint = table[i].Hint();
  }
}

const char* CategoryKeyOf(const kit::Action& a) {
  // A row of the table gives its stored key directly; the separator and any unknown name fall back
  // to turning the displayed category text back into a key, in either language.
  if (const CommandDef* d = CommandByName(a.name); d && d != &SeparatorCommand()) return d->category;
  const char* key = CategoryKey(a.category);
  return key ? key : "";
}

uint32_t MenuCommandOf(const kit::ActionList& list, const kit::Action& a) {
  if (a.id) return a.id;
  const int i = list.IndexOf(&a);
  // For example, an action without identifier at index 3 gets 40003; an action with an identifier
  // never uses the base range.
  return i < 0 ? 0 : kUnnumberedCommandBase + static_cast<uint32_t>(i);
}

kit::Action* ActionOfMenuCommand(const kit::ActionList& list, uint32_t command) {
  // An id in the base range names an action by position, but only an action without identifier; an
  // action that has one is reached only through its identifier, so 40003 gives null if action 3
  // has an id.
  if (command >= kUnnumberedCommandBase && command - kUnnumberedCommandBase < list.Count()) {
    kit::Action& a = list.At(command - kUnnumberedCommandBase);
    return a.id == 0 ? &a : nullptr;
  }
  // Identifiers are 16-bit, so any larger command cannot name an action and is rejected before
  // narrowing.
  if (command > 0xFFFF) return nullptr;
  return list.FindById(static_cast<uint16_t>(command));
}

}  // namespace zorvik
