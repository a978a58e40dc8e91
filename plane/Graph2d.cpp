/*
 * Lets the user draw a triangle on the image with three left presses and shows its corners in the
 * control panel's fields. A press goes from the image's handler to SetPoint, which converts pixels
 * to plane coordinates, writes them out and draws the sides that are now complete. SetWindow gives
 * the mapping its ranges and the image's current size. The canvas pen is shared by all this
 * drawing, so its colour and width carry over from one call to the next.
 */
#include "plane/Graph2d.h"

#include "panel/ControlPanel.h"
#include "panel/FieldText.h"
#include "plane/ScaleDrawing.h"
#include "platform/PictureCopy.h"

using platform::TColor;

TDraw2D* Draw2D = nullptr;

namespace {

const platform::FormDesign kDesign{
    .Caption = "Graphic Plane",
    .Left = 301, .Top = 48,
    .ClientWidth = 466, .ClientHeight = 453,
    .Color = Qt::white,
    .FontHeight = 10,
};

void WriteField(platform::TEdit* edit, double value) {
  edit->setText(QString::fromStdString(panel::FormatField(value)));
}

}  // namespace

TDraw2D::TDraw2D() : TForm(kDesign), Image1(new platform::TImage(this)) {
  Image1->setGeometry(rect());
  Image1->OnMouseDown = [this](platform::TMouseButton b, platform::TShiftState s, int x, int y) {
    SetPoint(this, b, s, x, y);
  };
  platform::CopyOnCtrlC(Image1);  // the picture to the clipboard, for other programs
  show();
}

void TDraw2D::resizeEvent(QResizeEvent*) { Image1->setGeometry(rect()); }

void TDraw2D::ClearPlane() {
  platform::TCanvas& canvas = Image1->Canvas();
  // Rectangle outlines with the pen inside the same box, so a pen left blue by a side would leave
  // a blue frame.
  canvas.Pen.Color = platform::clWhite;
  canvas.Brush.Color = platform::clWhite;
  // The whole area, its last column and row included: the rectangle excludes
  // its right and bottom edges, so they are W and H, not W - 1 and H - 1.
  canvas.Rectangle(0, 0, Image1->width(), Image1->height());
  // Drops an unfinished triangle: the next left press sets point A again.
  ClickCount = 0;
}

void TDraw2D::SetWindow(double x1, double x2, double y1, double y2) {
  Mapping.SetWindow(x1, x2, y1, y2, Image1->width(), Image1->height());
}

// Draws with whatever width the pen has; the caller sets it. LineTo leaves out P2's pixel, so ends
// that map to one pixel paint nothing.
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

void TDraw2D::DrawAxes(TColor Color) {
  // An earlier press may have left the pen 2 wide.
  Image1->Canvas().Pen.Width = 1;
  DrawHorizontal(Color, XMin, XMax, 0);
  DrawVertical(Color, YMin, YMax, 0);
  DrawXScale(Color, XMin, XMax, 0);
  DrawYScale(Color, YMin, YMax, 0);
}

void TDraw2D::DrawXScale(TColor Color, double x1, double x2, double y) {
  plane::DrawXScale(Image1->Canvas(), Mapping, Color, x1, x2, y);
}

void TDraw2D::DrawYScale(TColor Color, double y1, double y2, double x) {
  plane::DrawYScale(Image1->Canvas(), Mapping, Color, y1, y2, x);
}

void TDraw2D::SetPoint(void*, platform::TMouseButton Button, platform::TShiftState, int X, int Y) {
  if (Button != platform::TMouseButton::mbLeft) return;
  if (ClickCount == 0) {
    // Runs before the count goes up, so an exception from here leaves it at 0 and the next left
    // press starts over.
    Control_Panel->ReadInputs();
    if (Control_Panel->CheckBox1->isChecked()) DrawAxes(platform::clRed);
  }
  ++ClickCount;
  // DrawAxes narrows the shared pen to 1, so the width for the sides is set after it.
  Image1->Canvas().Pen.Width = 2;
  switch (ClickCount) {
    case 1:
      PointA.x = WorldX(X);
      PointA.y = WorldY(Y);
      WriteField(Control_Panel->EditA1, PointA.x);
      WriteField(Control_Panel->EditA2, PointA.y);
      break;
    case 2:
      PointB.x = WorldX(X);
      PointB.y = WorldY(Y);
      WriteField(Control_Panel->EditB1, PointB.x);
      WriteField(Control_Panel->EditB2, PointB.y);
      DrawSegment(PointA, PointB, platform::clBlue);
      break;
    case 3: {
      // The third press ends the triangle even when a fault abandons it, so
      // that the next left press begins a new one.
      struct EndTriangle {
        uint8_t& count;
        ~EndTriangle() { count = 0; }
      } end{ClickCount};
      PointC.x = WorldX(X);
      PointC.y = WorldY(Y);
      WriteField(Control_Panel->EditC1, PointC.x);
      WriteField(Control_Panel->EditC2, PointC.y);
      DrawSegment(PointB, PointC, platform::clBlue);
      DrawSegment(PointA, PointC, platform::clBlue);
      break;
    }
    default:
      break;
  }
}
