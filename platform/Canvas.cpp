#include "platform/Canvas.h"

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstring>
#include <type_traits>

#include "numeric/Uint128.h"

namespace platform {

namespace {

// Coordinates are 64-bit, so their differences need 65 bits and the products
// of the line walk up to 128: all clipping arithmetic is done in 128 bits.
// They are the numeric core's unsigned 128-bit integer, which 32-bit
// processors have as two 64-bit halves, read as two's complement for the
// signed values, so that every processor paints the same pixels.
using UInt128 = numeric::portable::U128;

class Int128 {
 public:
  constexpr Int128() = default;
  // Sign-extends, as a conversion of the built-in types does: -1 is all ones.
  template <std::integral T>
  constexpr Int128(T v) : bits_((UInt128{HighOf(v)} << 64) | static_cast<uint64_t>(v)) {}
  // Keeps the low bits, as a cast of the built-in types does.
  template <std::integral T>
  explicit constexpr operator T() const {
    return static_cast<T>(static_cast<uint64_t>(bits_));
  }

  friend constexpr Int128 operator+(Int128 a, Int128 b) { return Of(a.bits_ + b.bits_); }
  friend constexpr Int128 operator-(Int128 a, Int128 b) { return Of(a.bits_ - b.bits_); }
  friend constexpr Int128 operator-(Int128 a) { return Of(UInt128{0} - a.bits_); }
  friend constexpr Int128 operator*(Int128 a, Int128 b) { return Of(a.bits_ * b.bits_); }
  // Truncates toward zero, as the built-in division does: -7 / 2 is -3.
  friend constexpr Int128 operator/(Int128 a, uint64_t d) {
    return a < 0 ? -Of((-a).bits_ / d) : Of(a.bits_ / d);
  }
  constexpr Int128& operator++() { return *this = *this + 1; }

  friend constexpr bool operator==(Int128 a, Int128 b) { return a.bits_ == b.bits_; }
  // Adding 2^127 (mod 2^128) maps -2^127 .. 2^127 - 1 in order onto
  // 0 .. 2^128 - 1, where the unsigned order holds.
  friend constexpr std::strong_ordering operator<=>(Int128 a, Int128 b) {
    const UInt128 bias = UInt128{1} << 127;
    const UInt128 x = a.bits_ + bias, y = b.bits_ + bias;
    if (x == y) return std::strong_ordering::equal;
    return x < y ? std::strong_ordering::less : std::strong_ordering::greater;
  }

 private:
  template <std::integral T>
  static constexpr uint64_t HighOf(T v) {
    if constexpr (std::is_signed_v<T>) return v < 0 ? ~uint64_t{0} : 0;
    return 0;
  }
  static constexpr Int128 Of(UInt128 bits) {
    Int128 x;
    x.bits_ = bits;
    return x;
  }
  UInt128 bits_ = 0;
};

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

// A box of pixels, on the surface once clipped.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// The surface as one operation sees it. It is fetched afresh by every call,
// because the owner may resize or replace the surface between calls.
class Pixels {
 public:
  explicit Pixels(TSurface* surface) : surface_(surface) {
    if (surface_ == nullptr || surface_->Empty()) return;
    width_ = surface_->Width();
    height_ = surface_->Height();
  }

  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }

