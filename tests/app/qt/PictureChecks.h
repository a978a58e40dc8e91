// What a window's picture should hold, as checks against a screenshot:
// single pixels of an exact colour, lines that must be drawn in blue, and
// areas with a bounded count of pixels of a colour. Coordinates are those of
// the window's client area; where that area is on the screen, and which
// checks make up a picture, are left to the caller.
#pragma once

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "XwdImage.h"

enum class Colour { White, Red, Blue };

struct PixelCheck {
  const char* what;
  int x, y;
  Colour colour;
};

// A line drawn from `from` towards `to` with a 2-pixel pen. Each pixel p of
// the 1-pixel line paints the square [p - 1, p] × [p - 1, p], and the library
// may step to the neighbouring row or column a pixel earlier or later than
// exact rounding would; so every sampled point of the line must have a blue
// pixel at most one pixel away in either direction.
struct SideCheck {
  const char* what;
  QPoint from, to;
};

struct AreaCheck {
  const char* what;
  QRect area;
  Colour colour;
  int atLeast, atMost;  // pixels of that colour in the area
};

struct PictureChecks {
  std::vector<PixelCheck> pixels = {};
  std::vector<SideCheck> sides = {};
  std::vector<AreaCheck> areas = {};
};

PictureChecks operator+(PictureChecks a, const PictureChecks& b);

// One line per failed check, naming the check and what the screen shows;
// empty when the picture holds everything. `origin` is the screen position of
// the client area's top-left pixel.
std::vector<std::string> Mismatches(const XwdImage& screen, QPoint origin,
                                    const PictureChecks& checks);
