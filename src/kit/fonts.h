// Every font the program makes for its own windows comes from here: the
// Japanese faces it draws with, at a height, for the Shift-JIS character
// set. Fonts copied from another window's font (FontAtDpi) and the system's
// message fonts are not made here.
#pragma once
#include <windows.h>

namespace zorvik::kit {

enum class FontFace {
  kPage,   // "ＭＳ Ｐゴシック", proportional: the pages, tool windows and hint bars
  kFixed,  // "ＭＳ ゴシック", fixed pitch: the information area, versions, key names
  kUi,     // "MS UI Gothic", proportional: the captions of the shortcut page's grids
};

// A normal-weight font of `face`; `height` as CreateFont takes it (negative:
// the character height in pixels). The caller deletes it.
HFONT CreateProgramFont(FontFace face, int height, bool underline = false);

}  // namespace zorvik::kit
