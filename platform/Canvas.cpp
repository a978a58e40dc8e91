#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <compare>
#include <concepts>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "numeric/Uint128.h"
#include "platform/qt/Fonts.h"

namespace platform {

namespace {

// Coordinates are 64-bit, so their differences need 65 bits and the products
// of the line walk up to 128: all clipping arithmetic is done in 128 bits.
// They are the numeric core's unsigned 128-bit integer, which 32-bit
// processors have as two 64-bit halves, read as two's complement for the
// signed values, so that every processor paints the same pixels.
using UInt128 = portable::U128;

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

QRgb ToRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// The surface as one operation sees it. It is fetched afresh by every call,
// because the owner may resize or replace the image between calls.
class Pixels {
 public:
  explicit Pixels(QImage* image) : image_(image) {
    if (image_ == nullptr || image_->isNull()) return;
    width_ = image_->width();
    height_ = image_->height();
    const QImage::Format f = image_->format();
    direct_ = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
              f == QImage::Format_ARGB32_Premultiplied;
    if (direct_) {
      bits_ = image_->bits();  // detaches a shared image once, not per pixel
      stride_ = image_->bytesPerLine();
    }
  }

  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }

  // The part of [x0, x1) x [y0, y1) that lies on the surface; empty when the
  // box misses it. The box may be anywhere in 128-bit space.
  QRect Clip(Int128 x0, Int128 y0, Int128 x1, Int128 y1) const {
    x0 = std::max<Int128>(x0, 0);
    y0 = std::max<Int128>(y0, 0);
    x1 = std::min<Int128>(x1, width_);
    y1 = std::min<Int128>(y1, height_);
    if (x0 >= x1 || y0 >= y1) return QRect();
    return QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
  }

  // Paints [x0, x1) x [y0, y1), as far as it lies on the surface; tells
  // whether that was the whole surface.
  bool Fill(Int128 x0, Int128 y0, Int128 x1, Int128 y1, QRgb rgb) {
    const QRect r = Clip(x0, y0, x1, y1);
    if (r.isEmpty()) return false;
    if (direct_) {
      // Rows are set with memset where the pixel's four bytes are equal
      // (white, 0xFFFFFFFF, the colour that clears), otherwise one row pixel
      // by pixel and the others copied from it: both move many pixels a
      // store where the compiler's loop moves one, which keeps clearing the
      // whole surface close to the image's own fill.
      const std::size_t bytes = std::size_t(r.width()) * sizeof(QRgb);
      auto at = [&](int y) { return bits_ + std::ptrdiff_t(y) * stride_ + r.left() * sizeof(QRgb); };
      if (rgb == (rgb & 0xFFu) * 0x01010101u) {
        for (int y = r.top(); y <= r.bottom(); ++y) std::memset(at(y), int(rgb & 0xFFu), bytes);
      } else {
        QRgb* first = reinterpret_cast<QRgb*>(at(r.top()));
        std::fill(first, first + r.width(), rgb);
        for (int y = r.top() + 1; y <= r.bottom(); ++y) std::memcpy(at(y), first, bytes);
      }
    } else {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) image_->setPixel(x, y, rgb);
    }
    return r.width() == width_ && r.height() == height_;
  }

  // Paints one pixel known to lie on the surface.
  void Put(int64_t x, int64_t y, QRgb rgb) {
    if (direct_)
      reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = rgb;
    else
      image_->setPixel(int(x), int(y), rgb);
  }

