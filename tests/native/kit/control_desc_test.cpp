/*
 * Checks the control-table helpers. BoundActionName derives the action a control is bound to from
 * the control's name. PlaceControls resolves each row's parent into a container index and an
 * offset rectangle, where -1 means top level. CheckTable reports table mistakes as messages in row
 * order.
 */
#include "kit/control_desc.h"

#include <gtest/gtest.h>

namespace zorvik::kit {
namespace {

// The action is "Action_" followed by everything after the first underscore.
// "CheckBox_Capture_Pause" gives "Action_Capture_Pause". With no underscore, or nothing after it,
// the result is empty.
TEST(BoundActionName, TakesTheNameFromItsFirstUnderscore) {
  struct Case {
    const char* control;
    const char* action;
  } cases[] = {
      {"CheckBox_Capture_Pause", "Action_Capture_Pause"},
      {"RadioButton_Grid_Gray", "Action_Grid_Gray"},
      {"Button_Setting_Reset", "Action_Setting_Reset"},
      {"_Zoom", "Action_Zoom"},
      {"Button", ""},
      {"Button_", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BoundActionName(c.control), c.action) << c.control;
}

TEST(PlaceControls, GroupChildrenLiveInTheGroupsContainerAtItsOffset) {
  // A group box is not a container of its own. Its children go to the group's container, shifted
  // by the group's left and top: CheckBox_X at {10, 18} in GroupBox_G at {8, 20} lands at {18,
  // 38}. The top-level group shifts RadioButton_Y by {5, 5}, to {9, 11}.
  const ControlTableDesc table = {
      {ControlKind::Panel, "Panel_A", "", {100, 10, 300, 200}},
      {ControlKind::GroupBox, "GroupBox_G", "g", {8, 20, 200, 100}, "Panel_A"},
      {ControlKind::CheckBox, "CheckBox_X", "x", {10, 18, 150, 17}, "GroupBox_G"},
      {ControlKind::GroupBox, "GroupBox_Top", "t", {5, 5, 50, 50}},
      {ControlKind::RadioButton, "RadioButton_Y", "y", {4, 6, 40, 17}, "GroupBox_Top"},
      {ControlKind::Label, "Label_Z", "z", {1, 2, 3, 4}, "Panel_A"},
  };
  const std::vector<Placement> p = PlaceControls(table);
  ASSERT_EQ(p.size(), table.size());
  EXPECT_EQ(p[0].container, -1);
  EXPECT_EQ(p[1].container, 0);
  EXPECT_EQ(p[2].container, 0);  // the panel, not the group box
  EXPECT_EQ(p[2].rect.left, 18);
  EXPECT_EQ(p[2].rect.top, 38);
  EXPECT_EQ(p[2].rect.width, 150);
  EXPECT_EQ(p[4].container, -1);
  EXPECT_EQ(p[4].rect.left, 9);
  EXPECT_EQ(p[4].rect.top, 11);
  // A label whose parent is a panel keeps its own rectangle unchanged.
  EXPECT_EQ(p[5].container, 0);
  EXPECT_EQ(p[5].rect.left, 1);
}

// A scroll box holds its content panel as a panel holds its rows; a group
// inside the content is a window of the content, not of the box.
TEST(PlaceControls, AScrollBoxHoldsItsContentAsAPanelDoes) {
  const ControlTableDesc table = {
      {ControlKind::ScrollBox, "ScrollBox_S", "", {8, 30, 200, 100}, "", kBorder},
      {ControlKind::Panel, "Panel_Body", "", {0, 0, 180, 400}, "ScrollBox_S"},
      {ControlKind::GroupBox, "GroupBox_G", "g", {4, 200, 170, 60}, "Panel_Body"},
      {ControlKind::Edit, "Edit_E", "", {8, 20, 100, 20}, "GroupBox_G"},
  };
  EXPECT_TRUE(CheckTable(table).empty());
  const std::vector<Placement> p = PlaceControls(table);
  // The content panel's container is the scroll box (row 0), and the group's container is the
  // panel (row 1). Edit_E is shifted by the group's {4, 200}, to {12, 220}.
  EXPECT_EQ(p[1].container, 0);
  EXPECT_EQ(p[2].container, 1);
  EXPECT_EQ(p[3].container, 1);
  EXPECT_EQ(p[3].rect.left, 12);
  EXPECT_EQ(p[3].rect.top, 220);
}

TEST(CheckTable, NamesEveryMistake) {
  const ControlTableDesc good = {
      {ControlKind::Panel, "Panel_A", "", {0, 0, 10, 10}},
      {ControlKind::SpinEdit, "SpinEdit_X", "", {0, 0, 10, 10}, "Panel_A", 0, "", "", -5, 5},
  };
  EXPECT_TRUE(CheckTable(good).empty());

  const ControlTableDesc bad = {
      {ControlKind::Label, "", "no name", {}},
      {ControlKind::Label, "Label_A", "", {}},
      {ControlKind::Label, "Label_A", "", {}},                   // repeated
      {ControlKind::Button, "Button_B", "", {}, "Panel_Later"},  // parent below it
      {ControlKind::Panel, "Panel_Later", "", {}},
      {ControlKind::Button, "Button_C", "", {}, "Label_A"},  // not a container
      {ControlKind::Button, "Button_D", "", {}, "Nowhere"},
      {ControlKind::TrackBar, "TrackBar_E", "", {}, "", 0, "", "", 9, 1},
  };
  // Each bad row yields exactly one message, in row order. Only the second Label_A is reported as
  // a repeat, and the empty text on Label_A is not a mistake. TrackBar_E is flagged for the pair
  // 9, 1, where the good table's spin edit has -5, 5.
  const std::vector<std::string> problems = CheckTable(bad);
  ASSERT_EQ(problems.size(), 6u);
  EXPECT_NE(problems[0].find("no name"), std::string::npos);
  EXPECT_NE(problems[1].find("Label_A: name used twice"), std::string::npos);
  EXPECT_NE(problems[2].find("Button_B"), std::string::npos);
  EXPECT_NE(problems[3].find("Button_C"), std::string::npos);
  EXPECT_NE(problems[4].find("Button_D"), std::string::npos);
  EXPECT_NE(problems[5].find("TrackBar_E"), std::string::npos);
}

}  // namespace
}  // namespace zorvik::kit
