// A drawing surface: a plain buffer of pixels that the canvas paints and the
// image control shows. Showing it on a screen is left to the implementation.
//
// A pixel is one 32-bit value 0xFFRRGGBB (opaque, red in bits 16 to 23), rows
// top to bottom without padding; as a value, not as bytes, so that every
// processor holds the same numbers. Pixel() reads it without the opaque byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class TSurface {
 public:
  TSurface() = default;
  // A white surface; a side of zero or less gives one without pixels.
  TSurface(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // 0x00RRGGBB of the pixel at (x, y), which must lie on the surface.
  uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)] & 0xFFFFFF; }
  void SetPixel(int x, int y, uint32_t rgb) { pixels_[Index(x, y)] = 0xFF000000u | rgb; }
  uint32_t* Row(int y) { return pixels_.data() + Index(0, y); }
  const uint32_t* Row(int y) const { return pixels_.data() + Index(0, y); }
  const uint32_t* Data() const { return pixels_.data(); }

  // Takes the new size keeping every pixel at its place, anchored at the
  // top-left; pixels that come new are white.
  void Resize(int width, int height);

  bool operator==(const TSurface&) const = default;

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

// The pixel value of a colour (platform/Color.h): $00BBGGRR -> 0xFFRRGGBB.
uint32_t PixelOf(uint32_t color);

}  // namespace platform
