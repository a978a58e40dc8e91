#include "platform/Extended.h"

#include <cmath>

namespace platform {
namespace {

// A result is checked against its operands: NaN out of non-NaN operands is an
// invalid operation, infinity out of finite operands an overflow.
Extended Checked(Extended r, Extended a, Extended b) {
  if (std::isnan(r)) throw EInvalidOp();
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) throw EOverflow();
  return r;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b, a, b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

Extended Div(Extended a, Extended b) {
  if (b == 0) {
    // 0 / 0 has no value; anything else over zero is a division by zero.
    if (a == 0 || std::isnan(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return Checked(a / b, a, b);
}

double StoreDouble(Extended x) {
  if (std::isnan(x)) throw EInvalidOp();
  const double d = static_cast<double>(x);
  if (std::isinf(d) && std::isfinite(x)) throw EOverflow();
  return d;
}

int32_t TruncInt32(Extended x) {
  const Extended t = std::trunc(x);  // NaN stays NaN and fails both tests
  if (!(t >= -2147483648.0L && t <= 2147483647.0L)) throw EInvalidOp();
  return static_cast<int32_t>(t);
}

int64_t TruncInt64(Extended x) {
  const Extended t = std::trunc(x);
  if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) throw EInvalidOp();
  return static_cast<int64_t>(t);
}

}  // namespace platform
