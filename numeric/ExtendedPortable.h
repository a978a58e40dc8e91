// The extended format computed with integers alone, so that every processor
// gets the same bits: a 64-bit significand with an explicit integer bit, a
// 15-bit exponent, subnormals, rounding to nearest with ties to even. It
// keeps the ten-byte layout of the format; the fault model on top of the bare
// arithmetic is the same as the hardware backend's, and choosing a backend is
// left to Extended.h.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "numeric/Exception.h"

namespace platform::portable {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  Extended(double d);              // exact
  Extended(int32_t i) : Extended(static_cast<int64_t>(i)) {}
  Extended(int64_t i);  // exact: 64 bits of significand hold any int64

  // The ten-byte layout: sign and biased exponent, then the significand.
  static constexpr Extended FromBits(uint16_t signExponent, uint64_t significand) {
    Extended x;
    x.se_ = signExponent;
    x.m_ = significand;
    return x;
  }
  constexpr uint16_t SignExponent() const { return se_; }
  constexpr uint64_t Significand() const { return m_; }

  friend constexpr Extended operator-(Extended x) {
    return FromBits(static_cast<uint16_t>(x.se_ ^ 0x8000), x.m_);
  }
  // Ordered as numbers: a NaN is unordered, +0 equals -0.
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

 private:
  uint64_t m_ = 0;
  uint16_t se_ = 0;
};

// Writes the ten-byte layout and the nearest double, as in
// "0x3ffb:cccccccccccccccd (0.1)", for test messages.
std::ostream& operator<<(std::ostream& os, Extended x);

Extended Infinity();
bool IsNaN(Extended x);
bool IsInf(Extended x);
bool IsFinite(Extended x);
bool SignBit(Extended x);

// The checked operations (the fault model is described in Extended.h).
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
double StoreDouble(Extended x);
int32_t TruncInt32(Extended x);
int64_t TruncInt64(Extended x);

// Exact or correctly rounded helpers that never fault, as the C library's
// floor, ceil, round (ties away from zero), frexp and ldexp on the format.
Extended Floor(Extended x);
Extended Ceil(Extended x);
Extended Round(Extended x);
Extended Frexp(Extended x, int* exponent);
Extended Ldexp(Extended x, int exponent);

// digits x 10^n rounded once; digits are decimal digits without a leading
// zero (an empty string is zero). Beyond the range it gives infinity.
Extended FromDecimal(std::string_view digits, int64_t n);

}  // namespace platform::portable
