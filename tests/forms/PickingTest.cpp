// Picking A, B and C with the mouse on the real plane: the counter, the
// stored vertices, the texts written back, the sides and the faults.
#include "FormsFixture.h"

namespace {

using platform::CanvasCall;
using C = CanvasCall;
using platform::TMouseButton;

class Picking : public FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    Control_Panel->CheckBox1->SetChecked(false);  // the axes' calls only get in the way here
  }
  std::vector<std::string> VertexTexts() const {
    TControl_Panel* p = Control_Panel;
    return {p->EditA1->Text(), p->EditA2->Text(), p->EditB1->Text(),
            p->EditB2->Text(), p->EditC1->Text(), p->EditC2->Text()};
  }
};

TEST_F(Picking, ThreePressesOfTheExample) {
  Press(84, 370);
  EXPECT_EQ(Draw2D->ClickCount, 1);
  EXPECT_NEAR(Draw2D->PointA.x, -20.1717, 1e-4);
  EXPECT_NEAR(Draw2D->PointA.y, -9.8455, 1e-4);
  // The double, not the three decimals: (84 - OffsetX) / ScaleX and
  // (OffsetY - 370) / ScaleY worked out exactly from the stored factors
  // (ScaleX = 466/110, OffsetX = 40 ScaleX, ScaleY = 453/110, OffsetY =
  // 80 ScaleY, each rounded to extended and then to double), the quotient
  // rounded the same way.
  EXPECT_EQ(Draw2D->PointA.x, -20.171673819742487);
  EXPECT_EQ(Draw2D->PointA.y, -9.845474613686537);
  Trace();
  Press(211, 123);
  Press(296, 226);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_NEAR(Draw2D->PointB.x, 9.8069, 1e-4);
  EXPECT_NEAR(Draw2D->PointB.y, 50.1325, 1e-4);
  EXPECT_NEAR(Draw2D->PointC.x, 29.8712, 1e-4);
  EXPECT_NEAR(Draw2D->PointC.y, 25.1214, 1e-4);
  EXPECT_EQ(VertexTexts(), std::vector<std::string>(
                               {"-20.172", " -9.845", "  9.807", " 50.132", " 29.871", " 25.121"}));
  const std::vector<CanvasCall> sides = {{C::MoveTo, 83, 369, ""},  {C::LineTo, 210, 123, ""},
                                         {C::MoveTo, 210, 123, ""}, {C::LineTo, 295, 225, ""},
                                         {C::MoveTo, 83, 369, ""},  {C::LineTo, 295, 225, ""}};
  EXPECT_EQ(calls, sides);
  EXPECT_EQ(Draw2D->Image1->Canvas().Pen.Width, 2);
  EXPECT_EQ(Pixel(83, 369), kBlue);

  // Draw then redraws it from the three-decimal texts: corners may move a pixel.
  calls.clear();
  Click(Control_Panel->Start_Button);
  const std::vector<CanvasCall> redrawn = {{C::MoveTo, 83, 369, ""},  {C::LineTo, 211, 123, ""},
                                           {C::MoveTo, 211, 123, ""}, {C::LineTo, 295, 226, ""},
                                           {C::MoveTo, 83, 369, ""},  {C::LineTo, 295, 226, ""}};
  EXPECT_EQ(calls, redrawn);
}

TEST_F(Picking, RightAndMiddlePressesChangeNothing) {
  for (TMouseButton b : {TMouseButton::mbRight, TMouseButton::mbMiddle}) {
    Press(84, 370, b);
    EXPECT_EQ(Draw2D->ClickCount, 0);
    EXPECT_FALSE(Draw2D->Image1->HasSurface());  // not even the pen was asked for
    EXPECT_EQ(Control_Panel->EditA1->Text(), "-20");
  }
  Press(84, 370);
  Draw2D->Image1->Canvas().Pen.Width = 1;
  Press(84, 370, TMouseButton::mbRight);
  EXPECT_EQ(Draw2D->Image1->Canvas().Pen.Width, 1);
  EXPECT_EQ(Draw2D->ClickCount, 1);
}

