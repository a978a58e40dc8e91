// Copying a drawing area's picture to the clipboard with Ctrl+C while its
// window is active, as an image that other programs paste. What the picture
// shows is left to the form that draws it, the clipboard's formats to the
// implementation.
#pragma once

#include "platform/Image.h"
#include "platform/Surface.h"

namespace platform {

// The picture exactly as the surface holds it, one pixel for each of the
// surface's pixels; before anything is drawn, the white that the area shows,
// at the area's size (copying does not make the surface, so that it still
// takes the area's size of that later moment). Empty when the area has no
// pixels.
inline TSurface Picture(const TImage& image) {
  if (image.HasSurface()) return image.Surface();
  return TSurface(image.Width(), image.Height());
}

// From now on Ctrl+C, while the window of `image` is the active one, puts
// Picture(image) on the clipboard. Nothing else changes: not the surface,
// not the focus, not what the mouse buttons do.
void CopyOnCtrlC(TImage* image);

}  // namespace platform
