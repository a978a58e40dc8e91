// The desktop's scale factor k: how many screen pixels stand for one design
// pixel, taken from the desktop's and the user's requests before Qt starts.
// Applying k to the windows is left to Qt's own scaling.
//
// A design pixel is one pixel of a window's layout at k = 1. Only whole
// factors are used, so that every design pixel is a solid k x k block on the
// screen and a fractional request gives exactly the unscaled windows.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The largest factor used: beyond it the windows would not fit any screen.
constexpr int kMaxDesignScale = 8;

// The integer part of xftDpi / 96 x qtScaleFactor x the screen's entry of
// screenScaleFactors, at least 1 and at most kMaxDesignScale:
//   192, "", ""       -> 2      144, "1.5", ""  -> 2 (2.25)
//   144, "", ""       -> 1      96, "", "2;1"   -> 2 (screen 0)
// xftDpi is the X resource Xft.dpi (0 or less: not set, 96 stands in);
// qtScaleFactor is QT_SCALE_FACTOR; screenScaleFactors is
// QT_SCREEN_SCALE_FACTORS, entries "name=factor" or bare factors by screen
// number, separated by ";". A text that is not a positive number counts as 1.
int DesignScale(double xftDpi, std::string_view qtScaleFactor, std::string_view screenScaleFactors,
                std::string_view screenName, int screenIndex);

// What an X display ("" for $DISPLAY) asks for: the value of its Xft.dpi
// resource (0 when unset or unreachable) and the name of its primary screen,
// the first of Qt's screens and the one the windows open on ("" when the
// display has no RandR outputs).
struct XDesktop {
  double XftDpi = 0;
  std::string PrimaryScreen;
};
XDesktop ReadXDesktop(const std::string& display);

}  // namespace platform