 private:
  QImage* image_;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  int64_t width_ = 0, height_ = 0;
  bool direct_ = false;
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
               QRgb rgb) {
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

// The canvas font and its metrics, built on first use (a font needs the
// application object) and never destroyed: its destructor would otherwise run
// after the application object, and the font database with it, is gone.
struct TextFace {
  QFont font;
  QFontMetrics metrics;
};

const TextFace& CanvasFace() {
  static const TextFace* face = [] {
    QFont font = MsSansSerif(11);
    // Two colours only: a glyph pixel is the font colour or it is not drawn.
    font.setStyleStrategy(QFont::NoAntialias);
    // The surface is in design pixels at any scale, but Qt leaves glyphs
    // unhinted once its scaling is on, which moves label pixels. Scaled, the
    // glyphs keep the hinting that the usual unscaled setup gives them
    // (fontconfig's slight hinting: vertical only); unscaled, nothing changes.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1)
      font.setHintingPreference(QFont::PreferVerticalHinting);
    return new TextFace{font, QFontMetrics(font)};
  }();
  return *face;
}

// A text's cell as the canvas font draws it: its advance, and which of its
// pixels are glyph. Shaping a text costs some ten times more than painting
// its few dozen pixels (4.5 us against about 0.5 us a label), and the labels
// repeat from draw to draw, so each text is drawn once, on white in black,
// and kept. The cell image has the surface's format and resolution, so its
// glyph pixels are the ones that drawing on the surface would paint.
struct TextCell {
  int width = 0;
  QImage glyphs;  // width x font height; null when the width is 0
};

const TextCell& CellOf(const std::string& text) {
  // Enough for every label of several windows; past it the cache starts
  // afresh. Never destroyed, for the same reason as the face.
  constexpr size_t kMaxCells = 1024;
  static auto* cells = new std::unordered_map<std::string, TextCell>;
  if (const auto it = cells->find(text); it != cells->end()) return it->second;
  if (cells->size() >= kMaxCells) cells->clear();

  const TextFace& face = CanvasFace();
  const QString s = QString::fromStdString(text);
  TextCell cell;
  cell.width = face.metrics.horizontalAdvance(s);
  if (cell.width > 0) {
    cell.glyphs = QImage(cell.width, face.metrics.height(), QImage::Format_RGB32);
    cell.glyphs.fill(Qt::white);
    QPainter painter(&cell.glyphs);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(face.font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, face.metrics.ascent()), s);
  }
  return cells->emplace(text, std::move(cell)).first->second;
}

}  // namespace

TCanvas::TCanvas(QImage* surface) : surface_(surface) {}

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
  PaintLine(px, fromX, fromY, x, y, std::max(Pen.Width, 1), ToRgb(Pen.Color));
}

// Fills [x1, x2) x [y1, y2) with the brush, then paints a band of the pen's
// width along the inside of that box's four edges; column x2 and row y2 stay.
void TCanvas::Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  Pixels px(surface_);
  if (px.Empty()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  px.Fill(x1, y1, x2, y2, ToRgb(Brush.Color));
  const Int128 w = std::max(Pen.Width, 1);
  const QRgb pen = ToRgb(Pen.Color);
  px.Fill(x1, y1, x2, std::min<Int128>(y1 + w, y2), pen);
  px.Fill(x1, std::max<Int128>(y2 - w, y1), x2, y2, pen);
  px.Fill(x1, y1, std::min<Int128>(x1 + w, x2), y2, pen);
  px.Fill(std::max<Int128>(x2 - w, x1), y1, x2, y2, pen);
}

// Fills the text's cell (its advance wide, the font's height high, top-left at
// (x, y)) with the brush, then draws the glyphs in the font colour, clipped to
// the cell; a cell wholly off the surface paints nothing.
void TCanvas::TextOut(int64_t x, int64_t y, const std::string& text) {
  if (Trace) Trace->push_back({CanvasCall::TextOut, x, y, text});
  Pixels px(surface_);
  if (px.Empty()) return;
  const TextCell& cell = CellOf(text);
  const Int128 right = Int128(x) + cell.width;
  const Int128 bottom = Int128(y) + CanvasFace().metrics.height();
  // Clipped in 64 bits first: a visible cell puts x and y within an int.
  const QRect visible = px.Clip(x, y, right, bottom);
  if (visible.isEmpty()) return;
  px.Fill(x, y, right, bottom, ToRgb(Brush.Color));

  const QRgb ink = ToRgb(Font.Color), paper = qRgb(255, 255, 255);
  for (int row = visible.top(); row <= visible.bottom(); ++row) {
    const QRgb* glyph = reinterpret_cast<const QRgb*>(cell.glyphs.constScanLine(int(row - y)));
    for (int col = visible.left(); col <= visible.right(); ++col)
      if (glyph[col - x] != paper) px.Put(col, row, ink);
  }
}

}  // namespace platform
