// The whole-scale rule that all three implementations apply: the integer
// part of what is asked, from 1 to the largest factor, on its boundaries.
#include "platform/WholeScale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(WholeScale, TakesTheIntegerPartFromOneToTheLargest) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double asked;
    int k;
  } rows[] = {
      {"nothing asked", 0, 1},
      {"below one", 0.999, 1},
      {"negative", -2, 1},
      {"one", 1, 1},
      {"150 %", 1.5, 1},
      {"just under two", 1.9999999, 1},
      {"200 %", 2, 2},
      {"2.25 truncated", 2.25, 2},
      {"just under the largest", 7.99, 7},
      {"the largest", 8, 8},
      {"beyond it", 9, 8},
      {"infinity", kInf, 8},
      {"not a number", kNaN, 1},
      {"minus infinity", -kInf, 1},
  };
  for (const auto& row : rows) EXPECT_EQ(platform::WholeScale(row.asked), row.k) << row.name;
}

}  // namespace
