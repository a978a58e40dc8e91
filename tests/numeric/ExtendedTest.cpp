// The fault model: which operations fault with which message, and which
// results are legal (infinity, subnormals, inexact).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "numeric/Extended.h"

using namespace numeric;

namespace {

const Extended kInf = Infinity();
const Extended kMaxExt = Extended::FromBits(0x7ffe, 0xffffffffffffffff);
const Extended kTrueMin = Extended::FromBits(0, 1);  // 2^-16445
// The largest double is 0x1.fffffffffffffp1023: in the ten-byte layout
// 0x43fe:fffffffffffff800. Half its last unit is 0x400 further up.
const Extended kMaxDoubleAndJustUnderHalf = Extended::FromBits(0x43fe, 0xfffffffffffffbff);
const Extended kMaxDoubleAndHalf = Extended::FromBits(0x43fe, 0xfffffffffffffc00);

// The message an operation faults with, or "" when it does not fault.
std::string FaultOf(const std::function<void()>& op) {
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
  std::function<void()> op;
  const char* fault;
};

TEST(Extended, FaultsAndTheirMessages) {
  const FaultRow rows[] = {
      {"0/0", [] { Div(0, 0); }, kInvalid},
      {"5/0", [] { Div(5, 0); }, kZeroDivide},
      {"-5/-0", [] { Div(-5, -0.0); }, kZeroDivide},
      {"inf/0", [] { Div(kInf, 0); }, kZeroDivide},
      {"inf/inf", [] { Div(kInf, kInf); }, kInvalid},
      {"1/inf is zero", [] { Div(1, kInf); }, ""},
      {"inf-inf", [] { Sub(kInf, kInf); }, kInvalid},
      {"inf+(-inf)", [] { Add(kInf, -kInf); }, kInvalid},
      {"inf+1 stays infinite", [] { Add(kInf, 1); }, ""},
      {"0*inf", [] { Mul(0, kInf); }, kInvalid},
      {"max*2", [] { Mul(kMaxExt, 2); }, kOverflow},
      {"max+max", [] { Add(kMaxExt, kMaxExt); }, kOverflow},
      {"1/tiny overflows", [] { Div(1, kTrueMin); }, kOverflow},
      {"underflow is silent",
       [] { Mul(Extended::FromBits(0x0d37, 1ull << 63), Extended::FromBits(0x0d37, 1ull << 63)); },
       ""},
      {"store 2^1329", [] { StoreDouble(Extended::FromBits(0x4530, 1ull << 63)); }, kOverflow},
      {"store just under max double + half a unit rounds down",
       [] { StoreDouble(kMaxDoubleAndJustUnderHalf); }, ""},
      {"store max double + half a unit: the tie goes up", [] { StoreDouble(kMaxDoubleAndHalf); },
       kOverflow},
      {"store inf", [] { StoreDouble(kInf); }, ""},
      {"store 2^-1329 to zero", [] { StoreDouble(Extended::FromBits(0x3ace, 1ull << 63)); }, ""},
      {"trunc 2^31", [] { TruncInt32(2147483648.0); }, kInvalid},
      {"trunc just below 2^31", [] { TruncInt32(2147483647.999); }, ""},
      {"trunc -2^31", [] { TruncInt32(-2147483648.0); }, ""},
      {"trunc just below -2^31", [] { TruncInt32(-2147483648.5); }, ""},
      {"trunc -2^31-1", [] { TruncInt32(-2147483649.0); }, kInvalid},
      {"trunc inf", [] { TruncInt32(kInf); }, kInvalid},
      {"trunc64 2^63", [] { TruncInt64(9223372036854775808.0); }, kInvalid},
      {"trunc64 -2^63", [] { TruncInt64(-9223372036854775808.0); }, ""},
  };
  for (const auto& row : rows) EXPECT_EQ(FaultOf(row.op), row.fault) << row.name;
}

TEST(Extended, TruncatesTowardZero) {
  struct Row {
    Extended x;
    int32_t expected;
  } rows[] = {{465.99999999999994, 465},
              {-0.42, 0},
              {-1.27, -1},
              {1.99, 1},
              {-0.0, 0},
              {Extended::FromBits(0x3fff, 0xffffffffffffffff), 1},  // just under 2
              {Extended::FromBits(0x0000, 1), 0}};                  // the smallest subnormal
  for (const auto& row : rows) EXPECT_EQ(TruncInt32(row.x), row.expected) << row.x;
  EXPECT_EQ(TruncInt64(int64_t{-1000000000000000000}), -1000000000000000000LL);
  EXPECT_EQ(TruncInt64(Extended::FromBits(0x403d, 0xffffffffffffffff)), 0x7fffffffffffffffLL);
}

TEST(Extended, StoreRoundsToNearestDouble) {
  struct Row {
    const char* name;
    Extended x;
    double expected;
  } rows[] = {
      {"0.1 rounded to 64 bits", Extended::FromBits(0x3ffb, 0xcccccccccccccccd), 0.1},
      {"subnormal double", 1e-320, 1e-320},
      {"tie between doubles goes to even", Extended::FromBits(0x3fff, 0x8000000000000400), 1.0},
      {"odd tie goes up", Extended::FromBits(0x3fff, 0x8000000000000c00), 0x1.0000000000002p0},
      {"half the smallest subnormal is a tie to zero", Extended::FromBits(0x3bcc, 1ull << 63), 0.0},
      {"just above it gives the smallest", Extended::FromBits(0x3bcc, (1ull << 63) + 1), 0x1p-1074},
      {"three halves of the smallest: tie to two", Extended::FromBits(0x3bcd, 0xc000000000000000),
       0x1p-1073},
      {"a quarter unit under the smallest normal rounds up to it",
       Extended::FromBits(0x3c00, 0xfffffffffffffc00), 0x1p-1022},
  };
  for (const auto& row : rows) EXPECT_EQ(StoreDouble(row.x), row.expected) << row.name;
  EXPECT_TRUE(std::signbit(StoreDouble(-0.0)));
}

// Layouts that no operation produces are refused, on either backend, rather
// than read differently by each: the processor calls an unnormal or a
// pseudo-infinity an invalid operand, and the portable type would have read
// them as numbers.
TEST(Extended, FromBitsRefusesNonCanonicalLayouts) {
  struct Row {
    const char* name;
    uint16_t signExponent;
    uint64_t significand;
    const char* fault;
  } rows[] = {
      {"unnormal", 0x3fff, 0x4000000000000000, kInvalid},
      {"negative unnormal", 0xbfff, 0x7fffffffffffffff, kInvalid},
      {"pseudo-infinity", 0x7fff, 0x0000000000000000, kInvalid},
      {"pseudo-NaN", 0x7fff, 0x4000000000000000, kInvalid},
      {"pseudo-denormal", 0x0000, 0x8000000000000000, kInvalid},
      {"largest subnormal", 0x0000, 0x7fffffffffffffff, ""},
      {"smallest normal", 0x0001, 0x8000000000000000, ""},
      {"minus zero", 0x8000, 0, ""},
      {"infinity", 0x7fff, 0x8000000000000000, ""},
      {"quiet NaN", 0xffff, 0xc000000000000000, ""},
      {"largest value", 0x7ffe, 0xffffffffffffffff, ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FaultOf([&] { Extended::FromBits(row.signExponent, row.significand); }), row.fault)
        << row.name;
  }
  // What is accepted reads back as given.
  const Extended subnormal = Extended::FromBits(0x8000, 0x7fffffffffffffff);
  EXPECT_EQ(subnormal.SignExponent(), 0x8000);
  EXPECT_EQ(subnormal.Significand(), 0x7fffffffffffffffu);
}

}  // namespace

