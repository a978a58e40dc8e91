// Draw and Clear Image through real clicks on the real windows: what is
// stored, drawn and reported, on the good paths and the faulting ones.
#include <cmath>

#include "FormsFixture.h"

namespace {

using platform::CanvasCall;
using C = CanvasCall;

// Draw appends to `calls` and never empties it, so after a second Draw the trace holds both. Tests
// that draw twice, or with the axes on, therefore compare only the tail through Last.
class Commands : public FormsFixture {
 protected:
  // Clicks Draw with the canvas recording its calls.
  void Draw() {
    Trace();
    Click(Control_Panel->Start_Button);
    // Tracing is switched off again so that canvas calls made after the click, such as those of a
    // later clear, do not join the trace under test.
    Draw2D->Image1->Canvas().Trace = nullptr;
  }
  std::vector<CanvasCall> Last(size_t n) const {
    // The count is capped at the trace's length, because an iterator before begin() would be
    // undefined. A trace that is too short then shows up as a plain mismatch.
    return {calls.end() - static_cast<long>(std::min(n, calls.size())), calls.end()};
  }
  // Sides AB, BC and AC in drawing order, each with its own move, even where the pen already
  // stands at B. Pixels are cut, not rounded: A x = -20 gives -20 * 466 / 110 + 169.45 = 84.73,
  // column 84, and A y = -10 gives (80 + 10) * 453 / 110 = 370.6, row 370.
  static const std::vector<CanvasCall>& DefaultSides() {
    static const std::vector<CanvasCall> sides = {
        {C::MoveTo, 84, 370, ""},  {C::LineTo, 211, 123, ""}, {C::MoveTo, 211, 123, ""},
        {C::LineTo, 296, 226, ""}, {C::MoveTo, 84, 370, ""},  {C::LineTo, 296, 226, ""}};
    return sides;
  }
};

TEST_F(Commands, DrawWithTheDefaultFields) {
  Draw();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Last(6), DefaultSides());
  // The axes come first, under the sides.
  ASSERT_GT(calls.size(), 6u);
  // The x axis lies at y = 0, which is 80 * 453 / 110 = 329.45, row 329.
  EXPECT_EQ(calls[0], (C{C::MoveTo, 0, 329, ""}));
  EXPECT_EQ(Pixel(84, 370), kBlue);
  EXPECT_EQ(Pixel(300, 329), kRed);
  const platform::TCanvas& canvas = Draw2D->Image1->Canvas();
  // DrawAxes leaves a red pen of width 1, so a blue pen of width 2 here also shows that the sides
  // were drawn last.
  EXPECT_EQ(canvas.Pen.Width, 2);
  EXPECT_EQ(canvas.Pen.Color, platform::clBlue);
  EXPECT_EQ(Draw2D->XMin, -40);
  EXPECT_EQ(Draw2D->YMax, 80);
  EXPECT_EQ(Draw2D->PointC.x, 30);
  // This is 40 * 466 / 110. EXPECT_EQ compares doubles exactly, so reordering the arithmetic of
  // the mapping can fail here through the last bit alone.
  EXPECT_EQ(Draw2D->Mapping.OffsetX, 169.45454545454544);
}

TEST_F(Commands, DrawWithoutAxesAndClearImage) {
  Control_Panel->CheckBox1->SetChecked(false);
  Draw();
  // With the axes off the whole trace is compared, so one extra move, line or label fails the
  // test.
  EXPECT_EQ(calls, DefaultSides());
  EXPECT_EQ(CountOf(kRed), 0);
  EXPECT_GT(CountOf(kBlue), 0);
  Click(Control_Panel->Button2);
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
  EXPECT_EQ(Draw2D->PointC.x, 30);  // the stored values stay
  Click(Control_Panel->Button2);
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Commands, DrawDoesNotShowAHiddenPlane) {
  Draw2D->Close();
  EXPECT_FALSE(Draw2D->Visible());
  Draw();
  EXPECT_FALSE(Draw2D->Visible());
  // The surface is painted although the window is closed: closing hides the plane and does not end
  // its use.
  EXPECT_EQ(Pixel(84, 370), kBlue);
}

// 1e400 is beyond the range of a double. Fields are stored one at a time in the order A, B, C, x
// range, y range, so A and B x are new while B y and all after it keep the zeros of creation.
TEST_F(Commands, OverflowingFieldStopsReadingThere) {
  Control_Panel->EditB2->SetText("1e400");
  Draw();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Floating point overflow.");
  EXPECT_EQ(boxes[0].caption, "test_forms");  // the name of this test program
  EXPECT_EQ(Draw2D->PointA.x, -20);
  EXPECT_EQ(Draw2D->PointA.y, -10);
  EXPECT_EQ(Draw2D->PointB.x, 10);
  EXPECT_EQ(Draw2D->PointB.y, 0);  // old
  EXPECT_EQ(Draw2D->PointC.x, 0);
  EXPECT_EQ(Draw2D->XMax, 0);
  EXPECT_EQ(Draw2D->Mapping.ScaleX, 0);  // SetWindow was not called
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
  EXPECT_EQ(Draw2D->ClickCount, 0);
}

// With x2 equal to x1 the width of the window is zero and the scale would divide by it. All ten
// values are stored before that division, so the new YMax is there although nothing is drawn.
TEST_F(Commands, EmptyXRangeStoresAllTenThenFaults) {
  Control_Panel->EditX2->SetText("-40");
  Draw();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(Draw2D->XMax, -40);
  EXPECT_EQ(Draw2D->YMax, 80);
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
  // After the report the program goes on: a corrected window draws.
  Control_Panel->EditX2->SetText("70");
  Draw();
  EXPECT_EQ(Last(6), DefaultSides());
}

