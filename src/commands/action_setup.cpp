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
    a.category = d.category;
    a.caption = d.caption;
    a.hint = d.hint ? d.hint : "";
    a.imageIndex = d.icon;
    a.tag = d.tag;
    a.groupIndex = d.group;
    a.autoCheck = d.Toggles();
    a.SetChecked(d.CheckedAtStart());
    a.SetEnabled(!d.DisabledAtStart());
    a.SetVisible(!d.HiddenAtStart());
  }
  return true;
}

uint32_t MenuCommandOf(const kit::ActionList& list, const kit::Action& a) {
  if (a.id) return a.id;
  const int i = list.IndexOf(&a);
  return i < 0 ? 0 : kUnnumberedCommandBase + static_cast<uint32_t>(i);
}

kit::Action* ActionOfMenuCommand(const kit::ActionList& list, uint32_t command) {
  if (command >= kUnnumberedCommandBase && command - kUnnumberedCommandBase < list.Count()) {
    kit::Action& a = list.At(command - kUnnumberedCommandBase);
    return a.id == 0 ? &a : nullptr;
  }
  if (command > 0xFFFF) return nullptr;
  return list.FindById(static_cast<uint16_t>(command));
}

}  // namespace zorvik
