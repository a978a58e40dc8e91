// The one face the windows name, "MS Sans Serif", at a height in pixels, with
// the installed faces that stand in for it; drawing text is left to others.
#pragma once

#include <QFont>

namespace platform {

// A font of the given character height in design pixels; a scaled screen
// shows it k times as high, as it does every other size.
QFont MsSansSerif(int pixelHeight);

}  // namespace platform
