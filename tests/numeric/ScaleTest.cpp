// The scale plan: the step search and the first and last tick indices, on
// named windows, on random windows against a one-step-at-a-time counting
// reference, and the faults of ranges that have no scale.
#include "numeric/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>

namespace plane {
namespace {

using numeric::Div;
using numeric::Extended;
using numeric::Mul;
using numeric::Sub;

constexpr double kInf = std::numeric_limits<double>::infinity();
double Below(double x) { return std::nextafter(x, -kInf); }
double Above(double x) { return std::nextafter(x, kInf); }
double Decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The steps of k = 0 and k = 30 as doubles (both are exact): their multiples
// are the ties of the comparisons.
const double kS0 = std::ldexp(1099511627773.0, -40);  // 1 - 3 x 2^-40
const double kS30 = std::ldexp(867361737988.0, 60);
// The k = -1 step times 43015021, rounded to 64 bits, is this double; yet
// this double divided by the step rounds to 43015020.99999999999999999946.
// Only the exact comparison puts the first tick on 43015021.
const double kOnRoundedMultiple = 0x1.068af86662cf8p+22;  // 4301502.0999863073

struct PlanRow {
  const char* name;
  double lo, hi;
  int32_t k;
  int64_t first, last;
};

void PrintTo(const PlanRow& row, std::ostream* os) { *os << row.name; }
class PlanScaleTest : public testing::TestWithParam<PlanRow> {};

TEST_P(PlanScaleTest, GivesExponentAndTickRangeInEitherOrder) {
  const PlanRow& row = GetParam();
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "ordered");
    const ScalePlan plan = mirrored ? PlanScale(row.hi, row.lo) : PlanScale(row.lo, row.hi);
    EXPECT_EQ(plan.K, row.k);
    EXPECT_EQ(plan.First, row.first);
    EXPECT_EQ(plan.Last, row.last);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, PlanScaleTest,
    testing::Values(
        PlanRow{"DefaultX", -40, 70, 1, -4, 6},
        PlanRow{"DefaultY", -30, 80, 1, -3, 7},
        // No tick at the origin for lo = 0, none at 10: the step is below 1.
        PlanRow{"ZeroToTen", 0, 10, 0, 1, 9},
        PlanRow{"NegativeZeroCountsAsZero", -0.0, 10, 0, 1, 9},
        PlanRow{"TinyNegativeLoStartsAtMinusOne", -1e-300, 10, 0, -1, 9},
        PlanRow{"TwoToSeven", 2, 7, 0, 2, 6},
        // step x (-3) lies just above -3, so -3 is no multiple inside.
        PlanRow{"MinusEightToMinusThree", -8, -3, 0, -8, -5},
        PlanRow{"MinusPointSixToMinusPointOne", -0.6, -0.1, -1, -6, -3},
        PlanRow{"PointOneToPointSix", 0.1, 0.6, -1, 1, 5},
        PlanRow{"MinusTwoPointNine", -2.9, -2.4, -1, -29, -26},
        PlanRow{"ZeroToFive", 0, 5, 0, 1, 4},
        PlanRow{"OneToSix", 1, 6, 0, 1, 5},
        PlanRow{"MinusThreeToTwo", -3, 2, 0, -3, 1},
        PlanRow{"ZeroToFourNinetyNine", 0, 4.99, -1, 1, 48},
        PlanRow{"FirstTickLeftOfWindow", 2.5, 7.5, 0, 2, 6},
        PlanRow{"FirstTickMinusOneLeftOfWindow", -0.5, 4.5, 0, -1, 3},
        PlanRow{"TwoPointZeroOneToSeven", 2.01, 7, -1, 20, 69},
        // The "fewer than five steps" test on its tie and both neighbours.
        PlanRow{"ExactlyFiveSteps", 0, 5 * kS0, 0, 1, 4},
        PlanRow{"JustUnderFiveSteps", 0, Below(5 * kS0), -1, 1, 49},
        PlanRow{"JustOverFiveSteps", 0, Above(5 * kS0), 0, 1, 4},
        // The first tick with lo on a multiple and on either side of it.
        PlanRow{"LoOnMultiple", 2 * kS0, 2 * kS0 + 7, 0, 2, 8},
        PlanRow{"LoJustBelowMultiple", Below(2 * kS0), 2 * kS0 + 7, 0, 1, 8},
        PlanRow{"LoJustAboveMultiple", Above(2 * kS0), 2 * kS0 + 7, 0, 2, 8},
        PlanRow{"NegativeLoOnMultiple", -2 * kS0, 5, 0, -2, 4},
        PlanRow{"NegativeLoJustBelowMultiple", Below(-2 * kS0), 5, 0, -2, 4},
        PlanRow{"NegativeLoJustAboveMultiple", Above(-2 * kS0), 5, 0, -1, 4},
        // The last multiple inside gets no tick: hi on it, below and above.
        PlanRow{"HiOnMultiple", 0, 10 * kS0, 0, 1, 9},
        PlanRow{"HiJustBelowMultiple", 0, Below(10 * kS0), 0, 1, 8},
        PlanRow{"HiJustAboveMultiple", 0, Above(10 * kS0), 0, 1, 9},
        // Large ranges: below 50 initial steps k stays 30, from 50 on the step
        // climbs (the k = 31 step is exactly ten k = 30 steps).
        PlanRow{"TenToTheThirtyOne", 0, 1e31, 30, 1, 9},
        PlanRow{"FourPointNineE31", 0, 4.9e31, 30, 1, 48},
        PlanRow{"JustUnderFiftyInitialSteps", 0, Below(50 * kS30), 30, 1, 48},
        PlanRow{"ExactlyFiftyInitialSteps", 0, 50 * kS30, 31, 1, 4},
        PlanRow{"JustOverFiftyInitialSteps", 0, Above(50 * kS30), 31, 1, 4},
        PlanRow{"TenToTheThirtyEight", 0, 1e38, 37, 1, 8},
        PlanRow{"JustUnderFiveE33", 0, 4.9999999999975e33, 32, 1, 49},
        PlanRow{"WholeDoubleRange", -1.7e308, 1.7e308, 307, -16, 15},
        // Below the k = -38 step the search goes on.
        PlanRow{"FourE-38", 0, 4e-38, -39, 1, 39},
        PlanRow{"FiveE-38", 0, 5e-38, -38, 1, 4},
        PlanRow{"SmallestSubnormal", 0, 5e-324, -325, 1, 48},
        // The quotient by the step lands just below the integer.
        PlanRow{"QuotientJustBelowMultiple", kOnRoundedMultiple, kOnRoundedMultiple + 0.5, -1,
                43015021, 43015025},
        PlanRow{"NegativeQuotientJustAboveMultiple", -kOnRoundedMultiple,
                -kOnRoundedMultiple + 0.5, -1, -43015021, -43015017},
        // Indices beyond 32 bits.
        PlanRow{"FarFromOrigin", 1e9, 1e9 + 1, -1, 10000000000, 10000000009}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) if (c == '-') c = 'm';
      return name;
    });
