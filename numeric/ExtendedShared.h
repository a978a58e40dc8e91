// What the two backends of the extended type share: the layouts FromBits
// accepts, the fault rules checked on a result, and the printer for test
// messages; the arithmetic itself is left to each backend.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>

#include "numeric/Exception.h"

namespace numeric::extended {

// A layout the format produces has its explicit integer bit set exactly when
// the biased exponent is not zero. The others never come out of an
// operation: an unnormal (3fff:4000000000000000), a pseudo-infinity
// (7fff:0000000000000000), a pseudo-NaN (7fff:4000000000000000) and a
// pseudo-denormal (0000:8000000000000000, the same number as
// 0001:8000000000000000).
constexpr bool IsCanonical(uint16_t signExponent, uint64_t significand) {
  return ((signExponent & 0x7fff) != 0) == ((significand >> 63) != 0);
}

// FromBits refuses what the processor would refuse as an operand, and the
// pseudo-denormal with it, so that no backend has to give them a meaning.
[[noreturn]] inline void RefuseLayout() { throw EInvalidOp(); }

// A result is checked against its operands: a NaN result is an invalid
// operation (a NaN operand gives one), infinity out of finite operands an
// overflow.
template <class X>
X Checked(X r, X a, X b) {
  if (IsNaN(r)) throw EInvalidOp();
  if (IsInf(r) && IsFinite(a) && IsFinite(b)) throw EOverflow();
  return r;
}

// Before a division: 0 / 0 has no value; anything else over zero is a
// division by zero.
template <class X>
void CheckDivisor(X a, X b) {
  if (b == X()) {
    if (a == X() || IsNaN(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
}

// "0x3ffb:cccccccccccccccd (0.1)": the ten-byte layout, then the nearest
// double, or where the value lies when no double holds it.
template <class X>
std::ostream& Print(std::ostream& os, X x) {
  char bits[32];
  std::snprintf(bits, sizeof bits, "0x%04x:%016llx", x.SignExponent(),
                static_cast<unsigned long long>(x.Significand()));
  os << bits << " (";
  if (IsNaN(x)) return os << "nan)";
  if (x > X(1.7976931348623157e308)) return os << "> max double)";
  if (x < X(-1.7976931348623157e308)) return os << "< -max double)";
  return os << StoreDouble(x) << ")";
}

}  // namespace numeric::extended