  // The part of [x0, x1) x [y0, y1) that lies on the surface; empty when the
  // box misses it. The box may be anywhere in 128-bit space.
  Box Clip(Int128 x0, Int128 y0, Int128 x1, Int128 y1) const {
    x0 = std::max<Int128>(x0, 0);
    y0 = std::max<Int128>(y0, 0);
    x1 = std::min<Int128>(x1, width_);
    y1 = std::min<Int128>(y1, height_);
    if (x0 >= x1 || y0 >= y1) return Box();
    return Box{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
  }

  // Paints [x0, x1) x [y0, y1), as far as it lies on the surface; tells
  // whether that was the whole surface.
  bool Fill(Int128 x0, Int128 y0, Int128 x1, Int128 y1, uint32_t pixel) {
    const Box r = Clip(x0, y0, x1, y1);
    if (r.Empty()) return false;
    // Rows are set with memset where the pixel's four bytes are equal
    // (white, 0xFFFFFFFF, the colour that clears), otherwise one row pixel
    // by pixel and the others copied from it: both move many pixels a store
    // where the compiler's loop moves one, which keeps clearing the whole
    // surface close to a plain fill of the buffer.
    const std::size_t bytes = std::size_t(r.width) * sizeof(uint32_t);
    auto at = [&](int y) { return surface_->Row(y) + r.left; };
    // Whole rows lie one after another in the buffer: one store for all.
    if (r.width == width_) {
      uint32_t* first = at(r.top);
      const std::size_t count = std::size_t(r.width) * std::size_t(r.height);
      if (pixel == (pixel & 0xFFu) * 0x01010101u)
        std::memset(first, int(pixel & 0xFFu), count * sizeof(uint32_t));
      else
        std::fill(first, first + count, pixel);
      return r.height == height_;
    }
    if (pixel == (pixel & 0xFFu) * 0x01010101u) {
      for (int y = r.top; y < r.top + r.height; ++y) std::memset(at(y), int(pixel & 0xFFu), bytes);
    } else {
      uint32_t* first = at(r.top);
      std::fill(first, first + r.width, pixel);
      for (int y = r.top + 1; y < r.top + r.height; ++y) std::memcpy(at(y), first, bytes);
    }
    return r.width == width_ && r.height == height_;
  }

  // Paints one pixel known to lie on the surface.
  void Put(int64_t x, int64_t y, uint32_t pixel) { surface_->Row(int(y))[x] = pixel; }

 private:
  TSurface* surface_;
  int64_t width_ = 0, height_ = 0;
};

// The nearest integer to +(q + r/n), or to -(q + r/n) when negative, a tie
// going to the larger one: floor(v + 1/2). Needs r < n. Example: -(2 + 1/2)
// gives -2, +(2 + 1/2) gives 3; comparing r with n - r keeps 2r from
// overflowing.
Int128 Nearest(uint64_t q, uint64_t r, uint64_t n, bool negative) {
  return negative ? -Int128(q) - (r > n - r) : Int128(q) + (r >= n - r);
}

// i * d / n to the nearest integer, as Nearest, where d = -m when negative and
// d = m otherwise. i * m fits in 128 bits for all 64-bit i and m.
Int128 RoundedStep(uint64_t i, uint64_t m, uint64_t n, bool negative) {
  const UInt128 p = UInt128(i) * m;
  return Nearest(uint64_t(p / n), uint64_t(p % n), n, negative);
}

// The first i in [lo, hi] at which `holds` is true, hi + 1 when there is none;
// `holds` must be false up to some point and true from there on. Bisection
// keeps a line of any length to a few dozen probes.
template <class Pred>
Int128 FirstWhere(Int128 lo, Int128 hi, Pred holds) {
  if (lo > hi || holds(lo)) return lo;
  Int128 no = lo, yes = hi + 1;
  while (yes - no > 1) {
    const Int128 mid = no + (yes - no) / 2;
    (holds(mid) ? yes : no) = mid;
  }
  return yes;
}

// The line rule. Along the major axis (x when |dx| >= |dy|) the line takes
// n = max(|dx|, |dy|) steps, i = 0 .. n - 1, one pixel each: the major
// coordinate is start + i (or - i), the minor one start + i * d / n rounded to
// nearest, a tie going to the larger coordinate. The rule depends on where the
// ideal line lies, not on the direction of travel, so a line and its reverse
// paint the same pixels between their ends. Example: (0, 0) to (4, 1) reaches
// y = 0.5 at x = 2, a tie, and paints (0, 0), (1, 0), (2, 1), (3, 1); its
// reverse (4, 1) to (0, 0) paints (4, 1), (3, 1), (2, 1), (1, 0).
//
// A pen of width w paints the square [p - w/2, p - w/2 + w) on both axes at
// each such pixel p, so w = 2 covers p - 1 and p. The steps whose square can
// touch the surface are found first: directly on the major axis, by bisection
// on the minor one (its coordinate only grows or only shrinks), so the work
// follows the pixels on the surface, however far away the ends are.
void PaintLine(Pixels& px, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width,
               uint32_t rgb) {
  const Int128 dx = Int128(x1) - x0, dy = Int128(y1) - y0;
  const bool xMajor = Abs(dx) >= Abs(dy);
  const Int128 a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const Int128 da = xMajor ? dx : dy, db = xMajor ? dy : dx;
  const uint64_t n = uint64_t(Abs(da)), m = uint64_t(Abs(db));
  if (n == 0) return;  // a line of length zero paints nothing
  const int sa = da > 0 ? 1 : -1;
  const bool bFalls = db < 0;

  // Pixel p's square reaches the surface [0, size) iff p lies in
  // [-after, size - 1 + before].
  const int64_t before = width / 2, after = width - width / 2 - 1;
  const Int128 aLo = -after, aHi = (xMajor ? px.Width() : px.Height()) - 1 + before;
  const Int128 bLo = -after, bHi = (xMajor ? px.Height() : px.Width()) - 1 + before;

  Int128 first = sa > 0 ? aLo - a0 : a0 - aHi;
  Int128 last = sa > 0 ? aHi - a0 : a0 - aLo;
  first = std::max<Int128>(first, 0);
  last = std::min<Int128>(last, Int128(n) - 1);
  if (first > last) return;

  auto minor = [&](Int128 i) { return b0 + RoundedStep(uint64_t(i), m, n, bFalls); };
  if (!bFalls) {
    first = FirstWhere(first, last, [&](Int128 i) { return minor(i) >= bLo; });
    if (first > last) return;
    last = FirstWhere(first, last, [&](Int128 i) { return minor(i) > bHi; }) - 1;
  } else {
    first = FirstWhere(first, last, [&](Int128 i) { return minor(i) <= bHi; });
    if (first > last) return;
    last = FirstWhere(first, last, [&](Int128 i) { return minor(i) < bLo; }) - 1;
  }
  if (first > last) return;

  // Walk the visible steps keeping i * m = q * n + r, so that each step costs
  // an addition instead of a division.
  const UInt128 p = UInt128(uint64_t(first)) * m;
  uint64_t q = uint64_t(p / n), r = uint64_t(p % n);
  for (Int128 i = first; i <= last; ++i) {
    const int64_t a = int64_t(a0 + sa * i), b = int64_t(b0 + Nearest(q, r, n, bFalls));
    const int64_t x = xMajor ? a : b, y = xMajor ? b : a;
    if (width == 1) {
      px.Put(x, y, rgb);
    } else if (px.Fill(x - before, y - before, Int128(x) - before + width,
                       Int128(y) - before + width, rgb)) {
      return;  // a pen wider than the surface has covered it all: nothing can change
    }
    if (r >= n - m) {
      r -= n - m;
      ++q;
    } else {
      r += m;
    }
  }
}

}  // namespace

TCanvas::TCanvas(TSurface* surface, const GlyphSource* glyphs)
    : surface_(surface), glyphs_(glyphs) {}

// Moves the pen; paints nothing.
void TCanvas::MoveTo(int64_t x, int64_t y) {
  if (Trace) Trace->push_back({CanvasCall::MoveTo, x, y, {}});
  penX_ = x;
  penY_ = y;
}

// Paints the steps of the line rule (see PaintLine) from the pen position
// towards (x, y), the end pixel excluded; the pen then stands at (x, y).
void TCanvas::LineTo(int64_t x, int64_t y) {
  if (Trace) Trace->push_back({CanvasCall::LineTo, x, y, {}});
  const int64_t fromX = penX_, fromY = penY_;
  penX_ = x;
  penY_ = y;
  Pixels px(surface_);
  if (px.Empty()) return;
  PaintLine(px, fromX, fromY, x, y, std::max(Pen.Width, 1), PixelOf(Pen.Color));
}

// Fills [x1, x2) x [y1, y2) with the brush, then paints a band of the pen's
// width along the inside of that box's four edges; column x2 and row y2 stay.
void TCanvas::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  Pixels px(surface_);
  if (px.Empty()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  px.Fill(x1, y1, x2, y2, PixelOf(Brush.Color));
  const Int128 w = std::max(Pen.Width, 1);
  const uint32_t pen = PixelOf(Pen.Color);
  px.Fill(x1, y1, x2, std::min<Int128>(y1 + w, y2), pen);
  px.Fill(x1, std::max<Int128>(y2 - w, y1), x2, y2, pen);
  px.Fill(x1, y1, std::min<Int128>(x1 + w, x2), y2, pen);
  px.Fill(std::max<Int128>(x2 - w, x1), y1, x2, y2, pen);
}

// Fills the text's cell (its advance wide, the font's height high, top-left at
// (x, y)) with the brush, then paints its ink pixels in the font colour,
// clipped to the cell; a cell wholly off the surface paints nothing.
void TCanvas::TextOut(int64_t x, int64_t y, const std::string& text) {
  if (Trace) Trace->push_back({CanvasCall::TextOut, x, y, text});
  Pixels px(surface_);
  if (px.Empty() || glyphs_ == nullptr) return;
  const TextCell& cell = glyphs_->Cell(text);
  const Int128 right = Int128(x) + cell.Width;
  const Int128 bottom = Int128(y) + cell.Height;
  // Clipped in 64 bits first: a visible cell puts x and y within an int.
  const Box visible = px.Clip(x, y, right, bottom);
  if (visible.Empty()) return;
  px.Fill(x, y, right, bottom, PixelOf(Brush.Color));

  const uint32_t ink = PixelOf(Font.Color);
  for (int row = visible.top; row < visible.top + visible.height; ++row)
    for (int col = visible.left; col < visible.left + visible.width; ++col)
      if (cell.InkAt(int(col - x), int(row - y))) px.Put(col, row, ink);
}

}  // namespace platform
