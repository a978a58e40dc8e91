// The extended type computed with integers alone, so that every processor
// gets the same bits; it keeps the format's ten-byte layout as its state. The
// contract and the choice of a backend are Extended.h's.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "numeric/ExtendedShared.h"

namespace platform::portable {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  Extended(double d);              // exact
  Extended(int32_t i) : Extended(static_cast<int64_t>(i)) {}
  Extended(int64_t i);  // exact: 64 bits of significand hold any int64

  static constexpr Extended FromBits(uint16_t signExponent, uint64_t significand) {
    if (!extended::IsCanonical(signExponent, significand)) extended::RefuseLayout();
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
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

 private:
  uint64_t m_ = 0;
  uint16_t se_ = 0;
};

std::ostream& operator<<(std::ostream& os, Extended x);

Extended Infinity();
bool IsNaN(Extended x);
bool IsInf(Extended x);
bool IsFinite(Extended x);
bool SignBit(Extended x);

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
double StoreDouble(Extended x);
int32_t TruncInt32(Extended x);
int64_t TruncInt64(Extended x);

Extended Floor(Extended x);
Extended Ceil(Extended x);
Extended Round(Extended x);
Extended Frexp(Extended x, int* exponent);
Extended Ldexp(Extended x, int exponent);

Extended FromDecimal(std::string_view digits, int64_t n);

}  // namespace platform::portable
