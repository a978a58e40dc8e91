// The choice of a scale for one axis: the step (held to 40 significant bits),
// its decimal exponent k and the range of tick indices. Drawing the ticks is
// left to ScaleDrawing.h.
#pragma once

#include <cstdint>

#include "numeric/Extended.h"

namespace plane {

// Rounds to the nearest value with a 40-bit significand, ties away from zero.
// No flush to zero and no ceiling: the whole extended range is kept.
numeric::Extended Round40(numeric::Extended x);

struct ScalePlan {
  numeric::Extended Step = 0;  // about 10^K, 40 significant bits
  int32_t K = 0;
  int64_t First = 0;  // first tick index
  int64_t Last = 0;   // last tick index drawn (inclusive); First..Last is never empty
};

// Plans the scale for the range between a and b, in either order.
// Throws numeric::EInvalidOp for an empty range (a == b).
ScalePlan PlanScale(double a, double b);

}  // namespace plane
