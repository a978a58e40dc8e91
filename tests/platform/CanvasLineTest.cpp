// LineTo's pixel rule on an 8 x 6 surface: which pixels a line paints, for
// every direction, the rounding tie, clipping and coordinates far off the
// surface, and the square of a wider pen.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "SurfacePicture.h"
#include "platform/Canvas.h"

namespace {

using platform::TCanvas;
using platform::TSurface;
using testsurface::Picture;
using testsurface::PictureOf;

constexpr int64_t kFar = 400000000000;  // 4e11
constexpr int64_t k62 = int64_t(1) << 62;
constexpr int64_t k61 = int64_t(1) << 61;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

const Picture kBlank = {"........", "........", "........", "........", "........", "........"};

using LineRow = testsurface::ShapeRow;

class LineRule : public testing::TestWithParam<LineRow> {};

TEST_P(LineRule, PaintsExactlyTheseBlackPixels) {
  const LineRow& row = GetParam();
  TSurface surface = testsurface::White(8, 6);
  TCanvas canvas(&surface, nullptr);
  canvas.Pen.Width = row.penWidth;
  canvas.MoveTo(row.x0, row.y0);
  canvas.LineTo(row.x1, row.y1);
  EXPECT_EQ(PictureOf(surface), row.expected);
  EXPECT_EQ(canvas.PenX(), row.x1);
  EXPECT_EQ(canvas.PenY(), row.y1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Directions, LineRule, testing::Values(
  LineRow{"HorizontalRight", 1, 1, 2, 6, 2,
    {"........", "........", ".#####..", "........", "........", "........"}},
  LineRow{"HorizontalLeft", 1, 6, 2, 1, 2,
    {"........", "........", "..#####.", "........", "........", "........"}},
  LineRow{"VerticalDown", 1, 3, 0, 3, 5,
    {"...#....", "...#....", "...#....", "...#....", "...#....", "........"}},
  LineRow{"VerticalUp", 1, 3, 5, 3, 0,
    {"........", "...#....", "...#....", "...#....", "...#....", "...#...."}},
  LineRow{"Shallow", 1, 0, 0, 7, 2,
    {"##......", "..####..", "......#.", "........", "........", "........"}},
  LineRow{"ShallowReversed", 1, 7, 2, 0, 0,
    {".#......", "..####..", "......##", "........", "........", "........"}},
  LineRow{"Steep", 1, 1, 0, 3, 5,
    {".#......", ".#......", "..#.....", "..#.....", "...#....", "........"}},
  LineRow{"SteepReversed", 1, 3, 5, 1, 0,
    {"........", ".#......", "..#.....", "..#.....", "...#....", "...#...."}},
  LineRow{"Diagonal", 1, 0, 0, 5, 5,
    {"#.......", ".#......", "..#.....", "...#....", "....#...", "........"}},
  LineRow{"AntiDiagonal", 1, 5, 0, 0, 5,
    {".....#..", "....#...", "...#....", "..#.....", ".#......", "........"}},
  LineRow{"ZeroLength", 1, 3, 3, 3, 3, kBlank},
  LineRow{"OneStep", 1, 3, 3, 4, 3,
    {"........", "........", "........", "...#....", "........", "........"}}),
  testsurface::RowName());

// The exact minor coordinate y = 0.5 at x = 2 goes to the larger row, in
// either direction of travel and either slope; the neighbours have no tie.
INSTANTIATE_TEST_SUITE_P(RoundingTie, LineRule, testing::Values(
  LineRow{"TieFallingRight", 1, 0, 1, 4, 2,
    {"........", "##......", "..##....", "........", "........", "........"}},
  LineRow{"TieFallingRightReversed", 1, 4, 2, 0, 1,
    {"........", ".#......", "..###...", "........", "........", "........"}},
  LineRow{"TieRisingRight", 1, 0, 2, 4, 1,
    {"........", "...#....", "###.....", "........", "........", "........"}},
  LineRow{"TieRisingRightReversed", 1, 4, 1, 0, 2,
    {"........", "...##...", ".##.....", "........", "........", "........"}},
  LineRow{"TieSteep", 1, 1, 0, 2, 4,
    {".#......", ".#......", "..#.....", "..#.....", "........", "........"}},
  LineRow{"ThirdsNoTie", 1, 0, 1, 3, 2,
    {"........", "##......", "..#.....", "........", "........", "........"}},
  LineRow{"FifthsNoTie", 1, 0, 1, 5, 2,
    {"........", "###.....", "...##...", "........", "........", "........"}}),
  testsurface::RowName());

INSTANTIATE_TEST_SUITE_P(Clipping, LineRule, testing::Values(
  LineRow{"EntersLeft", 1, -3, -1, 5, 3,
    {"........", "##......", "..##....", "....#...", "........", "........"}},
  LineRow{"LeavesBottomRight", 1, 4, 3, 12, 9,
    {"........", "........", "........", "....#...", ".....#..", "......##"}},
  LineRow{"EntersThroughTop", 1, -4, -4, 12, 4,
    {"...##...", ".....##.", ".......#", "........", "........", "........"}},
  LineRow{"EntersThroughBottom", 1, -4, 9, 12, 1,
    {"........", "........", "........", "........", "......##", "....##.."}},
  LineRow{"SteepEntersTop", 1, -2, -6, 2, 6,
    {"#.......", "#.......", ".#......", ".#......", ".#......", "..#....."}},
  LineRow{"AboveSurface", 1, -5, -1, 20, -1, kBlank},
  LineRow{"JustRightOfSurface", 1, 8, 0, 8, 5, kBlank},
  LineRow{"PassesTheCorner", 1, 5, -3, 10, 2, kBlank}),
  testsurface::RowName());

INSTANTIATE_TEST_SUITE_P(FarEnds, LineRule, testing::Values(
  LineRow{"HorizontalAcross", 1, -kFar, 2, kFar, 2,
    {"........", "........", "########", "........", "........", "........"}},
  LineRow{"VerticalAcrossUp", 1, 5, kFar, 5, -kFar,
    {".....#..", ".....#..", ".....#..", ".....#..", ".....#..", ".....#.."}},
  LineRow{"FarStartEndsInside", 1, -kFar, 2, 3, 2,
    {"........", "........", "###.....", "........", "........", "........"}},
  LineRow{"StartsInsideEndsFar", 1, 3, 2, kFar, 2,
    {"........", "........", "...#####", "........", "........", "........"}},
  // y = x / 2 with both ends near 2^62: the ties at odd x still go down.
  LineRow{"HalfSlopeAt2To62", 1, -k62, -k61, k62, k61,
    {"#.......", ".##.....", "...##...", ".....##.", ".......#", "........"}},
  LineRow{"HalfSlopeAt2To62Reversed", 1, k62, k61, -k62, -k61,
    {"#.......", ".##.....", "...##...", ".....##.", ".......#", "........"}},
  // Row 0 is exactly half-way between columns 3 and 4: the tie takes 4.
  LineRow{"SteepTieAcross", 1, 3, -kFar, 4, kFar,
    {"....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}},
  LineRow{"WholeInt64Diagonal", 1, kMin, kMin, kMax, kMax,
    {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#.."}},
  LineRow{"WholeInt64AntiDiagonal", 1, kMin + 5, kMax, kMax, kMin + 5,
    {"....#...", "...#....", "..#.....", ".#......", "#.......", "........"}},
  LineRow{"FarAbove", 1, -kFar, -3, kFar, -1, kBlank}),
  testsurface::RowName());

// Width w paints [p - w/2, p - w/2 + w) around each pixel p of the thin line.
INSTANTIATE_TEST_SUITE_P(PenWidth, LineRule, testing::Values(
  LineRow{"Width2", 2, 1, 1, 4, 1,
    {"####....", "####....", "........", "........", "........", "........"}},
  LineRow{"Width3", 3, 2, 2, 5, 2,
    {"........", ".#####..", ".#####..", ".#####..", "........", "........"}},
  LineRow{"Width0CountsAsOne", 0, 1, 1, 4, 1,
    {"........", ".###....", "........", "........", "........", "........"}},
  LineRow{"Width2Diagonal", 2, 1, 1, 4, 4,
    {"##......", "###.....", ".###....", "..##....", "........", "........"}},
  LineRow{"Width2RowJustBelow", 2, 0, 6, 8, 6,
    {"........", "........", "........", "........", "........", "########"}},
  LineRow{"Width2TwoRowsBelow", 2, 0, 7, 8, 7, kBlank},
  LineRow{"Width2RowJustAbove", 2, 0, -1, 8, -1, kBlank},
  LineRow{"Width3RowJustAbove", 3, 0, -1, 8, -1,
    {"########", "........", "........", "........", "........", "........"}},
  LineRow{"Width2ColumnJustRight", 2, 8, 0, 8, 6,
    {".......#", ".......#", ".......#", ".......#", ".......#", ".......#"}},
  LineRow{"Width2FarDiagonal", 2, -k62, -k62, k62, k62,
    {"##......", "###.....", ".###....", "..###...", "...###..", "....###."}},
  LineRow{"WideDotCoversAll", 1000, 3, 3, 4, 3,
    {"########", "########", "########", "########", "########", "########"}},
  // Some 2^31 steps' squares reach the surface; once one covers it all, the
  // rest cannot change a pixel.
  LineRow{"WidestPenFarLine", std::numeric_limits<int>::max(), -kFar, 3, kFar, 3,
    {"########", "########", "########", "########", "########", "########"}}),
  testsurface::RowName());
// clang-format on

// A line plus its end pixel covers the same pixels as its reverse plus its
// start pixel: the tie rule does not depend on the direction of travel.
// Checked for every pair of ends in a grid reaching past the surface.
TEST(LineRule, LineAndReverseCoverTheSamePixels) {
  auto paint = [](int x0, int y0, int x1, int y1) {
    TSurface surface = testsurface::White(8, 6);
    TCanvas canvas(&surface, nullptr);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    if (x1 >= 0 && x1 < surface.Width() && y1 >= 0 && y1 < surface.Height())
      surface.SetPixel(x1, y1, 0x000000);
    return PictureOf(surface);
  };
  for (int x0 = -2; x0 < 10; ++x0)
    for (int y0 = -2; y0 < 8; ++y0)
      for (int x1 = -2; x1 < 10; ++x1)
        for (int y1 = -2; y1 < 8; ++y1) {
          ASSERT_EQ(paint(x0, y0, x1, y1), paint(x1, y1, x0, y0))
              << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
        }
}

}  // namespace
