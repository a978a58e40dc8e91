// TSurface, the canvas's pixel buffer: a new surface is white, a side of zero
// or less gives one without pixels, and Resize keeps every pixel at its place,
// anchored at the top-left, with the pixels that come new white.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SurfacePicture.h"
#include "platform/Surface.h"

namespace {

using platform::TSurface;
using testsurface::Picture;
using testsurface::PictureOf;

// The surface that a picture shows ('.' white, '#' black, 'r' red, 'b' blue).
TSurface SurfaceOf(const Picture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = height == 0 ? 0 : static_cast<int>(picture[0].size());
  TSurface surface(width, height);
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      switch (picture[size_t(y)][size_t(x)]) {
        case '#': surface.SetPixel(x, y, 0x000000); break;
        case 'r': surface.SetPixel(x, y, 0xFF0000); break;
        case 'b': surface.SetPixel(x, y, 0x0000FF); break;
        default: break;
      }
    }
  return surface;
}

TEST(Surface, NewSurfaceIsOpaqueWhite) {
  const TSurface surface(3, 2);
  EXPECT_EQ(surface.Width(), 3);
  EXPECT_EQ(surface.Height(), 2);
  EXPECT_FALSE(surface.Empty());
  EXPECT_EQ(PictureOf(surface), (Picture{"...", "..."}));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(surface.Row(y)[x], 0xFFFFFFFFu);
}

TEST(Surface, ASideOfZeroOrLessGivesNoPixels) {
  for (const auto& [w, h] : {std::pair{0, 0}, {5, 0}, {0, 5}, {-1, 5}, {5, -1}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    const TSurface surface(w, h);
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(PictureOf(surface), Picture{});
  }
  EXPECT_TRUE(TSurface().Empty());
  EXPECT_EQ(TSurface(), TSurface(4, 0));
}

// SetPixel stores the opaque value; Pixel reads it without the opaque byte.
TEST(Surface, PixelReadsWithoutTheOpaqueByte) {
  TSurface surface(2, 2);
  surface.SetPixel(1, 0, 0x123456);
  EXPECT_EQ(surface.Pixel(1, 0), 0x123456u);
  EXPECT_EQ(surface.Row(0)[1], 0xFF123456u);
  EXPECT_EQ(surface.Data()[1], 0xFF123456u);
  EXPECT_EQ(surface.Pixel(0, 1), 0xFFFFFFu);
  EXPECT_EQ(&surface.Row(1)[0], surface.Data() + 2);  // rows without padding
}

struct ResizeRow {
  const char* name;
  Picture before;
  int width, height;
  Picture after;
};

void PrintTo(const ResizeRow& row, std::ostream* os) { *os << row.name; }

class SurfaceResize : public testing::TestWithParam<ResizeRow> {};

TEST_P(SurfaceResize, KeepsPixelsAnchoredTopLeftNewOnesWhite) {
  const ResizeRow& row = GetParam();
  TSurface surface = SurfaceOf(row.before);
  surface.Resize(row.width, row.height);
  EXPECT_EQ(PictureOf(surface), row.after);
  const bool empty = row.width <= 0 || row.height <= 0;
  EXPECT_EQ(surface.Empty(), empty);
  if (!empty) {
    EXPECT_EQ(surface.Width(), row.width);
    EXPECT_EQ(surface.Height(), row.height);
    for (int y = 0; y < surface.Height(); ++y)  // the new pixels are opaque white too
      for (int x = 0; x < surface.Width(); ++x) EXPECT_EQ(surface.Row(y)[x] >> 24, 0xFFu);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResize, testing::Values(
  ResizeRow{"Grows", {"rb", "#r"}, 4, 3, {"rb..", "#r..", "...."}},
  ResizeRow{"Shrinks", {"rb.#", "#r.b", "bbbb"}, 2, 2, {"rb", "#r"}},
  ResizeRow{"WiderAndShorter", {"rb", "#r", "bb"}, 3, 1, {"rb."}},
  ResizeRow{"NarrowerAndTaller", {"rb#", "#rb"}, 1, 3, {"r", "#", "."}},
  ResizeRow{"SameSize", {"rb", "#r"}, 2, 2, {"rb", "#r"}},
  ResizeRow{"OnlyTaller", {"rb", "#r"}, 2, 4, {"rb", "#r", "..", ".."}},
  ResizeRow{"OnlyNarrower", {"rb#", "#rb"}, 2, 2, {"rb", "#r"}},
  ResizeRow{"ZeroWidth", {"rb", "#r"}, 0, 3, {}},
  ResizeRow{"ZeroHeight", {"rb", "#r"}, 3, 0, {}},
  ResizeRow{"ZeroBoth", {"rb", "#r"}, 0, 0, {}},
  ResizeRow{"NegativeSide", {"rb", "#r"}, -1, 2, {}},
  ResizeRow{"FromEmpty", {}, 3, 2, {"...", "..."}},
  ResizeRow{"EmptyStaysEmpty", {}, 0, 4, {}}),
  testsurface::RowName());
// clang-format on

// What a smaller size cut off is gone: growing again brings white, not the
// old pixels; a zero side loses them all.
TEST(Surface, ResizedPixelsCutOffDoNotComeBack) {
  TSurface surface = SurfaceOf({"rb", "#r"});
  surface.Resize(1, 1);
  surface.Resize(2, 2);
  EXPECT_EQ(PictureOf(surface), (Picture{"r.", ".."}));

  surface = SurfaceOf({"rb", "#r"});
  surface.Resize(0, 2);
  surface.Resize(2, 2);
  EXPECT_EQ(PictureOf(surface), (Picture{"..", ".."}));
}

}  // namespace