#if !TRIGON_PORTABLE_EXTENDED
#include <cfenv>
#include <cstdint>

namespace {

// Sets the x87 control word for one test and puts the process default back,
// with the instructions themselves, the same with every C library. The
// sticky flags of earlier tests are cleared first: unmasking a fault whose
// flag is set would trap at once.
class ControlWord {
 public:
  explicit ControlWord(uint16_t word) {
    __asm__ __volatile__("fnstcw %0" : "=m"(saved_));
    std::feclearexcept(FE_ALL_EXCEPT);
    __asm__ __volatile__("fnclex; fldcw %0" : : "m"(word));
  }
  ~ControlWord() {
    std::feclearexcept(FE_ALL_EXCEPT);
    __asm__ __volatile__("fnclex; fldcw %0" : : "m"(saved_));
  }

 private:
  uint16_t saved_ = 0;
};

// 1 + 2^-63 needs 64 bits: at 53-bit precision it would silently come out as
// 1; rounding up would change 1/3; an unmasked fault would trap. Each
// operation that rounds refuses instead.
TEST(ExtendedHardware, RefusesAControlWordThatChangesResults) {
  const Extended onePlus = Extended::FromBits(0x3fc0, 1ull << 63);  // 2^-63
  for (const uint16_t word : {0x027f, 0x007f, 0x0b7f, 0x0f7f, 0x047f, 0x037e, 0x035f}) {
    ControlWord changed(word);
    EXPECT_THROW(Add(1, onePlus), std::logic_error) << std::hex << word;
    EXPECT_THROW(Sub(1, onePlus), std::logic_error) << std::hex << word;
    EXPECT_THROW(Mul(1, 3), std::logic_error) << std::hex << word;
    EXPECT_THROW(Div(1, 3), std::logic_error) << std::hex << word;
    EXPECT_THROW(StoreDouble(onePlus), std::logic_error) << std::hex << word;
    EXPECT_THROW(Ldexp(1, -16446), std::logic_error) << std::hex << word;
    EXPECT_THROW(FromDecimal("1", -1), std::logic_error) << std::hex << word;
  }
  // The infinity bit (12) has no effect on this unit: still accepted.
  ControlWord infinityBit(0x137f);
  const Extended sum = Add(1, onePlus);
  EXPECT_EQ(sum.Significand(), 0x8000000000000001u) << sum;
}

}  // namespace
#endif
