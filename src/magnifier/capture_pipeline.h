// The picture of one tick, step by step and without a window: the square
// around the capture point is copied from the screen (or from the frozen
// screen of a pause) monitor part by monitor part over the test brush, then
// flipped, enlarged into the view with the grid and the centre marker drawn
// over it, and the colour of the centre cell is read back. The main window
// runs it every tick; the benchmark runs it on canvases of its own.
//
// The colour reported is the mean over a square of screen pixels around the
// point (1 x 1: the centre pixel), read from the copy before anything is done
// to it; a colour-vision simulation then changes the copied pixels the view
// enlarges (after the flip), so the view shows what such a person sees while
// the colour stays the real one. Between the steps the captured square is
// there to read (Square), with the parts of it that were copied from a
// monitor (CopiedParts; the rest holds the brush).
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "inspection/colour_vision.h"
#include "magnifier/capture_math.h"
#include "magnifier/dib_canvas.h"
#include "magnifier/grid_plan.h"
#include "magnifier/view_geometry.h"

namespace zorvik {

// Where the square is copied from.
struct CaptureSource {
  // The frozen screen of a pause (the virtual screen from its top-left
  // corner), or null: the live screen.
  const DibCanvas* frozen = nullptr;
  // A live copy takes layered windows too, unless the main window must not
  // show in it. It asks for them (CAPTUREBLT) only while a layered window
  // other than `own` lies over the square: on Windows such a copy hides and
  // redraws the mouse cursor, which then flickers with every tick.
  bool withLayered = true;
  HWND own = nullptr;
};

// What one run draws, besides the view geometry.
struct PictureRequest {
  POINT point{0, 0};  // the capture point, screen pixels
  CaptureSource source;
  DWORD rasterOp = SRCCOPY;     // of the copy (the test menu's raster operations)
  int flipMode = 0;             // FlipMode
  HBRUSH background = nullptr;  // under what is copied, and the pattern of the raster operations
  COLORREF hatchBack = 0;       // the background colour of a hatched brush
  GridStyle grid;
  int sampleSize = 1;                // the side of the averaged sample (odd)
  const VisionSimulator* vision = nullptr;  // the view's simulation; null: none
};

// The colour at the capture point (the averaged sample, never simulated), and
// the centre cell of the view.
struct ColourSample {
  uint32_t colour = 0;  // COLORREF; 0 when the cell lies outside the view
  int cellX = 0, cellY = 0;
};

// Adds the time since the last lap to a phase (seconds).
class PhaseClock {
public:
  PhaseClock();
  void Lap(double& phase);

private:
  LARGE_INTEGER frequency_{}, last_{};
};

class CapturePipeline {
public:
  CapturePipeline() = default;
  CapturePipeline(const CapturePipeline&) = delete;
  CapturePipeline& operator=(const CapturePipeline&) = delete;

  // Makes the square for a view geometry. False when its bitmap cannot be
  // had: then nothing may be drawn with that geometry (Fits says so too).
  bool Fit(const ViewGeometry& g);
  bool Fits(const ViewGeometry& g) const { return SquareFits(g, square_.width, square_.height); }
  bool HasSquare() const { return square_.bits != nullptr; }
  void Free() { square_.Free(); }

  // The steps, in order. `viewBottom`: where the view ends in `back` (the
  // information area starts there). Copy also copies the sample's square
  // when the view's is smaller; SampleColour reads the mean (a COLORREF)
  // before the flip (the sample square is symmetric about the point);
  // Simulate changes the pixels Draw enlarges.
  void Copy(const ViewGeometry& g, const PictureRequest& r);
  uint32_t SampleColour(int sampleSize);
  void Flip(const ViewGeometry& g, int flipMode);
  void Simulate(const ViewGeometry& g, const VisionSimulator* vision);
  void Draw(const ViewGeometry& g, const PictureRequest& r, const PixelView& back, int viewBottom);
  // The centre cell, and the colour the view shows there.
  ColourSample Sample(const ViewGeometry& g, const PixelView& back) const;
  // All of them, timed: the copy as the capture phase, the rest as the
  // picture phase.
  ColourSample Run(const ViewGeometry& g, const PictureRequest& r, const PixelView& back, int viewBottom);

  // The square as the last copy left it (and the steps since), and the
  // parts of it copied from a monitor: dest in the square, source on the
  // screen. What lies outside them is the background brush.
  PixelView Square() const { return square_.View(); }
  const std::vector<CopyPart>& CopiedParts() const { return parts_; }

  // Seconds spent in each phase of the runs so far.
  struct Times {
    double capture = 0, picture = 0;
  };
  const Times& PhaseTimes() const { return times_; }
  void ResetTimes() { times_ = Times{}; }
  // Run after the copy of each run (tests).
  std::function<void()> onCopied;
  // The raster operation of the last copy from the live screen (tests).
  DWORD LastScreenRasterOp() const { return lastScreenRop_; }

private:
  // Copies the square of side `size` centred on the point into `into`.
  void CopyInto(DibCanvas& into, int size, const PictureRequest& r, std::vector<CopyPart>& parts);

  DibCanvas square_;
  std::vector<CopyPart> parts_;
  DibCanvas sampleSquare_;  // the sample's own copy, when larger than the view's square
  std::vector<CopyPart> sampleParts_;
  std::vector<Rc> valid_;
  std::vector<Segment> segs_;  // reused by every run
  std::vector<uint32_t> flipScratch_;
  Times times_;
  DWORD lastScreenRop_ = 0;
};

// The ruler along the top and left edges of the view, with its two
// pointers at the centre cell, over a white margin.
void DrawRuler(const DibCanvas& back, const ViewGeometry& g, int viewBottom);

}  // namespace zorvik
