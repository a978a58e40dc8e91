#include "numeric/ExtendedHardware.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::hardware {
namespace {

// A result is checked against its operands: NaN out of non-NaN operands is an
// invalid operation, infinity out of finite operands an overflow.
Extended Checked(long double r, Extended a, Extended b) {
  if (std::isnan(r)) throw EInvalidOp();
  if (std::isinf(r) && IsFinite(a) && IsFinite(b)) throw EOverflow();
  return Extended::FromNative(r);
}

}  // namespace

Extended Extended::FromBits(uint16_t signExponent, uint64_t significand) {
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

std::ostream& operator<<(std::ostream& os, Extended x) {
  char bits[32];
  std::snprintf(bits, sizeof bits, "0x%04x:%016llx", x.SignExponent(),
                static_cast<unsigned long long>(x.Significand()));
  os << bits << " (";
  if (IsNaN(x)) return os << "nan)";
  if (x > Extended(1.7976931348623157e308)) return os << "> max double)";
  if (x < Extended(-1.7976931348623157e308)) return os << "< -max double)";
  return os << StoreDouble(x) << ")";
}

Extended Infinity() { return Extended::FromNative(HUGE_VALL); }
bool IsNaN(Extended x) { return std::isnan(x.Native()); }
bool IsInf(Extended x) { return std::isinf(x.Native()); }
bool IsFinite(Extended x) { return std::isfinite(x.Native()); }
bool SignBit(Extended x) { return std::signbit(x.Native()); }

Extended Add(Extended a, Extended b) { return Checked(a.Native() + b.Native(), a, b); }
Extended Sub(Extended a, Extended b) { return Checked(a.Native() - b.Native(), a, b); }
Extended Mul(Extended a, Extended b) { return Checked(a.Native() * b.Native(), a, b); }

Extended Div(Extended a, Extended b) {
  if (b == 0) {
    // 0 / 0 has no value; anything else over zero is a division by zero.
    if (a == 0 || IsNaN(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return Checked(a.Native() / b.Native(), a, b);
}

double StoreDouble(Extended x) {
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
  return Extended::FromNative(std::ldexp(x.Native(), exponent));
}

Extended FromDecimal(std::string_view digits, int64_t n) {
  // Only digits and an exponent ("15e-1" for 1.5), so no locale can change
  // the text's meaning.
  std::string text(digits.empty() ? "0" : digits);
  text += 'e';
  text += std::to_string(n);
  return Extended::FromNative(std::strtold(text.c_str(), nullptr));
}

}  // namespace platform::hardware
