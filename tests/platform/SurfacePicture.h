// Small test surfaces written as ASCII pictures, one string a row, so that a
// test states every pixel of the surface and a stray pixel shows in the diff.
// Painting them is left to the code under test; the tables' shared row and
// row names live here too.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace testsurface {

using Picture = std::vector<std::string>;

// '.' white, '#' black, 'r' red, 'b' blue, '?' anything else.
inline char PixelChar(QRgb p) {
  switch (p & 0xFFFFFF) {
    case 0xFFFFFF: return '.';
    case 0x000000: return '#';
    case 0xFF0000: return 'r';
    case 0x0000FF: return 'b';
    default: return '?';
  }
}

inline Picture PictureOf(const QImage& image) {
  Picture rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += PixelChar(image.pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

inline QImage Filled(int width, int height, QRgb rgb, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(QColor::fromRgb(rgb));
  return image;
}

inline QImage White(int width, int height) { return Filled(width, height, qRgb(255, 255, 255)); }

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
