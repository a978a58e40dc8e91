/*
 * Compares a screenshot with a list of expectations and words each one that fails. Coordinates
 * arrive relative to the client area, and Screen shifts them by the origin before it reads the
 * image. Mismatches goes through pixels, then sides, then areas without stopping at a failure, so
 * one call reports everything that is wrong.
 */
#include "PictureChecks.h"

#include <cstdlib>

namespace {

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};

Rgb Value(Colour colour) {
  switch (colour) {
    case Colour::White: return kWhite;
    case Colour::Red: return kRed;
    case Colour::Blue: return kBlue;
  }
  // Reached only by a value outside the enumerators, as each case returns.
  return {};
}

const char* Name(Colour colour) {
  switch (colour) {
    case Colour::White: return "white";
    case Colour::Red: return "red";
    case Colour::Blue: return "blue";
  }
  return "?";
}

std::string At(QPoint p) {
  std::string text = "(";
  text += std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
  return text;
}

// A view of the screenshot in client coordinates. It keeps a reference, so the image must outlive
// it.
class Screen {
 public:
  Screen(const XwdImage& image, QPoint origin) : image_(image), origin_(origin) {}

  bool Inside(QPoint p) const {
    const QPoint s = p + origin_;
    return s.x() >= 0 && s.y() >= 0 && s.x() < image_.Width() && s.y() < image_.Height();
  }
  // Does no bounds check: call Inside first.
  Rgb Pixel(QPoint p) const {
    const QPoint s = p + origin_;
    return image_.Pixel(s.x(), s.y());
  }
  // A point off the screen matches no colour, not even white.
  bool Is(QPoint p, Colour colour) const { return Inside(p) && Pixel(p) == Value(colour); }

 private:
  const XwdImage& image_;
  QPoint origin_;
};

// Points of the line at whole steps along its longer extent, from a fifth to
// four fifths of the way, away from the corners where the sides meet.
std::vector<QPoint> Samples(QPoint from, QPoint to) {
  // For (84, 370) to (211, 123) d is (127, -247), so y is the longer extent and length is -247.
  // The first sample has major -494 / 10 = -49 and minor 25.19, rounded to 25, which gives (109,
  // 321). The sign stays in length, so lines in any direction work; the two ends must differ,
  // because length is the divisor.
  const QPoint d = to - from;
  const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
  const int length = xMajor ? d.x() : d.y();
  std::vector<QPoint> points;
  for (int tenth = 2; tenth <= 8; ++tenth) {
    const int major = length * tenth / 10;
    const double minor = double(major) * (xMajor ? d.y() : d.x()) / length;
    // The cast truncates towards zero, so the half is added away from zero to round both signs
    // alike.
    const int rounded = static_cast<int>(minor < 0 ? minor - 0.5 : minor + 0.5);
    points.push_back(from + (xMajor ? QPoint(major, rounded) : QPoint(rounded, major)));
  }
  return points;
}

}  // namespace

// Takes the left side by value and appends to that copy, so named sets can be chained with + and
// stay unchanged.
PictureChecks operator+(PictureChecks a, const PictureChecks& b) {
  a.pixels.insert(a.pixels.end(), b.pixels.begin(), b.pixels.end());
  a.sides.insert(a.sides.end(), b.sides.begin(), b.sides.end());
  a.areas.insert(a.areas.end(), b.areas.begin(), b.areas.end());
  return a;
}

std::vector<std::string> Mismatches(const XwdImage& image, QPoint origin,
                                    const PictureChecks& checks) {
  const Screen screen(image, origin);
  std::vector<std::string> found;
  for (const PixelCheck& check : checks.pixels) {
    const QPoint p(check.x, check.y);
    // Tested first because the colour message below reads the pixel.
    if (!screen.Inside(p))
      found.push_back(std::string(check.what) + ": pixel " + At(p) + " is off the screen");
    else if (!screen.Is(p, check.colour))
      found.push_back(std::string(check.what) + ": pixel " + At(p) + " is " +
                      ToString(screen.Pixel(p)) + ", expected " + Name(check.colour));
  }
  for (const SideCheck& check : checks.sides) {
    for (QPoint p : Samples(check.from, check.to)) {
      bool blue = false;
      // Neighbours beyond the screen's edge simply do not count as blue.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) blue = blue || screen.Is(p + QPoint(dx, dy), Colour::Blue);
      if (!blue)
        found.push_back(std::string(check.what) + ": no blue within a pixel of " + At(p) +
                        " (it is " +
                        (screen.Inside(p) ? ToString(screen.Pixel(p)) : "off the screen") + ")");
    }
  }
  for (const AreaCheck& check : checks.areas) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=.
    for (int y = check.area.top(); y <= check.area.bottom(); ++y)
      for (int x = check.area.left(); x <= check.area.right(); ++x)
        count += screen.Is({x, y}, check.colour);
    if (count < check.atLeast || count > check.atMost)
      found.push_back(std::string(check.what) + ": " + std::to_string(count) + " " +
                      Name(check.colour) + " pixels in " + std::to_string(check.area.width()) +
                      " x " + std::to_string(check.area.height()) + " at " +
                      At(check.area.topLeft()) + ", expected " + std::to_string(check.atLeast) +
                      " to " + std::to_string(check.atMost));
  }
  return found;
}
