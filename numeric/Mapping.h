// The plane's pixel mapping: four factors derived from a world window and the
// drawing area's size, and the conversions between world and pixel
// coordinates. Where the window comes from and what is drawn is left to others.
//
// Everything is computed in extended precision and rounded to double only
// where a factor is stored or a world value returned. Worked example, area
// 466 x 453, window x -40..70, y -30..80: ScaleX = 466/110 = 4.2363636...,
// OffsetX = 169.4545...; ScreenX(70) = 4.2363636... x 70 + 169.4545... lies just
// below 466 in extended precision and truncates to 465 (rounded to double
// first it would be exactly 466).
#pragma once

#include <cstdint>

namespace plane {

struct TMapping {
  double ScaleX = 0;   // pixels per world unit along x
  double ScaleY = 0;   // pixels (downwards) per world unit (upwards) along y
  double OffsetX = 0;  // pixel column, not truncated, of world x = 0
  double OffsetY = 0;  // pixel row, not truncated, of world y = 0

  // Maps x1..x2 onto columns 0..W and y2..y1 onto rows 0..H. Each factor is
  // stored as soon as it is computed, so a fault keeps the later ones old.
  void SetWindow(double x1, double x2, double y1, double y2, int W, int H);

  int32_t ScreenX(double x) const;  // truncated toward zero; faults outside int32
  int32_t ScreenY(double y) const;
  double WorldX(int32_t X) const;  // top-left corner of the pixel, no half-pixel shift
  double WorldY(int32_t Y) const;
};

}  // namespace plane
