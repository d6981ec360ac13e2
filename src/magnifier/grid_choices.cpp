/*
 * Wires the grid commands to a GridStyle and rebuilds that style from the commands' checks and
 * tags. Each colour command's tag holds its colour. Bind's handlers update the style and then
 * refresh or relayout the view, while Apply reads the same fields from checks that were set
 * without running any handler. RecomputeSecondColour derives subColour2 after any change to
 * subColour or to the second-colour option. SelectColour writes the chosen colour into the
 * command's tag, so the user's own colours live in the actions.
 */
#include "magnifier/grid_choices.h"

#include "commands/action_setup.h"
#include "commands/command_table.h"
#include "inspection/display_info.h"
#include "platform/optional_functions.h"

namespace zorvik {

namespace {
// Pairs a grid colour command with its pen mode: Invert draws with Not, Transparent with Mask, and
// the rest with Copy.
struct GridChoice {
  Cmd command;
  PenMode mode;
};
constexpr GridChoice kGridChoices[] = {
    {Cmd::Grid_Gray, PenMode::Copy},  {Cmd::Grid_Black, PenMode::Copy},       {Cmd::Grid_White, PenMode::Copy},
    {Cmd::Grid_Invert, PenMode::Not}, {Cmd::Grid_Transparent, PenMode::Mask},
};
constexpr Cmd kSubGridChoices[] = {Cmd::Grid_SubNone, Cmd::Grid_SubBlue, Cmd::Grid_SubRed};
}  // namespace

void GridChoices::Bind() {
  kit::ActionList& actions = app_.Actions();
  ActionOf(actions, Cmd::Grid_Disp).onExecute = [this](kit::Action& a) {
    a.SetChecked(!a.Checked());
    app_.Relayout();
  };
  for (const GridChoice& g : kGridChoices) {
    const PenMode mode = g.mode;
    ActionOf(actions, g.command).onExecute = [this, mode](kit::Action& a) {
      a.SetChecked(true);
      style_.gridColour = static_cast<uint32_t>(a.tag);
      style_.gridMode = mode;
      app_.RefreshView();
    };
  }
  for (Cmd c : kSubGridChoices)
    ActionOf(actions, c).onExecute = [this, c](kit::Action& a) {
      a.SetChecked(true);
      // SubNone leaves subColour as it was and only sets subGridNone.
      if (c != Cmd::Grid_SubNone) {
        style_.subColour = static_cast<uint32_t>(a.tag);
        RecomputeSecondColour();
      }
      style_.subGridNone = c == Cmd::Grid_SubNone;
      app_.RefreshView();
    };
  ActionOf(actions, Cmd::Grid_UseSubElseColor).onExecute = [this](kit::Action&) {
    RecomputeSecondColour();
    app_.RefreshView();
  };
  for (Cmd c : {Cmd::Grid_SelColor, Cmd::Grid_SelSubColor, Cmd::Grid_SelSubElseColor})
    ActionOf(actions, c).onExecute = [this, c](kit::Action&) { SelectColour(c); };
}

void GridChoices::Reset() {
  style_.gridColour = static_cast<uint32_t>(ActionOf(app_.Actions(), Cmd::Grid_Gray).tag);
  style_.gridMode = PenMode::Copy;
  style_.subColour = static_cast<uint32_t>(ActionOf(app_.Actions(), Cmd::Grid_SubBlue).tag);
}

void GridChoices::Apply() {
  const kit::ActionList& actions = app_.Actions();
  // Later checked entries win, and a checked SelColor then overrides any fixed choice, with Copy.
  for (const GridChoice& g : kGridChoices)
    if (const kit::Action& a = ActionOf(actions, g.command); a.Checked()) {
      style_.gridColour = static_cast<uint32_t>(a.tag);
      style_.gridMode = g.mode;
    }
  if (const kit::Action& a = ActionOf(actions, Cmd::Grid_SelColor); a.Checked()) {
    style_.gridColour = static_cast<uint32_t>(a.tag);
    style_.gridMode = PenMode::Copy;
  }
  // The same order holds for the sub-grid: a checked SelSubColor overrides none, blue or red.
  for (Cmd c : kSubGridChoices)
    if (const kit::Action& a = ActionOf(actions, c); a.Checked()) {
      style_.subGridNone = c == Cmd::Grid_SubNone;
      if (!style_.subGridNone) style_.subColour = static_cast<uint32_t>(a.tag);
    }
  if (const kit::Action& a = ActionOf(actions, Cmd::Grid_SelSubColor); a.Checked()) {
    style_.subGridNone = false;
    style_.subColour = static_cast<uint32_t>(a.tag);
  }
  RecomputeSecondColour();
}

void GridChoices::RecomputeSecondColour() {
  const kit::ActionList& actions = app_.Actions();
  // With the option checked, every other sub-grid line takes SelSubElseColor's tag; otherwise both
  // colours are equal.
  style_.subColour2 = ActionOf(actions, Cmd::Grid_UseSubElseColor).Checked()
                          ? static_cast<uint32_t>(ActionOf(actions, Cmd::Grid_SelSubElseColor).tag)
                          : style_.subColour;
}

void GridChoices::SelectColour(Cmd c) {
  kit::ActionList& actions = app_.Actions();
  // Nothing happens while Custom_Setting is disabled.
  if (!ActionOf(actions, Cmd::Custom_Setting).Enabled()) return;
  kit::Action& a = ActionOf(actions, c);
  const bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
  const bool isSecond = c == Cmd::Grid_SelSubElseColor;
  // Shift and Ctrl together restore the table's tag, Ctrl alone takes the colour under the cursor,
  // and Shift alone takes its complement (0x204080 gives 0xDFBF7F). A cancelled dialog changes
  // nothing.
  if (shift && ctrl) {
    a.tag = CommandOf(c).tag;
  } else if (ctrl) {
    a.tag = capture_.Current().ColorRef;
  } else if (shift) {
    a.tag = 0xFFFFFF - capture_.Current().ColorRef;
  } else if (!colours_.Choose(app_.MainWindow(), a.tag)) {
    return;
  }
  // The second colour is never checked here and only recomputes subColour2; the other two are
  // checked, set the style and switch the grid on.
  if (!isSecond) a.SetChecked(true);
  if (isSecond) {
    RecomputeSecondColour();
  } else if (a.Checked()) {
    if (c == Cmd::Grid_SelColor) {
      style_.gridColour = static_cast<uint32_t>(a.tag);
      style_.gridMode = PenMode::Copy;
    } else {
      style_.subColour = static_cast<uint32_t>(a.tag);
      style_.subGridNone = false;
      RecomputeSecondColour();
    }
    ActionOf(actions, Cmd::Grid_Disp).SetChecked(true);
  }
  app_.Relayout();
}

}  // namespace zorvik