// clang-format on

struct FaultRow {
  const char* name;
  double a, b;
  const char* message;
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }
class PlanScaleFaultTest : public testing::TestWithParam<FaultRow> {};

TEST_P(PlanScaleFaultTest, Throws) {
  try {
    PlanScale(GetParam().a, GetParam().b);
    FAIL() << "no fault";
  } catch (const numeric::EMathError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ranges, PlanScaleFaultTest,
    testing::Values(
        FaultRow{"Empty", 1, 1, "Invalid floating point operation"},
        FaultRow{"ZeroAndNegativeZero", 0.0, -0.0, "Invalid floating point operation"},
        FaultRow{"NaNBound", 0, std::nan(""), "Invalid floating point operation"},
        FaultRow{"InfiniteBound", 0, kInf, "Floating point overflow"},
        FaultRow{"BothInfinite", -kInf, kInf, "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Random windows -----------------------------------------------------------

// The first index and the last tick by counting one step at a time, with the
// same comparisons in extended precision.
int64_t CountFirst(Extended step, double lo) {
  int64_t i;
  if (lo >= 0) {
    for (i = 1; Mul(step, i + 1) <= lo; ++i) {
    }
  } else {
    for (i = -1; Mul(step, i - 1) >= lo; --i) {
    }
  }
  return i;
}

int64_t CountLast(Extended step, int64_t first, double hi) {
  int64_t i = first + 1;
  while (Mul(step, i + 1) <= hi) ++i;
  return i - 1;
}

// The step of decade k (checked against an exact reference in ScaleStepTest).
Extended DecadeStep(int k) {
  static std::map<int, Extended> steps;
  const auto found = steps.find(k);
  if (found != steps.end()) return found->second;
  return steps[k] = PlanScale(0, Decimal("7e" + std::to_string(k))).Step;
}

// The step is the right one: at least five steps in the range, and the next
// larger step of the sequence leaves fewer (or k = 30 was kept because the
// range spans fewer than 50 of its steps); 4 to 51 ticks.
bool StepFits(const ScalePlan& plan, double lo, double hi) {
  const Extended range = Sub(hi, lo);
  const Extended steps = Div(range, plan.Step);
  const bool largest = Div(range, DecadeStep(plan.K + 1)) < 5 || (plan.K == 30 && steps < 50);
  const int64_t ticks = plan.Last - plan.First + 1;
  return steps >= 5 && largest && ticks >= 4 && ticks <= 51;
}

std::string Describe(double lo, double hi, const ScalePlan& plan) {
  return (testing::Message() << std::hexfloat << lo << " .. " << hi << std::defaultfloat << ": k = "
                             << plan.K << ", ticks " << plan.First << " to " << plan.Last)
      .GetString();
}

TEST(PlanScaleRandomTest, MatchesCountingReference) {
  std::mt19937_64 rng(20240601);
  std::uniform_int_distribution<int> decade(-45, 40);
  std::uniform_real_distribution<double> unit(1, 10);
  std::uniform_real_distribution<double> offset(-2000, 2000);
  for (int n = 0; n < 3000; ++n) {
    double lo, hi;
    if (n % 3 == 0) {
      // Bounds on exact multiples of a step: the ties of every comparison.
      // 40-bit steps times indices below 2^12 are exact doubles.
      const Extended step = DecadeStep(decade(rng));
      const int64_t i = std::uniform_int_distribution<int64_t>(-4000, 4000)(rng);
      const int64_t j = i + std::uniform_int_distribution<int64_t>(5, 60)(rng);
      lo = numeric::StoreDouble(Mul(step, i));
      hi = numeric::StoreDouble(Mul(step, j));
    } else {
      const double width = unit(rng) * std::pow(10.0, decade(rng));
      lo = width * offset(rng);
      hi = lo + width;
    }
    if (lo == hi) continue;
    const ScalePlan plan = n % 2 ? PlanScale(hi, lo) : PlanScale(lo, hi);
    const int64_t first = CountFirst(plan.Step, lo);
    ASSERT_TRUE(StepFits(plan, lo, hi) && plan.First == first &&
                plan.Last == CountLast(plan.Step, first, hi))
        << Describe(lo, hi, plan) << "; counted " << first << " to "
        << CountLast(plan.Step, first, hi);
  }
}

// Windows up to about 10^17 steps from the origin, where counting is out of
// reach: the indices still meet the comparisons that define them. Half of
// the windows start on or a few units next to a rounded multiple of their
// step more than 2^24 steps out, where the quotient by the step is now and
// then one off (a handful of these 50000 windows).
TEST(PlanScaleRandomTest, FarWindowsMeetDefiningComparisons) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> decade(-30, 60);
  std::uniform_real_distribution<double> unit(1, 10);
  std::uniform_real_distribution<double> distance(6, 16);
  std::uniform_int_distribution<int> nudge(-2, 2);
  for (int n = 0; n < 100000; ++n) {
    const double width = unit(rng) * std::pow(10.0, decade(rng));
    double lo = (n % 2 ? -width : width) * std::pow(10.0, distance(rng));
    if (lo + width == lo) continue;  // narrower than a unit of lo
    if (n % 4 >= 2) {
      const Extended step = PlanScale(lo, lo + width).Step;
      lo = numeric::StoreDouble(Mul(step, numeric::Round(Div(lo, step))));
      for (int u = nudge(rng); u != 0; u += u < 0 ? 1 : -1) lo = u < 0 ? Below(lo) : Above(lo);
    }
    const double hi = lo + width;
    if (lo == hi) continue;
    const ScalePlan plan = PlanScale(lo, hi);
    const Extended s = plan.Step;
    const bool firstOk =
        lo >= 0 ? (plan.First == 1 || Mul(s, plan.First) <= lo) && Mul(s, plan.First + 1) > lo
                : (plan.First == -1 || Mul(s, plan.First) >= lo) && Mul(s, plan.First - 1) < lo;
    const bool lastOk = Mul(s, plan.Last + 1) <= hi && Mul(s, plan.Last + 2) > hi;
    ASSERT_TRUE(StepFits(plan, lo, hi) && firstOk && lastOk) << Describe(lo, hi, plan);
  }
}

}  // namespace
}  // namespace plane