// C x = 1e10 maps to about column 4.2e10, outside 32 bits. Each end is converted just before its
// own canvas call, so the move to B is recorded and the line to C is not.
TEST_F(Commands, VertexFarOutsideKeepsTheSidesBeforeIt) {
  Control_Panel->EditC1->SetText("1e10");
  Draw();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid floating point operation."});
  // AB stands, BC faulted after its move, AC was skipped.
  const std::vector<CanvasCall> tail = {
      {C::MoveTo, 84, 370, ""}, {C::LineTo, 211, 123, ""}, {C::MoveTo, 211, 123, ""}};
  EXPECT_EQ(Last(3), tail);
  EXPECT_EQ(Pixel(84, 370), kBlue);
}

TEST_F(Commands, MalformedFieldStopsReadingAndPointsAtTheCharacter) {
  struct Row {
    const char* name;
    // A pointer to member, not a plain TEdit pointer: every row builds a new panel, and a pointer
    // taken from the first one would dangle.
    platform::TEdit* TControl_Panel::*field;
    std::string text;
    std::string message;
    // Counted from 0, while the message counts from 1: the blank in "-2.5 " is character 5 with
    // the caret at 4. For an incomplete or blank text the caret goes to the end.
    size_t caret;    // characters before the caret
    int rowsStored;  // rows of the ten read before it
  } rows[] = {
      {"empty A x", &TControl_Panel::EditA1, "", R"(The field "A x" is empty.)", 0, 0},
      {"blanks in C y", &TControl_Panel::EditC2, "   ", R"(The field "C y" is empty.)", 3, 5},
      {"lone sign in x1", &TControl_Panel::EditX1, "-",
       R"(The field "x1" holds "-": the number is incomplete.)", 1, 6},
      {"trailing blank in B x", &TControl_Panel::EditB1, "-2.5 ",
       R"(The field "B x" holds "-2.5 ": character 5 (" ") is not part of a number.)", 4, 2},
      {"comma in y2", &TControl_Panel::EditY2, "1,5",
       R"(The field "y2" holds "1,5": character 2 (",") is not part of a number.)", 1, 9},
      {"letter in A y", &TControl_Panel::EditA2, "3.14x",
       R"(The field "A y" holds "3.14x": character 5 ("x") is not part of a number.)", 4, 1},
      {"exponent without digits in y1", &TControl_Panel::EditY1, "1e",
       R"(The field "y1" holds "1e": the number is incomplete.)", 2, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh forms and an empty `boxes` for each row, so the message of one row cannot be counted
    // in the next. The pair keeps the fixture's own SetUp and TearDown balanced.
    TearDown();
    SetUp();
    // Old values the plane holds before this Draw.
    Draw2D->PointA = {1, 2}, Draw2D->PointB = {3, 4}, Draw2D->PointC = {5, 6};
    Draw2D->XMin = 7, Draw2D->XMax = 8, Draw2D->YMin = 9, Draw2D->YMax = 10;
    platform::TEdit* field = Control_Panel->*row.field;
    field->SetText(row.text);
    Draw();
    EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
    const double stored[] = {Draw2D->PointA.x, Draw2D->PointA.y, Draw2D->PointB.x, Draw2D->PointB.y,
                             Draw2D->PointC.x, Draw2D->PointC.y, Draw2D->XMin,     Draw2D->XMax,
                             Draw2D->YMin,     Draw2D->YMax};
    const double fresh[] = {-20, -10, 10, 50, 30, 25, -40, 70, -30, 80};
    const double old[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The old value differs from the fresh one at every index, so a wrong stop shows. For "blanks
    // in C y", rowsStored is 5: indexes 0 to 4 must be fresh and 5 to 9 old.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stored[i], i < row.rowsStored ? fresh[i] : old[i]) << i;
    EXPECT_EQ(Draw2D->Mapping.ScaleX, 0);  // SetWindow not called
    EXPECT_EQ(CountOf(kWhite), 466 * 453);
    EXPECT_EQ(Control_Panel->FocusedControl(), field);
    EXPECT_EQ(field->CaretPosition(), row.caret);
    EXPECT_EQ(field->Text(), row.text);
  }
}

// Texts that look incomplete but are accepted: a lone point and a bare exponent read as zero, and
// leading blanks are skipped, though a trailing blank is an error. Unlike 1e400, 1e6000 becomes
// infinity and passes the reading stage.
TEST_F(Commands, TextsReadWholeKeepTheirValues) {
  Control_Panel->EditA1->SetText(".");
  Control_Panel->EditA2->SetText("-.");
  Control_Panel->EditB1->SetText("5.");
  Control_Panel->EditB2->SetText("E5");
  Control_Panel->EditC1->SetText("  1e-3");
  Control_Panel->EditC2->SetText("1e6000");  // infinity, stored without a fault
  Control_Panel->CheckBox1->SetChecked(false);
  Draw();
  EXPECT_EQ(Draw2D->PointA.x, 0);
  // -0.0 equals 0 in a comparison, so only the sign bit shows that the minus of "-." was kept.
  EXPECT_TRUE(std::signbit(Draw2D->PointA.y));
  EXPECT_EQ(Draw2D->PointB.x, 5);
  EXPECT_EQ(Draw2D->PointB.y, 0);
  EXPECT_EQ(Draw2D->PointC.x, 0.001);
  EXPECT_TRUE(std::isinf(Draw2D->PointC.y));
  // The infinite vertex faults when BC is drawn; AB stands.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid floating point operation."});
}

}  // namespace
