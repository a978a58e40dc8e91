// The graphic plane: the window with its drawing area, the world window and
// mapping, the triangle's vertices, and the operations that clear, draw
// segments and axes and pick vertices with the mouse. Where the numbers come
// from is left to the control panel.
#pragma once

#include <cstdint>

#include "numeric/Mapping.h"
#include "numeric/PictureDescription.h"
#include "numeric/Point2D.h"
#include "platform/Color.h"
#include "platform/Form.h"
#include "platform/Image.h"

class TDraw2D : public platform::TForm {
 public:
  TDraw2D();
  ~TDraw2D() override;

  platform::TImage* Image1;
  plane::TMapping Mapping;  // ScaleX, ScaleY, OffsetX, OffsetY
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  TPoint2D PointA, PointB, PointC;
  uint8_t ClickCount = 0;
  // What the surface shows, told to screen readers as Image1's description
  // ("Picture") after every clearing, side, press and fault.
  plane::Picture Picture;

  // Whitens the whole surface and abandons a triangle being picked.
  void ClearPlane();
  void SetWindow(double x1, double x2, double y1, double y2);
  int32_t ScreenX(double x) const { return Mapping.ScreenX(x); }
  int32_t ScreenY(double y) const { return Mapping.ScreenY(y); }
  double WorldX(int32_t X) const { return Mapping.WorldX(X); }
  double WorldY(int32_t Y) const { return Mapping.WorldY(Y); }

  // Sets the pen colour, then converts each end (a fault at P2 comes after
  // the move to P1) and draws from P1 to P2 with the caller's pen width.
  void DrawSegment(TPoint2D P1, TPoint2D P2, platform::TColor Color);
  void DrawHorizontal(platform::TColor Color, double x1, double x2, double y);
  void DrawVertical(platform::TColor Color, double y1, double y2, double x);
  // A side of the triangle between the stored vertices, in blue with the
  // caller's pen width.
  void DrawSide(plane::Side Side);

  // Both axes with their scales, with a 1-pixel pen.
  void DrawAxes(platform::TColor Color);
  void DrawXScale(platform::TColor Color, double x1, double x2, double y);
  void DrawYScale(platform::TColor Color, double y1, double y2, double x);

  // The mouse-down handler of Image1: three left presses give A, B and C.
  void SetPoint(void* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                int Y);

 private:
  // Stores the vertex picked at pixel (X, Y) and writes its two fields.
  void PlaceVertex(plane::Vertex V, int X, int Y);
  void Describe();

  plane::Picture pictureBefore_;  // what was shown before the triangle being picked
};

extern TDraw2D* Draw2D;
