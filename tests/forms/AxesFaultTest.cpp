// Draw whose axes fault half-way: a one-unit x window far from the origin
// maps the x axis onto the plane and the y axis (x = 0) far outside 32 bits.
#include "FormsFixture.h"

namespace {

using platform::CanvasCall;
using C = CanvasCall;

using AxesFault = FormsFixture;

// x from 1e9 to 1e9 + 1 on 466 columns: ScaleX = 466, OffsetX = -4.66e11, so
// x = 0 lies at column -4.66e11. The default y range puts y = 0 on row 329.
TEST_F(AxesFault, YAxisFaultsAfterTheXAxisIsDrawn) {
  Control_Panel->EditX1->SetText("1e9");
  Control_Panel->EditX2->SetText("1000000001");
  Trace();
  Click(Control_Panel->Start_Button);
  Draw2D->Image1->Canvas().Trace = nullptr;

  // One message, and nothing after the fault: no scale, no side.
  ASSERT_EQ(Messages(), std::vector<std::string>{"Invalid floating point operation."});
  const std::vector<CanvasCall> xAxisOnly = {{C::MoveTo, 0, 329, ""}, {C::LineTo, 466, 329, ""}};
  EXPECT_EQ(calls, xAxisOnly);
  // The x axis stays on the surface: the whole row, and nothing else.
  for (int x : {0, 1, 233, 464, 465}) EXPECT_EQ(Pixel(x, 329), kRed) << "column " << x;
  EXPECT_EQ(CountOf(kRed), 466);
  EXPECT_EQ(CountOf(kBlue), 0);
  EXPECT_EQ(CountOf(kWhite), 466 * 453 - 466);
  EXPECT_EQ(Draw2D->XMin, 1e9);
  EXPECT_EQ(Draw2D->XMax, 1000000001);
  EXPECT_EQ(Draw2D->Mapping.ScaleX, 466);
}

}  // namespace
