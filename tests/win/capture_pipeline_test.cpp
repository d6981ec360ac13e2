// The capture pipeline on its own, without a window: it copies from the
// source it is given (here a frozen screen of known colours), leaves what
// lies on no monitor to the background brush and says which parts it
// copied, and reads the centre cell's colour from the view it drew.
#include <gtest/gtest.h>
#include <windows.h>

#include "magnifier/capture_pipeline.h"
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
    const TMyScreenSize& s = ScreenSize();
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
  const TMyScreenSize& s = ScreenSize();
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
TEST_F(CapturePipelineTest, WhatLiesOnNoMonitorKeepsTheBrushAndThePartsSayWhatWasCopied) {
  const TMyScreenSize& s = ScreenSize();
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
