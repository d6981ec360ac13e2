/*
 * Holds the shortcut page's design data: the page's own commands with captions and hints in both
 * languages, the four key groups of the command grid's add-key menu, the questions and texts the
 * page shows, and the control table. The lookup functions hand out the static tables as pointers
 * and counts. ShortCutPageTable builds the controls at 96 dpi from the shared geometry constants.
 * Each panel's contents are placed relative to that panel, so their anchors carry them when the
 * page moves or resizes the panel.
 */
#include "custom/shortcut_page_design.h"

#include <iterator>

namespace zorvik {

namespace {

// Each entry names a command the page registers, with its caption and hint in both languages;
// ShortCutPageCommands hands them out in this order.
const ShortCutPageCommand kCommands[] = {
    {"actShortCutKey_Set", {"キーにコマンドをセット", "Set Command on Key"},
     {"キーにコマンドをセット", "Set the selected command on the key"}},
    {"actShortCutKey_Delete", {"キーのコマンドを削除", "Remove Command from Key"},
     {"キーにセットされているコマンドを削除", "Remove the command set on the key"}},
    {"actShortCutKey_ResetAll", {"キーの設定をリセット", "Reset Keys"},
     {"すべてのキーの設定をリセット", "Reset the settings of every key"}},
    {"actGesture_Set", {"ジェスチャにコマンドをセット", "Set Command on Gesture"},
     {"ジェスチャにコマンドをセット", "Set the selected command on the gesture"}},
    {"actGesture_Delete", {"ジェスチャのコマンドを削除", "Remove Command from Gesture"},
     {"ジェスチャにセットされているコマンドを削除", "Remove the command set on the gesture"}},
    {"actGesture_ResetAll", {"マウスジェスチャの設定をリセット", "Reset Mouse Gestures"},
     {"すべてのマウスジェスチャの設定をリセット", "Reset the settings of every mouse gesture"}},
    {"actCommand_KeyAdd", {"コマンドにキーを追加", "Add Key to Command"},
     {"コマンドにキーを追加", "Add the selected key or gesture to the command"}},
    {"actCommand_KeyDelete", {"コマンドのキーとジェスチャを削除", "Remove Keys and Gestures of Command"},
     {"コマンドにセットされているキーとジェスチャを削除", "Remove the keys and gestures set on the command"}},
    {"actCommand_KeyResetAll", {"キーとマウスジェスチャの設定をリセット", "Reset Keys and Mouse Gestures"},
     {"すべてのキーとマウスジェスチャの設定をリセット", "Reset the settings of every key and mouse gesture"}},
    {"actMenu_Popup", {"メニュー表示", "Show Menu"}, {"メニュー表示", "Show the menu"}},
    {"actFile_Close", {"閉じる", "Close"}, {"閉じる", "Close"}},
};

// first and last are 0-based positions in the fixed key set, so the four groups run from position
// 0 to 61, the 62 keys of the key grid (data row = position + 1). An empty hint pair means the
// submenu has no hint.
const KeyMenuGroup kKeyGroups[kKeyMenuGroupCount] = {
    {"mniCommand_NumberKey", {"数字キーを追加", "Add Number Key"},
     {"0～1のキーをコマンドに追加", "Add a key from 0 to 9 to the command"}, 0, 9},
    {"mniCommand_AlphabetKey", {"アルファベットキーを追加", "Add Letter Key"}, {"", ""}, 10, 36},
    {"mniCommand_FunctionKey", {"ファンクションキーを追加", "Add Function Key"}, {"", ""}, 37, 48},
    {"mniCommand_ExtendedKey", {"拡張キーを追加", "Add Other Key"},
     {"方向キーやエンター、エスケープ、削除や挿入キーなどを追加",
      "Add an arrow key, Enter, Esc, Delete, Insert or another key"},
     49, 61},
};

}  // namespace

// %:0s takes the name of the key or gesture and %:1s the command it holds now; \r splits the
// message into two lines.
const UiText kReplaceQuestion{"[%:0s] には %:1s がセットされています\r置き換えますか",
                                 "[%:0s] is set to %:1s.\rReplace it?"};
const UiText kResetKeysQuestion{"すべてのショートカットキーの設定をリセットします\rよろしいですか",
                                   "This resets every shortcut key.\rAre you sure?"};
const UiText kResetGesturesQuestion{"すべてのマウスジェスチャの設定をリセットします\rよろしいですか",
                                       "This resets every mouse gesture.\rAre you sure?"};
const UiText kResetAllQuestion{"すべてのショートカットキーとマウスジェスチャの設定をリセットします\rよろしいですか",
                                  "This resets every shortcut key and mouse gesture.\rAre you sure?"};

const UiText kKeyTabCaption{"キーリスト", "Keys"};
const UiText kGestureTabCaption{"マウスジェスチャ", "Mouse Gestures"};
const UiText kKeyHeader{"キー", "Key"};
const UiText kGestureHeader{"ジェスチャ", "Gesture"};
const UiText kCommandHeader{"コマンド", "Command"};
const UiText kCategoryHeader{"カテゴリ", "Category"};
const UiText kKeysHeader{"キー", "Keys"};
const UiText kAddGestureMenu{"ジェスチャを追加", "Add Gesture"};

// The category name is only known at run time, so the caption pair is built here rather than held
// as a fixed UiText; Text() picks the member for the current language.
std::string SetCommandMenuCaption(const std::string& category) {
  return Localized<std::string>{category + " コマンドをセット", "Set " + category + " Command"}.Text();
}

const ShortCutPageCommand* ShortCutPageCommands() { return kCommands; }
// std::size keeps the count in step with the table; the key group count comes from the header's
// constant, which also bounds the array.
size_t ShortCutPageCommandCount() { return std::size(kCommands); }
const KeyMenuGroup* KeyMenuGroups() { return kKeyGroups; }

// Columns: kind, name, caption, 96-dpi rectangle, parent, flags, hint, command.
// The two tab panels lie over the tab control's page area and the command
// panel right of the splitter; the page places those three (and the
// splitter) itself, their contents follow them by their anchors.
kit::ControlTableDesc ShortCutPageTable() {
  using kit::ControlKind;
  const UiText kSet{"セット", "Set"}, kRemove{"削除", "Remove"}, kReset{"リセット", "Reset"};
  const kit::BiText kDragKeyHint{"ドラッグしてコマンドリストへドロップするとコマンドをセット",
                                 "Drag onto the commands to set a command"};
  // Worked through: top = 330 − 44 − 8 = 278, tabW = 196 − 8 = 188, tabH = 278 − 28 = 250, cmdLeft
  // = 8 + 196 + 4 = 208 and cmdW = 500 − 8 − 208 = 284.
  constexpr int m = kShortCutMargin, w = 500, h = 330;
  constexpr int top = h - kShortCutBottom - m;  // height of the tab control and command panel
  constexpr int tabW = kShortCutLeftWidth - 8, tabH = top - 28;
  constexpr int cmdLeft = m + kShortCutLeftWidth + kShortCutSplitter, cmdW = w - m - cmdLeft;
  constexpr int bw = kShortCutButtonWidth, bh = kShortCutButtonHeight, g = kShortCutButtonGap;
  constexpr unsigned kGrid = kit::kStretchRight | kit::kStretchBottom;
  constexpr unsigned kUnder = kit::kMoveBottom;
  // Adds three buttons to a panel at height y, each bw wide with a gap of g, so their lefts are 0,
  // 64 and 128. kMoveBottom keeps them under the grid when the panel grows.
  auto buttons = [&](kit::ControlTableDesc& t, const char* panel, const char* prefix, int y,
                     const char* const (&names)[3], const UiText (&captions)[3], const char* const (&cmds)[3]) {
    for (int i = 0; i < 3; ++i)
      t.push_back({ControlKind::Button, std::string("Button_") + prefix + names[i], kit::BiText(captions[i]),
                   {i * (bw + g), y, bw, bh}, panel, kUnder, "", cmds[i]});
  };
  // The key panel starts 24 pixels below the margin to clear the tab control's tab row. Its grid
  // stops bh + 6 above the panel's bottom (220 of 250 pixels), which leaves the buttons at y 226.
  kit::ControlTableDesc t = {
      {ControlKind::Panel, "Panel_ShortCutKey", "", {m + 4, m + 24, tabW, tabH}},
      {ControlKind::Grid, "StringGrid_ShortCutKey", "", {0, 0, tabW, tabH - bh - 6}, "Panel_ShortCutKey", kGrid,
       kDragKeyHint},
  };
  buttons(t, "Panel_ShortCutKey", "ShortCutKey_", tabH - bh, {"Set", "Delete", "ResetAll"},
          {kSet, kRemove, kReset}, {"actShortCutKey_Set", "actShortCutKey_Delete", "actShortCutKey_ResetAll"});
  // The gesture panel has the same rectangle as the key panel but starts hidden; the page shows
  // only the panel of the tab in front.
  t.push_back({ControlKind::Panel, "Panel_Gesture", "", {m + 4, m + 24, tabW, tabH}, "", kit::kHidden});
  t.push_back({ControlKind::Grid, "StringGrid_Gesture", "", {0, 0, tabW, tabH - bh - 6}, "Panel_Gesture", kGrid,
               kDragKeyHint});
  buttons(t, "Panel_Gesture", "Gesture_", tabH - bh, {"Set", "Delete", "ResetAll"}, {kSet, kRemove, kReset},
          {"actGesture_Set", "actGesture_Delete", "actGesture_ResetAll"});
  // The command grid starts at 24, under the label and category box, and ends 30 above the panel's
  // bottom, 224 pixels tall; its buttons sit at top − bh = 254.
  const kit::ControlTableDesc rest = {
      {ControlKind::Panel, "Panel_Command", "", {cmdLeft, m, cmdW, top}},
      {ControlKind::Label, "Label_Command", {"コマンドリスト", "Commands"}, {0, 3, 84, 16}, "Panel_Command"},
      {ControlKind::ComboBox, "ComboBox_CommandCategory", "", {88, 0, cmdW - 88, 20}, "Panel_Command",
       kit::kStretchRight, {"カテゴリを選ぶとその先頭のコマンドへ移動", "Choose a category to go to its first command"}},
      {ControlKind::Grid, "StringGrid_Command", "", {0, 24, cmdW, top - 24 - bh - 6}, "Panel_Command", kGrid,
       {"ドラッグしてキーリストかジェスチャへドロップするとセット", "Drag onto the keys or the gestures to set"}},
  };
  t.insert(t.end(), rest.begin(), rest.end());
  buttons(t, "Panel_Command", "Command_", top - bh, {"KeyAdd", "KeyDelete", "KeyResetAll"},
          {UiText{"追加", "Add"}, kRemove, kReset}, {"actCommand_KeyAdd", "actCommand_KeyDelete", "actCommand_KeyResetAll"});
  // The hint group at y 288 is 500 − 16 − 96 = 388 pixels wide, which leaves room for Close at x
  // 412. The label inside is inset 8 on each side.
  const kit::ControlTableDesc bottom = {
      {ControlKind::GroupBox, "GroupBox_Hint", {"コマンドヒント", "Command hint"}, {m, h - 42, w - 2 * m - 96, 36}, "",
       kit::kStretchRight | kit::kMoveBottom},
      {ControlKind::Label, "Label_Hint", "", {8, 15, w - 2 * m - 96 - 16, 16}, "GroupBox_Hint",
       kit::kStretchRight | kit::kMoveBottom},
      {ControlKind::Button, "Button_Close", {"閉じる", "Close"}, {w - m - 80, h - 32, 80, 24}, "",
       kit::kMoveRight | kit::kMoveBottom, "", "actFile_Close"},
  };
  t.insert(t.end(), bottom.begin(), bottom.end());
  return t;
}

}  // namespace zorvik
