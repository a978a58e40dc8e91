// Small test surfaces written as ASCII pictures, one string a row, so that a
// test states every pixel of the surface and a stray pixel shows in the diff.
// Painting them is left to the code under test.
#pragma once

#include <QColor>
#include <QImage>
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

}  // namespace testsurface
