#include "forms/Graph2d.h"

#include "forms/ControlPanel.h"
#include "forms/ScaleDrawing.h"
#include "numeric/FieldText.h"
#include "platform/Dispatch.h"
#include "platform/PictureCopy.h"

using platform::TColor;

TDraw2D* Draw2D = nullptr;

namespace {

const platform::FormDesign kDesign{
    .Caption = "Graphic Plane",
    .Left = 301,
    .Top = 48,
    .ClientWidth = 466,
    .ClientHeight = 453,
    .Color = platform::clWhite,
    .FontHeight = 10,
};

void WriteField(platform::TEdit* edit, double value) { edit->SetText(panel::FormatField(value)); }

}  // namespace

TDraw2D::TDraw2D() : TForm(kDesign), Image1(new platform::TImage(this)) {
  // The drawing area fills the window, whatever its size.
  OnResize = [this] { Image1->SetBounds({0, 0, ClientWidth(), ClientHeight()}); };
  OnResize();
  Image1->OnMouseDown = [this](platform::TMouseButton b, platform::TShiftState s, int x, int y) {
    SetPoint(this, b, s, x, y);
  };
  platform::CopyOnCtrlC(Image1);  // the picture to the clipboard, for other programs
  Image1->SetAccessibleName("Picture");
  Describe();
  // Every fault of the program stops a Draw or a press: the description then
  // says how far it got, before the box takes the reader's attention.
  platform::SetFaultObserver([this](const std::string& text) {
    Picture = plane::Stop(Picture, pictureBefore_, text);
    Describe();
  });
  Show();
}

TDraw2D::~TDraw2D() { platform::SetFaultObserver({}); }

void TDraw2D::Describe() { Image1->SetAccessibleDescription(plane::DescribePicture(Picture)); }

void TDraw2D::ClearPlane() {
  platform::TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Color = platform::clWhite;
  canvas.Brush.Color = platform::clWhite;
  // The whole area, its last column and row included: the rectangle excludes
  // its right and bottom edges, so they are W and H, not W - 1 and H - 1.
  canvas.Rectangle(0, 0, Image1->Width(), Image1->Height());
  ClickCount = 0;
  Picture = {};
  Describe();
}

void TDraw2D::SetWindow(double x1, double x2, double y1, double y2) {
  Mapping.SetWindow(x1, x2, y1, y2, Image1->Width(), Image1->Height());
  Picture.XMin = x1;
  Picture.XMax = x2;
  Picture.YMin = y1;
  Picture.YMax = y2;
}

void TDraw2D::DrawSegment(TPoint2D P1, TPoint2D P2, TColor Color) {
  platform::TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Color = Color;
  canvas.MoveTo(ScreenX(P1.x), ScreenY(P1.y));
  canvas.LineTo(ScreenX(P2.x), ScreenY(P2.y));
}

void TDraw2D::DrawHorizontal(TColor Color, double x1, double x2, double y) {
  DrawSegment({x1, y}, {x2, y}, Color);
}

void TDraw2D::DrawVertical(TColor Color, double y1, double y2, double x) {
  DrawSegment({x, y1}, {x, y2}, Color);
}

void TDraw2D::DrawSide(plane::Side Side) {
  const TPoint2D ends[][2] = {{PointA, PointB}, {PointB, PointC}, {PointA, PointC}};
  const int side = static_cast<int>(Side);
  DrawSegment(ends[side][0], ends[side][1], platform::clBlue);
  Picture.Sides[side] = true;
  Picture.Vertices = {PointA, PointB, PointC};
  Describe();
}

void TDraw2D::DrawAxes(TColor Color) {
  Image1->Canvas().Pen.Width = 1;
  Picture.Axes = true;
  DrawHorizontal(Color, XMin, XMax, 0);
  Picture.XAxis = true;
  DrawVertical(Color, YMin, YMax, 0);
  Picture.YAxis = true;
  DrawXScale(Color, XMin, XMax, 0);
  DrawYScale(Color, YMin, YMax, 0);
}

void TDraw2D::DrawXScale(TColor Color, double x1, double x2, double y) {
  Picture.XPower = plane::DrawXScale(Image1->Canvas(), Mapping, Color, x1, x2, y);
}

void TDraw2D::DrawYScale(TColor Color, double y1, double y2, double x) {
  Picture.YPower = plane::DrawYScale(Image1->Canvas(), Mapping, Color, y1, y2, x);
}

void TDraw2D::PlaceVertex(plane::Vertex V, int X, int Y) {
  struct Place {
    TPoint2D& point;
    platform::TEdit *xField, *yField;
  };
  const Place places[] = {{PointA, Control_Panel->EditA1, Control_Panel->EditA2},
                          {PointB, Control_Panel->EditB1, Control_Panel->EditB2},
                          {PointC, Control_Panel->EditC1, Control_Panel->EditC2}};
  const int v = static_cast<int>(V);
  const Place& place = places[v];
  // x is stored before y is converted: a fault in y leaves the new x stored
  // and both fields as they were.
  place.point.x = WorldX(X);
  place.point.y = WorldY(Y);
  WriteField(place.xField, place.point.x);
  WriteField(place.yField, place.point.y);
  Picture.Placed[v] = true;
  Picture.Vertices[v] = place.point;
}

void TDraw2D::SetPoint(void*, platform::TMouseButton Button, platform::TShiftState, int X, int Y) {
  if (Button != platform::TMouseButton::mbLeft) return;
  Picture.Stopped.clear();  // an earlier press's fault is old news
  if (ClickCount == 0) {
    pictureBefore_ = Picture;
    Picture = plane::PickOver(Picture);
    Control_Panel->ReadInputs();
    if (Control_Panel->CheckBox1->Checked()) DrawAxes(platform::clRed);
  }
  ++ClickCount;
  Picture.Press = ClickCount;
  Image1->Canvas().Pen.Width = 2;
  switch (ClickCount) {
    case 1: PlaceVertex(plane::Vertex::A, X, Y); break;
    case 2:
      PlaceVertex(plane::Vertex::B, X, Y);
      DrawSide(plane::Side::AB);
      break;
    case 3: {
      // The third press ends the triangle even when a fault abandons it, so
      // that the next left press begins a new one.
      struct EndTriangle {
        uint8_t& count;
        ~EndTriangle() { count = 0; }
      } end{ClickCount};
      PlaceVertex(plane::Vertex::C, X, Y);
      DrawSide(plane::Side::BC);
      DrawSide(plane::Side::AC);
      break;
    }
    default: break;
  }
  Describe();
}
