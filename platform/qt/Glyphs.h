// The glyphs of the canvas's font, "MS Sans Serif" at 11 pixels (or the face
// that stands in for it), shaped by Qt; drawing them is left to the canvas.
#pragma once

#include "platform/Glyphs.h"

namespace platform {

// Made at the first request (a font needs the application object) and never
// destroyed: its destructor would otherwise run after the application
// object, and the font database with it, is gone.
const GlyphSource& QtGlyphs();

}  // namespace platform
