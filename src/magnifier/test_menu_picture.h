// The test menu's choices for the picture: the raster operation the square
// is copied with, the flip of the captured square (kept in the snapshot,
// which the settings file stores), and the brush under the square (what
// shows where nothing is copied, and the pattern the raster operations
// combine with): solid, clear, one of six hatches or a bitmap read from a
// file, in a colour the user chooses, hatches over a background colour of
// their own.
#pragma once
#include <windows.h>

#include <cstdint>

#include "kit/tool_host.h"
#include "magnifier/capture_modes.h"
#include "magnifier/system_dialogs.h"

namespace zorvik {

class TestMenuPicture {
public:
  enum class Kind { Solid, Clear, Hatch, Bitmap };

  TestMenuPicture(kit::ToolHost& app, CaptureModes& modes, ColourDialog& colours)
      : app_(app), modes_(modes), colours_(colours) {}
  ~TestMenuPicture();
  TestMenuPicture(const TestMenuPicture&) = delete;
  TestMenuPicture& operator=(const TestMenuPicture&) = delete;

  // Sets the handlers of the raster operation, flip and brush commands and
  // makes the first brush (solid white).
  void Bind();
  DWORD RasterOp() const { return rasterOp_; }
  HBRUSH Brush() const { return brush_; }
  COLORREF HatchBackColour() const { return hatchBack_; }

private:
  void Choose(Kind kind, int hatch);
  void ChooseBitmap();
  // Makes the brush the state asks for (solid in its colour when that
  // cannot be made).
  void Make();

  kit::ToolHost& app_;
  CaptureModes& modes_;
  ColourDialog& colours_;
  DWORD rasterOp_ = SRCCOPY;
  Kind kind_ = Kind::Solid;
  int hatch_ = HS_HORIZONTAL;
  uint32_t colour_ = 0xFFFFFF;
  COLORREF hatchBack_ = 0;
  HBITMAP bitmap_ = nullptr;
  HBRUSH brush_ = nullptr;
};

}  // namespace zorvik
