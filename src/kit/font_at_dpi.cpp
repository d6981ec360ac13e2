/*
 * Keeps one owned copy of another window's font, scaled to a new DPI. Follow reads the source's
 * LOGFONTW and scales its height and width by dpi/sourceDpi. It rebuilds the copy only when that
 * description or either DPI has changed, and the destructor deletes the copy.
 */
#include "kit/font_at_dpi.h"

#include <cstring>

namespace zorvik::kit {

FontAtDpi::~FontAtDpi() {
  if (font_) DeleteObject(font_);
}

bool FontAtDpi::Follow(HFONT source, int sourceDpi, int dpi) {
  LOGFONTW lf{};
  if (!source || GetObjectW(source, sizeof lf, &lf) != sizeof lf || sourceDpi <= 0 || dpi <= 0) return false;
  if (font_ && sourceDpi == sourceDpi_ && dpi == dpi_ && std::memcmp(&lf, &from_, sizeof lf) == 0) return false;
  LOGFONTW scaled = lf;
  // MulDiv rounds the result. For example, a height of -12 at 96 dpi becomes -18 at 144 dpi.
  scaled.lfHeight = MulDiv(lf.lfHeight, dpi, sourceDpi);
  scaled.lfWidth = MulDiv(lf.lfWidth, dpi, sourceDpi);
  HFONT made = CreateFontIndirectW(&scaled);
  if (!made) return false;
  if (font_) DeleteObject(font_);
  font_ = made;
  from_ = lf;
  sourceDpi_ = sourceDpi;
  dpi_ = dpi;
  return true;
}

}  // namespace zorvik::kit
