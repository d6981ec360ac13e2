// The capture pipeline on its own, without a window: it copies from the
// source it is given (here a frozen screen of known colours), leaves what
// lies on no monitor to the background brush and says which parts it
// copied, and reads the centre cell's colour from the view it drew; the
// averaged sample and the simulated view over a patterned screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <vector>

#include "inspection/colour_sample.h"
#include "magnifier/capture_pipeline.h"
#include "magnifier/flip.h"
#include "magnifier/pixels.h"
#include "platform/optional_functions.h"
#include "platform/screen_size.h"

namespace zorvik {
namespace {

constexpr COLORREF kLeftColour = RGB(200, 30, 40), kRightColour = RGB(30, 40, 200), kBrushColour = RGB(1, 2, 3);

// A frozen virtual screen whose left half is one colour and right half another.
class CapturePipelineTest : public ::testing::Test {
protected:
  void SetUp() override {
    LoadOptionalFunctions();
    ScreenSize().Refresh();
    const ScreenMonitors& s = ScreenSize();
    ASSERT_TRUE(frozen_.Resize(s.VirtualWidth(), s.VirtualHeight()));
    half_ = s.VirtualWidth() / 2;
    FillRect32(frozen_.View(), 0, 0, half_, frozen_.height, kLeftColour);
    FillRect32(frozen_.View(), half_, 0, frozen_.width, frozen_.height, kRightColour);
    ASSERT_TRUE(back_.Resize(271, 224));
    geometry_ = ComputeViewGeometry(264, 200, 6, true, 7, 7);
    ASSERT_TRUE(pipeline_.Fit(geometry_));
    request_.source.frozen = &frozen_;
    request_.background = brush_;
  }
  void TearDown() override { DeleteObject(brush_); }

  ColourSample RunAt(POINT p) {
    request_.point = p;
    return pipeline_.Run(geometry_, request_, back_.View(), geometry_.ViewTop + geometry_.ViewHeight);
  }

