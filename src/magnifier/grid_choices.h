// The grid's look as its commands choose it: the grid colour (four fixed
// ones, or the user's own with Copy), the sub-grid colour (none, blue, red,
// or the user's own) and the second sub-grid colour (the sub-grid's, or
// the user's own for every other line), and switching the grid on or off.
// A colour of the user's own comes from the colour dialog, or with Ctrl
// from the colour under the cursor, with Shift from its inverse, with both
// back from the command table.
#pragma once
#include <windows.h>

#include "inspection/capture_state.h"
#include "kit/tool_host.h"
#include "magnifier/grid_plan.h"
#include "magnifier/system_dialogs.h"

namespace zorvik {

class GridChoices {
public:
  GridChoices(kit::ToolHost& app, const CaptureState& capture, ColourDialog& colours)
      : app_(app), capture_(capture), colours_(colours) {}

  // Sets the handlers of the grid commands.
  void Bind();
  // The start: grey grid, blue sub-grid.
  void Reset();
  // Takes the style the commands' checks and colours show (after they were
  // set without running them).
  void Apply();
  // The second sub-grid colour: the sub-grid's, or the one of its own while
  // that command is checked.
  void RecomputeSecondColour();
  const GridStyle& Style() const { return style_; }

private:
  void SelectColour(Cmd c);

  kit::ToolHost& app_;
  const CaptureState& capture_;
  ColourDialog& colours_;
  GridStyle style_;
};

}  // namespace zorvik
