// What the graphic plane shows, in words for a screen reader: a plain record
// of the latest drawing, which the plane fills in step by step as it draws,
// and the sentence made from it. The drawing itself is left to the plane.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/Point2D.h"

namespace plane {

enum class Vertex { A, B, C };
enum class Side { AB, BC, AC };  // in the order in which they are drawn

// The latest drawing: Draw's picture since the clearing that begins it, or
// one triangle picked with the mouse over whatever was shown.
struct Picture {
  bool Picked = false;
  // Picked: the press of the triangle being handled, 1 to 3; 0 while its
  // first press is still reading the panel and drawing the axes.
  int Press = 0;
  bool OverEarlier = false;  // drawn over an earlier picture without a clearing
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;  // the world window drawn in
  bool Axes = false;                              // Show Axes was checked
  bool XAxis = false, YAxis = false;              // the axis lines drawn
  std::optional<int32_t> XPower, YPower;          // the scales drawn: ticks every 10^power
  std::array<bool, 3> Placed{};                   // A, B, C picked
  std::array<bool, 3> Sides{};                    // AB, BC, AC drawn
  std::array<TPoint2D, 3> Vertices{};             // A, B, C as placed or drawn
  std::string Stopped;  // the error box's text of the fault that stopped it, or ""
};

// The sentence, with numbers in the 7:3 form without its leading blanks:
//   "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000);
//    x from -40.000 to 70.000, y from -30.000 to 80.000; axes with ticks
//    every 10^1 on x and 10^1 on y."
//   "Picking a triangle: A (-20.172, -9.845)."
//   "Side AB: A (..), B (..); x from ..; no axes. Stopped: <the box's text>"
//   "Empty."
// A fault's sentence names only what was drawn before it.
std::string DescribePicture(const Picture& picture);

// A triangle picked over what `shown` describes: nothing of it drawn yet.
Picture PickOver(const Picture& shown);

// The picture once a fault has stopped the drawing. A picked triangle whose
// first press stopped before anything of it was drawn leaves the picture as
// it was (`before`); only the fault is added.
Picture Stop(const Picture& now, const Picture& before, const std::string& boxText);

}  // namespace plane
