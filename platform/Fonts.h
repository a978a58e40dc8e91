// The one face the windows name, "MS Sans Serif", at a height in pixels; which
// installed face stands in for it is left to fontconfig's sans-serif choice.
#pragma once

#include <QFont>

namespace platform {

// A font of the given character height in pixels, never scaled to the screen.
QFont MsSansSerif(int pixelHeight);

}  // namespace platform
