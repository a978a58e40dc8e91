// Colour values as the program names them: $00BBGGRR, red in the low byte;
// turning them into the surface's pixels, and a system colour into the
// desktop's own, is left to the canvas and to the implementation.
#pragma once

#include <cstdint>

namespace platform {

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWindowText = clBlack;
// The desktop's button-face colour, whatever its theme makes it: a system
// colour, marked by its high byte, that only the implementation resolves.
constexpr TColor clBtnFace = 0xFF00000F;

constexpr uint8_t RedOf(TColor c) { return c & 0xFF; }
constexpr uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }

}  // namespace platform
