/*
 * Builds the copy-format page's control table as 96-dpi rectangles. The chooser label and combo
 * box come first, then the scroll box and its content panel "pnlCopy_Body". The panel table is
 * walked in order: a band label goes in whenever the group changes, and each panel adds its
 * controls at a running y. That y then becomes the content panel's height, and a footer with the
 * reset-all and close buttons ends the table. The name helpers give the control names the page
 * looks its controls up by.
 */
#include "custom/copy_page_layout.h"

#include <algorithm>

#include "platform/text.h"

namespace zorvik {

namespace {

using kit::ControlKind;

// The content's width and the rows of a panel (96-dpi pixels, relative to
// the panel's client area).
constexpr int kContentWidth = 460;
constexpr int kPanelWidth = kContentWidth;
constexpr int kInner = kPanelWidth - 2;  // the panel's edge takes a pixel each side
// With the 458-pixel inner width, kRight is 454, so a row spans 450 pixels from kLeft.
constexpr int kLeft = 4, kRight = kInner - 4;
constexpr int kTitleY = 4, kBoxY = 26, kBoxH = 20, kSampleY = 50, kPreviewY = 70, kLabelH = 16;
constexpr int kPanelH = 92, kOptionsPanelH = 50, kGap = 4, kGroupH = 18;
constexpr int kSpecW = 34;                     // the specifier between two boxes
constexpr int kResetW = 76, kResetX = kRight - kResetW;
constexpr int kCheckX = 300, kCheckW = kRight - kCheckX;

const struct {
  const char* group;
  UiText caption;
} kGroups[] = {{"Zoom", {" ズーム画像", " Zoom picture"}},
               {"Color", {" カラー情報", " Color"}},
               {"Pos", {" カーソル位置", " Cursor position"}},
               {"WinInfo", {" ウィンドウ情報", " Window"}}};
const kit::BiText kReset{"リセット", "Reset"};

// A null specifier or sample gives an empty string instead of reaching ToUtf8.
std::string Utf8(const char16_t* s) { return s ? ToUtf8(s) : std::string(); }

// Places one panel at `y` in the content panel's coordinates; its children name the panel as
// parent, so their rectangles are relative to it.
void AddPanel(kit::ControlTableDesc& t, const CopyPanelDef& p, int y) {
  const std::string panel = std::string("pnlCopy_") + p.name;
  const bool options = p.kind == CopyPanelKind::kOptions;
  t.push_back({ControlKind::Panel, panel, "", {0, y, kPanelWidth, options ? kOptionsPanelH : kPanelH}, "pnlCopy_Body",
               kit::kBorder});
  t.push_back({ControlKind::Label, TitleLabelName(p), kit::BiText(p.title), {kLeft, kTitleY, kResetX - kLeft - 8, kLabelH}, panel});
  // An options panel is 50 pixels high and has only the two zoom check boxes and the reset button:
  // no piece boxes, samples or preview.
  if (options) {
    t.push_back({ControlKind::CheckBox, kZoomInfoCheckName, kit::BiText(kZoomInfoCheckCaption),
                 {kLeft + 8, kBoxY, 120, 18}, panel});
    t.push_back({ControlKind::CheckBox, kZoomGridCheckName, kit::BiText(kZoomGridCheckCaption),
                 {kLeft + 136, kBoxY, 220, 18}, panel});
    t.push_back({ControlKind::Button, std::string("btnCopy_") + p.name + "Reset", kReset,
                 {kResetX, 3, kResetW, 22}, panel, 0, "", ResetActionName(p)});
    return;
  }
  // The boxes share the row evenly with the specifiers between them.
  const int pieces = p.PieceCount(), specs = pieces - 1;
  // Integer division; for example, 3 pieces and 2 specifiers give (450 - 68) / 3 = 127, and the
  // leftover pixel stays unused at the right.
  const int boxW = (kRight - kLeft - specs * kSpecW) / pieces;
  const char16_t* shown = p.checkedSpecifier;
  // The label shows the unchecked specifier whenever the panel has one, except on kLength panels,
  // which show the checked one.
  if (p.uncheckedSpecifier && p.kind != CopyPanelKind::kLength) shown = p.uncheckedSpecifier;
  int x = kLeft;
  for (int i = 0; i < pieces; ++i) {
    t.push_back({ControlKind::Edit, PieceBoxName(p, i), "", {x, kBoxY, boxW, kBoxH}, panel});
    x += boxW;
    // No specifier follows the last box; with one piece, specs is 0 and the loop stops after the
    // first box.
    if (i == specs) break;
    t.push_back({ControlKind::Label, SpecifierLabelName(p, i), Utf8(shown), {x + 2, kBoxY + 2, kSpecW - 4, kLabelH},
                 panel, kit::kNoTabStop});
    // The sample value under its specifier, as wide as the next box allows.
    const kit::BiText sample = kit::BiText::Each([&](Language l) { return Utf8(CopyPanelSample(p, i, l)); });
    // The last sample reaches the right edge; the others are as wide as the next box and
    // specifier. With boxW 127, the first is 153 wide and the last, at x 292, is 154.
    const int sampleW = (i + 1 == specs ? kRight - x : boxW + kSpecW) - 8;
    t.push_back({ControlKind::Label, SampleLabelName(p, i), sample, {x, kSampleY, sampleW, kLabelH}, panel,
                 kit::kNoTabStop, "", "", 0, 100, 0, kit::LabelColors::kField});
    x += kSpecW;
  }
  // With a check box the preview stops 8 pixels before it (288 wide); without one it takes the
  // full 450.
  const int previewW = (p.checkName ? kCheckX - 8 : kRight) - kLeft;
  t.push_back({ControlKind::Label, PreviewLabelName(p), "", {kLeft, kPreviewY, previewW, kLabelH}, panel, 0, "", "",
               0, 100, 0, kit::LabelColors::kPreview});
  if (p.checkName)
    t.push_back({ControlKind::CheckBox, p.checkName, kit::BiText(p.checkCaption), {kCheckX, kPreviewY - 1, kCheckW, 18}, panel});
  t.push_back({ControlKind::Button, std::string("btnCopy_") + p.name + "Reset", kReset, {kResetX, 3, kResetW, 22},
               panel, 0, "", ResetActionName(p)});
}

}  // namespace

std::string SpecifierLabelName(const CopyPanelDef& panel, int index) {
  return std::string("lblCopy_") + panel.name + "Specifier" + std::to_string(index + 1);
}
std::string SampleLabelName(const CopyPanelDef& panel, int index) {
  return std::string("lblCopy_") + panel.name + "Sample" + std::to_string(index + 1);
}
std::string TitleLabelName(const CopyPanelDef& panel) { return std::string("lblCopy_") + panel.name + "Title"; }
std::string GroupLabelName(std::string_view group) { return "lblCopy_" + std::string(group); }

kit::BiText GroupCaption(std::string_view group) {
  // An unknown group gives an empty caption.
  for (const auto& g : kGroups)
    if (group == g.group) return g.caption;
  return {};
}

bool IsGroupLabelName(std::string_view name) {
  for (const auto& g : kGroups)
    if (name == GroupLabelName(g.group)) return true;
  return false;
}

kit::ControlTableDesc CopyPageTable() {
  constexpr unsigned kFooter = kit::kStretchRight | kit::kMoveBottom;
  kit::ControlTableDesc t = {
      {ControlKind::Label, "Label_Copy_Title", {" 移動", " Go to"}, {8, 10, 36, kLabelH}},
      {ControlKind::ComboBox, "ComboBox_Copy_FmtSel", "", {48, 6, 300, 20}, "", kit::kOwnerDraw},
      {ControlKind::ScrollBox, "ScrollBox_Copy", "", {8, 34, 484, 254}, "",
       kit::kBorder | kit::kStretchRight | kit::kStretchBottom},
      {ControlKind::Panel, "pnlCopy_Body", "", {0, 0, kContentWidth, 0}, "ScrollBox_Copy"},
  };
  // Index of the content panel, whose height is known only after every panel is placed.
  const size_t body = t.size() - 1;
  int y = 0;
  std::string group;
  for (size_t i = 0; i < CopyPanelCount(); ++i) {
    const CopyPanelDef& p = CopyPanels()[i];
    // Only a change of group adds a band, so a group that comes back after another gets a second
    // band.
    if (group != p.group) {
      group = p.group;
      // The first band sits at the very top; later ones are set off by one gap.
      if (y > 0) y += kGap;
      t.push_back({ControlKind::Label, GroupLabelName(group), GroupCaption(group), {0, y, kContentWidth, kGroupH},
                   "pnlCopy_Body", 0, "", "", 0, 100, 0, kit::LabelColors::kBand});
      y += kGroupH + kGap;
    }
    AddPanel(t, p, y);
    y += (p.kind == CopyPanelKind::kOptions ? kOptionsPanelH : kPanelH) + kGap;
  }
  // For example, one group with one regular panel gives 18 + 4 + 92 + 4 = 118.
  t[body].rect.height = y;
  // The footer stretches with the page's width and moves with its bottom edge.
  t.push_back({ControlKind::Panel, "Panel_Cmd", "", {0, 292, 500, 38}, "", kFooter});
  t.push_back({ControlKind::Button, "Button_Reset", kReset, {336, 7, 76, 24}, "Panel_Cmd", kit::kMoveRight, "",
               "actCopy_ResetAll"});
  t.push_back({ControlKind::Button, "Button_Close", {"閉じる", "Close"}, {418, 7, 76, 24}, "Panel_Cmd", kit::kMoveRight, "",
               "actFile_Close"});
  return t;
}

}  // namespace zorvik
