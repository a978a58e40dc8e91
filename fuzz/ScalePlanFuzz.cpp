// Fuzzes the axis scales with any pair of finite bounds (input bytes 0-7 and
// 8-15) that SetWindow accepts, on a square drawing area of 0 to 65535 pixels
// (bytes 16-17), the pair serving as both the x and the y range. The plan
// must not fault; the step leaves at least 5 and fewer than about 50 steps in
// the range, and below 50 initial steps it is the one the search from 10^30
// down finds; 4 to 51 ticks are computed; the first and last tick index are
// those of counting one step at a time where that is feasible, and meet the
// comparisons that define them everywhere. Placing the ticks, the axes and
// the marker on the pixel grid may fault only as the mapping does for a
// pixel beyond 32 bits, "Invalid floating point operation", and only for the
// axis lines.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "numeric/Extended.h"
#include "numeric/Mapping.h"
#include "numeric/Scale.h"

namespace {

using numeric::Div;
using numeric::Extended;
using numeric::Mul;

// 10^30 rounded to 40 significant bits, where the search starts.
const Extended kInitialStep = numeric::Ldexp(Extended(int64_t{867361737988}), 60);
// 0.1 rounded to 64 bits: 0xCCCCCCCCCCCCCCCD x 2^-67.
const Extended kTenth = Extended::FromBits(0x3ffb, 0xcccccccccccccccd);

// The nearest value with a 40-bit significand, ties away from zero.
Extended Nearest40(Extended x) {
  int e = 0;
  const Extended f = numeric::Frexp(x, &e);
  return numeric::Ldexp(numeric::Round(numeric::Ldexp(f, 40)), e - 40);
}

// The step search from 10^30 down: each step is the previous one times the
// 64-bit 0.1, rounded to 40 bits; the first that leaves five steps wins.
// Only for ranges of fewer than 50 initial steps, where the plan does not
// climb.
Extended SearchDown(Extended range, int32_t& k) {
  Extended step = kInitialStep;
  for (k = 30; Div(range, step) < 5; --k) step = Nearest40(Mul(step, kTenth));
  return step;
}

// Counting one step at a time is feasible up to this many steps from the
// origin.
constexpr int64_t kCountable = 1 << 16;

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

// The last tick: one below the largest multiple not above hi, counted from
// the first tick; gives up past 60 ticks.
int64_t CountLast(Extended step, int64_t first, double hi) {
  int64_t i = first + 1;
  while (Mul(step, i + 1) <= hi && i - first < 60) ++i;
  return i - 1;
}

// Converts one world coordinate to a pixel. Only an axis line, which may lie
// far outside the window, can meet the 32-bit fault; a tick lies inside the
// window or less than a step before it, and a marker on its edge.
template <class Convert>
void Place(Convert convert, double world, const char* what, bool axis = false) {
  try {
    convert(world);
  } catch (const numeric::EInvalidOp&) {
    FUZZ_CHECK(axis, what << " at " << world << " faults");
  } catch (...) {
    FUZZ_CHECK(false, what << " at " << world << " faults otherwise");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const double a = fuzzcheck::DoubleAt(data, size, 0);
  const double b = fuzzcheck::DoubleAt(data, size, 8);
  const int area = size >= 18 ? data[16] | data[17] << 8 : 466;
  if (!std::isfinite(a) || !std::isfinite(b)) return 0;

  plane::TMapping map;
  try {
    map.SetWindow(a, b, a, b, area, area);
  } catch (const numeric::EMathError&) {
    return 0;  // a window SetWindow rejects has no scale
  }

  plane::ScalePlan plan;
  try {
    plan = plane::PlanScale(a, b);
  } catch (...) {
    FUZZ_CHECK(false, a << " .. " << b << ": planning the scale faults");
  }
  const double lo = std::fmin(a, b), hi = std::fmax(a, b);
  const Extended range = numeric::Sub(hi, lo);
  const Extended s = plan.Step;
  const Extended steps = Div(range, s);
  FUZZ_CHECK(steps >= 5 && steps < 50.001,
             lo << " .. " << hi << ": k = " << plan.K << " leaves " << steps << " steps");
  if (Div(range, kInitialStep) < 50) {
    int32_t k = 0;
    const Extended step = SearchDown(range, k);
    FUZZ_CHECK(plan.K == k && s == step,
               lo << " .. " << hi << ": k = " << plan.K << ", the search finds " << k);
  }

  const int64_t ticks = plan.Last - plan.First + 1;
  FUZZ_CHECK(ticks >= 4 && ticks <= 51, lo << " .. " << hi << ": " << ticks << " ticks, "
                                           << plan.First << " to " << plan.Last);
  // The defining comparisons, exact in extended precision.
  const bool firstOk =
      lo >= 0 ? (plan.First == 1 || Mul(s, plan.First) <= lo) && Mul(s, plan.First + 1) > lo
              : (plan.First == -1 || Mul(s, plan.First) >= lo) && Mul(s, plan.First - 1) < lo;
  const bool lastOk = Mul(s, plan.Last + 1) <= hi && Mul(s, plan.Last + 2) > hi;
  FUZZ_CHECK(firstOk && lastOk,
             lo << " .. " << hi << ": ticks " << plan.First << " to " << plan.Last);
  if (Div(lo, s) < kCountable && Div(lo, s) > -kCountable) {
    const int64_t first = CountFirst(s, lo);
    const int64_t last = CountLast(s, first, hi);
    FUZZ_CHECK(plan.First == first && plan.Last == last,
               lo << " .. " << hi << ": ticks " << plan.First << " to " << plan.Last << ", counted "
                  << first << " to " << last);
  }

  // Each tick's world position is a double; on the pixel grid only the
  // 32-bit fault may arise, for the axes as for the ticks and the marker.
  const auto x = [&](double w) { map.ScreenX(w); };
  const auto y = [&](double w) { map.ScreenY(w); };
  for (int64_t i = plan.First; i <= plan.Last; ++i) {
    double t = 0;
    try {
      t = numeric::StoreDouble(Mul(s, i));
    } catch (...) {
      FUZZ_CHECK(false, lo << " .. " << hi << ": tick " << i << " has no double position");
    }
    Place(x, t, "tick column");
    Place(y, t, "tick row");
  }
  Place(x, 0, "y axis column", true);
  Place(y, 0, "x axis row", true);
  Place(x, b, "x marker column");
  Place(y, b, "y marker row");
  return 0;
}
