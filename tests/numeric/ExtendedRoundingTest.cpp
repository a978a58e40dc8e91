// Results the format rounds: ties to even, results that fall below the
// normal range rounded once from the exact value, the sign of zero, and the
// integer roundings. Expected values are the ten-byte layouts of the exact
// results rounded, worked out in rational arithmetic; they hold for either
// backend.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "numeric/Extended.h"

namespace {

using numeric::Extended;

Extended X(uint16_t signExponent, uint64_t significand) {
  return Extended::FromBits(signExponent, significand);
}

const Extended kOne = X(0x3fff, 0x8000000000000000);

struct Row {
  const char* name;
  std::function<Extended()> op;
  Extended expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class ExtendedRoundingTest : public testing::TestWithParam<Row> {};

TEST_P(ExtendedRoundingTest, GivesTheLayout) {
  const Extended got = GetParam().op();
  EXPECT_EQ(got.SignExponent(), GetParam().expected.SignExponent()) << got;
  EXPECT_EQ(got.Significand(), GetParam().expected.Significand()) << got;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ExtendedRoundingTest,
    testing::Values(
        // 1 + 2^-64 lies halfway between 1 and the next value up.
        Row{"AddTieToEven", [] { return numeric::Add(kOne, X(0x3fbf, 1ull << 63)); }, kOne},
        Row{"AddTieFromOddGoesUp",
            [] { return numeric::Add(X(0x3fff, 0x8000000000000001), X(0x3fbf, 1ull << 63)); },
            X(0x3fff, 0x8000000000000002)},
        Row{"AddJustAboveTie",
            [] { return numeric::Add(kOne, X(0x3fbf, 0x8000000000000001)); },
            X(0x3fff, 0x8000000000000001)},
        // Below 1 the unit halves: 1 - 2^-65 is a tie between 1 and the odd
        // 1 - 2^-64; a sticky bit far below tips it down.
        Row{"SubTieBelowOne", [] { return numeric::Sub(kOne, X(0x3fbe, 1ull << 63)); }, kOne},
        Row{"SubJustBelowTie",
            [] { return numeric::Sub(kOne, X(0x3fbe, 0x8000000000000001)); },
            X(0x3ffe, 0xffffffffffffffff)},
        Row{"ExactCancellationIsPlusZero", [] { return numeric::Add(-kOne, kOne); }, X(0, 0)},
        Row{"MinusZeroPlusMinusZero", [] { return numeric::Add(-0.0, -0.0); }, X(0x8000, 0)},
        // The exact product's bits below the subnormal unit are 0x7fffff then
        // a 1: rounded to 64 bits first they would become the tie 0x800000 and
        // round up to ...2e; rounded once they round down.
        Row{"SubnormalProductRoundedOnce",
            [] {
              return numeric::Mul(X(0x20bf, 0xe12e7696a6cecc1b), X(0x1f28, 0xce6da2f47cd31d5b));
            },
            X(0, 0xb593d38c2d)},
        Row{"OneThird", [] { return numeric::Div(kOne, 3); }, X(0x3ffd, 0xaaaaaaaaaaaaaaab)},
        Row{"SubnormalQuotient", [] { return numeric::Div(X(0x8000, 1ull << 45), 3); },
            X(0x8000, 0xaaaaaaaaaab)},
        Row{"LdexpToSmallestSubnormal", [] { return numeric::Ldexp(kOne, -16445); }, X(0, 1)},
        Row{"LdexpThreeQuartersOfAUnitRoundsUp", [] { return numeric::Ldexp(1.5, -16446); },
            X(0, 1)},
        Row{"LdexpBeyondTheTop", [] { return numeric::Ldexp(kOne, 16384); },
            X(0x7fff, 0x8000000000000000)},
        Row{"FloorMinusHalf", [] { return numeric::Floor(-0.5); }, X(0xbfff, 1ull << 63)},
        Row{"CeilMinusHalfIsMinusZero", [] { return numeric::Ceil(-0.5); }, X(0x8000, 0)},
        Row{"RoundHalfAway", [] { return numeric::Round(2.5); }, X(0x4000, 0xc000000000000000)},
        Row{"RoundSmallNegativeIsMinusZero", [] { return numeric::Round(-0.25); }, X(0x8000, 0)},
        Row{"DecimalBelowHalfTheSmallestIsZero", [] { return numeric::FromDecimal("1", -4951); },
            X(0, 0)},
        Row{"DecimalToSmallestSubnormal", [] { return numeric::FromDecimal("5", -4951); },
            X(0, 1)},
        // (2^64 - 1) x 2^-16446 is the largest subnormal plus half a unit: the
        // tie goes to the even 2^63 units, which is the smallest normal and is
        // packed with biased exponent 1, not 0 (the pseudo-denormal layout).
        Row{"SubnormalCarriesIntoTheSmallestNormal",
            [] { return numeric::Ldexp(X(0x3fff, 0xffffffffffffffff), -16383); },
            X(0x0001, 0x8000000000000000)},
        // 2^-16446 is exactly half the smallest subnormal: the tie goes to the
        // even zero, not up to 2^-16445.
        Row{"HalfTheSmallestSubnormalIsZero", [] { return numeric::Ldexp(kOne, -16446); },
            X(0, 0)},
        // 2^200 + 2^136 + 1: 2^136 is exactly the half of the last place of a
        // 64-bit significand at 2^200, and only the 1 far below the top 128
        // bits of the exact integer turns the tie into a round up.
        Row{"DecimalStickyBelowTheTop128Bits",
            [] {
              return numeric::FromDecimal(
                  "1606938044258990275629074378272922849168826893285325497434113", 0);
            },
            X(0x40c7, 0x8000000000000001)},
        // The exact quotient is 0x3ffe:e40c7e92841563bc plus half a unit plus
        // less than 2^-64 of a unit: the long division's first 128 quotient
        // bits show a tie, its last remainder alone says to round up (without
        // it the tie would go to the even ...bc).
        Row{"DivisionRemainderBreaksATie",
            [] { return numeric::Div(X(0x3fff, 0xcc103cf0f764d436), X(0x3fff, 0xe513270e269e0d37)); },
            X(0x3ffe, 0xe40c7e92841563bd)},
        // The reading's range edges, for any int64_t exponent: 10^4932 is
        // finite, 2 x 10^-4951 above half the smallest subnormal, and the
        // exponent's extremes give infinity and zero without overflowing.
        Row{"DecimalLargestPowerOfTen", [] { return numeric::FromDecimal("1", 4932); },
            X(0x7ffe, 0xd72cb2a95c7ef6cd)},
        Row{"DecimalJustAboveHalfTheSmallest", [] { return numeric::FromDecimal("2", -4951); },
            X(0, 1)},
        Row{"DecimalExponentInt64Max",
            [] { return numeric::FromDecimal("12", std::numeric_limits<int64_t>::max()); },
            X(0x7fff, 0x8000000000000000)},
        Row{"DecimalExponentInt64Min",
            [] { return numeric::FromDecimal("12", std::numeric_limits<int64_t>::min()); },
            X(0, 0)},
        Row{"DecimalLongTextExponentInt64Min",
            [] { return numeric::FromDecimal(std::string(4900, '9'), std::numeric_limits<int64_t>::min()); },
            X(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
