#include "settings/design_state.h"

#include "commands/action_setup.h"
#include "kit/tool_host.h"
#include "settings/live_settings.h"

namespace zorvik {

namespace {

constexpr const char* kCatZoom = "拡大倍率";
constexpr const char* kCatGrid = "グリッド";

// The commands whose checks Reset restores: these, or every toggle of a
// category (the information lines). The capture modes among them are
// switched as modes.
constexpr Cmd kCheckedCommands[] = {
    Cmd::Grid_Disp,     Cmd::Grid_UseSubElseColor, Cmd::Opt_StayOnTop,         Cmd::Opt_TitleBar,
    Cmd::Opt_ToolBar,   Cmd::Capture_Pause,        Cmd::Capture_Lupe,          Cmd::Capture_Fixed,
    Cmd::Capture_NoSelfCapture, Cmd::Capture_SmoothCapture,
};
const char* const kLineCategories[] = {"カーソル位置情報", "カラー情報", "ウィンドウ情報"};
// The three grid colours live in the tags of their choosing commands.
constexpr Cmd kColourCommands[] = {Cmd::Grid_SelColor, Cmd::Grid_SelSubColor, Cmd::Grid_SelSubElseColor};

// The grid colour and sub-grid colour choices: a handler that checks its
// own command, so only the one to be checked is run.
bool IsGridChoice(const kit::Action& a) { return std::string_view(CategoryKeyOf(a)) == kCatGrid && a.groupIndex > 0; }

}  // namespace

std::vector<kit::Action*> ZoomActions(const kit::ActionList& actions) {
  std::vector<kit::Action*> out;
  for (size_t i = 0; i < actions.Count(); ++i) {
    kit::Action& a = actions.At(i);
    if (std::string_view(CategoryKeyOf(a)) == kCatZoom && a.groupIndex == 1) out.push_back(&a);
  }
  return out;
}

std::vector<kit::Action*> ToggleActions(const kit::ActionList& actions, const std::string& category) {
  std::vector<kit::Action*> out;
  // The category may be named in either language.
  const char* key = CategoryKey(category);
  if (!key) return out;
  for (size_t i = 0; i < actions.Count(); ++i) {
    kit::Action& a = actions.At(i);
    if (std::string_view(CategoryKeyOf(a)) == key && a.autoCheck) out.push_back(&a);
  }
  return out;
}

void SettingsDesignState::Record(const kit::ActionList& actions, int zoomIndex) {
  recorded_ = true;
  zoomIndex_ = zoomIndex;
  checks_.clear();
  colours_.clear();
  // The list is in table order: a row's place is its command.
  auto keep = [&](size_t i) { checks_.push_back(Check{static_cast<Cmd>(i), actions.At(i).Checked()}); };
  for (size_t i = 0; i < actions.Count(); ++i)
    if (IsGridChoice(actions.At(i))) keep(i);
  for (Cmd c : kCheckedCommands) keep(IndexOf(c));
  for (const char* category : kLineCategories)
    for (const kit::Action* a : ToggleActions(actions, category)) keep(static_cast<size_t>(actions.IndexOf(a)));
  for (Cmd c : kColourCommands) colours_.push_back(Colour{c, ActionOf(actions, c).tag});
}

void SettingsDesignState::Restore(kit::ToolHost& app, LiveSettings& live) const {
  if (!recorded_) return;
  kit::ActionList& actions = app.Actions();
  const std::vector<kit::Action*> zooms = ZoomActions(actions);
  if (zoomIndex_ >= 0 && static_cast<size_t>(zoomIndex_) < zooms.size() && live.ZoomIndex() != zoomIndex_)
    zooms[static_cast<size_t>(zoomIndex_)]->Execute();
  for (const Colour& c : colours_) ActionOf(actions, c.command).tag = c.tag;
  // What is to be on first, then what is to be off: checking a member of an
  // exclusive group has already unchecked the others of its group.
  for (const bool on : {true, false}) {
    for (const Check& c : checks_) {
      if (c.checked != on) continue;
      kit::Action& a = ActionOf(actions, c.command);
      if (a.Checked() == c.checked) continue;
      if (CaptureMode m; ModeOfCommand(c.command, m)) {
        live.SwitchCaptureMode(m, on);
      } else if (IsGridChoice(a)) {
        if (on) a.Execute();
        else a.SetChecked(false);
      } else if (a.autoCheck) {
        a.SetChecked(c.checked);
        a.Execute();
      } else {
        a.Execute();  // grid display: the handler turns the check over
      }
    }
  }
  live.SetLengthOrigin(POINT{0, 0});
  live.ApplyGrid();
  app.Relayout();
  app.RefreshView();
}

}  // namespace zorvik
