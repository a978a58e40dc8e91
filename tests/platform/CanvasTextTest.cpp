// TextOut's rule, the same on every desktop, on a 12 x 6 surface filled red:
// the text's cell is filled with the brush and its ink pixels drawn in the
// font colour, and nothing outside the part of the cell that lies on the
// surface changes, however far away the cell is. The glyphs come from a
// glyph source of the test's own, block glyphs of a known ink pattern, so
// that every pixel is stated; the desktop's real font is tested with its
// implementation. And the glyph source's cache: a text shaped once, the
// cache starting afresh past 1,024 texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "SurfacePicture.h"
#include "platform/Canvas.h"
#include "platform/Glyphs.h"

namespace {

using platform::TCanvas;
using platform::TextCell;
using platform::TSurface;
using testsurface::Picture;
using testsurface::PictureOf;

constexpr int kWidth = 12, kHeight = 6;
constexpr uint32_t kRed = 0xFF0000;
constexpr int64_t kFar = 400000000000;  // 4e11
constexpr int64_t k62 = int64_t(1) << 62;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Fixed-width block glyphs: every character is 3 pixels wide and 4 high, its
// ink the 'X's below (a character not listed has none); a text's cell is its
// characters side by side, 4 high even when empty, and 0 wide then.
class BlockGlyphs : public platform::GlyphSource {
 public:
  static constexpr int kAdvance = 3, kCellHeight = 4;

  // How often each text was shaped.
  mutable std::map<std::string, int> shaped;

 protected:
  TextCell Shape(const std::string& text) const override {
    ++shaped[text];
    static const std::map<char, std::array<const char*, kCellHeight>> kGlyphs = {
        {'*', {"X.X", ".X.", "X.X", "..."}},
        {'1', {".X.", "XX.", ".X.", "..."}},
        {'0', {"XX.", "XX.", "XX.", "..."}},
        {'-', {"...", "XX.", "...", "..."}},
    };
    TextCell cell;
    cell.Width = kAdvance * static_cast<int>(text.size());
    cell.Height = kCellHeight;
    cell.Ink.assign(size_t(cell.Width) * size_t(cell.Height), 0);
    for (size_t i = 0; i < text.size(); ++i) {
      const auto glyph = kGlyphs.find(text[i]);
      if (glyph == kGlyphs.end()) continue;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kAdvance; ++x)
          cell.Ink[size_t(y) * size_t(cell.Width) + i * kAdvance + size_t(x)] =
              glyph->second[size_t(y)][x] == 'X';
    }
    return cell;
  }
};

const Picture kAllRed(kHeight, std::string(kWidth, 'r'));

// kAllRed with some rows replaced.
Picture RedBut(std::map<int, std::string> rows) {
  Picture picture = kAllRed;
  for (const auto& [y, row] : rows) picture[size_t(y)] = row;
  return picture;
}

