// Another window's font at this window's DPI: the style viewer and the API
// test window draw in the main window's information font, which is made at
// the main window's DPI; on a monitor of another DPI they keep a copy of it
// scaled to their own.
#pragma once
#include <windows.h>

namespace zorvik::kit {

class FontAtDpi {
public:
  FontAtDpi() = default;
  ~FontAtDpi();
  FontAtDpi(const FontAtDpi&) = delete;
  FontAtDpi& operator=(const FontAtDpi&) = delete;

  // Makes the copy of `source` (drawn at sourceDpi) for `dpi` when the
  // source's description or either DPI changed since the last call (a new
  // font may come back under an old handle, so the description counts, not
  // the handle). True when the copy was made anew.
  bool Follow(HFONT source, int sourceDpi, int dpi);
  HFONT Get() const { return font_; }

private:
  HFONT font_ = nullptr;
  LOGFONTW from_{};
  int sourceDpi_ = 0, dpi_ = 0;
};

}  // namespace zorvik::kit
