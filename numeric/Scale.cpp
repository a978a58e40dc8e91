#include "numeric/Scale.h"

#include <algorithm>

namespace plane {

using numeric::Div;
using numeric::Extended;
using numeric::Mul;
using numeric::Sub;

namespace {

// 10^30 rounded to 40 significant bits, the step the search starts from:
// about 9.999999999995347e29, just below 10^30.
const Extended kInitialStep = numeric::Ldexp(Extended(int64_t{867361737988}), 60);
constexpr int32_t kInitialK = 30;

// The range must span at least this many steps.
const Extended kLeastSteps = 5;
// A range of this many steps of the initial step or more climbs to larger
// steps, so that no scale gets more than about fifty ticks.
const Extended kClimbSteps = 50;

// 0.1 rounded to 64 bits: 0xCCCCCCCCCCCCCCCD x 2^-67.
const Extended kTenth = Extended::FromBits(0x3ffb, 0xcccccccccccccccd);

// The step one decade down: the product with the 64-bit 0.1, then rounded to
// 40 bits. 1 - 3 x 2^-40 (k = 0) gives 879609302218 x 2^-43 (k = -1), not the
// 40-bit value nearest 0.1.
Extended StepDown(Extended step) { return Round40(Mul(step, kTenth)); }
// The step one decade up: the product with 10 is exact, only the rounding
// to 40 bits moves it.
Extended StepUp(Extended step) { return Round40(Mul(step, 10)); }

// The largest n with step x n <= v, the product rounded to 64 bits as the
// comparison sees it. The quotient lands within a unit or so of the answer
// and the exact comparisons settle it, so this costs a few products however
// far v lies from the origin. Example: the k = -1 step times 43015021,
// rounded, is the double 4301502.0999863073, yet that double over the step
// rounds to 43015020.99999999999999999946; the first loop steps up to
// 43015021. n fits 64 bits: two distinct doubles lie at least a unit of the
// larger apart, so a window's bound is under 2^53 ranges from the origin,
// and a range spans under about 50 steps: |v| / step < 4.6e17.
int64_t LastMultipleAtMost(Extended v, Extended step) {
  int64_t n = numeric::TruncInt64(numeric::Floor(Div(v, step)));
  while (Mul(step, n + 1) <= v) ++n;
  while (Mul(step, n) > v) --n;
  return n;
}

// The smallest n with step x n >= v.
int64_t FirstMultipleAtLeast(Extended v, Extended step) {
  int64_t n = numeric::TruncInt64(numeric::Ceil(Div(v, step)));
  while (Mul(step, n - 1) >= v) --n;
  while (Mul(step, n) < v) ++n;
  return n;
}

}  // namespace

Extended Round40(Extended x) {
  if (x == 0 || !numeric::IsFinite(x)) return x;
  int e = 0;
  const Extended f = numeric::Frexp(x, &e);  // x = f x 2^e, 0.5 <= |f| < 1
  // f x 2^40 is exact (only the exponent changes); Round takes ties away
  // from zero. A carry to 2^40 simply gives the next power of two.
  return numeric::Ldexp(numeric::Round(numeric::Ldexp(f, 40)), e - 40);
}

ScalePlan PlanScale(double a, double b) {
  // 0 / 0 is what the step search would meet for an empty range.
  if (a == b) throw numeric::EInvalidOp();
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  // In extended the difference of two doubles never overflows (3.4e308 for
  // -1.7e308..1.7e308); a NaN bound faults here.
  const Extended range = Sub(hi, lo);
  // An infinite range holds any number of any step: the climb below would
  // only end when the step overflowed.
  if (numeric::IsInf(range)) throw numeric::EOverflow();

  ScalePlan plan;
  plan.Step = kInitialStep;
  plan.K = kInitialK;
  if (Div(range, plan.Step) >= kClimbSteps) {
    // Keep the largest step of the upward sequence that still leaves five
    // steps: 0..1e38 ends at k = 37 with 9.99...e37 / step just below 10.
    for (;;) {
      const Extended up = StepUp(plan.Step);
      if (Div(range, up) < kLeastSteps) break;
      plan.Step = up;
      ++plan.K;
    }
  } else {
    // No flush to zero: the sequence goes on below 2^-128, so every range
    // that two distinct doubles span finds its step (k = -39 for 0..4e-38).
    while (Div(range, plan.Step) < kLeastSteps) {
      plan.Step = StepDown(plan.Step);
      --plan.K;
    }
  }

  // The first tick is the largest multiple not above lo, but at least 1 for
  // lo >= 0 (so 0..10 starts at tick 1, not at the origin); for lo < 0 the
  // smallest multiple not below lo, but at most -1. A negative zero counts
  // as zero.
  if (lo >= 0) {
    plan.First = std::max<int64_t>(1, LastMultipleAtMost(lo, plan.Step));
  } else {
    plan.First = std::min<int64_t>(-1, FirstMultipleAtLeast(lo, plan.Step));
  }
  // The last multiple inside the window gets no tick: 0..10 with a step
  // just below 1 ends at tick 9. The first tick is always drawn.
  plan.Last = std::max(plan.First, LastMultipleAtMost(hi, plan.Step) - 1);
  return plan;
}

}  // namespace plane
