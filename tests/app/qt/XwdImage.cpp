#include "XwdImage.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

namespace {

// The header fields that the reader uses, by their index among the 25.
enum Field {
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColours = 19,
  kFieldCount = 25,
};
constexpr uint32_t kFileVersion7 = 7;
constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kDirectColor = 5;
constexpr uint32_t kMsbFirst = 1;
constexpr size_t kColourEntrySize = 12;

uint32_t Read(const uint8_t* at, int bytes, bool msbFirst) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    const int index = msbFirst ? i : bytes - 1 - i;
    value = value << 8 | at[index];
  }
  return value;
}

// The value that a mask selects: mask 0xff00 takes 0x80 out of 0x1e8040.
uint32_t Masked(uint32_t pixel, uint32_t mask) {
  return mask == 0 ? 0 : (pixel & mask) >> std::countr_zero(mask);
}

// A TrueColor component scaled to 0..255: a 5-bit mask 0xf800 turns 0xf800
// into 255 and 0x0800 into 8.
uint8_t Scaled(uint32_t pixel, uint32_t mask) {
  const uint32_t largest = Masked(mask, mask);
  return largest == 0 ? 0 : static_cast<uint8_t>(Masked(pixel, mask) * 255 / largest);
}

// The colour map of a DirectColor dump: the 16-bit red, green and blue of
// each entry, in the header's byte order like the header itself.
struct ColourMap {
  std::vector<uint16_t> red, green, blue;
};

}  // namespace

std::string ToString(Rgb colour) {
  std::string text = "(";
  text += std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", ";
  text += std::to_string(colour.b) + ")";
  return text;
}

bool XwdImage::Parse(const std::vector<uint8_t>& bytes, XwdImage* image, std::string* error) {
  if (bytes.size() < kFieldCount * 4) {
    *error = "file too short for its header";
    return false;
  }
  // xwd writes the header most significant byte first; a writer that used its
  // own little-endian order shows up as a version of 7 << 24.
  const bool headerMsb = Read(bytes.data() + kFileVersion * 4, 4, false) != kFileVersion7;
  auto field = [&](Field f) { return Read(bytes.data() + f * 4, 4, headerMsb); };
  if (field(kFileVersion) != kFileVersion7) {
    *error = "file version " + std::to_string(field(kFileVersion)) + ", expected 7";
    return false;
  }
  if (field(kPixmapFormat) != kZPixmap) {
    *error = "pixmap format " + std::to_string(field(kPixmapFormat)) + ", expected ZPixmap (2)";
    return false;
  }
  const uint32_t bitsPerPixel = field(kBitsPerPixel);
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    *error = "24 or 32 bits per pixel expected, got " + std::to_string(bitsPerPixel);
    return false;
  }
  const uint32_t visualClass = field(kVisualClass);
  if (visualClass != kTrueColor && visualClass != kDirectColor) {
    *error = "visual class " + std::to_string(visualClass) +
             ", expected TrueColor (4) or DirectColor (5)";
    return false;
  }
  const uint64_t width = field(kWidth), height = field(kHeight);
  const uint64_t bytesPerLine = field(kBytesPerLine);
  const uint64_t colours = field(kColours);  // entries in the file
  const uint64_t start = field(kHeaderSize) + colours * kColourEntrySize;
  const int pixelBytes = static_cast<int>(bitsPerPixel / 8);
  if (bytesPerLine < width * pixelBytes || width > 1 << 16 || height > 1 << 16) {
    *error = "row of " + std::to_string(bytesPerLine) + " bytes for " + std::to_string(width) +
             " pixels";
    return false;
  }
  if (bytes.size() < start + bytesPerLine * height) {
    *error = "file too short for its pixels";
    return false;
  }

  const bool pixelMsb = field(kByteOrder) == kMsbFirst;
  const uint32_t red = field(kRedMask), green = field(kGreenMask), blue = field(kBlueMask);
  ColourMap map;
  if (visualClass == kDirectColor) {
    // Entry i holds the colours of the value i in each of the three fields.
    const uint64_t largest = std::max({Masked(red, red), Masked(green, green), Masked(blue, blue)});
    if (colours <= largest) {
      *error = std::to_string(colours) + " colour map entries for values up to " +
               std::to_string(largest);
      return false;
    }
    for (uint64_t i = 0; i < colours; ++i) {
      const uint8_t* entry = bytes.data() + field(kHeaderSize) + i * kColourEntrySize;
      map.red.push_back(static_cast<uint16_t>(Read(entry + 4, 2, headerMsb)));
      map.green.push_back(static_cast<uint16_t>(Read(entry + 6, 2, headerMsb)));
      map.blue.push_back(static_cast<uint16_t>(Read(entry + 8, 2, headerMsb)));
    }
  }
  image->width_ = static_cast<int>(width);
  image->height_ = static_cast<int>(height);
  image->pixels_.assign(width * height, Rgb{});
  for (uint64_t y = 0; y < height; ++y) {
    const uint8_t* row = bytes.data() + start + y * bytesPerLine;
    for (uint64_t x = 0; x < width; ++x) {
      const uint32_t pixel = Read(row + x * pixelBytes, pixelBytes, pixelMsb);
      Rgb& out = image->pixels_[y * width + x];
      if (visualClass == kTrueColor)
        out = {Scaled(pixel, red), Scaled(pixel, green), Scaled(pixel, blue)};
      else
        out = {static_cast<uint8_t>(map.red[Masked(pixel, red)] >> 8),
               static_cast<uint8_t>(map.green[Masked(pixel, green)] >> 8),
               static_cast<uint8_t>(map.blue[Masked(pixel, blue)] >> 8)};
    }
  }
  return true;
}

bool XwdImage::Load(const std::string& path, XwdImage* image, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (!Parse(bytes, image, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

Rgb XwdImage::Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
