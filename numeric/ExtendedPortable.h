// The extended type computed with integers alone, so that every processor
// gets the same bits; it keeps the format's ten-byte layout as its state. The
// contract and the choice of a backend are Extended.h's.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "numeric/ExtendedShared.h"

namespace numeric::portable {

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

// The operations, declared once for both backends; Extended.h says what
// each does.
#include "numeric/ExtendedOperations.inc"

}  // namespace numeric::portable
