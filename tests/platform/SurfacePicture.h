// Small test surfaces written as ASCII pictures, one string a row, so that a
// test states every pixel of the surface and a stray pixel shows in the diff.
// Painting them is left to the code under test; the tables' shared row and
// row names live here too.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace testsurface {

using Picture = std::vector<std::string>;

// '.' white, '#' black, 'r' red, 'b' blue, '?' anything else; of a pixel as
// TSurface::Pixel reads it, 0x00RRGGBB.
inline char PixelChar(uint32_t rgb) {
  switch (rgb & 0xFFFFFF) {
    case 0xFFFFFF: return '.';
    case 0x000000: return '#';
    case 0xFF0000: return 'r';
    case 0x0000FF: return 'b';
    default: return '?';
  }
}

// Every pixel of the surface, row by row; no rows when it has no pixels.
inline Picture PictureOf(const platform::TSurface& surface) {
  Picture rows;
  for (int y = 0; y < surface.Height(); ++y) {
    std::string row;
    for (int x = 0; x < surface.Width(); ++x) row += PixelChar(surface.Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

// A surface of one colour, 0x00RRGGBB.
inline platform::TSurface Filled(int width, int height, uint32_t rgb) {
  platform::TSurface surface(width, height);
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) surface.SetPixel(x, y, rgb);
  return surface;
}

inline platform::TSurface White(int width, int height) { return platform::TSurface(width, height); }

// A row of a drawing table: a shape from (x0, y0) to (x1, y1) drawn with a
// pen of the given width, and the whole surface it must leave.
struct ShapeRow {
  const char* name;
  int penWidth;
  int64_t x0, y0, x1, y1;
  Picture expected;
};

inline void PrintTo(const ShapeRow& row, std::ostream* os) { *os << row.name; }

// Names each instantiated row after its `name`, for any row type.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace testsurface
