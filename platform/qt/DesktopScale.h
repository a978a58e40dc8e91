// What a Linux desktop asks of the scale, read from the texts that carry it
// before Qt starts (X's Xft.dpi resource, QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS), and the factor k they give by the whole-scale
// rule (platform/WholeScale.h). Applying k to the windows is left to Qt's own
// scaling. Plain C++, without Qt's headers, so that the fuzzers build it
// alone.
#pragma once

#include <string_view>

#include "platform/WholeScale.h"

namespace platform {

// WholeScale of xftDpi / 96 x qtScaleFactor x the screen's entry of
// screenScaleFactors, at least 1 and at most kMaxDesignScale:
//   192, "", ""       -> 2      144, "1.5", ""  -> 2 (2.25)
//   144, "", ""       -> 1      96, "", "2;1"   -> 2 (screen 0)
// xftDpi is the X resource Xft.dpi (0 or less: not set, 96 stands in);
// qtScaleFactor is QT_SCALE_FACTOR; screenScaleFactors is
// QT_SCREEN_SCALE_FACTORS, entries "name=factor" or bare factors by screen
// number, separated by ";". A text that is not a positive number counts as 1.
int DesignScale(double xftDpi, std::string_view qtScaleFactor, std::string_view screenScaleFactors,
                std::string_view screenName, int screenIndex);

// The value of the Xft.dpi resource in the text of an X display's resources,
// as xrdb sets it on the root window: lines "name:\tvalue". The first line
// that starts "Xft.dpi:" counts; its value is the number at its start, after
// blanks and tabs, up to where the number stops:
//   "Xft.antialias:\t1\nXft.dpi:\t192\n"  -> 192
//   "Xft.dpi: 120.5 dots"                  -> 120.5
//   "Xft.dpi:\tlarge\nXft.dpi:\t192"       -> 0 (the first line counts)
//   "*.dpi:\t192", "xft.dpi:\t192", ""     -> 0 (no line sets Xft.dpi)
//   "Xft.dpi:\t+192", "Xft.dpi:\t1e999"     -> 0 (no sign "+"; out of range)
// 0 when no line sets it or its value does not start with a number that a
// double holds.
double ResourceDpi(std::string_view resources);

}  // namespace platform
