// The system's colour and font dialogs as the main window uses them, each
// run as one of the program's modal loops (DialogLoopScope).
#pragma once
#include <windows.h>

#include <cstdint>

namespace zorvik {

// The colour dialog, fully open, starting at a colour; the sixteen custom
// colours the user makes stay from one run to the next (white at first).
class ColourDialog {
public:
  ColourDialog();
  // True, with `colour` (a COLORREF in the low 24 bits) set, when the user
  // chose one.
  bool Choose(HWND owner, int64_t& colour);

private:
  COLORREF custom_[16];
};

// The font dialog (screen fonts) starting at `current`: the font chosen,
// made; null when the user cancelled or it could not be made.
HFONT ChooseScreenFont(HWND owner, HFONT current);

}  // namespace zorvik
