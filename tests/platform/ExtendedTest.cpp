// The fault model: which operations fault with which message, and which
// results are legal (infinity, subnormals, inexact).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/Extended.h"

using namespace platform;

namespace {

// Infinity is a legal operand here: adding 1 to it or storing it does not fault, while inf-inf and
// 0*inf do.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kMaxExt = std::numeric_limits<Extended>::max();

// The message an operation faults with, or "" when it does not fault.
std::string FaultOf(const std::function<void()>& op) {
  // Only EMathError becomes a result; an exception of another type passes through and fails the
  // test.
  try {
    op();
  } catch (const EMathError& e) {
    return e.what();
  }
  return "";
}

const char* const kInvalid = "Invalid floating point operation";
const char* const kZeroDivide = "Floating point division by zero";
const char* const kOverflow = "Floating point overflow";

struct FaultRow {
  const char* name;
  // Held as a callable so that the operation runs inside FaultOf's try, not while the table is
  // being built.
  std::function<void()> op;
  const char* fault;
};

TEST(Extended, FaultsAndTheirMessages) {
  // The truncation limits apply to the result, not the operand: -2147483648.5 becomes -2147483648
  // and fits, while -2147483649 does not. Likewise 1.7976931348623158e308 lies above the largest
  // double but nearer to it than to the next step, so it rounds down without a fault.
  const FaultRow rows[] = {
      {"0/0", [] { Div(0, 0); }, kInvalid},
      {"5/0", [] { Div(5, 0); }, kZeroDivide},
      {"-5/-0", [] { Div(-5, -0.0L); }, kZeroDivide},
      {"inf/0", [] { Div(kInf, 0); }, kZeroDivide},
      {"inf/inf", [] { Div(kInf, kInf); }, kInvalid},
      {"1/inf is zero", [] { Div(1, kInf); }, ""},
      {"inf-inf", [] { Sub(kInf, kInf); }, kInvalid},
      {"inf+(-inf)", [] { Add(kInf, -kInf); }, kInvalid},
      {"inf+1 stays infinite", [] { Add(kInf, 1); }, ""},
      {"0*inf", [] { Mul(0, kInf); }, kInvalid},
      {"max*2", [] { Mul(kMaxExt, 2); }, kOverflow},
      {"max+max", [] { Add(kMaxExt, kMaxExt); }, kOverflow},
      {"1/tiny overflows", [] { Div(1, std::numeric_limits<Extended>::denorm_min()); }, kOverflow},
      {"underflow is silent", [] { Mul(1e-4000L, 1e-4000L); }, ""},
      {"store 1e400", [] { StoreDouble(1e400L); }, kOverflow},
      {"store just above max double rounds down", [] { StoreDouble(1.7976931348623158e308L); }, ""},
      {"store 1.8e308", [] { StoreDouble(1.8e308L); }, kOverflow},
      {"store inf", [] { StoreDouble(kInf); }, ""},
      {"store 1e-400 to zero", [] { StoreDouble(1e-400L); }, ""},
      {"trunc 2^31", [] { TruncInt32(2147483648.0L); }, kInvalid},
      {"trunc just below 2^31", [] { TruncInt32(2147483647.999L); }, ""},
      {"trunc -2^31", [] { TruncInt32(-2147483648.0L); }, ""},
      {"trunc just below -2^31", [] { TruncInt32(-2147483648.5L); }, ""},
      {"trunc -2^31-1", [] { TruncInt32(-2147483649.0L); }, kInvalid},
      {"trunc inf", [] { TruncInt32(kInf); }, kInvalid},
      {"trunc64 2^63", [] { TruncInt64(9223372036854775808.0L); }, kInvalid},
      {"trunc64 -2^63", [] { TruncInt64(-9223372036854775808.0L); }, ""},
  };
  // FaultOf returns a std::string, so messages compare by content, not by pointer.
  for (const auto& row : rows) EXPECT_EQ(FaultOf(row.op), row.fault) << row.name;
}

TEST(Extended, TruncatesTowardZero) {
  struct Row {
    // Must stay wider than double: as a double, 465.99999999999999 would round to 466 and truncate
    // to 466.
    Extended x;
    int32_t expected;
  } rows[] = {{465.99999999999999L, 465}, {-0.42L, 0}, {-1.27L, -1}, {1.99L, 1}, {-0.0L, 0}};
  // The cast only serves the failure message, which may therefore show a rounded value.
  for (const auto& row : rows) EXPECT_EQ(TruncInt32(row.x), row.expected) << static_cast<double>(row.x);
  EXPECT_EQ(TruncInt64(-1e18L), -1000000000000000000LL);
}

TEST(Extended, StoreRoundsToNearestDouble) {
  // 0.1L and 0.1 are different approximations, so equality needs the rounding.
  EXPECT_EQ(StoreDouble(0.1L), 0.1);
  EXPECT_EQ(StoreDouble(1e-320L), 1e-320);  // subnormal, no fault
  // -0.0 == 0.0 holds, so only the sign bit shows that the sign survived.
  EXPECT_TRUE(std::signbit(StoreDouble(-0.0L)));
}

}  // namespace