TEST_F(Picking, ModifiersAndTheSecondPressOfADoubleClickCount) {
  Press(84, 370, TMouseButton::mbLeft, {.Shift = true, .Ctrl = true});
  EXPECT_EQ(Draw2D->ClickCount, 1);
  Press(211, 123, TMouseButton::mbLeft, {.Alt = true});
  EXPECT_EQ(Draw2D->ClickCount, 2);
  // A double click is two presses, C and then A of a new triangle: the first
  // comes as a press and the second as the second press of a double click.
  Press(296, 226);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  platform::driver::DoubleClick(*Draw2D->Image1, 296, 226);
  EXPECT_EQ(Draw2D->ClickCount, 1);
  EXPECT_EQ(Control_Panel->EditC1->Text(), " 29.871");
  EXPECT_EQ(Control_Panel->EditA1->Text(), " 29.871");
}

TEST_F(Picking, FirstPressReadsThePanelAndDrawsAxesWithoutClearing) {
  Control_Panel->CheckBox1->SetChecked(true);
  Draw2D->Image1->Canvas().Pen.Color = platform::clBlue;
  Draw2D->Image1->Canvas().MoveTo(0, 0);
  Draw2D->Image1->Canvas().LineTo(5, 0);
  Trace();
  Press(84, 370);
  EXPECT_EQ(Pixel(0, 0), kBlue);  // nothing was cleared
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (C{C::MoveTo, 0, 329, ""}));  // the x axis
  EXPECT_EQ(Draw2D->XMax, 70);
  EXPECT_EQ(Draw2D->PointC.x, 30);  // the typed C was read too
  // The mapping is fixed at the first press: a new window does not move B.
  Control_Panel->EditX2->SetText("180");
  Press(211, 123);
  EXPECT_NEAR(Draw2D->PointB.x, 9.8069, 1e-4);
}

TEST_F(Picking, DrawAndClearImageAbandonATriangle) {
  Press(84, 370);
  Press(211, 123);
  Click(Control_Panel->Button2);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  Press(10, 10);
  EXPECT_EQ(Draw2D->ClickCount, 1);
  Click(Control_Panel->Start_Button);
  EXPECT_EQ(Draw2D->ClickCount, 0);
}

TEST_F(Picking, FaultBeforeTheFirstVertexKeepsTheCounterAtZero) {
  Control_Panel->EditX2->SetText("-40");
  for (int i = 0; i < 2; ++i) {
    Press(84, 370);
    EXPECT_EQ(Draw2D->ClickCount, 0);
  }
  EXPECT_EQ(Messages(), std::vector<std::string>(2, "Floating point division by zero."));
  EXPECT_EQ(Draw2D->XMax, -40);  // all ten stored all the same
  Control_Panel->EditX2->SetText("1,5");
  Press(84, 370);
  EXPECT_EQ(Messages().back(),
            R"(The field "x2" holds "1,5": character 2 (",") is not part of a number.)");
  EXPECT_EQ(Draw2D->ClickCount, 0);
}

TEST_F(Picking, FaultInTheThirdPressStartsANewTriangleNext) {
  // A tiny y range: the vertex picked at the bottom row is fine, but a side
  // to a far vertex does not fit the pixel range.
  Press(84, 370);
  Draw2D->PointA = {1e10, 0};  // as if A had come from far away
  Press(211, 123);             // AB faults: the counter stays advanced
  EXPECT_EQ(Draw2D->ClickCount, 2);
  Press(296, 226);  // BC is fine, AC faults
  EXPECT_EQ(Messages(), std::vector<std::string>(2, "Invalid floating point operation."));
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_EQ(Control_Panel->EditC1->Text(), " 29.871");  // written before the fault
  Press(84, 370);
  EXPECT_EQ(Draw2D->ClickCount, 1);
  EXPECT_EQ(Control_Panel->EditA1->Text(), "-20.172");
}

TEST_F(Picking, PressAfterAResizeLandsWhereItWasPressed) {
  Press(84, 370);  // fixes the mapping for 466 x 453
  Draw2D->SetClientSize(932, 906);
  Trace();
  Press(600, 800);
  // The old mapping brings the pixel back to itself or one less (the world
  // value is the pixel's top-left corner), never to twice its position.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_GE(calls[1].x, 599);
  EXPECT_LE(calls[1].x, 600);
  EXPECT_GE(calls[1].y, 799);
  EXPECT_LE(calls[1].y, 800);
  EXPECT_EQ(Draw2D->Image1->Surface().Width(), 932);
  EXPECT_EQ(Draw2D->Image1->Surface().Height(), 906);
  EXPECT_EQ(Pixel(597, 797), kBlue);  // near the end; the end pixel itself is not painted
}

}  // namespace
