#include "forms/ScaleDrawing.h"

#include <string>

#include "numeric/Extended.h"
#include "numeric/Scale.h"

namespace plane {

namespace {

// Pixel offsets of what a scale draws, relative to the axis and the tick.
constexpr int64_t kTickHalf = 3;       // tick line from 3 before the axis to 3 after
constexpr int64_t kXLabelDown = 5;     // x labels and marker: top 5 rows below the axis
constexpr int64_t kYLabelLeft = 15;    // y labels: left edge 15 columns left of the axis
constexpr int64_t kYLabelUp = 7;       // y labels: top 7 rows above the tick
constexpr int64_t kMarkerBack = 30;    // "*10": 30 columns left of the right edge
                                       // (x scale) or of the axis (y scale)
constexpr int64_t kYMarkerDown = 10;   // y marker: top 10 rows below the top edge
constexpr int64_t kExponentBack = 10;  // the exponent 20 columns right of "*10" ...
constexpr int64_t kExponentRaise = 5;  // ... and 5 rows higher

const char* const kMarker = "*10";

// The world position of tick i: the product in extended, then stored as the
// double that the mapping takes.
double TickPosition(const ScalePlan& plan, int64_t i) {
  return numeric::StoreDouble(numeric::Mul(plan.Step, i));
}

}  // namespace

// Every position derived from the axis row is widened to 64 bits before the
// offsets are added: an axis at row 2147483646 puts its labels at row
// 2147483651, which the canvas clips rather than wraps.
int32_t DrawXScale(platform::TCanvas& canvas, const TMapping& map, platform::TColor color,
                   double x1, double x2, double y) {
  canvas.Font.Color = color;
  const ScalePlan plan = PlanScale(x1, x2);
  const int64_t y0 = map.ScreenY(y);
  for (int64_t i = plan.First; i <= plan.Last; ++i) {
    const int64_t x = map.ScreenX(TickPosition(plan, i));
    canvas.MoveTo(x, y0 - kTickHalf);
    canvas.LineTo(x, y0 + kTickHalf);
    canvas.TextOut(x, y0 + kXLabelDown, std::to_string(i));
  }
  // x2 is the right edge even when the window is mirrored (x2 < x1).
  const int64_t right = map.ScreenX(x2);
  canvas.TextOut(right - kMarkerBack, y0 + kXLabelDown, kMarker);
  canvas.TextOut(right - kExponentBack, y0 + kXLabelDown - kExponentRaise, std::to_string(plan.K));
  return plan.K;
}

int32_t DrawYScale(platform::TCanvas& canvas, const TMapping& map, platform::TColor color,
                   double y1, double y2, double x) {
  canvas.Font.Color = color;
  const ScalePlan plan = PlanScale(y1, y2);
  const int64_t x0 = map.ScreenX(x);
  for (int64_t i = plan.First; i <= plan.Last; ++i) {
    const int64_t y = map.ScreenY(TickPosition(plan, i));
    canvas.MoveTo(x0 - kTickHalf, y);
    canvas.LineTo(x0 + kTickHalf, y);
    canvas.TextOut(x0 - kYLabelLeft, y - kYLabelUp, std::to_string(i));
  }
  // y2 is the top edge even when the window is mirrored (y2 < y1).
  const int64_t top = map.ScreenY(y2);
  canvas.TextOut(x0 - kMarkerBack, top + kYMarkerDown, kMarker);
  canvas.TextOut(x0 - kExponentBack, top + kYMarkerDown - kExponentRaise, std::to_string(plan.K));
  return plan.K;
}

}  // namespace plane
