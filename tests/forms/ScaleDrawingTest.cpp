// The drawing of a scale: the exact canvas calls (tick lines, labels, "*10"
// and the exponent) on a 466 x 453 area, recorded independently of the font,
// the 64-bit positions near the 32-bit limit, the font colour, the faults,
// and the tick line's pixels.
#include "forms/ScaleDrawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numeric/Exception.h"
#include "platform/Surface.h"

namespace plane {
namespace {

using platform::CanvasCall;

constexpr int kW = 466, kH = 453;

struct Window {
  double x1, x2, y1, y2;
};
constexpr Window kDefault{-40, 70, -30, 80};

class ScaleDrawingFixture {
 protected:
  // A white surface; the calls are recorded whatever the font, so the canvas
  // has no glyphs (its labels paint nothing) and the tests no desktop font.
  ScaleDrawingFixture() : surface_(kW, kH), canvas_(&surface_, nullptr) { canvas_.Trace = &calls_; }
  void SetWindow(const Window& w) { map_.SetWindow(w.x1, w.x2, w.y1, w.y2, kW, kH); }

  platform::TSurface surface_;
  platform::TCanvas canvas_;
  std::vector<CanvasCall> calls_;
  TMapping map_;
};

// One scale's calls from a table of tick positions: per tick a move-to and a
// line-to across the axis and the label, then "*10" and the exponent.
struct ScaleRow {
  const char* name;
  Window window;
  double axis;                 // world y of the x scale, world x of the y scale
  int64_t first;               // index of the first tick
  std::vector<int64_t> ticks;  // tick columns (x scale) or rows (y scale)
  int64_t axisPixel;           // the axis row Y0 (x scale) or column X0 (y scale)
  int64_t markerX, markerY;    // top-left corner of "*10"
  const char* exponent;
};

std::vector<CanvasCall> ExpectedXScale(const ScaleRow& r) {
  std::vector<CanvasCall> calls;
  const int64_t y0 = r.axisPixel;
  for (size_t j = 0; j < r.ticks.size(); ++j) {
    const int64_t x = r.ticks[j];
    calls.push_back({CanvasCall::MoveTo, x, y0 - 3, {}});
    calls.push_back({CanvasCall::LineTo, x, y0 + 3, {}});
    calls.push_back({CanvasCall::TextOut, x, y0 + 5, std::to_string(r.first + int64_t(j))});
  }
  calls.push_back({CanvasCall::TextOut, r.markerX, r.markerY, "*10"});
  calls.push_back({CanvasCall::TextOut, r.markerX + 20, r.markerY - 5, r.exponent});
  return calls;
}

std::vector<CanvasCall> ExpectedYScale(const ScaleRow& r) {
  std::vector<CanvasCall> calls;
  const int64_t x0 = r.axisPixel;
  for (size_t j = 0; j < r.ticks.size(); ++j) {
    const int64_t y = r.ticks[j];
    calls.push_back({CanvasCall::MoveTo, x0 - 3, y, {}});
    calls.push_back({CanvasCall::LineTo, x0 + 3, y, {}});
    calls.push_back({CanvasCall::TextOut, x0 - 15, y - 7, std::to_string(r.first + int64_t(j))});
  }
  calls.push_back({CanvasCall::TextOut, r.markerX, r.markerY, "*10"});
  calls.push_back({CanvasCall::TextOut, r.markerX + 20, r.markerY - 5, r.exponent});
  return calls;
}

std::string RowName(const testing::TestParamInfo<ScaleRow>& info) { return info.param.name; }

const std::vector<int64_t> kDefaultColumns{0, 42, 84, 127, 169, 211, 254, 296, 338, 381, 423};
const std::vector<int64_t> kDefaultRows{452, 411, 370, 329, 288, 247, 205, 164, 123, 82, 41};

// A y window whose row of y = 0 is 2147483646 (453 x 4740582 = 2^31 - 2), and
// an x window whose column of x = 0 is 2147483646: tick ends and labels past
// the 32-bit limit.
constexpr Window kXAxisNearLimit{-40, 70, 4740581, 4740582};
const double kFarX1 = -2147483646.5 / 466;
const Window kYAxisNearLimit{kFarX1, kFarX1 + 1, -30, 80};

// ---- x scale ---------------------------------------------------------------

void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }
class DrawXScaleTest : public ScaleDrawingFixture, public testing::TestWithParam<ScaleRow> {};

TEST_P(DrawXScaleTest, RecordsTicksLabelsMarkerAndExponent) {
  const ScaleRow& row = GetParam();
  SetWindow(row.window);
  ASSERT_EQ(map_.ScreenY(row.axis), row.axisPixel);
  DrawXScale(canvas_, map_, platform::clRed, row.window.x1, row.window.x2, row.axis);
  EXPECT_EQ(calls_, ExpectedXScale(row));
  EXPECT_EQ(canvas_.Font.Color, platform::clRed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, DrawXScaleTest,
    testing::Values(
        ScaleRow{"Default", kDefault, 0, -4, kDefaultColumns, 329, 435, 334, "1"},
        // Tick 5 at 232, not 233: the step is 1 - 3 x 2^-40.
        ScaleRow{"ZeroToTen", {0, 10, -30, 80}, 0, 1,
                 {46, 93, 139, 186, 232, 279, 326, 372, 419}, 329, 436, 334, "0"},
        // Mirrored: ticks where the mapping puts them, the marker at x2, the
        // right edge.
        ScaleRow{"Mirrored", {10, 0, -30, 80}, 0, 1,
                 {419, 372, 326, 279, 233, 186, 139, 93, 46}, 329, 436, 334, "0"},
        ScaleRow{"TwoToSeven", {2, 7, -30, 80}, 0, 2, {0, 93, 186, 279, 372}, 329, 436, 334, "0"},
        ScaleRow{"FirstTickOffSurface", {2.5, 7.5, -30, 80}, 0, 2,
                 {-46, 46, 139, 232, 326}, 329, 436, 334, "0"},
        ScaleRow{"MinusTwoPointNine", {-2.9, -2.4, -30, 80}, 0, -29, {0, 93, 186, 279}, 329,
                 435, 334, "-1"},
        ScaleRow{"PointOneToPointSix", {0.1, 0.6, -30, 80}, 0, 1, {0, 93, 186, 279, 372}, 329,
                 435, 334, "-1"},
        // The x axis below the window: all of it computed and drawn off the
        // surface.
        ScaleRow{"AxisBelowWindow", {-40, 70, 10, 20}, 0, -4, kDefaultColumns, 906, 435, 911,
                 "1"},
        // Labels with more than 32 bits; the first tick is 0.00318 left of x1.
        ScaleRow{"FarFromOrigin", {1e9, 1e9 + 1, -30, 80}, 0, 10000000000,
                 {-1, 45, 91, 138, 184, 231, 278, 324, 371, 417}, 329, 436, 334, "-1"},
        ScaleRow{"AxisNearInt32Limit", kXAxisNearLimit, 0, -4, kDefaultColumns, 2147483646, 435,
                 2147483651, "1"}),
    RowName);
// clang-format on

// ---- y scale ---------------------------------------------------------------

class DrawYScaleTest : public ScaleDrawingFixture, public testing::TestWithParam<ScaleRow> {};

TEST_P(DrawYScaleTest, RecordsTicksLabelsMarkerAndExponent) {
  const ScaleRow& row = GetParam();
  SetWindow(row.window);
  ASSERT_EQ(map_.ScreenX(row.axis), row.axisPixel);
  DrawYScale(canvas_, map_, platform::clBlue, row.window.y1, row.window.y2, row.axis);
  EXPECT_EQ(calls_, ExpectedYScale(row));
  EXPECT_EQ(canvas_.Font.Color, platform::clBlue);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, DrawYScaleTest,
    testing::Values(
        ScaleRow{"Default", kDefault, 0, -3, kDefaultRows, 169, 139, 10, "1"},
        // Mirrored: y2 = 0 is the top edge, so the marker stays at row 10.
        ScaleRow{"Mirrored", {-40, 70, 10, 0}, 0, 1, {45, 90, 135, 181, 226, 271, 317, 362, 407},
                 169, 139, 10, "0"},
        // The y axis on the left edge: labels from column -15, the marker at -30.
        ScaleRow{"AxisOnLeftEdge", {0, 110, -30, 80}, 0, -3, kDefaultRows, 0, -30, 10, "1"},
        ScaleRow{"AxisNearInt32Limit", kYAxisNearLimit, 0, -3, kDefaultRows, 2147483646,
                 2147483616, 10, "1"}),
    RowName);
// clang-format on

// ---- faults and pixels -----------------------------------------------------

class ScaleDrawingTest : public ScaleDrawingFixture, public testing::Test {};

// An empty range has no scale: the font colour is set, nothing is drawn.
TEST_F(ScaleDrawingTest, EmptyRangeFaultsBeforeDrawing) {
  SetWindow(kDefault);
  for (const bool vertical : {false, true}) {
    canvas_.Font.Color = platform::clBlack;
    try {
      if (vertical)
        DrawYScale(canvas_, map_, platform::clRed, 5, 5, 0);
      else
        DrawXScale(canvas_, map_, platform::clRed, 5, 5, 0);
      ADD_FAILURE() << "no fault";
    } catch (const numeric::EInvalidOp& e) {
      EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
    EXPECT_EQ(canvas_.Font.Color, platform::clRed);
    EXPECT_TRUE(calls_.empty());
  }
}

// An axis too far away for 32-bit pixels faults at the axis position, after
// the plan and before any call.
TEST_F(ScaleDrawingTest, AxisBeyondInt32Faults) {
  SetWindow({1e9, 1e9 + 1, -30, 80});
  try {
    DrawYScale(canvas_, map_, platform::clRed, -30, 80, 0);  // x = 0 at column -4.66e11
    ADD_FAILURE() << "no fault";
  } catch (const numeric::EInvalidOp& e) {
    EXPECT_EQ(e.Message(), "Invalid floating point operation");
  }
  EXPECT_TRUE(calls_.empty());
}

// The tick line uses the pen as the caller left it and paints rows Y0 - 3 to
// Y0 + 2 of its column; the row Y0 + 3 (the line's end) stays white.
TEST_F(ScaleDrawingTest, TickLinePaintsSixRowsInPenColour) {
  SetWindow(kDefault);
  canvas_.Pen.Color = platform::clRed;
  DrawXScale(canvas_, map_, platform::clBlue, -40, 70, 0);
  const uint32_t red = 0xFF0000, white = 0xFFFFFF;
  for (int y = 326; y <= 331; ++y) EXPECT_EQ(surface_.Pixel(42, y), red) << "row " << y;
  EXPECT_EQ(surface_.Pixel(42, 325), white);
  EXPECT_EQ(surface_.Pixel(42, 332), white);
  EXPECT_EQ(canvas_.Pen.Color, platform::clRed);
}

}  // namespace
}  // namespace plane
