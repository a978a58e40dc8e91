// The glyphs of the canvas's font, "MS Sans Serif" at 11 design pixels,
// shaped by GDI; drawing them is left to the canvas.
#pragma once

#include "platform/Glyphs.h"

namespace platform {

// Made at the first request and never destroyed, like the font behind it.
const GlyphSource& GdiGlyphs();

}  // namespace platform
