// TCanvas apart from its line rule: Rectangle's fill and outline, the colour
// byte order and the opaque pixel values, the trace of calls, and surfaces
// that are null, empty, or replaced or resized between calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "SurfacePicture.h"
#include "platform/Canvas.h"

namespace {

using platform::CanvasCall;
using platform::TCanvas;
using platform::TSurface;
using testsurface::Picture;
using testsurface::PictureOf;

constexpr int64_t kFar = 400000000000;  // 4e11
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

const Picture kBlank = {"........", "........", "........", "........", "........", "........"};
const Picture kAllBrush = {"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"};

using RectangleRow = testsurface::ShapeRow;  // the corners are (x0, y0) and (x1, y1)

class RectangleRule : public testing::TestWithParam<RectangleRow> {};

// Blue pen, red brush: the outline shows as 'b', the fill as 'r'.
TEST_P(RectangleRule, FillsWithBrushAndOutlinesWithPen) {
  const RectangleRow& row = GetParam();
  TSurface surface = testsurface::White(8, 6);
  TCanvas canvas(&surface, nullptr);
  canvas.Pen.Color = platform::clBlue;
  canvas.Pen.Width = row.penWidth;
  canvas.Brush.Color = platform::clRed;
  canvas.MoveTo(7, 5);
  canvas.Rectangle(row.x0, row.y0, row.x1, row.y1);
  EXPECT_EQ(PictureOf(surface), row.expected);
  EXPECT_EQ(canvas.PenX(), 7);  // a rectangle leaves the pen where it was
  EXPECT_EQ(canvas.PenY(), 5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, RectangleRule, testing::Values(
  RectangleRow{"Normal", 1, 1, 1, 5, 4,
    {"........", ".bbbb...", ".brrb...", ".bbbb...", "........", "........"}},
  RectangleRow{"SwappedCorners", 1, 5, 4, 1, 1,
    {"........", ".bbbb...", ".brrb...", ".bbbb...", "........", "........"}},
  RectangleRow{"SwappedX", 1, 5, 1, 1, 4,
    {"........", ".bbbb...", ".brrb...", ".bbbb...", "........", "........"}},
  // As a clear of a W x H area with corners (0, 0), (W - 1, H - 1): the last
  // column and row keep what they had.
  RectangleRow{"RightAndBottomExcluded", 1, 0, 0, 7, 5,
    {"bbbbbbb.", "brrrrrb.", "brrrrrb.", "brrrrrb.", "bbbbbbb.", "........"}},
  RectangleRow{"PenWidth2", 2, 0, 0, 6, 5,
    {"bbbbbb..", "bbbbbb..", "bbrrbb..", "bbbbbb..", "bbbbbb..", "........"}},
  RectangleRow{"PenWiderThanBox", 5, 1, 1, 4, 3,
    {"........", ".bbb....", ".bbb....", "........", "........", "........"}},
  RectangleRow{"PenWidth0CountsAsOne", 0, 1, 1, 5, 4,
    {"........", ".bbbb...", ".brrb...", ".bbbb...", "........", "........"}},
  RectangleRow{"ZeroWidth", 1, 2, 2, 2, 5, kBlank},
  RectangleRow{"ZeroHeight", 1, 2, 2, 5, 2, kBlank}),
  testsurface::RowName());

INSTANTIATE_TEST_SUITE_P(Clipping, RectangleRule, testing::Values(
  RectangleRow{"OffTopLeft", 1, -3, -3, 3, 2,
    {"rrb.....", "bbb.....", "........", "........", "........", "........"}},
  RectangleRow{"OffBottomRight", 1, 5, 3, 12, 12,
    {"........", "........", "........", ".....bbb", ".....brr", ".....brr"}},
  RectangleRow{"RightOfSurface", 1, 8, 0, 20, 6, kBlank},
  RectangleRow{"FarCornersFillAll", 1, -kFar, -kFar, kFar, kFar, kAllBrush},
  RectangleRow{"FarSidesOnlyTopAndBottomShow", 1, -kFar, 2, kFar, 4,
    {"........", "........", "bbbbbbbb", "bbbbbbbb", "........", "........"}},
  RectangleRow{"WholeInt64", 3, kMin, kMin, kMax, kMax, kAllBrush}),
  testsurface::RowName());
// clang-format on

TEST(CanvasColour, PenColourReachesThePixelsInRgbOrder) {
  TSurface surface = testsurface::White(8, 6);
  TCanvas canvas(&surface, nullptr);
  canvas.Pen.Color = platform::clRed;
  canvas.MoveTo(0, 1);
  canvas.LineTo(4, 1);
  canvas.Pen.Color = platform::clBlue;
  canvas.Pen.Width = 2;
  canvas.MoveTo(1, 4);
  canvas.LineTo(4, 4);
  EXPECT_EQ(PictureOf(surface),
            (Picture{"........", "rrrr....", "........", "bbbb....", "bbbb....", "........"}));
}

// Every pixel that the canvas paints is a whole value 0xFFRRGGBB, opaque, red
// in bits 16 to 23, whatever path paints it: a thin line, a wide pen's
// squares, a rectangle's fill and outline; Pixel reads it without the opaque
// byte. A colour with every channel different shows the byte order.
TEST(CanvasColour, PaintsOpaquePixelValues) {
  constexpr platform::TColor kColour = 0x563412;  // $00BBGGRR: red 12, green 34, blue 56
  TSurface surface = testsurface::Filled(8, 6, 0x000000);
  TCanvas canvas(&surface, nullptr);
  canvas.Pen.Color = kColour;
  canvas.MoveTo(0, 0);
  canvas.LineTo(8, 0);  // row 0, thin
  canvas.Pen.Width = 3;
  canvas.MoveTo(1, 2);
  canvas.LineTo(2, 2);  // one square, columns 0 to 2, rows 1 to 3
  canvas.Pen.Width = 1;
  canvas.Brush.Color = platform::clRed;
  canvas.Rectangle(4, 2, 8, 6);  // outline kColour, fill red
  const uint32_t pen = 0xFF123456u, red = 0xFFFF0000u, black = 0xFF000000u;
  const std::vector<std::vector<uint32_t>> expected = {
      {pen, pen, pen, pen, pen, pen, pen, pen},
      {pen, pen, pen, black, black, black, black, black},
      {pen, pen, pen, black, pen, pen, pen, pen},
      {pen, pen, pen, black, pen, red, red, pen},
      {black, black, black, black, pen, red, red, pen},
      {black, black, black, black, pen, pen, pen, pen},
  };
  for (int y = 0; y < 6; ++y) {
    const std::vector<uint32_t> row(surface.Row(y), surface.Row(y) + 8);
    EXPECT_EQ(row, expected[size_t(y)]) << "row " << y;
  }
  EXPECT_EQ(surface.Pixel(0, 0), 0x123456u);
  EXPECT_EQ(surface.Pixel(5, 3), 0xFF0000u);
  EXPECT_EQ(platform::PixelOf(kColour), pen);
  EXPECT_EQ(platform::PixelOf(platform::clBlue), 0xFF0000FFu);
}

// The calls a scale makes are recorded in order, with or without a surface;
// a rectangle is not recorded.
TEST(CanvasTrace, RecordsMovesLinesAndTextsInOrder) {
  TSurface real = testsurface::White(8, 6);
  for (TSurface* surface : {&real, static_cast<TSurface*>(nullptr)}) {
    SCOPED_TRACE(surface ? "surface" : "no surface");
    std::vector<CanvasCall> calls;
    TCanvas canvas(surface, nullptr);
    canvas.Trace = &calls;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.Rectangle(0, 0, 2, 2);
    canvas.TextOut(5, 6, "-7");
    canvas.LineTo(kFar, -kFar);
    EXPECT_EQ(calls, (std::vector<CanvasCall>{{CanvasCall::MoveTo, 1, 2, ""},
                                              {CanvasCall::LineTo, 3, 4, ""},
                                              {CanvasCall::TextOut, 5, 6, "-7"},
                                              {CanvasCall::LineTo, kFar, -kFar, ""}}));
  }
}

// Without pixels nothing is painted, but the pen still moves.
TEST(CanvasSurface, NullOrEmptySurfaceOnlyMovesThePen) {
  TSurface none;
  TSurface noRows(5, 0);
  TSurface noColumns(0, 5);
  for (TSurface* surface : {static_cast<TSurface*>(nullptr), &none, &noRows, &noColumns}) {
    TCanvas canvas(surface, nullptr);
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 3);
    canvas.Rectangle(0, 0, 4, 4);
    canvas.TextOut(0, 0, "12");
    EXPECT_EQ(canvas.PenX(), 6);
    EXPECT_EQ(canvas.PenY(), 3);
    if (surface) {
      EXPECT_TRUE(surface->Empty());
      EXPECT_EQ(PictureOf(*surface), Picture{});
    }
  }
}

// The owner may replace the surface behind the pointer: each call uses the
// size and pixels the surface has now.
TEST(CanvasSurface, FollowsTheSurfaceReplacedBetweenCalls) {
  TSurface surface = testsurface::White(8, 6);
  TCanvas canvas(&surface, nullptr);
  surface = testsurface::White(4, 3);
  canvas.MoveTo(-2, 1);
  canvas.LineTo(8, 1);
  EXPECT_EQ(PictureOf(surface), (Picture{"....", "####", "...."}));

  surface = testsurface::White(10, 2);
  canvas.Brush.Color = platform::clRed;
  canvas.Rectangle(1, -1, 12, 5);
  EXPECT_EQ(PictureOf(surface), (Picture{".#rrrrrrrr", ".#rrrrrrrr"}));
}

// ... or resize it, as the image control does when the control's size
// changes: the pixels keep their places and the canvas paints the new size.
TEST(CanvasSurface, FollowsTheSurfaceResizedBetweenCalls) {
  TSurface surface = testsurface::White(4, 3);
  TCanvas canvas(&surface, nullptr);
  canvas.MoveTo(0, 0);
  canvas.LineTo(9, 0);
  EXPECT_EQ(PictureOf(surface), (Picture{"####", "....", "...."}));

  surface.Resize(6, 4);
  canvas.Pen.Color = platform::clBlue;
  canvas.MoveTo(5, 0);
  canvas.LineTo(5, 9);
  EXPECT_EQ(PictureOf(surface), (Picture{"####.b", ".....b", ".....b", ".....b"}));

  surface.Resize(3, 2);
  canvas.Pen.Color = platform::clRed;
  canvas.MoveTo(0, 1);
  canvas.LineTo(9, 1);
  EXPECT_EQ(PictureOf(surface), (Picture{"###", "rrr"}));

  surface.Resize(0, 2);
  canvas.MoveTo(0, 0);
  canvas.LineTo(9, 9);
  EXPECT_TRUE(surface.Empty());
}

}  // namespace
