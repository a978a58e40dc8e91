// The extended type on the x86-64 floating-point unit, over the processor's
// own 80-bit numbers, for speed and as the reference the portable type is
// proven against; the contract and the choice of a backend are Extended.h's.
//
// The unit must be set to 64-bit precision, rounding to nearest and every
// exception masked (control word 0x037f, the process default). Every
// operation that rounds checks it and throws std::logic_error when a library
// has changed it, since the results would differ silently.
#pragma once

#include <cfloat>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "numeric/ExtendedShared.h"

static_assert(LDBL_MANT_DIG == 64, "the hardware backend needs the x86-64 extended format");

namespace numeric::hardware {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  constexpr Extended(double d) : v_(d) {}
  constexpr Extended(int32_t i) : v_(i) {}
  constexpr Extended(int64_t i) : v_(static_cast<long double>(i)) {}

  static Extended FromBits(uint16_t signExponent, uint64_t significand);
  uint16_t SignExponent() const;
  uint64_t Significand() const;

  // The processor's number, for this backend's own functions only.
  static constexpr Extended FromNative(long double v) {
    Extended x;
    x.v_ = v;
    return x;
  }
  constexpr long double Native() const { return v_; }

  friend constexpr Extended operator-(Extended x) { return FromNative(-x.v_); }
  friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

 private:
  long double v_ = 0;
};

// The operations, declared once for both backends; Extended.h says what
// each does.
#include "numeric/ExtendedOperations.inc"

}  // namespace numeric::hardware
