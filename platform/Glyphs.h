// The glyphs that TextOut draws: a text's cell (its advance by the font's
// height) and which of its pixels are ink, shaped once per text and kept.
// Shaping text in a font is left to the implementation, which knows the
// desktop's fonts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct TextCell {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Ink;  // Width x Height, row by row: 1 where a glyph paints
  bool InkAt(int x, int y) const { return Ink[size_t(y) * size_t(Width) + size_t(x)] != 0; }
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  // The text's cell, shaped at its first request and then kept: shaping a
  // label costs some ten times more than painting its few dozen pixels, and
  // the labels repeat from draw to draw. Past 1,024 texts the cache starts
  // afresh, enough for every label of several windows.
  const TextCell& Cell(const std::string& text) const;

 protected:
  // The cell of one text, two colours only: a pixel is ink or it is not.
  virtual TextCell Shape(const std::string& text) const = 0;

 private:
  mutable std::map<std::string, TextCell> cells_;
};

}  // namespace platform
