/*
 * Makes white, opaque pixel buffers and resizes one by copying the shared top-left rectangle into
 * a new buffer.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

#include "platform/Color.h"

namespace platform {

TSurface::TSurface(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(size_t(width) * size_t(height), 0xFFFFFFFFu);
}

void TSurface::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  TSurface grown(width, height);
  // Reads grown's sides, not the arguments: a negative side has become 0 there, so nothing is
  // copied.
  const int w = std::min(width_, grown.width_), h = std::min(height_, grown.height_);
  for (int y = 0; y < h; ++y) std::memcpy(grown.Row(y), Row(y), size_t(w) * sizeof(uint32_t));
  *this = std::move(grown);
}

uint32_t PixelOf(uint32_t color) {
  // Pure red, $000000FF, gives 0xFFFF0000.
  return 0xFF000000u | uint32_t(RedOf(color)) << 16 | uint32_t(GreenOf(color)) << 8 | BlueOf(color);
}

}  // namespace platform
