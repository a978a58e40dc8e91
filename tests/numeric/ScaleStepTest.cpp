// The steps of the scales: 40-bit rounding and the step sequence in both
// directions, against the check values and an exact integer reference.
#include "numeric/Scale.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace plane {
namespace {

using numeric::Extended;

double Decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// ---- Round40 ----------------------------------------------------------------

struct RoundRow {
  const char* name;
  Extended in, out;
};

// 2^39 + 0.5 is the halfway point between two 40-bit neighbours (the 40-bit
// unit there is 1); one 64-bit unit (2^-24) either side of it is
// 0x4026:80000000007fffff and 0x4026:8000000000800001 in the ten-byte layout.
void PrintTo(const RoundRow& row, std::ostream* os) { *os << row.name; }
class Round40Test : public testing::TestWithParam<RoundRow> {};

TEST_P(Round40Test, RoundsToNearestTiesAwayFromZero) {
  EXPECT_EQ(Round40(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Round40Test,
    testing::Values(
        RoundRow{"TieGoesAway", 549755813888.5, 549755813889.0},  // ties to even: 2^39
        RoundRow{"BelowTie", Extended::FromBits(0x4026, 0x80000000007fffff), 549755813888.0},
        RoundRow{"AboveTie", Extended::FromBits(0x4026, 0x8000000000800001), 549755813889.0},
        RoundRow{"NegativeTieGoesAway", -549755813888.5, -549755813889.0},
        RoundRow{"OddTie", 549755813889.5, 549755813890.0},
        RoundRow{"CarryToNextPower", 1099511627775.5, 1099511627776.0},
        RoundRow{"ExactStays", 549755826233.0, 549755826233.0},
        RoundRow{"TinyIsNotFlushed", 0x1.0000000001p-261, 0x1.0000000002p-261},
        RoundRow{"HugeHasNoCeiling", 0x1.0000000001p+539, 0x1.0000000002p+539},
        RoundRow{"Zero", 0.0, 0.0}, RoundRow{"Infinity", numeric::Infinity(), numeric::Infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The step sequence --------------------------------------------------------

// A range of about seven steps finds the step of that decade whichever way
// the search goes (down from k = 30, or up, since 7e31 spans 70 initial steps).
ScalePlan PlanForDecade(int k) { return PlanScale(0, Decimal("7e" + std::to_string(k))); }

struct CheckRow {
  int k;
  int64_t mantissa;  // the step is mantissa x 2^exponent
  int exponent;
  const char* shortest;
};

void PrintTo(const CheckRow& row, std::ostream* os) { *os << "k=" << row.k; }
class StepCheckValueTest : public testing::TestWithParam<CheckRow> {};

TEST_P(StepCheckValueTest, MatchesExactAndDecimalForm) {
  const CheckRow& row = GetParam();
  const ScalePlan plan = PlanForDecade(row.k);
  EXPECT_EQ(plan.K, row.k);
  EXPECT_EQ(plan.Step, numeric::Ldexp(Extended(row.mantissa), row.exponent));
#ifdef __cpp_lib_to_chars  // the shortest form, where the C++ library writes it
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, numeric::StoreDouble(plan.Step)).ptr;
  EXPECT_EQ(std::string(text, end), row.shortest);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepCheckValueTest,
    testing::Values(CheckRow{30, 867361737988, 60, "9.999999999995347e+29"},
                    CheckRow{29, 693889390390, 57, "9.999999999989583e+28"},
                    CheckRow{2, 858993459198, -33, "99.99999999976717"},
                    CheckRow{1, 687194767358, -36, "9.999999999970896"},
                    CheckRow{0, 1099511627773, -40, "0.9999999999972715"},
                    CheckRow{-1, 879609302218, -43, "0.09999999999968168"},
                    CheckRow{-2, 703687441774, -46, "0.009999999999962483"},
                    CheckRow{-20, 811296384146, -106, "9.999999999999176e-21"},
                    CheckRow{-21, 649037107317, -109, "1.0000000000002258e-21"},
                    CheckRow{-38, 935361047891, -166, "9.999999999991684e-39"},
                    // Below the old flush point the sequence simply goes on.
                    CheckRow{-39, 748288838313, -169, "9.999999999994357e-40"}),
    [](const auto& info) {
      return (info.param.k < 0 ? "Minus" : "") + std::to_string(std::abs(info.param.k));
    });

// An exact reference for the sequence in integers: m x 2^e with a 40-bit m.
struct Step40 {
  uint64_t m;
  int e;
  Extended Value() const { return numeric::Ldexp(Extended(static_cast<int64_t>(m)), e); }
};

// Rounds q x 2^e to 40 bits, ties away from zero. q is the exact value or
// its truncation: a truncated quotient whose dropped bits are exactly half
// lies above the tie, so in both cases the dropped bits round up from half.
Step40 Round40Exact(uint64_t q, int e) {
  const int drop = std::bit_width(q) - 40;
  uint64_t kept = q >> drop;
  if ((q & ((uint64_t{1} << drop) - 1)) >= uint64_t{1} << (drop - 1)) ++kept;
  if (kept == uint64_t{1} << 40) return {kept >> 1, e + drop + 1};
  return {kept, e + drop};
}

// The exact quotient by ten, with eight extra bits; the exact tenfold.
Step40 Tenth(Step40 s) { return Round40Exact((s.m << 8) / 10, s.e - 8); }
Step40 Tenfold(Step40 s) { return Round40Exact(s.m * 10, s.e); }

TEST(StepSequenceTest, DownwardEqualsExactQuotientEveryDecade) {
  Step40 ref{867361737988, 60};
  for (int k = 30; k >= -300; --k, ref = Tenth(ref)) {
    const ScalePlan plan = PlanForDecade(k);
    ASSERT_EQ(plan.K, k);
    ASSERT_EQ(plan.Step, ref.Value()) << "k = " << k;
  }
}

TEST(StepSequenceTest, UpwardEqualsExactTenfoldEveryDecade) {
  Step40 ref{867361737988, 60};
  for (int k = 30; k <= 307; ++k, ref = Tenfold(ref)) {
    const ScalePlan plan = PlanForDecade(k);
    ASSERT_EQ(plan.K, k);
    ASSERT_EQ(plan.Step, ref.Value()) << "k = " << k;
  }
}

}  // namespace
}  // namespace plane