  DibCanvas frozen_, back_;
  int half_ = 0;
  ViewGeometry geometry_;
  CapturePipeline pipeline_;
  HBRUSH brush_ = CreateSolidBrush(kBrushColour);
  PictureRequest request_;
};

TEST_F(CapturePipelineTest, TheCentreCellShowsTheSourceAtThePoint) {
  const ScreenMonitors& s = ScreenSize();
  const int y = s.VirtualTop() + s.VirtualHeight() / 2;
  const struct {
    int x;
    COLORREF want;
  } cases[] = {{s.VirtualLeft() + half_ - 1, kLeftColour}, {s.VirtualLeft() + half_, kRightColour}};
  for (const auto& c : cases) {
    const ColourSample sample = RunAt(POINT{c.x, y});
    EXPECT_EQ(sample.colour, c.want) << c.x;
    EXPECT_EQ(sample.cellX, geometry_.CursorCellX);
    EXPECT_EQ(PixelToColorRef(back_.View().pixels[sample.cellY * back_.width + sample.cellX]), c.want);
  }
}

// At the top-left corner of the virtual screen the square reaches past it:
// only its parts on a monitor are copied, and the rest keeps the brush.
// A live copy asks for layered windows (CAPTUREBLT, which on Windows hides
// and redraws the cursor for the copy) exactly while a visible layered
// window other than the program's own lies over the copied square; hidden
// or cloaked ones, and ones elsewhere, do not count.
TEST_F(CapturePipelineTest, ALiveCopyAsksForLayeredWindowsOnlyWhereOneLiesOverTheSquare) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZorvikLayeredProbe";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassW(&wc);
  const ScreenMonitors& s = ScreenSize();
  const int x = s.VirtualLeft() + 300, y = s.VirtualTop() + 200;
  HWND layered = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"ZorvikLayeredProbe", L"layered",
                                 WS_POPUP, x, y, 100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(layered, nullptr);
  if (Optional().SetLayeredWindowAttributes) Optional().SetLayeredWindowAttributes(layered, 0, 200, LWA_ALPHA);
  request_.source = CaptureSource{nullptr, true, nullptr};  // the live screen
  const int half = (geometry_.SquareSize - 1) / 2;
  auto ropAt = [&](POINT p) {
    RunAt(p);
    return pipeline_.LastScreenRasterOp();
  };
  const POINT over{x + 50, y + 50}, beside{x + 100 + half, y + 50}, touching{x + 99 + half, y + 50};
  EXPECT_EQ(ropAt(over), DWORD{SRCCOPY}) << "hidden: not on the screen";
  ShowWindow(layered, SW_SHOWNOACTIVATE);
  EXPECT_EQ(ropAt(over), DWORD{SRCCOPY | CAPTUREBLT});
  EXPECT_EQ(ropAt(touching), DWORD{SRCCOPY | CAPTUREBLT}) << "the square's last column is on it";
  EXPECT_EQ(ropAt(beside), DWORD{SRCCOPY}) << "the square ends just left of it";
  request_.rasterOp = NOTSRCCOPY;  // the test menu's raster operations keep theirs
  EXPECT_EQ(ropAt(over), DWORD{NOTSRCCOPY | CAPTUREBLT});
  request_.rasterOp = SRCCOPY;
  request_.source.own = layered;  // the program's own window does not count
  EXPECT_EQ(ropAt(over), DWORD{SRCCOPY});
  request_.source.own = nullptr;
  request_.source.withLayered = false;  // a copy that must leave them out
  EXPECT_EQ(ropAt(over), DWORD{SRCCOPY});
  request_.source.withLayered = true;
  {
    // One the compositor hides is not on the screen either.
    struct Cloak {
      static HRESULT WINAPI Attribute(HWND w, DWORD attribute, PVOID out, DWORD size) {
        if (attribute != 14 || size != sizeof(DWORD)) return E_INVALIDARG;
        wchar_t name[32] = L"";
        GetClassNameW(w, name, 32);
        *static_cast<DWORD*>(out) = lstrcmpW(name, L"ZorvikLayeredProbe") == 0 ? 1 : 0;
        return S_OK;
      }
    };
    const auto saved = Optional().DwmGetWindowAttribute;
    Optional().DwmGetWindowAttribute = Cloak::Attribute;
    EXPECT_EQ(ropAt(over), DWORD{SRCCOPY});
    Optional().DwmGetWindowAttribute = saved;
  }
  DestroyWindow(layered);
  EXPECT_EQ(ropAt(over), DWORD{SRCCOPY});
}

TEST_F(CapturePipelineTest, WhatLiesOnNoMonitorKeepsTheBrushAndThePartsSayWhatWasCopied) {
  const ScreenMonitors& s = ScreenSize();
  RunAt(POINT{s.VirtualLeft(), s.VirtualTop()});
  const PixelView square = pipeline_.Square();
  ASSERT_EQ(square.width, geometry_.SquareSize);
  ASSERT_FALSE(pipeline_.CopiedParts().empty());
  int copied = 0, brushed = 0;
  for (int y = 0; y < square.height; ++y)
    for (int x = 0; x < square.width; ++x) {
      bool inPart = false;
      for (const CopyPart& part : pipeline_.CopiedParts())
        inPart = inPart || (x >= part.dest.x && x < part.dest.x + part.source.Width() && y >= part.dest.y &&
                            y < part.dest.y + part.source.Height());
      const COLORREF got = PixelToColorRef(square.pixels[y * square.stride + x]);
      ASSERT_EQ(got, inPart ? kLeftColour : kBrushColour) << x << "," << y;
      (inPart ? copied : brushed) += 1;
    }
  EXPECT_GT(copied, 0);
  EXPECT_GT(brushed, 0);
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

// A frozen virtual screen where every pixel has a colour of its own, a
// function of its screen coordinates, to check averages against.
constexpr COLORREF kSampleBrush = RGB(1, 2, 3);

COLORREF PatternAt(int x, int y) {
  return RGB((x * 37 + y * 11) & 0xFF, (x * 5 + y * 29) & 0xFF, (x * y * 3 + 7) & 0xFF);
}

// The mean each channel must have: over the n x n screen pixels around p
// that lie on a monitor, rounded half away from zero; the brush the view
// shows there when none does.
COLORREF ExpectedMean(POINT p, int n) {
  double sum[3] = {0, 0, 0};
  int count = 0;
  for (int y = p.y - n / 2; y <= p.y + n / 2; ++y)
    for (int x = p.x - n / 2; x <= p.x + n / 2; ++x) {
      if (ScreenSize().MonitorOfPoint(POINT{x, y}) == 0) continue;
      const COLORREF c = PatternAt(x, y);
      sum[0] += GetRValue(c);
      sum[1] += GetGValue(c);
      sum[2] += GetBValue(c);
      ++count;
    }
  if (count == 0) return kSampleBrush;
  auto round = [&](double s) { return static_cast<BYTE>(std::floor(s / count + 0.5)); };
  return RGB(round(sum[0]), round(sum[1]), round(sum[2]));
}

class SamplePipeline {
public:
  SamplePipeline() {
    LoadOptionalFunctions();
    ScreenSize().Refresh();
    const ScreenMonitors& s = ScreenSize();
    frozen_.Resize(s.VirtualWidth(), s.VirtualHeight());
    const PixelView v = frozen_.View();
    for (int y = 0; y < v.height; ++y)
      for (int x = 0; x < v.width; ++x)
        v.pixels[static_cast<size_t>(y) * v.stride + x] =
            ColorRefToPixel(PatternAt(x + s.VirtualLeft(), y + s.VirtualTop()));
    back_.Resize(300, 300);
    request_.source.frozen = &frozen_;
    request_.background = brush_;
  }
  ~SamplePipeline() { DeleteObject(brush_); }
  ColourSample Run(const ViewGeometry& g, POINT p, int n, int flip = 0, const VisionSimulator* vision = nullptr) {
    pipeline_.Fit(g);
    request_.point = p;
    request_.sampleSize = n;
    request_.flipMode = flip;
    request_.vision = vision;
    return pipeline_.Run(g, request_, back_.View(), g.ViewTop + g.ViewHeight);
  }
  uint32_t ViewPixel(int x, int y) const { return back_.View().pixels[static_cast<size_t>(y) * back_.width + x]; }

  DibCanvas frozen_, back_;
  CapturePipeline pipeline_;
  HBRUSH brush_ = CreateSolidBrush(kSampleBrush);
  PictureRequest request_;
};

// Every size at points inside a monitor, at the corners of the virtual
// screen and at the given extra points, under two flip modes, in a normal
// view and in one whose square (3 x 3) is smaller than the largest sample.
void ExpectExactMeans(const std::vector<POINT>& extra) {
  SamplePipeline sp;
  const ScreenMonitors& s = ScreenSize();
  std::vector<POINT> points = {{s.VirtualLeft() + s.VirtualWidth() / 2, s.VirtualTop() + s.VirtualHeight() / 2},
                               {s.VirtualLeft(), s.VirtualTop()},
                               {s.VirtualLeft() + s.VirtualWidth() - 1, s.VirtualTop() + s.VirtualHeight() - 1},
                               {s.VirtualLeft() + 2, s.VirtualTop() + 40}};
  points.insert(points.end(), extra.begin(), extra.end());
  const ViewGeometry normal = ComputeViewGeometry(264, 200, 6, true, 7, 7);
  const ViewGeometry tiny = ComputeViewGeometry(30, 30, 20, false, 0, 0);
  ASSERT_LT(tiny.SquareSize, 9);
  for (const ViewGeometry& g : {normal, tiny})
    for (int n : kSampleSizes)
      for (int flip : {0, static_cast<int>(kRotate90)})
        for (POINT p : points) {
          const ColourSample got = sp.Run(g, p, n, flip);
          ASSERT_EQ(got.colour, ExpectedMean(p, n))
              << n << "x" << n << " at " << p.x << "," << p.y << " flip " << flip << " square " << g.SquareSize;
        }
}

TEST(CapturePipelineSample, TheMeanIsExactForEverySizeWhereverThePointIs) { ExpectExactMeans({}); }

// The seam between the monitors and the gap below the shorter one (640x480
// left of an 800x600 primary): pixels of both monitors count, none of the gap.
TEST(TwoMonitorsCapturePipelineSample, TheMeanIsExactAcrossTheSeamAndBesideTheGap) {
  ScreenSize().Refresh();
  if (ScreenSize().Count() != 2) GTEST_SKIP() << "needs two monitors";
  ExpectExactMeans({{0, 200}, {-1, 479}, {-3, 477}, {2, 482}, {-320, 482}});
}

// The view shows the simulated picture; the colour stays the real mean. The
// sample square is outlined just outside its cells when larger than one.
TEST(CapturePipelineSample, TheViewIsSimulatedTheColourIsNotAndTheSampleSquareIsOutlined) {
  SamplePipeline sp;
  const ScreenMonitors& s = ScreenSize();
  const POINT p{s.VirtualLeft() + 300, s.VirtualTop() + 200};
  const ViewGeometry g = ComputeViewGeometry(264, 200, 6, false, 7, 7);
  const VisionSimulator deutan(VisionType::Deutan);
  const ColourSample plain = sp.Run(g, p, 1);
  const uint32_t shown = sp.ViewPixel(g.CursorCellX + 1, g.CursorCellY + 1);
  EXPECT_EQ(plain.colour, PatternAt(p.x, p.y));
  EXPECT_EQ(PixelToColorRef(shown), plain.colour);
  const ColourSample simulated = sp.Run(g, p, 5, 0, &deutan);
  EXPECT_EQ(simulated.colour, ExpectedMean(p, 5));
  EXPECT_EQ(sp.ViewPixel(g.CursorCellX + 1, g.CursorCellY + 1), deutan.Simulate(shown));
  // A cell two to the right of the centre: its own pixel, simulated.
  EXPECT_EQ(sp.ViewPixel(g.CursorCellX + 12 + 1, g.CursorCellY + 1),
            deutan.Simulate(ColorRefToPixel(PatternAt(p.x + 2, p.y))));
  // The outline of the 5 x 5 square (no grid: one pixel outside its cells)
  // inverts the simulated picture there; inside it the picture is untouched.
  const int left = g.CursorCellX - 2 * 6 - 1, top = g.CursorCellY - 2 * 6 - 1;
  EXPECT_EQ(sp.ViewPixel(left, top + 5), ~deutan.Simulate(ColorRefToPixel(PatternAt(p.x - 3, p.y - 2))) & 0xFFFFFF);
  EXPECT_EQ(sp.ViewPixel(left + 1, top + 5), deutan.Simulate(ColorRefToPixel(PatternAt(p.x - 2, p.y - 2))));
  EXPECT_EQ(sp.ViewPixel(left + 31, top + 31), ~deutan.Simulate(ColorRefToPixel(PatternAt(p.x + 3, p.y + 3))) & 0xFFFFFF);
}

}  // namespace
}  // namespace zorvik
