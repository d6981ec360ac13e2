/*
 * Runs the system colour and font dialogs, each inside a DialogLoopScope for as long as it is
 * open. The custom colours live in the ColourDialog object, so they carry over from one run to the
 * next.
 */
#include "magnifier/system_dialogs.h"

#include <commdlg.h>

#include "platform/modal_loops.h"

namespace zorvik {

ColourDialog::ColourDialog() {
  for (COLORREF& c : custom_) c = RGB(255, 255, 255);
}

bool ColourDialog::Choose(HWND owner, int64_t& colour) {
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  // Only the low 24 bits are a COLORREF; any higher bits of the stored value are dropped.
  cc.rgbResult = static_cast<COLORREF>(colour) & 0xFFFFFF;
  cc.lpCustColors = custom_;
  cc.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
  // The scope lasts only for the dialog call; on a cancel the caller's colour is left as it was.
  if (const DialogLoopScope modal; !ChooseColorW(&cc)) return false;
  colour = cc.rgbResult;
  return true;
}

HFONT ChooseScreenFont(HWND owner, HFONT current) {
  LOGFONTW lf{};
  GetObjectW(current, sizeof lf, &lf);
  CHOOSEFONTW cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner;
  cf.lpLogFont = &lf;
  cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
  if (const DialogLoopScope modal; !ChooseFontW(&cf)) return nullptr;
  return CreateFontIndirectW(&lf);
}

}  // namespace zorvik
