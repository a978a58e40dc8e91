// The image control: a drawing surface shown pixel for pixel in the control,
// its canvas, and mouse-down events. What is drawn and what a press means is
// left to the form, and the showing and the mouse to the implementation.
//
// Sizes and positions are design pixels: on a screen scaled by k each surface
// pixel shows as a solid k x k block, never smoothed, and a press anywhere in
// a block gives that pixel.
//
// The surface is created white at the first canvas request, with the
// control's size at that moment. It then follows the control's size: pixels
// keep their places (anchored at the top-left), new ones are white, and a
// control with a zero side has no pixels to draw on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Surface.h"

namespace platform {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool Shift = false, Alt = false, Ctrl = false;
  bool Left = false, Right = false, Middle = false;  // buttons held
  bool Double = false;                               // the second press of a double click
};

class TImage : public TControl {
 public:
  explicit TImage(TForm* parent);

  // The canvas; the first request creates the surface. Every drawing asks
  // for it, so the control repaints after each.
  TCanvas& Canvas();
  bool HasSurface() const { return created_; }
  const TSurface& Surface() const { return surface_; }

  // What a screen reader says the control shows; readers hear of it only
  // when it changes.
  void SetAccessibleDescription(std::string_view description);
  const std::string& AccessibleDescription() const { return description_; }

  // Runs inside the fault dispatch for every press of the left, right or
  // middle button, the second press of a double click included.
  std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;

  // For the implementation: the control's new size, which the surface
  // follows; a press, which OnMouseDown hears inside the fault dispatch; and
  // a paint done, after which the next drawing asks for another.
  void SurfaceFollows(int width, int height);
  void Pressed(TMouseButton button, TShiftState shift, int x, int y);
  void Painted() { paintAsked_ = false; }

 private:
  void AskPaint();

  TSurface surface_;
  TCanvas canvas_;
  bool created_ = false;
  bool paintAsked_ = false;
  std::string description_;
};

}  // namespace platform
