// The graphic plane as a window: its fields at creation, the surface's birth
// and growth, clearing, segments and axes on real pixels.
#include "FormsFixture.h"

namespace {

using Plane = FormsFixture;

// The top-left width x height pixels of a surface, as a surface of their own.
platform::TSurface TopLeft(const platform::TSurface& s, int width, int height) {
  platform::TSurface part(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) part.SetPixel(x, y, s.Pixel(x, y));
  return part;
}

TEST_F(Plane, WindowAndFieldsAtCreation) {
  EXPECT_EQ(Draw2D->Caption(), "Graphic Plane");
  EXPECT_EQ(Draw2D->ClientWidth(), 466);
  EXPECT_EQ(Draw2D->ClientHeight(), 453);
  EXPECT_EQ(Draw2D->Image1->Bounds(), (platform::TRect{0, 0, 466, 453}));
  EXPECT_TRUE(Draw2D->Visible());
  EXPECT_EQ(Draw2D->Color(), platform::clWhite);
  const plane::TMapping& m = Draw2D->Mapping;
  for (double v : {m.ScaleX, m.ScaleY, m.OffsetX, m.OffsetY, Draw2D->XMin, Draw2D->XMax,
                   Draw2D->YMin, Draw2D->YMax, Draw2D->PointA.x, Draw2D->PointA.y, Draw2D->PointB.x,
                   Draw2D->PointB.y, Draw2D->PointC.x, Draw2D->PointC.y})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_FALSE(Draw2D->Image1->HasSurface());
}

TEST_F(Plane, SurfaceIsBornWhiteAtTheAreasSizeThen) {
  Draw2D->SetClientSize(300, 200);
  Draw2D->Image1->Canvas();
  EXPECT_EQ(Draw2D->Image1->Surface().Width(), 300);
  EXPECT_EQ(Draw2D->Image1->Surface().Height(), 200);
  EXPECT_EQ(CountOf(kWhite), 300 * 200);
}

TEST_F(Plane, ClearPlaneWhitensEverythingAndEndsPicking) {
  Draw2D->SetWindow(-40, 70, -30, 80);
  platform::TCanvas& canvas = Draw2D->Image1->Canvas();
  canvas.Pen.Width = 2;
  Draw2D->DrawSegment({-40, -30}, {70, 80}, platform::clBlue);  // reaches the last column and row
  canvas.Pen.Color = platform::clRed;
  canvas.MoveTo(465, 0);
  canvas.LineTo(465, 453);  // the last column
  canvas.MoveTo(0, 452);
  canvas.LineTo(466, 452);  // the last row
  Draw2D->ClickCount = 2;
  ASSERT_GT(CountOf(kRed), 0);
  Draw2D->ClearPlane();
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_EQ(canvas.Pen.Color, platform::clWhite);
  EXPECT_EQ(canvas.Brush.Color, platform::clWhite);
  EXPECT_EQ(canvas.Pen.Width, 2);  // the width is the caller's
}

TEST_F(Plane, SurfaceFollowsTheAreaAnchoredTopLeft) {
  Draw2D->XMin = -40, Draw2D->XMax = 70, Draw2D->YMin = -30, Draw2D->YMax = 80;
  Draw2D->SetWindow(-40, 70, -30, 80);
  Draw2D->DrawAxes(platform::clRed);
  const platform::TSurface before = Draw2D->Image1->Surface();
  Draw2D->SetClientSize(932, 906);
  const platform::TSurface& after = Draw2D->Image1->Surface();
  ASSERT_EQ(after.Width(), 932);
  ASSERT_EQ(after.Height(), 906);
  EXPECT_EQ(TopLeft(after, 466, 453), before);
  EXPECT_EQ(CountOf(kRed), CountOf(before, kRed));  // the new pixels are white
  // The mapping changes only with the next SetWindow; then Draw fills the area.
  EXPECT_EQ(Draw2D->ScreenX(70), 465);
  Draw2D->SetWindow(-40, 70, -30, 80);
  EXPECT_EQ(Draw2D->ScreenX(70), 931);
  Draw2D->ClearPlane();
  EXPECT_EQ(CountOf(kWhite), 932 * 906);

  Draw2D->SetClientSize(466, 0);  // nothing to draw on
  Draw2D->DrawSegment({-40, 0}, {70, 0}, platform::clRed);
  EXPECT_TRUE(Draw2D->Image1->Surface().Empty());
  // As small as the desktop lets a window be (Windows keeps room for the
  // caption's buttons): the surface takes the area's size, all white.
  Draw2D->SetClientSize(10, 10);
  const int w = Draw2D->ClientWidth(), h = Draw2D->ClientHeight();
  EXPECT_EQ(Draw2D->Image1->Surface().Width(), w);
  EXPECT_EQ(Draw2D->Image1->Surface().Height(), h);
  EXPECT_EQ(CountOf(kWhite), w * h);
}

TEST_F(Plane, DefaultAxesOnPixels) {
  Draw2D->XMin = -40, Draw2D->XMax = 70, Draw2D->YMin = -30, Draw2D->YMax = 80;
  Draw2D->SetWindow(-40, 70, -30, 80);
  Draw2D->ClearPlane();
  Draw2D->DrawAxes(platform::clRed);
  platform::TCanvas& canvas = Draw2D->Image1->Canvas();
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Pen.Color, platform::clRed);
  EXPECT_EQ(canvas.Font.Color, platform::clRed);
  // The x axis paints columns 0..464 of row 329 except where a label's white
  // cell covers it; the end column 465 stays white.
  EXPECT_EQ(Pixel(0, 329), kRed);
  EXPECT_EQ(Pixel(300, 329), kRed);
  EXPECT_EQ(Pixel(465, 329), kWhite);
  // The y axis paints rows 452 up to 1 of column 169; row 0 stays white.
  EXPECT_EQ(Pixel(169, 452), kRed);
  EXPECT_EQ(Pixel(169, 1), kRed);
  EXPECT_EQ(Pixel(169, 0), kWhite);
  // Opaque labels: the exponent "1" has its top on the axis row at column
  // 455, and the y label "0" covers the row left of the y axis: both blank it.
  EXPECT_EQ(Pixel(456, 329) == kWhite || Pixel(457, 329) == kWhite, true);
  int blanked = 0;
  for (int x = 154; x < 160; ++x) blanked += Pixel(x, 329) == kWhite;
  EXPECT_GT(blanked, 0);
  // A tick: tick 1 of the x scale at column 211, rows 326..331 painted.
  for (int y = 326; y <= 331; ++y) EXPECT_EQ(Pixel(211, y), kRed) << y;
  EXPECT_EQ(Pixel(211, 325), kWhite);
}

