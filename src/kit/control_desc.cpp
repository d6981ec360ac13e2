/*
 * Works out, from a table of control rows alone, which command a control binds to, where each
 * row's window goes and what is wrong with the table. ParentIndexes resolves each row's parent by
 * name among the earlier rows. PlaceControls uses that to flatten group boxes into their own
 * container, and CheckTable reports the same parent rules as text.
 */
#include "kit/control_desc.h"

#include <map>

namespace zorvik::kit {

// Keeps the name from its first "_" on: "CheckBox_Capture_Pause" has "_" at 8, so it gives
// "Action" + "_Capture_Pause" = "Action_Capture_Pause".
std::string BoundActionName(std::string_view controlName) {
  const size_t underscore = controlName.find('_');
  // No underscore, or one as the last character ("Button_"), gives "".
  if (underscore == std::string_view::npos || underscore + 1 >= controlName.size()) return {};
  std::string name = "Action";
  name.append(controlName.substr(underscore));
  return name;
}

bool IsBindable(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

bool IsContainer(ControlKind kind) {
  return kind == ControlKind::Panel || kind == ControlKind::ScrollBox || kind == ControlKind::GroupBox;
}

namespace {

// Index of each row's parent, -1 for the page or an unusable parent.
std::vector<int> ParentIndexes(const ControlTableDesc& table) {
  // The keys are views into the rows' names. emplace keeps the first row of a repeated name.
  std::map<std::string_view, int> seen;
  std::vector<int> parents(table.size(), -1);
  for (size_t i = 0; i < table.size(); ++i) {
    if (!table[i].parent.empty()) {
      auto it = seen.find(table[i].parent);
      if (it != seen.end() && IsContainer(table[it->second].kind)) parents[i] = it->second;
    }
    // A row's name is recorded only after its parent is looked up, so only earlier rows can be
    // parents and a row never holds itself.
    seen.emplace(table[i].name, static_cast<int>(i));
  }
  return parents;
}

}  // namespace

std::vector<Placement> PlaceControls(const ControlTableDesc& table) {
  return PlaceControls(table, CurrentLanguage());
}

std::vector<Placement> PlaceControls(const ControlTableDesc& table, Language language) {
  // Parents always come earlier, so out[parent] is already final when a child reads it.
  const std::vector<int> parents = ParentIndexes(table);
  std::vector<Placement> out(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    Placement p{-1, table[i].RectIn(language)};
    const int parent = parents[i];
    if (parent >= 0) {
      if (table[parent].kind != ControlKind::GroupBox) {
        p.container = parent;
      } else {  // group box: a window of the group's container, offset by the group
        // E.g. a group box placed at (10, 20) in panel P and a child at (5, 15) give the child
        // (15, 35) in P. A group box inside a group box adds both offsets, since its own entry
        // already carries the outer one.
        p.container = out[parent].container;
        p.rect.left += out[parent].rect.left;
        p.rect.top += out[parent].rect.top;
      }
    }
    out[i] = p;
  }
  return out;
}

std::vector<std::string> CheckTable(const ControlTableDesc& table) {
  std::vector<std::string> problems;
  std::map<std::string_view, size_t> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    const ControlDesc& d = table[i];
    // Rows without a name are reported by their index, e.g. "row 3: no name".
    const std::string where = d.name.empty() ? "row " + std::to_string(i) : d.name;
    if (d.name.empty()) problems.push_back(where + ": no name");
    else if (!seen.emplace(d.name, i).second) problems.push_back(where + ": name used twice");
    if (!d.parent.empty()) {
      auto it = seen.find(d.parent);
      // A parent that names the row itself finds the row's own index and is reported like one
      // further down.
      if (it == seen.end() || it->second == i) problems.push_back(where + ": parent " + d.parent + " is not above it");
      else if (!IsContainer(table[it->second].kind))
        problems.push_back(where + ": parent " + d.parent + " is no panel, scroll box or group box");
    }
    // Only spin edits and track bars are checked, since only they use the range.
    if ((d.kind == ControlKind::SpinEdit || d.kind == ControlKind::TrackBar) && d.minimum > d.maximum)
      problems.push_back(where + ": minimum above maximum");
  }
  return problems;
}

}  // namespace zorvik::kit
