// The picture's sentence as a pure function of its record: Draw's picture,
// the picking sentences, what a fault leaves named, and the two steps that
// begin a picked triangle and stop on a fault.
#include <gtest/gtest.h>

#include "numeric/PictureDescription.h"

namespace {

using plane::Picture;

// Draw with the panel's initial fields and Show Axes checked.
Picture Drawn() {
  // Rows start from this complete picture and take parts away, so a case needs to state just what
  // differs from a finished Draw.
  Picture p;
  p.XMin = -40, p.XMax = 70, p.YMin = -30, p.YMax = 80;
  p.Axes = p.XAxis = p.YAxis = true;
  // Both ranges span 110 units: 11 steps of 10 but barely more than one step of 100, so power 1
  // suits each. The powers are plain data here; setting one to {} takes its axis out of the ticks
  // clause.
  p.XPower = 1, p.YPower = 1;
  // The order is AB, BC, AC, and the rows below index by it. All three set makes the sentence open
  // with "Triangle"; fewer make it name the sides instead.
  p.Sides = {true, true, true};
  p.Vertices = {{{-20, -10}, {10, 50}, {30, 25}}};
  return p;
}

// The window and axes of Drawn() with none of its sides.
Picture AxesOnly() {
  Picture p = Drawn();
  // The vertices of Drawn() stay in the record. The rows built on this expect no coordinates in
  // the text, so a vertex must be named because a side or a placed flag calls for it, not because
  // it has a value.
  p.Sides = {};
  return p;
}

// A picked triangle in the default window, its vertices those of the
// picking example, after `press` presses.
Picture Picking(int press) {
  Picture p = AxesOnly();
  p.Picked = true;
  // The press count picks the form of the sentence. Presses 1 and 2 give "Picking a triangle: ..."
  // without window or axes; 0 and 3 give the form that Draw's picture has.
  p.Press = press;
  // All three are filled in whatever the press, so a sentence that ignored Placed would name B and
  // C too early. The long fractions also exercise rounding to three decimals: 9.806866952789699
  // becomes 9.807.
  p.Vertices = {{{-20.17167381974249, -9.84547461368653},
                 {9.806866952789699, 50.13245033112583},
                 {29.87124463519313, 25.12141280353201}}};
  p.Placed = {press >= 1, press >= 2, press >= 3};
  // The second press completes AB and the third both BC and AC. With press = 2 this gives {true,
  // false, false}, while Placed is {true, true, false}.
  p.Sides = {press >= 2, press >= 3, press >= 3};
  return p;
}

// The name becomes the test's suffix, so it must be unique and hold just letters, digits or
// underscores. The text is compared whole, down to spaces and full stops.
struct Row {
  const char* name;
  Picture picture;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Without it a failure would dump the bytes of the row instead of its name.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// The picture is taken by value, so the change works on a copy and a shared picture such as
// firstPress below can be the base of several cases.
template <class F>
Picture With(Picture p, F change) {
  change(p);
  return p;
}

const char* const kDefaultWindow = "x from -40.000 to 70.000, y from -30.000 to 80.000";

class DescribePictureTest : public testing::TestWithParam<Row> {};

TEST_P(DescribePictureTest, SaysWhatThePlaneShows) {
  EXPECT_EQ(plane::DescribePicture(GetParam().picture), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, DescribePictureTest,
    testing::Values(
        Row{"Empty", Picture{}, "Empty."},
        Row{"Draw", Drawn(),
            "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 "
            "to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y."},
        Row{"DrawWithoutAxes",
            With(Drawn(), [](Picture& p) { p.Axes = p.XAxis = p.YAxis = false, p.XPower = p.YPower = {}; }),
            "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 "
            "to 70.000, y from -30.000 to 80.000; no axes."},
        // Each scale its own power; numbers lose only the blanks in front.
        Row{"OwnPowersAndWideNumbers",
            With(Drawn(),
                 [](Picture& p) {
                   p.XMin = 0.1, p.XMax = 0.6, p.YMin = -1e40, p.YMax = 1234567.5;
                   // The sentence repeats the recorded powers and does not work them out from the
                   // window: a y range of about 10^40 would hold some 10^10 steps of 10^30, yet
                   // 10^30 is what is expected.
                   p.XPower = -1, p.YPower = 30;
                   p.Vertices = {{{0.5, -2.25}, {1e40, -1e40}, {-1234.5, 0}}};
                 }),
            "Triangle A (0.500, -2.250), B (1.0E+0040, -1.0E+0040), C (-1234.500, 0.000); x from "
            "0.100 to 0.600, y from -1.0E+0040 to 1234567.500; axes with ticks every 10^-1 on x "
            "and 10^30 on y."},
        Row{"PickingA", Picking(1), "Picking a triangle: A (-20.172, -9.845)."},
        Row{"PickingAB", Picking(2), "Picking a triangle: A (-20.172, -9.845), B (9.807, 50.132)."},
        Row{"PickingOverADrawing", With(Picking(1), [](Picture& p) { p.OverEarlier = true; }),
            "Picking a triangle: A (-20.172, -9.845). Drawn over the earlier picture."},
        Row{"PickedOverADrawing", With(Picking(3), [](Picture& p) { p.OverEarlier = true; }),
            "Triangle A (-20.172, -9.845), B (9.807, 50.132), C (29.871, 25.121); x from -40.000 to "
            "70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y. Drawn "
            "over the earlier picture."},
        // Faults: the sentence names what was drawn and nothing after it.
        Row{"StoppedBeforeDrawing",
            With(Picture{}, [](Picture& p) { p.Stopped = "Floating point division by zero."; }),
            "Empty. Stopped: Floating point division by zero."},
        Row{"StoppedInTheYAxisLine",
            With(AxesOnly(),
                 [](Picture& p) {
                   // Axes stays true while YAxis is false, which must read "x axis" and not
                   // "axes". The powers are emptied because the scales come after both axis lines.
                   p.YAxis = false, p.XPower = p.YPower = {};
                   // The message brings its own full stop, and the expected text has no second
                   // one.
                   p.Stopped = "Invalid floating point operation.";
                 }),
            "x from -40.000 to 70.000, y from -30.000 to 80.000; x axis. Stopped: Invalid floating "
            "point operation."},
        Row{"StoppedInTheXScale",
            With(AxesOnly(),
                 [](Picture& p) {
                   p.XPower = p.YPower = {};
                   p.Stopped = "Floating point division by zero.";
                 }),
            "x from -40.000 to 70.000, y from -30.000 to 80.000; axes. Stopped: Floating point "
            "division by zero."},
        Row{"StoppedInTheYScale",
            With(AxesOnly(),
                 [](Picture& p) {
                   // XPower is kept, so the ticks clause appears but covers x alone.
                   p.YPower = {};
                   p.Stopped = "Floating point division by zero.";
                 }),
            "x from -40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x. "
            "Stopped: Floating point division by zero."},
        Row{"StoppedInSideAB", With(AxesOnly(), [](Picture& p) { p.Stopped = "Invalid floating point operation."; }),
            "x from -40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x "
            "and 10^1 on y. Stopped: Invalid floating point operation."},
        Row{"StoppedInSideBC",
            With(Drawn(),
                 [](Picture& p) {
                   // XAxis, YAxis and both powers are still set here, yet "no axes" is expected:
                   // Axes overrules them. C keeps its coordinates but goes unnamed, since AB does
                   // not touch it.
                   p.Sides = {true, false, false}, p.Axes = false;
                   p.Stopped = "Invalid floating point operation.";
                 }),
            "Side AB: A (-20.000, -10.000), B (10.000, 50.000); x from -40.000 to 70.000, y from "
            "-30.000 to 80.000; no axes. Stopped: Invalid floating point operation."},
        Row{"StoppedInSideAC",
            With(Drawn(),
                 [](Picture& p) {
                   p.Sides = {true, true, false};
                   p.Stopped = "Invalid floating point operation.";
                 }),
            "Sides AB and BC: A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from "
            "-40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 "
            "on y. Stopped: Invalid floating point operation."},
        // B's own press faulted, then the third press drew BC and AC.
        Row{"PickedWithoutAB",
            With(Picking(3), [](Picture& p) { p.Sides = {false, true, true}, p.Placed[1] = false; }),
            "Sides BC and AC: A (-20.172, -9.845), B (9.807, 50.132), C (29.871, 25.121); x from "
            "-40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 "
            "on y."},
        Row{"PickingStoppedInB",
            With(Picking(2),
                 [](Picture& p) {
                   // Press stays 2, so the picking form remains, but B is dropped because its flag
                   // is cleared although its coordinates are there.
                   p.Placed[1] = false, p.Sides = {};
                   p.Stopped = "Floating point overflow.";
                 }),
            "Picking a triangle: A (-20.172, -9.845). Stopped: Floating point overflow."},
        Row{"PickingStoppedInA",
            With(Picking(1),
                 [](Picture& p) {
                   // Press 1 with no flag set gives "no vertex yet". The note on the earlier
                   // picture comes before the fault.
                   p.Placed = {}, p.OverEarlier = true;
                   p.Stopped = "Floating point overflow.";
                 }),
            "Picking a triangle: no vertex yet. Drawn over the earlier picture. Stopped: Floating "
            "point overflow."},
        // The first press drew the x axis line before the y axis faulted.
        Row{"FirstPressStoppedInItsAxes",
            With(Picking(0),
                 [](Picture& p) {
                   p.OverEarlier = true, p.YAxis = false, p.XPower = p.YPower = {};
                   p.Stopped = "Invalid floating point operation.";
                 }),
            "x from -40.000 to 70.000, y from -30.000 to 80.000; x axis. Drawn over the earlier "
            "picture. Stopped: Invalid floating point operation."},
        Row{"ThirdPressDrewNothingOverADrawing",
            With(Picking(3),
                 [](Picture& p) {
                   // The three Placed flags remain true, but at press 3 they do not count as
                   // something drawn; without axes or sides the sentence falls back to "Nothing
                   // new drawn".
                   p.Axes = p.XAxis = p.YAxis = false, p.Sides = {}, p.OverEarlier = true;
                   p.Stopped = "Invalid floating point operation.";
                 }),
            "Nothing new drawn over the earlier picture. Stopped: Invalid floating point operation."},
        Row{"FieldMessage",
            With(Picture{}, [](Picture& p) { p.Stopped = R"(The field "A x" is empty.)"; }),
            R"(Empty. Stopped: The field "A x" is empty.)"}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PickOver, IsOverAnEarlierPictureOnlyWhenSomethingIsShown) {
  EXPECT_FALSE(plane::PickOver(Picture{}).OverEarlier);
  // A fault message alone puts nothing on the plane, so a pick after it starts on an empty one.
  EXPECT_FALSE(plane::PickOver(With(Picture{}, [](Picture& p) { p.Stopped = "x."; })).OverEarlier);
  EXPECT_TRUE(plane::PickOver(Drawn()).OverEarlier);
  // A single axis line is enough to count as shown.
  EXPECT_TRUE(plane::PickOver(With(AxesOnly(), [](Picture& p) { p.YAxis = false; })).OverEarlier);
  // A triangle whose first press placed A but drew nothing, itself over a drawing.
  EXPECT_TRUE(plane::PickOver(With(Picking(1), [](Picture& p) {
                // Picking(1) has no sides, so with the axes off just its own OverEarlier flag
                // tells that an older drawing is still visible. PickOver has to carry that on.
                p.Axes = p.XAxis = p.YAxis = false, p.OverEarlier = true;
              })).OverEarlier);

  const Picture picked = plane::PickOver(Drawn());
  EXPECT_TRUE(picked.Picked);
  EXPECT_EQ(picked.Press, 0);
  // The triangle and axes of Drawn() must not pass into the new record; they survive solely as the
  // OverEarlier flag.
  EXPECT_EQ(plane::DescribePicture(picked), "Nothing new drawn over the earlier picture.");
}

TEST(Stop, AFirstPressThatDrewNothingLeavesTheEarlierPicture) {
  const std::string fault = "Floating point division by zero.";
  const Picture firstPress = plane::PickOver(Drawn());
  // The arguments are the current picture, the one before it and the fault. With press 0 and
  // nothing drawn, the earlier picture comes back with the fault added; keeping firstPress would
  // read "Nothing new drawn over the earlier picture."
  EXPECT_EQ(plane::DescribePicture(plane::Stop(firstPress, Drawn(), fault)),
            "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 "
            "to 70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y. "
            "Stopped: Floating point division by zero.");

  // What the press drew is its own, and so is a press that was counted.
  const Picture xAxis = With(firstPress, [](Picture& p) {
    // The window is set along with the axis because the sentence prints it once an axis line is
    // there. YAxis is left alone, hence "x axis".
    p.XMin = -40, p.XMax = 70, p.YMin = -30, p.YMax = 80, p.Axes = p.XAxis = true;
  });
  EXPECT_EQ(
      plane::DescribePicture(plane::Stop(xAxis, Drawn(), fault)),
      std::string(kDefaultWindow) +
          "; x axis. Drawn over the earlier picture. Stopped: Floating point division by zero.");
  // Press is the sole difference from firstPress, and it is enough to keep the new picture
  // although nothing was drawn.
  const Picture counted = With(firstPress, [](Picture& p) { p.Press = 1; });
  EXPECT_EQ(plane::DescribePicture(plane::Stop(counted, Drawn(), fault)),
            "Picking a triangle: no vertex yet. Drawn over the earlier picture. Stopped: Floating "
            "point division by zero.");

  // Draw's picture is never swapped for the one before its clearing.
  EXPECT_EQ(plane::DescribePicture(plane::Stop(Picture{}, Drawn(), fault)),
            "Empty. Stopped: Floating point division by zero.");
}

}  // namespace
