// TCanvas apart from its line rule: Rectangle's fill and outline, the colour
// byte order, the trace of calls, and surfaces that are null, replaced between
// calls or in another pixel format.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "SurfacePicture.h"
#include "platform/Canvas.h"

namespace {

using platform::CanvasCall;
using platform::TCanvas;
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
  QImage surface = testsurface::White(8, 6);
  TCanvas canvas(&surface);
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
  QImage surface = testsurface::White(8, 6);
  TCanvas canvas(&surface);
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

// The calls a scale makes are recorded in order, with or without a surface;
// a rectangle is not recorded.
TEST(CanvasTrace, RecordsMovesLinesAndTextsInOrder) {
  QImage real = testsurface::White(8, 6);
  for (QImage* surface : {&real, static_cast<QImage*>(nullptr)}) {
    SCOPED_TRACE(surface ? "surface" : "no surface");
    std::vector<CanvasCall> calls;
    TCanvas canvas(surface);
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
  QImage null;
  QImage noRows(5, 0, QImage::Format_RGB32);
  for (QImage* surface : {static_cast<QImage*>(nullptr), &null, &noRows}) {
    TCanvas canvas(surface);
    canvas.MoveTo(1, 1);
    canvas.LineTo(6, 3);
    canvas.Rectangle(0, 0, 4, 4);
    canvas.TextOut(0, 0, "12");
    EXPECT_EQ(canvas.PenX(), 6);
    EXPECT_EQ(canvas.PenY(), 3);
    if (surface) {
      EXPECT_TRUE(surface->isNull());
    }
  }
}

// The owner may replace the image behind the pointer: each call uses the
// size and pixels the image has now.
TEST(CanvasSurface, FollowsTheImageReplacedBetweenCalls) {
  QImage surface = testsurface::White(8, 6);
  TCanvas canvas(&surface);
  surface = testsurface::White(4, 3);
  canvas.MoveTo(-2, 1);
  canvas.LineTo(8, 1);
  EXPECT_EQ(PictureOf(surface), (Picture{"....", "####", "...."}));

  surface = testsurface::White(10, 2);
  canvas.Brush.Color = platform::clRed;
  canvas.Rectangle(1, -1, 12, 5);
  EXPECT_EQ(PictureOf(surface), (Picture{".#rrrrrrrr", ".#rrrrrrrr"}));
}

struct FormatRow {
  const char* name;
  QImage::Format format;
};

class CanvasFormat : public testing::TestWithParam<FormatRow> {};

// The surface is RGB32 in the program; other formats paint the same pixels,
// through a slower path.
TEST_P(CanvasFormat, PaintsTheSamePixels) {
  QImage surface = testsurface::Filled(8, 6, qRgb(255, 255, 255), GetParam().format);
  TCanvas canvas(&surface);
  canvas.Brush.Color = platform::clRed;
  canvas.Rectangle(4, 0, 8, 3);
  canvas.Pen.Color = platform::clBlue;
  canvas.MoveTo(0, 4);
  canvas.LineTo(7, 5);
  EXPECT_EQ(PictureOf(surface),
            (Picture{"....####", "....#rr#", "....####", "........", "bbbb....", "....bbb."}));
}

INSTANTIATE_TEST_SUITE_P(Formats, CanvasFormat,
                         testing::Values(FormatRow{"RGB32", QImage::Format_RGB32},
                                         FormatRow{"ARGB32", QImage::Format_ARGB32},
                                         FormatRow{"RGB888", QImage::Format_RGB888},
                                         FormatRow{"RGB16", QImage::Format_RGB16}),
                         testsurface::RowName());

}  // namespace
