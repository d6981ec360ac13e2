#include "magnifier/capture_pipeline.h"

#include <algorithm>
#include <climits>

#include "magnifier/flip.h"
#include "platform/screen_size.h"

namespace zorvik {

namespace {
// The left (or top) edge of the square in a source bitmap, computed wide so
// that no point, however far off, overflows.
int SourceCoordinate(int point, int half, int origin) {
  const long long v = static_cast<long long>(point) - half - origin;
  return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
}
}  // namespace

PhaseClock::PhaseClock() {
  QueryPerformanceFrequency(&frequency_);
  QueryPerformanceCounter(&last_);
}

void PhaseClock::Lap(double& phase) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  phase += static_cast<double>(now.QuadPart - last_.QuadPart) / static_cast<double>(frequency_.QuadPart);
  last_ = now;
}

bool CapturePipeline::Fit(const ViewGeometry& g) {
  square_.Resize(g.SquareSize, g.SquareSize);
  return Fits(g);
}

void CapturePipeline::Copy(const ViewGeometry& g, const PictureRequest& r) {
  const int s = g.SquareSize;
  // Background of the square: the brush (and the hatch background colour),
  // which is also the pattern the raster operations combine with.
  SetBkColor(square_.dc, r.hatchBack & 0xFFFFFF);
  RECT all{0, 0, s, s};
  FillRect(square_.dc, &all, r.background);
  const HGDIOBJ oldBrush = SelectObject(square_.dc, r.background);
  // Only what lies on a monitor is copied, also on monitors left of or above
  // the primary; the rest of the square keeps its brush.
  const TMyScreenSize& scr = ScreenSize();
  parts_ = MonitorCopyParts(SourceCoordinate(r.point.x, g.SquareHalf, 0), SourceCoordinate(r.point.y, g.SquareHalf, 0),
                            s, scr.Layout());
  if (const DibCanvas* frozen = r.source.frozen) {
    for (const CopyPart& c : parts_)
      BitBlt(square_.dc, c.dest.x, c.dest.y, c.source.Width(), c.source.Height(), frozen->dc,
             c.source.left - scr.VirtualLeft(), c.source.top - scr.VirtualTop(), r.rasterOp);
  } else {
    const DWORD rop = r.rasterOp | (r.source.withLayered ? CAPTUREBLT : 0);
    HDC screen = GetDC(nullptr);
    for (const CopyPart& c : parts_)
      BitBlt(square_.dc, c.dest.x, c.dest.y, c.source.Width(), c.source.Height(), screen, c.source.left,
             c.source.top, rop);
    ReleaseDC(nullptr, screen);
  }
  if (oldBrush) SelectObject(square_.dc, oldBrush);
  GdiFlush();
}

void CapturePipeline::Flip(const ViewGeometry& g, int flipMode) {
  FlipSquare(square_.bits, g.SquareSize, flipMode, flipScratch_);
}

void CapturePipeline::Draw(const ViewGeometry& g, const GridStyle& grid, const PixelView& back, int viewBottom) {
  Enlarge(square_.View(), g.SquareOffsetX, g.SquareOffsetY, g.CaptureCols, g.CaptureRows, g.ZoomFactor, back,
          g.ViewLeft, g.ViewTop);
  segs_.clear();
  if (g.GridShown) PlanGrid(g, grid, back.width, viewBottom, segs_);
  PlanMarker(g, segs_);
  DrawSegments(back, segs_);
}

ColourSample CapturePipeline::Sample(const ViewGeometry& g, const PixelView& back) const {
  ColourSample s{0, g.CursorCellX, g.CursorCellY};
  if (g.CursorCellX >= 0 && g.CursorCellX < back.width && g.CursorCellY >= 0 && g.CursorCellY < back.height)
    s.colour = PixelToColorRef(back.pixels[static_cast<size_t>(g.CursorCellY) * back.stride + g.CursorCellX]);
  return s;
}

ColourSample CapturePipeline::Run(const ViewGeometry& g, const PictureRequest& r, const PixelView& back,
                                  int viewBottom) {
  PhaseClock clock;
  Copy(g, r);
  clock.Lap(times_.capture);
  if (onCopied) onCopied();
  Flip(g, r.flipMode);
  Draw(g, r.grid, back, viewBottom);
  const ColourSample sample = Sample(g, back);
  clock.Lap(times_.picture);
  return sample;
}

void DrawRuler(const DibCanvas& back, const ViewGeometry& g, int viewBottom) {
  GdiFlush();
  const PixelView v = back.View();
  FillRect32(v, 0, 0, v.width, g.ViewTop, 0xFFFFFF);
  FillRect32(v, 0, 0, g.ViewLeft, viewBottom, 0xFFFFFF);
  std::vector<Segment> segs;
  PlanRulerTicks(g, segs);
  DrawSegments(v, segs);
  Triangle top, left;
  RulerPointers(g, top, left);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ op = SelectObject(back.dc, pen), ob = SelectObject(back.dc, brush);
  for (const Triangle* t : {&top, &left}) {
    POINT pts[3] = {{t->x[0], t->y[0]}, {t->x[1], t->y[1]}, {t->x[2], t->y[2]}};
    Polygon(back.dc, pts, 3);
  }
  SelectObject(back.dc, op);
  SelectObject(back.dc, ob);
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace zorvik
