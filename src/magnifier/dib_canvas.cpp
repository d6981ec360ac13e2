/*
 * Creates and frees the DIB section behind a DibCanvas. One memory DC is kept across resizes, and
 * so is the DC's original bitmap, which is restored before the DC is deleted.
 */
#include "magnifier/dib_canvas.h"

#include <algorithm>

namespace zorvik {

size_t DibCanvas::maxBytes = size_t{1} << 30;

bool DibCanvas::Resize(int w, int h) {
  // A size below 1 becomes 1, so 0x0 yields a 1x1 bitmap.
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (bitmap && w == width && h == height) return true;
  // The product is computed in 64 bits. For example, 20000x20000x4 is 1.6e9 bytes, which is above
  // the default 2^30.
  if (static_cast<unsigned long long>(w) * static_cast<unsigned long long>(h) * 4 > maxBytes) return false;
  if (!dc) dc = CreateCompatibleDC(nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* p = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
  if (!bmp) return false;
  HGDIOBJ old = SelectObject(dc, bmp);
  // Only the first selection returns the DC's own bitmap; later selections return the previous
  // canvas bitmap, which is deleted.
  if (bitmap) DeleteObject(bitmap);
  else oldBitmap = old;
  bitmap = bmp;
  bits = static_cast<uint32_t*>(p);
  width = w;
  height = h;
  return true;
}

void DibCanvas::Free() {
  if (dc) {
    if (oldBitmap) SelectObject(dc, oldBitmap);
    DeleteDC(dc);
  }
  if (bitmap) DeleteObject(bitmap);
  dc = nullptr;
  bitmap = nullptr;
  oldBitmap = nullptr;
  bits = nullptr;
  width = height = 0;
}

}  // namespace zorvik
