#include "magnifier/capture_pipeline.h"

#include <algorithm>
#include <climits>

#include "inspection/colour_sample.h"
#include "inspection/window_info.h"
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

void CapturePipeline::CopyInto(DibCanvas& into, int size, const PictureRequest& r, std::vector<CopyPart>& parts) {
  const int s = size, half = (size - 1) / 2;
  // Background of the square: the brush (and the hatch background colour),
  // which is also the pattern the raster operations combine with.
  SetBkColor(into.dc, r.hatchBack & 0xFFFFFF);
  RECT all{0, 0, s, s};
  FillRect(into.dc, &all, r.background);
  const HGDIOBJ oldBrush = SelectObject(into.dc, r.background);
  // Only what lies on a monitor is copied, also on monitors left of or above
  // the primary; the rest of the square keeps its brush.
  const ScreenMonitors& scr = ScreenSize();
  parts = MonitorCopyParts(SourceCoordinate(r.point.x, half, 0), SourceCoordinate(r.point.y, half, 0), s,
                           scr.Layout());
  if (const DibCanvas* frozen = r.source.frozen) {
    for (const CopyPart& c : parts)
      BitBlt(into.dc, c.dest.x, c.dest.y, c.source.Width(), c.source.Height(), frozen->dc,
             c.source.left - scr.VirtualLeft(), c.source.top - scr.VirtualTop(), r.rasterOp);
  } else {
    // Layered windows are asked for only where one lies over the square:
    // the copy is the same without them otherwise, and the cursor stays.
    bool layered = false;
    if (r.source.withLayered && !parts.empty()) {
      const RECT square{SourceCoordinate(r.point.x, half, 0), SourceCoordinate(r.point.y, half, 0),
                        SourceCoordinate(r.point.x, half, 0) + s, SourceCoordinate(r.point.y, half, 0) + s};
      layered = LayeredWindowOver(square, r.source.own);
    }
    const DWORD rop = r.rasterOp | (layered ? CAPTUREBLT : 0);
    lastScreenRop_ = rop;
    HDC screen = GetDC(nullptr);
    for (const CopyPart& c : parts)
      BitBlt(into.dc, c.dest.x, c.dest.y, c.source.Width(), c.source.Height(), screen, c.source.left,
             c.source.top, rop);
    ReleaseDC(nullptr, screen);
  }
  if (oldBrush) SelectObject(into.dc, oldBrush);
}

void CapturePipeline::Copy(const ViewGeometry& g, const PictureRequest& r) {
  CopyInto(square_, g.SquareSize, r, parts_);
  // A sample larger than the view's square (a small view at a high zoom)
  // is read from a copy of its own, from the same source.
  if (r.sampleSize > g.SquareSize && sampleSquare_.Resize(r.sampleSize, r.sampleSize))
    CopyInto(sampleSquare_, r.sampleSize, r, sampleParts_);
  GdiFlush();
}

uint32_t CapturePipeline::SampleColour(int sampleSize) {
  const bool own = sampleSize > square_.width && sampleSquare_.width == sampleSize;
  const DibCanvas& from = own ? sampleSquare_ : square_;
  if (!from.bits) return 0;
  const PixelBlock block{from.bits, from.width, from.height, from.width};
  const int centre = (from.width - 1) / 2;
  const uint32_t centrePixel = block.pixels[static_cast<size_t>(centre) * from.width + centre];
  if (sampleSize <= 1) return PixelToColorRef(centrePixel);
  valid_.clear();
  for (const CopyPart& c : own ? sampleParts_ : parts_)
    valid_.push_back(Rc{c.dest.x, c.dest.y, c.dest.x + c.source.Width(), c.dest.y + c.source.Height()});
  bool found = false;
  const uint32_t mean = SampleMean(block, centre, centre, sampleSize, valid_, &found);
  // With no pixel of the sample on a monitor the view shows the brush there:
  // so does the colour, as with a single pixel.
  return PixelToColorRef(found ? mean : centrePixel);
}

void CapturePipeline::Flip(const ViewGeometry& g, int flipMode) {
  FlipSquare(square_.bits, g.SquareSize, flipMode, flipScratch_);
}

void CapturePipeline::Simulate(const ViewGeometry& g, const VisionSimulator* vision) {
  if (!vision || vision->Type() == VisionType::Normal || !square_.bits) return;
  // Only the pixels the view enlarges.
  vision->SimulateBlock(square_.bits + static_cast<size_t>(g.SquareOffsetY) * square_.width + g.SquareOffsetX,
                        g.CaptureCols, g.CaptureRows, square_.width);
}

void CapturePipeline::Draw(const ViewGeometry& g, const PictureRequest& r, const PixelView& back, int viewBottom) {
  Enlarge(square_.View(), g.SquareOffsetX, g.SquareOffsetY, g.CaptureCols, g.CaptureRows, g.ZoomFactor, back,
          g.ViewLeft, g.ViewTop);
  segs_.clear();
  if (g.GridShown) PlanGrid(g, r.grid, back.width, viewBottom, segs_);
  PlanMarker(g, segs_);
  if (r.sampleSize > 1) PlanMarker(g, segs_, r.sampleSize);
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
  const bool simulated = r.vision && r.vision->Type() != VisionType::Normal;
  // The real colour, read before the simulation changes the pixels. A
  // single pixel unsimulated is read from the view, as it always was.
  const bool readEarly = r.sampleSize > 1 || simulated;
  const uint32_t real = readEarly ? SampleColour(r.sampleSize) : 0;
  Flip(g, r.flipMode);
  Simulate(g, r.vision);
  Draw(g, r, back, viewBottom);
  ColourSample sample = Sample(g, back);
  const bool cellShown = g.CursorCellX >= 0 && g.CursorCellX < back.width && g.CursorCellY >= 0 &&
                         g.CursorCellY < back.height;
  if (readEarly && cellShown) sample.colour = real;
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
