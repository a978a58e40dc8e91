// The pixel mapping: factors, truncation toward zero, the inverse conversions
// and which factors a faulting SetWindow leaves old.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "numeric/Exception.h"
#include "numeric/Mapping.h"

using plane::TMapping;

namespace {

// The arguments are x1, x2, y1, y2, then width and height in pixels, so both axes span 110 units
// over 466 by 453 pixels.
TMapping DefaultWindow() {
  TMapping m;
  m.SetWindow(-40, 70, -30, 80, 466, 453);
  return m;
}

// Turns a fault into its message so that a test can compare it. Only EMathError is caught; an
// exception of another type passes through and fails the calling test.
std::string FaultOf(const std::function<void()>& op) {
  try {
    op();
  } catch (const numeric::EMathError& e) {
    return e.what();
  }
  return "";
}

// The scales are 466 / 110 and 453 / 110. OffsetX is 40 x ScaleX, the column of x = 0; OffsetY is
// 80 x ScaleY, since rows count downward from y2. EXPECT_EQ compares exactly, so a different
// rounding of any factor fails.
TEST(Mapping, DefaultWindowFactors) {
  const TMapping m = DefaultWindow();
  EXPECT_EQ(m.ScaleX, 4.236363636363636);
  EXPECT_EQ(m.ScaleY, 4.118181818181818);
  EXPECT_EQ(m.OffsetX, 169.45454545454544);
  EXPECT_EQ(m.OffsetY, 329.45454545454544);
}

TEST(Mapping, ScreenConversionsTruncateInExtendedPrecision) {
  const TMapping m = DefaultWindow();
  struct Row {
    const char* name;
    char axis;
    double world;
    int32_t pixel;
  } rows[] = {
      {"left edge, a sum of about -1.4e-14, truncates to 0", 'x', -40, 0},
      {"top edge, a sum of about -1.4e-14, truncates to 0", 'y', 80, 0},
      {"origin column", 'x', 0, 169},
      {"origin row", 'y', 0, 329},
      {"x2 lies just below 466 in extended precision", 'x', 70, 465},
      {"y1", 'y', -30, 452},
      {"-40.1 truncates to 0, not -1", 'x', -40.1, 0},
      {"-40.3 truncates to -1", 'x', -40.3, -1},
  };
  for (const auto& row : rows)
    EXPECT_EQ(row.axis == 'x' ? m.ScreenX(row.world) : m.ScreenY(row.world), row.pixel) << row.name;
}

TEST(Mapping, WorldConversions) {
  const TMapping m = DefaultWindow();
  EXPECT_EQ(m.WorldX(0), -40);
  EXPECT_EQ(m.WorldX(466), 70);
  EXPECT_EQ(m.WorldY(0), 80);
  EXPECT_EQ(m.WorldY(453), -30.000000000000004);
}

// A world coordinate rounded slightly low puts the sum just under the pixel number, and truncation
// then drops a whole pixel: column 2 comes back as 1.
TEST(Mapping, RoundTripComesBackOneLessOrEqual) {
  const TMapping m = DefaultWindow();
  int lessX = 0, lessY = 0;
  for (int X = 0; X < 466; ++X) {
    const int back = m.ScreenX(m.WorldX(X));
    ASSERT_TRUE(back == X || back == X - 1) << X;
    lessX += back == X - 1;
  }
  for (int Y = 0; Y < 453; ++Y) {
    const int back = m.ScreenY(m.WorldY(Y));
    ASSERT_TRUE(back == Y || back == Y - 1) << Y;
    lessY += back == Y - 1;
  }
  // These exact counts pin the rounding of both directions: a change of precision or of operation
  // order can shift them even while each pixel stays within the tolerance above.
  EXPECT_EQ(lessX, 230);
  EXPECT_EQ(lessY, 228);
  EXPECT_EQ(m.ScreenX(m.WorldX(2)), 1);
  EXPECT_EQ(m.ScreenY(m.WorldY(1)), 0);
}

TEST(Mapping, MirroredWindow) {
  TMapping m;
  m.SetWindow(70, -40, 80, -30, 466, 453);
  EXPECT_LT(m.ScaleX, 0);
  EXPECT_LT(m.ScaleY, 0);
  EXPECT_EQ(m.ScreenX(70), 0);
  EXPECT_EQ(m.ScreenX(-40), 466);
  EXPECT_EQ(m.ScreenY(80), 453);
  EXPECT_EQ(m.ScreenY(-30), 0);
}

// With zero factors the inverse divides by zero: 5 / 0 is a division fault, but 0 / 0 is an
// invalid operation.
TEST(Mapping, BeforeAnyWindow) {
  const TMapping m;
  EXPECT_EQ(m.ScreenX(123.0), 0);
  EXPECT_EQ(m.ScreenY(-5.0), 0);
  EXPECT_EQ(FaultOf([&] { m.WorldX(5); }), "Floating point division by zero");
  EXPECT_EQ(FaultOf([&] { m.WorldX(0); }), "Invalid floating point operation");
}

TEST(Mapping, ThirtyTwoBitLimit) {
  TMapping m;
  // The width is 2^-10, so ScaleX is exactly 466 x 1024. Then 4500 x 477184 = 2147328000 still
  // fits below 2^31, while 4501 gives 2147805184 and faults instead of wrapping.
  m.SetWindow(0, 0.0009765625, 0, 1, 466, 453);
  EXPECT_EQ(m.ScaleX, 477184);
  EXPECT_EQ(m.ScreenX(4500), 2147328000);
  EXPECT_EQ(FaultOf([&] { m.ScreenX(4501); }), "Invalid floating point operation");
  EXPECT_EQ(FaultOf([&] { m.ScreenX(-4501); }), "Invalid floating point operation");
}

// The rows fix the order of assignment: ScaleX, ScaleY, then the offsets. A fault keeps what was
// stored before it, so the window can end up half updated.
TEST(Mapping, FaultingSetWindowKeepsTheLaterFactors) {
  struct Row {
    const char* name;
    double x1, x2, y1, y2;
    int W, H;
    const char* fault;
    bool scaleXNew, scaleYNew;  // the offsets are never new after a fault here
  } rows[] = {
      {"x2 = x1", 5, 5, 0, 1, 466, 453, "Floating point division by zero", false, false},
      {"x2 = x1, W = 0", 5, 5, 0, 1, 0, 453, "Invalid floating point operation", false, false},
      {"y2 = y1", 0, 1, 3, 3, 466, 453, "Floating point division by zero", true, false},
      {"y2 = y1, H = 0", 0, 1, 3, 3, 466, 0, "Invalid floating point operation", true, false},
      {"ScaleX beyond double", 0, 1e-306, 0, 1, 466, 453, "Floating point overflow", false, false},
      {"ScaleY beyond double", 0, 1, 0, 1e-306, 466, 453, "Floating point overflow", true, false},
      {"x1 infinite: 0 x inf", -HUGE_VAL, 1, 0, 1, 466, 453, "Invalid floating point operation",
       true, true},
  };
  for (const auto& row : rows) {
    TMapping m = DefaultWindow();
    const TMapping old = m;
    EXPECT_EQ(FaultOf([&] { m.SetWindow(row.x1, row.x2, row.y1, row.y2, row.W, row.H); }),
              row.fault)
        << row.name;
    // Inequality can stand for "new" because no row's successful scale equals the default one:
    // they come to 466, 453 or, for the infinite x1, 0.
    EXPECT_EQ(m.ScaleX != old.ScaleX, row.scaleXNew) << row.name;
    EXPECT_EQ(m.ScaleY != old.ScaleY, row.scaleYNew) << row.name;
    EXPECT_EQ(m.OffsetX, old.OffsetX) << row.name;
    EXPECT_EQ(m.OffsetY, old.OffsetY) << row.name;
  }
}

// A zero height is no fault in SetWindow, as 0 / 110 is 0. Each finite y then lands on row 0, and
// only the inverse faults.
TEST(Mapping, ZeroHeightArea) {
  TMapping m;
  m.SetWindow(-40, 70, -30, 80, 466, 0);
  EXPECT_EQ(m.ScaleY, 0);
  EXPECT_EQ(m.ScreenY(50), 0);
  EXPECT_EQ(FaultOf([&] { m.WorldY(10); }), "Floating point division by zero");
}

}  // namespace
