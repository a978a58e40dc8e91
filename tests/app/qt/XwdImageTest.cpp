// The dump reader on small hand-made dumps: both byte orders of the pixels and
// of the header, both pixel sizes, row padding, a colour map to skip and one
// to look the colours up in.
#include <gtest/gtest.h>

#include <functional>

#include "XwdImage.h"

namespace {

// The four pixels of every dump here: a 2 × 2 image, row by row.
const Rgb kOrange{255, 128, 0}, kDim{1, 2, 3}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

struct Layout {
  bool headerMsb = true;
  bool pixelMsb = false;
  int bitsPerPixel = 32;
  bool directColor = false;
};

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes, bool msbFirst) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (msbFirst ? bytes - 1 - i : i);
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

// The DirectColor dumps carry a colour map that turns every value v of a
// field into 255 - v, and store the pixels inverted to match.
std::vector<uint8_t> MakeDump(const Layout& layout) {
  const char name[] = "xwdump";  // written with its terminating zero
  const uint32_t colours = layout.directColor ? 256 : 2;
  const uint32_t pixelBytes = layout.bitsPerPixel / 8;
  const uint32_t bytesPerLine = 2 * pixelBytes + 3;  // padding the reader must step over
  // clang-format off
  const uint32_t header[25] = {
      100 + sizeof name, 7, 2, 24, 2, 2, 0, layout.pixelMsb ? 1u : 0u, 32, 0, 32,
      static_cast<uint32_t>(layout.bitsPerPixel), bytesPerLine, layout.directColor ? 5u : 4u,
      0xff0000, 0xff00, 0xff, 8,
      colours, colours, 2, 2, 0, 0, 0};
  // clang-format on
  std::vector<uint8_t> out;
  for (uint32_t value : header) Put(out, value, 4, layout.headerMsb);
  out.insert(out.end(), name, name + sizeof name);
  for (uint32_t i = 0; i < colours; ++i) {
    // pixel, red, green, blue, flags and a pad byte
    Put(out, i << 16 | i << 8 | i, 4, layout.headerMsb);
    for (int c = 0; c < 3; ++c) Put(out, (255 - i) * 257, 2, layout.headerMsb);
    Put(out, 7, 2, layout.headerMsb);
  }
  const Rgb rows[2][2] = {{kOrange, kDim}, {kBlue, kWhite}};
  for (const auto& row : rows) {
    for (Rgb c : row) {
      if (layout.directColor) c = {uint8_t(255 - c.r), uint8_t(255 - c.g), uint8_t(255 - c.b)};
      Put(out, uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b, layout.bitsPerPixel / 8,
          layout.pixelMsb);
    }
    out.insert(out.end(), 3, 0xee);
  }
  return out;
}

struct LayoutRow {
  const char* name;
  Layout layout;
};

void PrintTo(const LayoutRow& row, std::ostream* os) { *os << row.name; }

class XwdLayouts : public testing::TestWithParam<LayoutRow> {};

TEST_P(XwdLayouts, ReadsEveryPixel) {
  XwdImage image;
  std::string error;
  ASSERT_TRUE(XwdImage::Parse(MakeDump(GetParam().layout), &image, &error)) << error;
  ASSERT_EQ(image.Width(), 2);
  ASSERT_EQ(image.Height(), 2);
  EXPECT_EQ(image.Pixel(0, 0), kOrange) << ToString(image.Pixel(0, 0));
  EXPECT_EQ(image.Pixel(1, 0), kDim) << ToString(image.Pixel(1, 0));
  EXPECT_EQ(image.Pixel(0, 1), kBlue) << ToString(image.Pixel(0, 1));
  EXPECT_EQ(image.Pixel(1, 1), kWhite) << ToString(image.Pixel(1, 1));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dumps, XwdLayouts,
    testing::Values(LayoutRow{"LittleEndianServer32", {true, false, 32}},
                    LayoutRow{"BigEndianServer32", {true, true, 32}},
                    LayoutRow{"LittleEndianServer24", {true, false, 24}},
                    LayoutRow{"BigEndianServer24", {true, true, 24}},
                    LayoutRow{"HeaderWrittenLittleEndian", {false, false, 32}},
                    LayoutRow{"DirectColor24", {true, false, 24, true}},
                    LayoutRow{"DirectColorHeaderLittleEndian", {false, false, 32, true}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct BadRow {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
  const char* error;
};

void PrintTo(const BadRow& row, std::ostream* os) { *os << row.name; }

class XwdRefused : public testing::TestWithParam<BadRow> {};

TEST_P(XwdRefused, SaysWhy) {
  std::vector<uint8_t> bytes = MakeDump({});
  GetParam().spoil(bytes);
  XwdImage image;
  std::string error;
  EXPECT_FALSE(XwdImage::Parse(bytes, &image, &error));
  EXPECT_EQ(error, GetParam().error);
}

// Header fields are 4 bytes each, most significant first: field n's last byte
// is at 4n + 3.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Dumps, XwdRefused,
    testing::Values(
        BadRow{"ShortHeader", [](auto& b) { b.resize(99); }, "file too short for its header"},
        BadRow{"OtherVersion", [](auto& b) { b[7] = 6; }, "file version 6, expected 7"},
        BadRow{"XYPixmap", [](auto& b) { b[11] = 1; }, "pixmap format 1, expected ZPixmap (2)"},
        BadRow{"SixteenBits", [](auto& b) { b[47] = 16; },
               "24 or 32 bits per pixel expected, got 16"},
        BadRow{"PseudoColor", [](auto& b) { b[55] = 3; },
               "visual class 3, expected TrueColor (4) or DirectColor (5)"},
        BadRow{"DirectColorWithoutItsMap", [](auto& b) { b[55] = 5; },
               "2 colour map entries for values up to 255"},
        BadRow{"LastRowCut", [](auto& b) { b.pop_back(); }, "file too short for its pixels"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
