// A 32-bit top-down DIB section selected into its own memory DC: the view's
// back buffer, the captured square and the frozen screen of a pause.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "magnifier/pixels.h"

namespace zorvik {

struct DibCanvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  uint32_t* bits = nullptr;
  int width = 0, height = 0;

  // Keeps the DC; contents undefined afterwards. Fails (keeping the old
  // bitmap) when the system refuses, or above maxBytes.
  bool Resize(int w, int h);
  static size_t maxBytes;
  void Free();
  PixelView View() const { return PixelView{bits, width, height, width}; }
  ~DibCanvas() { Free(); }
};

}  // namespace zorvik
