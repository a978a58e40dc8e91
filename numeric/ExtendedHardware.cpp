#include "numeric/ExtendedHardware.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>

namespace numeric::hardware {
namespace {

// The control word's exception masks (bits 0-5, all set), precision field
// (bits 8-9, 0x300 for 64 bits) and rounding field (bits 10-11, 0 for to
// nearest). Another library may change them (a 53-bit precision gives
// 0x027f); every result that rounds would then differ from the portable
// type's without a sign, or a masked fault would become a trap, so the
// operations that round refuse to run.
void CheckControlWord() {
  // Read with the instruction itself, the same with every C library.
  uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  if ((word & 0xf3f) == 0x33f) [[likely]]
    return;
  char message[160];
  std::snprintf(message, sizeof message,
                "x87 control word 0x%04x: the extended type needs 64-bit precision, "
                "rounding to nearest and every exception masked (0x037f)",
                static_cast<unsigned>(word));
  throw std::logic_error(message);
}

Extended Checked(long double r, Extended a, Extended b) {
  return extended::Checked(Extended::FromNative(r), a, b);
}

}  // namespace

Extended Extended::FromBits(uint16_t signExponent, uint64_t significand) {
  if (!extended::IsCanonical(signExponent, significand)) extended::RefuseLayout();
  Extended x;
  std::memcpy(reinterpret_cast<char*>(&x.v_), &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x.v_) + 8, &signExponent, 2);
  return x;
}

uint16_t Extended::SignExponent() const {
  uint16_t se = 0;
  std::memcpy(&se, reinterpret_cast<const char*>(&v_) + 8, 2);
  return se;
}

uint64_t Extended::Significand() const {
  uint64_t m = 0;
  std::memcpy(&m, &v_, 8);
  return m;
}

std::ostream& operator<<(std::ostream& os, Extended x) { return extended::Print(os, x); }

Extended Infinity() { return Extended::FromNative(HUGE_VALL); }
bool IsNaN(Extended x) { return std::isnan(x.Native()); }
bool IsInf(Extended x) { return std::isinf(x.Native()); }
bool IsFinite(Extended x) { return std::isfinite(x.Native()); }
bool SignBit(Extended x) { return std::signbit(x.Native()); }

Extended Add(Extended a, Extended b) {
  CheckControlWord();
  return Checked(a.Native() + b.Native(), a, b);
}

Extended Sub(Extended a, Extended b) {
  CheckControlWord();
  return Checked(a.Native() - b.Native(), a, b);
}

Extended Mul(Extended a, Extended b) {
  CheckControlWord();
  return Checked(a.Native() * b.Native(), a, b);
}

Extended Div(Extended a, Extended b) {
  CheckControlWord();
  extended::CheckDivisor(a, b);
  return Checked(a.Native() / b.Native(), a, b);
}

double StoreDouble(Extended x) {
  CheckControlWord();
  if (IsNaN(x)) throw EInvalidOp();
  const double d = static_cast<double>(x.Native());
  if (std::isinf(d) && IsFinite(x)) throw EOverflow();
  return d;
}

int32_t TruncInt32(Extended x) {
  const long double t = std::trunc(x.Native());  // NaN stays NaN and fails both tests
  if (!(t >= -2147483648.0L && t <= 2147483647.0L)) throw EInvalidOp();
  return static_cast<int32_t>(t);
}

int64_t TruncInt64(Extended x) {
  const long double t = std::trunc(x.Native());
  if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) throw EInvalidOp();
  return static_cast<int64_t>(t);
}

Extended Floor(Extended x) { return Extended::FromNative(std::floor(x.Native())); }
Extended Ceil(Extended x) { return Extended::FromNative(std::ceil(x.Native())); }
Extended Round(Extended x) { return Extended::FromNative(std::round(x.Native())); }

Extended Frexp(Extended x, int* exponent) {
  *exponent = 0;
  if (!IsFinite(x)) return x;
  return Extended::FromNative(std::frexp(x.Native(), exponent));
}

Extended Ldexp(Extended x, int exponent) {
  CheckControlWord();
  return Extended::FromNative(std::ldexp(x.Native(), exponent));
}

Extended FromDecimal(std::string_view digits, int64_t n) {
  // Only digits and an exponent ("15e-1" for 1.5), so no locale can change
  // the text's meaning; strtold reads any exponent, up to INT64_MAX, without
  // overflow and rounds in the unit's rounding mode.
  CheckControlWord();
  std::string text(digits.empty() ? "0" : digits);
  text += 'e';
  text += std::to_string(n);
  return Extended::FromNative(std::strtold(text.c_str(), nullptr));
}

}  // namespace numeric::hardware
