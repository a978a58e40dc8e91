// The Qt glyph source that the image control's canvas draws with: a text's
// cell is the label font's ("MS Sans Serif" at 11 pixels, or the face that
// stands in for it) advance by its height, and TextOut with it paints two
// colours only, on a 40 x 20 surface filled red: the cell blanked with the
// brush, the glyphs in the font colour, sitting on the baseline, and nothing
// outside the part of the cell that lies on the surface changed.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "../SurfacePicture.h"
#include "platform/Canvas.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Glyphs.h"

namespace {

using platform::TCanvas;
using platform::TSurface;

constexpr int kWidth = 40, kHeight = 20;
constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF, kBlue = 0x0000FF;
constexpr int64_t kFar = 400000000000;  // 4e11
constexpr int64_t k62 = int64_t(1) << 62;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The cell as the label font measures it.
QFontMetrics LabelMetrics() { return QFontMetrics(platform::MsSansSerif(11)); }
int Advance(const std::string& text) {
  return LabelMetrics().horizontalAdvance(QString::fromStdString(text));
}

TEST(QtGlyphs, CellIsTheLabelFontsAdvanceByItsHeight) {
  const platform::GlyphSource& glyphs = platform::QtGlyphs();
  for (const std::string text : {"*10", "-12", "0", "1e+38", "x", "Ag", " "}) {
    SCOPED_TRACE(text);
    const platform::TextCell& cell = glyphs.Cell(text);
    EXPECT_EQ(cell.Width, Advance(text));
    EXPECT_EQ(cell.Height, LabelMetrics().height());
    EXPECT_GT(cell.Width, 0);
    ASSERT_EQ(cell.Ink.size(), size_t(cell.Width) * size_t(cell.Height));
    int ink = 0;
    for (const uint8_t pixel : cell.Ink) {
      EXPECT_TRUE(pixel == 0 || pixel == 1);
      ink += pixel;
    }
    if (text == " ")
      EXPECT_EQ(ink, 0);
    else
      EXPECT_GT(ink, 0);
  }
  EXPECT_EQ(glyphs.Cell("").Width, 0);
  EXPECT_TRUE(&platform::QtGlyphs() == &glyphs);  // one source, made once
}

// min(start + length, end) without forming a sum beyond 64 bits: start may be
// anywhere, length and end are small and length is not negative.
int64_t EndWithin(int64_t start, int64_t length, int64_t end) {
  return start >= end - length ? end : start + length;
}

// cell = [x, x + advance) x [y, y + height), cut to the surface.
QRect VisibleCell(int64_t x, int64_t y, const std::string& text) {
  const int64_t r = EndWithin(x, Advance(text), kWidth);
  const int64_t b = EndWithin(y, LabelMetrics().height(), kHeight);
  const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  if (left >= r || top >= b) return QRect();
  return QRect(int(left), int(top), int(r - left), int(b - top));
}

// Counts of brush, font and other pixels inside `cell`, and of pixels outside
// it that are not red.
struct Census {
  int brush = 0, font = 0, other = 0, changedOutside = 0;
};

Census Take(const TSurface& surface, const QRect& cell, uint32_t brush, uint32_t font) {
  Census c;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      const uint32_t p = surface.Pixel(x, y);
      if (!cell.contains(x, y))
        c.changedOutside += p != kRed;
      else if (p == font)
        ++c.font;
      else if (p == brush)
        ++c.brush;
      else
        ++c.other;
    }
  return c;
}

struct TextRow {
  const char* name;
  // x = xCells * advance + x0 and y = yCells * height + y0, so that rows can
  // name the cell's edges without knowing the installed face's metrics.
  int xCells;
  int64_t x0;
  int yCells;
  int64_t y0;
  std::string text;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class QtTextCell : public testing::TestWithParam<TextRow> {};

// White brush, blue font on red: every pixel of the visible cell turns white
// or blue, every other pixel stays red.
TEST_P(QtTextCell, BlanksExactlyTheVisiblePartOfItsCell) {
  const TextRow& row = GetParam();
  const int64_t x = row.xCells * int64_t(Advance(row.text)) + row.x0;
  const int64_t y = row.yCells * int64_t(LabelMetrics().height()) + row.y0;
  TSurface surface = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas canvas(&surface, &platform::QtGlyphs());
  canvas.Brush.Color = platform::clWhite;
  canvas.Font.Color = platform::clBlue;
  canvas.TextOut(x, y, row.text);

  const QRect cell = VisibleCell(x, y, row.text);
  const Census c = Take(surface, cell, kWhite, kBlue);
  EXPECT_EQ(c.changedOutside, 0);
  EXPECT_EQ(c.other, 0);
  EXPECT_EQ(c.brush + c.font, cell.width() * cell.height());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, QtTextCell, testing::Values(
  TextRow{"Inside", 0, 3, 0, 2, "*10"},
  TextRow{"OffTopLeft", 0, -5, 0, -4, "*10"},
  TextRow{"OffBottomRight", 0, 30, 0, 15, "-12"},
  TextRow{"EndsJustLeftOfColumn0", -1, 0, 0, 2, "*10"},
  TextRow{"ReachesColumn0", -1, 1, 0, 2, "*10"},
  TextRow{"EndsJustAboveRow0", 0, 3, -1, 0, "*10"},
  TextRow{"ReachesRow0", 0, 3, -1, 1, "*10"},
  TextRow{"StartsAtLastColumn", 0, kWidth - 1, 0, 2, "*10"},
  TextRow{"StartsJustRight", 0, kWidth, 0, 2, "*10"},
  TextRow{"StartsAtLastRow", 0, 3, 0, kHeight - 1, "*10"},
  TextRow{"StartsJustBelow", 0, 3, 0, kHeight, "*10"},
  TextRow{"EmptyTextHasNoCell", 0, 3, 0, 2, ""}),
  testsurface::RowName());

INSTANTIATE_TEST_SUITE_P(FarOff, QtTextCell, testing::Values(
  TextRow{"FarRight", 0, kFar, 0, 2, "*10"},
  TextRow{"FarLeft", 0, -kFar, 0, 2, "*10"},
  TextRow{"FarUp", 0, 3, 0, -k62, "*10"},
  TextRow{"WrapsToColumn3As32Bits", 0, (int64_t(1) << 32) + 3, 0, 2, "*10"},
  TextRow{"Int64Max", 0, kMax, 0, kMax, "*10"},
  TextRow{"Int64Min", 0, kMin, 0, kMin, "*10"}),
  testsurface::RowName());
// clang-format on

// The program's own case: white brush and red font over a red axis line.
// The cell is blanked around the glyphs, which are drawn in red, sitting on
// the baseline one ascent below the cell's top.
TEST(QtTextOut, RedLabelBlanksItsCellAroundRedGlyphs) {
  TSurface surface = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas canvas(&surface, &platform::QtGlyphs());
  canvas.Brush.Color = platform::clWhite;
  canvas.Font.Color = platform::clRed;
  canvas.TextOut(4, 3, "*10");

  const QRect cell = VisibleCell(4, 3, "*10");
  const Census c = Take(surface, cell, kWhite, kRed);
  EXPECT_EQ(c.changedOutside, 0);
  EXPECT_EQ(c.other, 0);
  EXPECT_GT(c.brush, 0);
  EXPECT_GT(c.font, 0);

  int lowestGlyphRow = -1;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (surface.Pixel(x, y) == kRed) lowestGlyphRow = y;
  EXPECT_EQ(lowestGlyphRow, 3 + LabelMetrics().ascent() - 1);  // digits end on the baseline
}

}  // namespace
