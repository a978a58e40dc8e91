/*
 * Reduces a window to scales and offsets that the conversions share; before SetWindow runs, the
 * zero scales would make WorldX and WorldY divide by zero.
 */
#include "numeric/Mapping.h"

#include "numeric/Extended.h"

namespace plane {

using numeric::Add;
using numeric::Div;
using numeric::Extended;
using numeric::Mul;
using numeric::StoreDouble;
using numeric::Sub;

void TMapping::SetWindow(double x1, double x2, double y1, double y2, int W, int H) {
  ScaleX = StoreDouble(Div(W, Sub(x2, x1)));
  ScaleY = StoreDouble(Div(H, Sub(y2, y1)));
  // Uses the scale already rounded to double, as ScreenX does, so x1 cancels to about 0.
  OffsetX = StoreDouble(Mul(-Extended(x1), ScaleX));
  OffsetY = StoreDouble(Mul(y2, ScaleY));
}

int32_t TMapping::ScreenX(double x) const {
  return numeric::TruncInt32(Add(Mul(ScaleX, x), OffsetX));
}

int32_t TMapping::ScreenY(double y) const {
  // In the header's example OffsetY is 329.4545..., so y = 0 gives row 329.
  return numeric::TruncInt32(Sub(OffsetY, Mul(ScaleY, y)));
}

double TMapping::WorldX(int32_t X) const { return StoreDouble(Div(Sub(X, OffsetX), ScaleX)); }

double TMapping::WorldY(int32_t Y) const { return StoreDouble(Div(Sub(OffsetY, Y), ScaleY)); }

}  // namespace plane
