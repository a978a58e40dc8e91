// The drawing area as a screen reader meets it inside the program: its name,
// and its description after Draw, each press, Clear Image and the faults; and
// a picked vertex whose y faults keeps its new x. (That it presents itself as
// an image is the platform implementation's to test.)
#include <utility>

#include "FormsFixture.h"
#include "numeric/PictureDescription.h"

namespace {

class Picture : public FormsFixture {
 protected:
  // The description that the plane gives its drawing area after every
  // change. The platform has no reader yet of what a screen reader is told,
  // so this is the sentence of the plane's own record, the one it hands to
  // the area with SetAccessibleDescription.
  // What a screen reader is told of the drawing area.
  static std::string Description() {
    return platform::driver::AccessibleDescription(*Draw2D->Image1);
  }
  static void Draw() { Click(Control_Panel->Start_Button); }
};

const std::string kDrawn =
    "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to "
    "70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.";
const std::string kPicked =
    "Triangle A (-20.172, -9.845), B (9.807, 50.132), C (29.871, 25.121); x from -40.000 to "
    "70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.";
const std::string kOver = " Drawn over the earlier picture.";

TEST_F(Picture, NamedPictureAnImageAndEmptyAtFirst) {
  EXPECT_EQ(Draw2D->Image1->AccessibleName(), "Picture");
  EXPECT_EQ(Description(), "Empty.");
}

TEST_F(Picture, DrawPickingAndClear) {
  Draw();
  EXPECT_EQ(Description(), kDrawn);

  Press(84, 370);
  EXPECT_EQ(Description(), "Picking a triangle: A (-20.172, -9.845)." + kOver);
  Press(211, 123);
  EXPECT_EQ(Description(), "Picking a triangle: A (-20.172, -9.845), B (9.807, 50.132)." + kOver);
  Press(296, 226);
  EXPECT_EQ(Description(), kPicked + kOver);

  Click(Control_Panel->Button2);
  EXPECT_EQ(Description(), "Empty.");
  // A triangle picked on the cleared plane is not over anything.
  for (const auto& [x, y] : {std::pair{84, 370}, std::pair{211, 123}, std::pair{296, 226}})
    Press(x, y);
  EXPECT_EQ(Description(), kPicked);
  // The next triangle is over the last one.
  Press(84, 370);
  EXPECT_EQ(Description(), "Picking a triangle: A (-20.172, -9.845)." + kOver);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Picture, EachScaleItsOwnPowerAndNoAxes) {
  Control_Panel->EditX1->SetText("0.1");
  Control_Panel->EditX2->SetText("0.6");
  Draw();
  EXPECT_EQ(
      Description(),
      "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from 0.100 to "
      "0.600, y from -30.000 to 80.000; axes with ticks every 10^-1 on x and 10^1 on y.");
  Control_Panel->CheckBox1->SetChecked(false);
  Draw();
  EXPECT_EQ(
      Description(),
      "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from 0.100 to "
      "0.600, y from -30.000 to 80.000; no axes.");
}

struct FaultRow {
  const char* name;
  std::vector<std::pair<const char*, const char*>> fields;  // accessible name, text
  std::string description;
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

class DrawFault : public Picture, public testing::WithParamInterface<FaultRow> {};

// The description names what the fault left drawn, and the box's text.
TEST_P(DrawFault, NamesWhatWasDrawn) {
  for (const auto& control : Control_Panel->Controls())
    if (auto* e = dynamic_cast<platform::TEdit*>(control.get()))
      for (const auto& [name, text] : GetParam().fields)
        if (e->AccessibleName() == name) e->SetText(text);
  Draw();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Description(), GetParam().description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, DrawFault,
    testing::Values(
        FaultRow{"EmptyWindow", {{"x2", "-40"}}, "Empty. Stopped: Floating point division by zero."},
        FaultRow{"Field",
                 {{"B y", "5O"}},
                 R"(Empty. Stopped: The field "B y" holds "5O": character 2 ("O") is not part of a number.)"},
        // The y axis line at x = 0 lies about 4.66e11 columns to the left.
        FaultRow{"YAxisLine",
                 {{"x1", "1e9"}, {"x2", "1000000001"}},
                 "x from 1000000000.000 to 1000000001.000, y from -30.000 to 80.000; x axis. Stopped: "
                 "Invalid floating point operation."},
        // The x scale steps down to 10^-39; then A lies about 2.3e41 columns
        // to the left.
        FaultRow{"TinyWindow",
                 {{"x1", "0"}, {"x2", "4e-38"}},
                 "x from 0.000 to 0.000, y from -30.000 to 80.000; axes with ticks every 10^-39 on x "
                 "and 10^1 on y. Stopped: Invalid floating point operation."},
        FaultRow{"SideAB",
                 {{"A x", "1e9"}},
                 "x from -40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x "
                 "and 10^1 on y. Stopped: Invalid floating point operation."},
        FaultRow{"SideBC",
                 {{"C x", "1e9"}},
                 "Side AB: A (-20.000, -10.000), B (10.000, 50.000); x from -40.000 to 70.000, y from "
                 "-30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y. Stopped: Invalid "
                 "floating point operation."}),
    [](const testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Picture, FirstPressFaultLeavesTheDrawingNamedThenPickingGoesOn) {
  Draw();
  Control_Panel->EditX2->SetText("-40");
  Press(84, 370);
  EXPECT_EQ(Description(), kDrawn + " Stopped: Floating point division by zero.");
  Control_Panel->EditX2->SetText("70");
  Press(84, 370);
  EXPECT_EQ(Description(), "Picking a triangle: A (-20.172, -9.845)." + kOver);
}

// x is stored before y is converted: when only WorldY faults, B has its new x,
// its old y, and both its fields as they were.
TEST_F(Picture, PickedVertexWhoseYFaultsKeepsItsNewX) {
  Control_Panel->CheckBox1->SetChecked(false);
  Press(84, 370);
  Draw2D->Mapping.ScaleY = 0;  // WorldY now divides by zero; WorldX is untouched
  Press(211, 123);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Floating point division by zero."});
  EXPECT_EQ(Draw2D->ClickCount, 2);
  EXPECT_NEAR(Draw2D->PointB.x, 9.8069, 1e-4);
  EXPECT_EQ(Draw2D->PointB.y, 50);  // as read from the panel at the first press
  EXPECT_EQ(Control_Panel->EditB1->Text(), "10");
  EXPECT_EQ(Control_Panel->EditB2->Text(), "50");
  EXPECT_EQ(Description(),
            "Picking a triangle: A (-20.172, -9.845). Stopped: Floating point division by zero.");
}

}  // namespace
