// The canvas on a drawing surface: one pen, brush and font shared by all
// drawing, and the pixel rules of every primitive, the same on every desktop.
// Which surface it draws on, when it is created and how it is shown are left
// to the image control; the shapes of the glyphs to the desktop's fonts.
//
// Coordinates are 64-bit so that positions derived from a far-away axis
// cannot overflow; whatever falls off the surface is clipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Glyphs.h"
#include "platform/Surface.h"

namespace platform {

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};
struct TBrush {
  TColor Color = clWhite;
};
struct TFont {
  TColor Color = clWindowText;
};

// One call as a recording canvas sees it (tests check scales with it,
// independently of the font).
struct CanvasCall {
  enum Kind { MoveTo, LineTo, TextOut } kind;
  int64_t x, y;
  std::string text;  // TextOut only
  bool operator==(const CanvasCall&) const = default;
};

class TCanvas {
 public:
  // Draws on *surface, which the owner keeps alive and may resize or replace,
  // with the glyphs of *glyphs (none: TextOut paints nothing).
  TCanvas(TSurface* surface, const GlyphSource* glyphs);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Moves the pen; paints nothing.
  void MoveTo(int64_t x, int64_t y);
  // Paints from the pen position to (x, y): the start pixel, not the end pixel.
  void LineTo(int64_t x, int64_t y);
  // Fills [x1, x2) x [y1, y2) with the brush and outlines it with the pen:
  // the right and bottom edges are excluded.
  void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  // Fills the text's cell with the brush, then draws the text in the font
  // colour; the cell's top-left corner is at (x, y).
  void TextOut(int64_t x, int64_t y, const std::string& text);

  const GlyphSource* Glyphs() const { return glyphs_; }
  int64_t PenX() const { return penX_; }
  int64_t PenY() const { return penY_; }

  // When set, every MoveTo, LineTo and TextOut is appended here as well.
  std::vector<CanvasCall>* Trace = nullptr;

 private:
  TSurface* surface_;
  const GlyphSource* glyphs_;
  int64_t penX_ = 0, penY_ = 0;
};

}  // namespace platform
