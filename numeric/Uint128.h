// The unsigned 128-bit integer that the portable extended type computes its
// intermediates in: the compiler's own where it has one, otherwise two 64-bit
// halves with the same operators and the same wrap-around; what the bits mean
// is left to the arithmetic that uses it.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace numeric::portable {

// Two 64-bit halves, for processors whose compiler has no 128-bit integer
// (32-bit ARM and x86). Built everywhere, so that the tests can hold it
// against the compiler's type where that exists. As with the built-in type,
// results wrap modulo 2^128 and a shift counts 0 to 127 bits. Division takes
// a 64-bit divisor only, which is all that the extended type divides by.
class TwoHalves {
 public:
  constexpr TwoHalves() = default;
  constexpr TwoHalves(uint64_t low) : low_(low) {}  // implicit, like a widening conversion
  static constexpr TwoHalves FromHalves(uint64_t high, uint64_t low) {
    TwoHalves x;
    x.high_ = high;
    x.low_ = low;
    return x;
  }
  constexpr uint64_t High() const { return high_; }
  constexpr uint64_t Low() const { return low_; }
  // Keeps the low half, as a cast of the built-in type does.
  explicit constexpr operator uint64_t() const { return low_; }

  // Ordered as numbers: the high halves first.
  friend constexpr bool operator==(const TwoHalves&, const TwoHalves&) = default;
  friend constexpr std::strong_ordering operator<=>(const TwoHalves&, const TwoHalves&) = default;

  friend constexpr TwoHalves operator<<(TwoHalves x, int count) {
    if (count == 0) return x;
    if (count >= 64) return FromHalves(x.low_ << (count - 64), 0);
    return FromHalves((x.high_ << count) | (x.low_ >> (64 - count)), x.low_ << count);
  }
  friend constexpr TwoHalves operator>>(TwoHalves x, int count) {
    if (count == 0) return x;
    if (count >= 64) return FromHalves(0, x.high_ >> (count - 64));
    return FromHalves(x.high_ >> count, (x.low_ >> count) | (x.high_ << (64 - count)));
  }
  friend constexpr TwoHalves operator&(TwoHalves a, TwoHalves b) {
    return FromHalves(a.high_ & b.high_, a.low_ & b.low_);
  }
  friend constexpr TwoHalves operator|(TwoHalves a, TwoHalves b) {
    return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
  }
  // The carry out of the low half is the wrap-around that made the sum
  // smaller than an addend: 2^64 - 1 + 1 gives low 0 < 1, so high gets 1.
  friend constexpr TwoHalves operator+(TwoHalves a, TwoHalves b) {
    const uint64_t low = a.low_ + b.low_;
    return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
  }
  friend constexpr TwoHalves operator-(TwoHalves a, TwoHalves b) {
    return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
  }
  // The low 128 bits of the product: the full product of the low halves, and
  // each cross product shifted up by 64, where only its low half stays.
  friend constexpr TwoHalves operator*(TwoHalves a, TwoHalves b) {
    const TwoHalves low = Product(a.low_, b.low_);
    return FromHalves(low.high_ + a.low_ * b.high_ + a.high_ * b.low_, low.low_);
  }
  friend constexpr TwoHalves operator/(TwoHalves a, uint64_t divisor) {
    uint64_t remainder = 0;
    return DivMod(a, divisor, remainder);
  }
  friend constexpr TwoHalves operator%(TwoHalves a, uint64_t divisor) {
    uint64_t remainder = 0;
    DivMod(a, divisor, remainder);
    return remainder;
  }

  constexpr TwoHalves& operator<<=(int count) { return *this = *this << count; }
  constexpr TwoHalves& operator>>=(int count) { return *this = *this >> count; }
  constexpr TwoHalves& operator&=(TwoHalves b) { return *this = *this & b; }
  constexpr TwoHalves& operator|=(TwoHalves b) { return *this = *this | b; }
  constexpr TwoHalves& operator+=(TwoHalves b) { return *this = *this + b; }
  constexpr TwoHalves& operator-=(TwoHalves b) { return *this = *this - b; }

 private:
  // a x b in full, from four 32 x 32-bit products. Worked for a = b = 2^64 - 1
  // (each piece 2^32 - 1, each product 2^64 - 2^33 + 1): the middle column
  // sums to 3 x 2^32 - 3 at most, so no sum below overflows, and the result
  // is 2^128 - 2^65 + 1, high 0xffff...fffe, low 1.
  static constexpr TwoHalves Product(uint64_t a, uint64_t b) {
    constexpr uint64_t kLow32 = 0xffffffff;
    const uint64_t ll = (a & kLow32) * (b & kLow32);
    const uint64_t lh = (a & kLow32) * (b >> 32);
    const uint64_t hl = (a >> 32) * (b & kLow32);
    const uint64_t hh = (a >> 32) * (b >> 32);
    const uint64_t middle = (ll >> 32) + (lh & kLow32) + (hl & kLow32);
    return FromHalves(hh + (lh >> 32) + (hl >> 32) + (middle >> 32),
                      (middle << 32) | (ll & kLow32));
  }

  // The high half divides as a plain 64-bit number; its remainder r and the
  // low half then make a 128-bit dividend below divisor x 2^64, whose quotient
  // fits 64 bits. That one is long division in base 2^32 with the divisor
  // shifted until its top bit is set, so that each estimated digit is at most
  // two too large (the schoolbook method, as in Knuth's algorithm D).
  static constexpr TwoHalves DivMod(TwoHalves a, uint64_t divisor, uint64_t& remainder) {
    constexpr uint64_t kBase = uint64_t{1} << 32;
    const uint64_t high = a.high_ / divisor;
    const uint64_t r = a.high_ % divisor;
    const int shift = std::countl_zero(divisor);
    const uint64_t v = divisor << shift;
    const uint64_t v1 = v >> 32;
    const uint64_t v0 = v & (kBase - 1);
    const uint64_t u32 = (r << shift) | (shift == 0 ? 0 : a.low_ >> (64 - shift));
    const uint64_t u10 = a.low_ << shift;
    const uint64_t u1 = u10 >> 32;
    const uint64_t u0 = u10 & (kBase - 1);

    uint64_t q1 = u32 / v1;
    uint64_t rest = u32 - q1 * v1;
    while (q1 >= kBase || q1 * v0 > kBase * rest + u1) {
      --q1;
      rest += v1;
      if (rest >= kBase) break;
    }
    const uint64_t u21 = u32 * kBase + u1 - q1 * v;
    uint64_t q0 = u21 / v1;
    rest = u21 - q0 * v1;
    while (q0 >= kBase || q0 * v0 > kBase * rest + u0) {
      --q0;
      rest += v1;
      if (rest >= kBase) break;
    }
    remainder = (u21 * kBase + u0 - q0 * v) >> shift;
    return FromHalves(high, q1 * kBase + q0);
  }

  // The high half first, so that the defaulted ordering compares it first.
  uint64_t high_ = 0;
  uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__) && !TRIGON_TWO_HALVES
using U128 = unsigned __int128;
#else
using U128 = TwoHalves;
#endif

}  // namespace numeric::portable
