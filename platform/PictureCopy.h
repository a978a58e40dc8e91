// Copying a drawing area's picture to the clipboard with Ctrl+C while its
// window is active, as an image that other programs paste (PNG among the
// formats offered). What the picture shows is left to the form that draws it.
#pragma once

#include <QImage>

#include "platform/Image.h"

namespace platform {

// The picture exactly as the surface holds it, one pixel for each of the
// surface's pixels; before anything is drawn, the white that the area shows,
// at the area's size. Null when the area has no pixels.
QImage Picture(const TImage& image);

// From now on Ctrl+C, while the window of `image` is the active one, puts
// Picture(image) on the clipboard. Nothing else changes: not the surface,
// not the focus, not what the mouse buttons do.
void CopyOnCtrlC(TImage* image);

}  // namespace platform