struct TextRow {
  const char* name;
  int64_t x, y;
  std::string text;
  Picture expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class TextCellRule : public testing::TestWithParam<TextRow> {};

// White brush, blue font on red: the visible part of the cell turns white
// ('.') and blue ('b', the ink), every other pixel stays red. "*10" is
// 9 x 4; its ink, row by row: "X.X.X.XX.", ".X.XX.XX.", "X.X.X.XX.", ".........".
TEST_P(TextCellRule, FillsTheVisibleCellAndInksItsGlyphs) {
  const TextRow& row = GetParam();
  const BlockGlyphs glyphs;
  TSurface surface = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas canvas(&surface, &glyphs);
  canvas.Brush.Color = platform::clWhite;
  canvas.Font.Color = platform::clBlue;
  canvas.TextOut(row.x, row.y, row.text);
  EXPECT_EQ(PictureOf(surface), row.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Positions, TextCellRule, testing::Values(
  TextRow{"Inside", 1, 1, "*10", RedBut({
    {1, "rb.b.b.bb.rr"},
    {2, "r.b.bb.bb.rr"},
    {3, "rb.b.b.bb.rr"},
    {4, "r.........rr"}})},
  TextRow{"OffTopLeft", -2, -1, "*10", RedBut({
    {0, ".bb.bb.rrrrr"},
    {1, "b.b.bb.rrrrr"},
    {2, ".......rrrrr"}})},
  TextRow{"OffBottomRight", 8, 4, "-1", RedBut({
    {4, "rrrrrrrr...."},
    {5, "rrrrrrrrbb.b"}})},
  TextRow{"WiderThanTheSurface", -3, -1, "*10*10", RedBut({
    {0, "bb.bb..b.bb."},
    {1, ".b.bb.b.b.b."},
    {2, "............"}})},
  TextRow{"EndsJustLeftOfColumn0", -9, 1, "*10", kAllRed},
  TextRow{"ReachesColumn0", -8, 1, "*10", RedBut({
    {1, ".rrrrrrrrrrr"},
    {2, ".rrrrrrrrrrr"},
    {3, ".rrrrrrrrrrr"},
    {4, ".rrrrrrrrrrr"}})},
  TextRow{"EndsJustAboveRow0", 1, -4, "*10", kAllRed},
  TextRow{"ReachesRow0", 1, -3, "*10", RedBut({{0, "r.........rr"}})},
  TextRow{"StartsAtLastColumn", kWidth - 1, 1, "*10", RedBut({
    {1, "rrrrrrrrrrrb"},
    {2, "rrrrrrrrrrr."},
    {3, "rrrrrrrrrrrb"},
    {4, "rrrrrrrrrrr."}})},
  TextRow{"StartsJustRight", kWidth, 1, "*10", kAllRed},
  TextRow{"StartsAtLastRow", 1, kHeight - 1, "*10", RedBut({{5, "rb.b.b.bb.rr"}})},
  TextRow{"StartsJustBelow", 1, kHeight, "*10", kAllRed},
  TextRow{"EmptyTextHasNoCell", 1, 1, "", kAllRed},
  // A character without ink still has its cell, filled with the brush.
  TextRow{"CellWithoutInk", 2, 0, "  ", RedBut({
    {0, "rr......rrrr"},
    {1, "rr......rrrr"},
    {2, "rr......rrrr"},
    {3, "rr......rrrr"}})}),
  testsurface::RowName());

// A far-off cell paints nothing; handed to the painter as ints, its
// coordinates would wrap onto the surface.
INSTANTIATE_TEST_SUITE_P(FarOff, TextCellRule, testing::Values(
  TextRow{"FarRight", kFar, 1, "*10", kAllRed},
  TextRow{"FarLeft", -kFar, 1, "*10", kAllRed},
  TextRow{"FarUp", 1, -k62, "*10", kAllRed},
  TextRow{"WrapsToColumn3As32Bits", (int64_t(1) << 32) + 3, 1, "*10", kAllRed},
  TextRow{"WrapsToRow1As32Bits", 1, (int64_t(1) << 32) + 1, "*10", kAllRed},
  TextRow{"CellEndBeyondInt64Max", kMax - 3, 1, "*10", kAllRed},
  TextRow{"Int64Max", kMax, kMax, "*10", kAllRed},
  TextRow{"Int64Min", kMin, kMin, "*10", kAllRed}),
  testsurface::RowName());
// clang-format on

// The program's own case: white brush and red font over a red axis line.
// The cell is blanked around the glyphs, which are drawn in red.
TEST(TextOut, RedLabelBlanksItsCellAroundRedGlyphs) {
  const BlockGlyphs glyphs;
  TSurface surface = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas canvas(&surface, &glyphs);
  canvas.Brush.Color = platform::clWhite;
  canvas.Font.Color = platform::clRed;
  canvas.TextOut(1, 1, "*10");
  EXPECT_EQ(
      PictureOf(surface),
      RedBut({{1, "rr.r.r.rr.rr"}, {2, "r.r.rr.rr.rr"}, {3, "rr.r.r.rr.rr"}, {4, "r.........rr"}}));
}

// The brush and the font colour are whatever the canvas holds at the call,
// as opaque pixel values; the pen plays no part.
TEST(TextOut, UsesTheBrushAndFontColoursOfTheCall) {
  const BlockGlyphs glyphs;
  TSurface surface = testsurface::White(kWidth, kHeight);
  TCanvas canvas(&surface, &glyphs);
  canvas.Pen.Color = platform::clBlue;
  canvas.Brush.Color = platform::clRed;
  canvas.Font.Color = platform::clBlack;
  canvas.TextOut(0, 0, "-");
  canvas.Brush.Color = platform::clBlue;
  canvas.Font.Color = platform::clWhite;
  canvas.TextOut(3, 0, "1");
  EXPECT_EQ(PictureOf(surface), (Picture{"rrrb.b......", "##r..b......", "rrrb.b......",
                                         "rrrbbb......", "............", "............"}));
  EXPECT_EQ(surface.Row(1)[0], 0xFF000000u);
  EXPECT_EQ(surface.Row(0)[0], 0xFFFF0000u);
}

// Without a glyph source TextOut paints nothing; the trace still has it.
TEST(TextOut, WithoutGlyphsPaintsNothing) {
  TSurface surface = testsurface::Filled(kWidth, kHeight, kRed);
  std::vector<platform::CanvasCall> calls;
  TCanvas canvas(&surface, nullptr);
  canvas.Trace = &calls;
  canvas.TextOut(1, 1, "*10");
  EXPECT_EQ(PictureOf(surface), kAllRed);
  EXPECT_EQ(calls,
            (std::vector<platform::CanvasCall>{{platform::CanvasCall::TextOut, 1, 1, "*10"}}));
}

// A label drawn again and again is shaped once.
TEST(GlyphCache, TextOutShapesEachTextOnce) {
  const BlockGlyphs glyphs;
  TSurface surface = testsurface::White(kWidth, kHeight);
  TCanvas canvas(&surface, &glyphs);
  for (int i = 0; i < 5; ++i) {
    canvas.TextOut(0, 0, "*10");
    canvas.TextOut(0, 2, "-1");
  }
  EXPECT_EQ(glyphs.shaped, (std::map<std::string, int>{{"*10", 1}, {"-1", 1}}));
}

TEST(GlyphCache, CellIsShapedAtTheFirstRequestAndKept) {
  const BlockGlyphs glyphs;
  const TextCell& first = glyphs.Cell("*1");
  EXPECT_EQ(first.Width, 6);
  EXPECT_EQ(first.Height, 4);
  EXPECT_TRUE(first.InkAt(0, 0));
  EXPECT_FALSE(first.InkAt(1, 0));
  EXPECT_TRUE(first.InkAt(3, 1));
  EXPECT_EQ(glyphs.Cell("*1").Ink, first.Ink);
  EXPECT_EQ(glyphs.Cell("").Width, 0);
  EXPECT_EQ(glyphs.shaped, (std::map<std::string, int>{{"*1", 1}, {"", 1}}));
}

// 1,024 texts are kept; the next new one starts the cache afresh, after
// which the earlier texts are shaped again, each once.
TEST(GlyphCache, StartsAfreshPast1024Texts) {
  const BlockGlyphs glyphs;
  auto text = [](int i) { return std::to_string(i); };
  for (int i = 0; i < 1024; ++i) glyphs.Cell(text(i));
  for (int i = 0; i < 1024; ++i) glyphs.Cell(text(i));  // all still kept
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(glyphs.shaped[text(i)], 1) << text(i);
  EXPECT_EQ(glyphs.shaped.size(), 1024u);

  glyphs.Cell("1024");  // the 1,025th text
  EXPECT_EQ(glyphs.shaped["1024"], 1);
  glyphs.Cell("1024");
  EXPECT_EQ(glyphs.shaped["1024"], 1);  // kept in the new cache
  glyphs.Cell("0");
  glyphs.Cell("1023");
  EXPECT_EQ(glyphs.shaped["0"], 2);  // shaped again after the restart
  EXPECT_EQ(glyphs.shaped["1023"], 2);
  glyphs.Cell("0");
  EXPECT_EQ(glyphs.shaped["0"], 2);
}

// A cell from before a restart is still drawn right: TextOut asks for it
// afresh at every call.
TEST(GlyphCache, DrawsTheSameAcrossARestart) {
  const BlockGlyphs glyphs;
  TSurface before = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas canvas(&before, &glyphs);
  canvas.Brush.Color = platform::clWhite;
  canvas.Font.Color = platform::clBlue;
  canvas.TextOut(1, 1, "*10");
  for (int i = 0; i < 1100; ++i) glyphs.Cell(std::to_string(i).append("t"));
  TSurface after = testsurface::Filled(kWidth, kHeight, kRed);
  TCanvas again(&after, &glyphs);
  again.Brush.Color = platform::clWhite;
  again.Font.Color = platform::clBlue;
  again.TextOut(1, 1, "*10");
  EXPECT_EQ(PictureOf(after), PictureOf(before));
  EXPECT_EQ(glyphs.shaped["*10"], 2);
}

}  // namespace
