// A point of the world plane: two doubles, x then y, held and passed by
// value. What the point stands for is left to its holder.
#pragma once

struct TPoint2D {
  double x = 0;
  double y = 0;
};
