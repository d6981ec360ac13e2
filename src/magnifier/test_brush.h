// The test menu's brush under the captured square (what shows where
// nothing is copied, and the pattern the raster operations combine with):
// solid, clear, one of six hatches or a bitmap read from a file, in a colour
// the user chooses, hatches over a background colour of their own.
#pragma once
#include <windows.h>

#include <cstdint>

#include "kit/tool_host.h"
#include "magnifier/system_dialogs.h"

namespace zorvik {

class TestBrush {
public:
  enum class Kind { Solid, Clear, Hatch, Bitmap };

  TestBrush(kit::ToolHost& app, ColourDialog& colours) : app_(app), colours_(colours) {}
  ~TestBrush();
  TestBrush(const TestBrush&) = delete;
  TestBrush& operator=(const TestBrush&) = delete;

  // Sets the handlers of the brush commands and makes the first brush (solid white).
  void Bind();
  HBRUSH Brush() const { return brush_; }
  COLORREF HatchBackColour() const { return hatchBack_; }

private:
  void Choose(Kind kind, int hatch);
  void ChooseBitmap();
  // Makes the brush the state asks for (solid in its colour when that
  // cannot be made).
  void Make();

  kit::ToolHost& app_;
  ColourDialog& colours_;
  Kind kind_ = Kind::Solid;
  int hatch_ = HS_HORIZONTAL;
  uint32_t colour_ = 0xFFFFFF;
  COLORREF hatchBack_ = 0;
  HBITMAP bitmap_ = nullptr;
  HBRUSH brush_ = nullptr;
};

}  // namespace zorvik