TEST_F(Plane, SegmentFaultsLeaveTheCanvasAsTheyFoundIt) {
  Draw2D->SetWindow(-40, 70, -30, 80);
  platform::TCanvas& canvas = Draw2D->Image1->Canvas();
  canvas.MoveTo(7, 7);
  std::vector<platform::CanvasCall> calls;
  canvas.Trace = &calls;
  // A fault at the first end comes after the colour change and before the move.
  EXPECT_THROW(Draw2D->DrawSegment({1e10, 0}, {0, 0}, platform::clBlue), numeric::EInvalidOp);
  EXPECT_EQ(canvas.Pen.Color, platform::clBlue);
  EXPECT_TRUE(calls.empty());
  // At the second end, after the move to the first.
  EXPECT_THROW(Draw2D->DrawSegment({0, 0}, {1e10, 0}, platform::clRed), numeric::EInvalidOp);
  EXPECT_EQ(canvas.Pen.Color, platform::clRed);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (platform::CanvasCall{platform::CanvasCall::MoveTo, 169, 329, ""}));
  canvas.Trace = nullptr;
  EXPECT_EQ(CountOf(kWhite), 466 * 453);
}

TEST_F(Plane, SegmentsOfTheDefaultWindow) {
  Draw2D->SetWindow(-40, 70, -30, 80);
  platform::TCanvas& canvas = Draw2D->Image1->Canvas();
  std::vector<platform::CanvasCall> calls;
  canvas.Trace = &calls;
  Draw2D->DrawHorizontal(platform::clRed, -40, 70, 0);
  Draw2D->DrawVertical(platform::clRed, -30, 80, 0);
  Draw2D->DrawSegment({0, 0}, {0.1, 0.1}, platform::clBlue);  // both ends on one pixel
  canvas.Trace = nullptr;
  using C = platform::CanvasCall;
  const std::vector<C> expected = {{C::MoveTo, 0, 329, ""},   {C::LineTo, 465, 329, ""},
                                   {C::MoveTo, 169, 452, ""}, {C::LineTo, 169, 0, ""},
                                   {C::MoveTo, 169, 329, ""}, {C::LineTo, 169, 329, ""}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Pixel(169, 329), kRed);  // the zero-length blue line painted nothing
  EXPECT_EQ(CountOf(kBlue), 0);
}

}  // namespace
