// Draws the tick marks, labels, "*10" marker and exponent of one axis scale on
// a canvas through a mapping; the axis line itself is left to the caller.
#pragma once

#include <cstdint>

#include "numeric/Mapping.h"
#include "platform/Canvas.h"

namespace plane {

// The scale of x1..x2 along the horizontal line at world y. Returns its
// decimal exponent: the ticks stand every 10^k.
int32_t DrawXScale(platform::TCanvas& canvas, const TMapping& map, platform::TColor color,
                   double x1, double x2, double y);
// The scale of y1..y2 along the vertical line at world x; returns k as above.
int32_t DrawYScale(platform::TCanvas& canvas, const TMapping& map, platform::TColor color,
                   double y1, double y2, double x);

}  // namespace plane
