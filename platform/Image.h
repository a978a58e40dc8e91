// The image control: a drawing surface shown pixel for pixel in the control,
// its canvas, and mouse-down events. What is drawn and what a press means is
// left to the form.
//
// Sizes and positions are design pixels: on a screen scaled by k each surface
// pixel shows as a solid k x k block (Qt's scaling, without smoothing), and a
// press anywhere in a block gives that pixel.
//
// The surface is created white at the first canvas request, with the
// control's size at that moment. It then follows the control's size: pixels
// keep their places (anchored at the top-left), new ones are white, and a
// control with a zero side has no pixels to draw on.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/Canvas.h"

namespace platform {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool Shift = false, Alt = false, Ctrl = false;
  bool Left = false, Right = false, Middle = false;  // buttons held
  bool Double = false;  // the second press of a double click
};

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent);

  // The canvas; the first request creates the surface.
  TCanvas& Canvas();
  bool HasSurface() const { return created_; }
  const QImage& Surface() const { return surface_; }

  // Runs inside the fault dispatch for every press of the left, right or
  // middle button, the second press of a double click included.
  std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Press(QMouseEvent* event, bool isDouble);

  QImage surface_;
  TCanvas canvas_{&surface_};
  bool created_ = false;
  // Where the last press hit the window, before Qt rounds it for the
  // widgets: on a scaled screen a design pixel is a block of screen pixels,
  // and a press on a block's right half must not round into the next one.
  QPointF windowPress_;
  bool hasWindowPress_ = false;
};

}  // namespace platform
