/*
 * Describes the settings page as data: one control table for every control on the page and one
 * list of tree nodes. Each node names the panel it brings to the front and, for nodes with a check
 * list, the command category that list shows. The page builds its tree from the nodes in order and
 * uses each node's index as the tree item's parameter. All node panels share one rectangle and
 * start hidden, so the page shows one at a time by hiding the rest.
 */
#include "custom/settings_page_design.h"

namespace zorvik {

namespace {
// Where the panels go, and their size (96 dpi).
constexpr int kPanelX = 152, kPanelY = 8, kPanelW = 340, kPanelH = 282;
}  // namespace

// Used as the language group box's caption in the table below; its declaration is in the header.
const char kLanguageCaption[] = "言語 / Language";

// Built once on the first call and returned by reference; all positions are at 96 dpi, and each
// child's rectangle is relative to its parent.
const kit::ControlTableDesc& SettingPageDesign() {
  using K = kit::ControlKind;
  // Every node's panel uses this one rectangle to the right of the tree: the tree spans x 8 to 144
  // and the panels 152 to 492, leaving 8 at each side of the 500-wide page.
  const kit::DesignRect panel{kPanelX, kPanelY, kPanelW, kPanelH};
  // Panels start hidden and ShowNode brings the chosen one to the front; Panel_Length also starts
  // hidden and is shown only for the cursor position node.
  constexpr unsigned hidden = kit::kHidden;
  // Reset and Close move with the page's right and bottom edges: at design size they end at x 492
  // and y 322, which is 8 inside the 500 by 330 page.
  constexpr unsigned corner = kit::kMoveRight | kit::kMoveBottom;
  // Columns: kind, name, caption, rectangle (in its parent), parent, flags, hint.
  // Check boxes, radio buttons and buttons without a caption take their
  // command's (by the naming rule).
  static const kit::ControlTableDesc table = {
      {K::TreeView, "TreeView_Category", "", {8, 8, 136, 282}, "", kit::kStretchBottom},

      {K::Panel, "Panel_Setting_Zoom", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_Zoom", {"拡大倍率", "Zoom"}, {0, 0, kPanelW, 90}, "Panel_Setting_Zoom"},
      {K::TrackBar, "TrackBar_Zoom", "", {10, 20, 320, 32}, "GroupBox_Zoom", 0, "", "", 0, 9},
      {K::Label, "Label_Zoom", "", {14, 60, 200, 16}, "GroupBox_Zoom"},

      {K::Panel, "Panel_Setting_Grid", "", panel, "", hidden},
      {K::CheckBox, "CheckBox_Grid_Disp", "", {4, 0, 300, 20}, "Panel_Setting_Grid"},
      {K::GroupBox, "GroupBox_Grid", {"グリッド", "Grid"}, {0, 26, 140, 146}, "Panel_Setting_Grid"},
      {K::RadioButton, "RadioButton_Grid_Gray", "", {10, 20, 124, 18}, "GroupBox_Grid"},
      {K::RadioButton, "RadioButton_Grid_Black", "", {10, 40, 124, 18}, "GroupBox_Grid"},
      {K::RadioButton, "RadioButton_Grid_White", "", {10, 60, 124, 18}, "GroupBox_Grid"},
      {K::RadioButton, "RadioButton_Grid_Invert", "", {10, 80, 124, 18}, "GroupBox_Grid"},
      {K::RadioButton, "RadioButton_Grid_Transparent", "", {10, 100, 124, 18}, "GroupBox_Grid"},
      {K::RadioButton, "RadioButton_Grid_SelColor", "", {10, 120, 124, 18}, "GroupBox_Grid"},
      {K::GroupBox, "GroupBox_SubGrid", {"サブグリッド", "Sub-grid"}, {146, 26, 194, 190}, "Panel_Setting_Grid"},
      {K::RadioButton, "RadioButton_Grid_SubNone", "", {10, 20, 178, 18}, "GroupBox_SubGrid"},
      {K::RadioButton, "RadioButton_Grid_SubBlue", "", {10, 40, 178, 18}, "GroupBox_SubGrid"},
      {K::RadioButton, "RadioButton_Grid_SubRed", "", {10, 60, 178, 18}, "GroupBox_SubGrid"},
      {K::RadioButton, "RadioButton_Grid_SelSubColor", "", {10, 80, 178, 18}, "GroupBox_SubGrid"},
      {K::CheckBox, "CheckBox_Grid_UseSubElseColor", "", {10, 110, 178, 18}, "GroupBox_SubGrid"},
      {K::Button, "Button_Grid_SelSubElseColor", "", {10, 136, 174, 24}, "GroupBox_SubGrid"},

      {K::Panel, "Panel_Setting_InfoOpt", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_InfoOpt", {"情報表示オプション", "Information display"}, {0, 0, kPanelW, 62}, "Panel_Setting_InfoOpt"},
      {K::Button, "Button_Opt_SelFont", "", {10, 24, 120, 24}, "GroupBox_InfoOpt"},

      {K::Panel, "Panel_Setting_Info", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_Info", {"表示情報", "Information lines"}, {0, 0, kPanelW, 214}, "Panel_Setting_Info"},
      {K::Label, "Label_Info", {"　表示する項目にチェック", "  Check the lines to show"}, {10, 20, 300, 16}, "GroupBox_Info"},
      {K::CheckList, "CheckListBox_Info", "", {10, 40, 320, 166}, "GroupBox_Info"},
      {K::Panel, "Panel_Length", "", {0, 220, kPanelW, 62}, "Panel_Setting_Info", hidden},
      {K::GroupBox, "GroupBox_Length", {"長さの原点", "Length origin"}, {0, 0, kPanelW, 58}, "Panel_Length"},
      {K::Label, "Label_LengthX", "X", {12, 26, 14, 16}, "GroupBox_Length"},
      {K::SpinEdit, "SpinEdit_Pos_LengthOriginX", "", {28, 22, 90, 22}, "GroupBox_Length"},
      {K::Label, "Label_LengthY", "Y", {136, 26, 14, 16}, "GroupBox_Length"},
      {K::SpinEdit, "SpinEdit_Pos_LengthOriginY", "", {152, 22, 90, 22}, "GroupBox_Length"},

      {K::Panel, "Panel_Setting_Capture", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_Pause", {"一時停止", "Pause"}, {0, 0, kPanelW, 56}, "Panel_Setting_Capture"},
      {K::CheckBox, "CheckBox_Capture_Pause", "", {10, 24, 150, 18}, "GroupBox_Pause"},
      {K::Button, "Button_Capture_Update", "", {170, 21, 100, 24}, "GroupBox_Pause"},
      {K::GroupBox, "GroupBox_CaptureOpt", {"キャプチャオプション", "Capture options"}, {0, 62, kPanelW, 70}, "Panel_Setting_Capture"},
      {K::CheckBox, "CheckBox_Capture_NoSelfCapture", "", {10, 22, 300, 18}, "GroupBox_CaptureOpt"},
      {K::CheckBox, "CheckBox_Capture_SmoothCapture", "", {10, 44, 300, 18}, "GroupBox_CaptureOpt"},
      {K::GroupBox, "GroupBox_CaptureMode", {"キャプチャモード", "Capture mode"}, {0, 138, kPanelW, 102}, "Panel_Setting_Capture"},
      {K::CheckBox, "CheckBox_Capture_Lupe", "", {10, 22, 300, 18}, "GroupBox_CaptureMode"},
      {K::CheckBox, "CheckBox_Capture_Fixed", "", {10, 44, 300, 18}, "GroupBox_CaptureMode"},
      {K::Label, "Label_FixedX", "X", {12, 74, 14, 16}, "GroupBox_CaptureMode"},
      {K::SpinEdit, "SpinEdit_Capture_FixedX", "", {28, 70, 90, 22}, "GroupBox_CaptureMode"},
      {K::Label, "Label_FixedY", "Y", {136, 74, 14, 16}, "GroupBox_CaptureMode"},
      {K::SpinEdit, "SpinEdit_Capture_FixedY", "", {152, 70, 90, 22}, "GroupBox_CaptureMode"},

      {K::Panel, "Panel_Setting_Opt", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_Opt", {"オプション設定", "Options"}, {0, 0, kPanelW, 200}, "Panel_Setting_Opt"},
      {K::CheckList, "CheckListBox_Opt", "", {10, 22, 320, 168}, "GroupBox_Opt"},
      // The language of the program, captioned the same in both languages.
      {K::GroupBox, "GroupBox_Language", kLanguageCaption, {0, 206, kPanelW, 48}, "Panel_Setting_Opt"},
      {K::RadioButton, "RadioButton_Language_Japanese", "日本語", {10, 20, 120, 18}, "GroupBox_Language"},
      {K::RadioButton, "RadioButton_Language_English", "English", {140, 20, 120, 18}, "GroupBox_Language"},

      {K::Panel, "Panel_Setting_APITest", "", panel, "", hidden},
      {K::GroupBox, "GroupBox_APITest", {"APIテストオプション", "API test options"}, {0, 0, kPanelW, kPanelH}, "Panel_Setting_APITest"},
      {K::Label, "Label_APITest", {"　表示するテスト項目にチェック", "  Check the tests to show"}, {10, 20, 300, 16}, "GroupBox_APITest"},
      {K::CheckList, "CheckListBox_APITest", "", {10, 40, 320, 234}, "GroupBox_APITest"},

      {K::Button, "Button_Reset", {"リセット", "Reset"}, {336, 298, 75, 24}, "", corner,
       {"設定をリセットします。", "Reset the settings."}},
      {K::Button, "Button_Close", {"閉じる", "Close"}, {417, 298, 75, 24}, "", corner},
  };
  return table;
}

// The node index is the tree item's parameter, so reordering renumbers the nodes, and parents must
// come first (index 2 for the three information nodes). A node with a category fills its check
// list from that category's toggle commands; the options node's category matches the literal
// OnCreate binds its list with, and its caption matches kSettingStartNode.
const std::vector<SettingNode>& SettingNodes() {
  static const std::vector<SettingNode> nodes = {
      {{"拡大倍率", "Zoom"}, -1, "Panel_Setting_Zoom", ""},
      {{"グリッド", "Grid"}, -1, "Panel_Setting_Grid", ""},
      {{"表示情報", "Information"}, -1, "Panel_Setting_InfoOpt", ""},
      {{"カラー情報", "Color"}, 2, "Panel_Setting_Info", "カラー情報"},
      {{"カーソル位置情報", "Cursor position"}, 2, "Panel_Setting_Info", "カーソル位置情報"},
      {{"ウィンドウ情報", "Window"}, 2, "Panel_Setting_Info", "ウィンドウ情報"},
      {{"キャプチャ", "Capture"}, -1, "Panel_Setting_Capture", ""},
      {{"オプション", "Options"}, -1, "Panel_Setting_Opt", "オプション"},
      {{"API テスト", "API test"}, -1, "Panel_Setting_APITest", ""},
  };
  // A function-local static, built on the first call and shared by every later caller.
  return nodes;
}

}  // namespace zorvik
