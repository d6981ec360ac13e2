/*
 * Maps a FontFace to a face name and pitch family, with the page face as the default. It then
 * creates a normal-weight Shift-JIS font at the given height, underlined on request.
 */
#include "kit/fonts.h"

namespace zorvik::kit {

HFONT CreateProgramFont(FontFace face, int height, bool underline) {
  const wchar_t* name = L"ＭＳ Ｐゴシック";
  BYTE pitch = VARIABLE_PITCH | FF_SWISS;
  if (face == FontFace::kFixed) {
    name = L"ＭＳ ゴシック";
    pitch = FIXED_PITCH | FF_MODERN;
  } else if (face == FontFace::kUi) {
    name = L"MS UI Gothic";
  }
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch, name);
}

}  // namespace zorvik::kit
