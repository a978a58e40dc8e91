// The whole-scale rule that every implementation applies to what its desktop
// asks for: the number of screen pixels that stand for one design pixel.
// Reading what is asked (Qt's environment and X resources, Windows' dpi, the
// page's device pixel ratio) is left to each implementation.
//
// A design pixel is one pixel of a window's layout at k = 1. Only whole
// factors are used, so that every design pixel is a solid k x k block on the
// screen and a fractional request gives exactly the unscaled windows.
#pragma once

namespace platform {

// The largest factor used: beyond it the windows would not fit any screen.
constexpr int kMaxDesignScale = 8;

// The integer part of the asked factor, at least 1 and at most
// kMaxDesignScale; anything not a number counts as 1:
//   2.25 -> 2    1.5 -> 1    0.5 -> 1    9 -> 8    NaN -> 1
constexpr int WholeScale(double asked) {
  if (!(asked >= 1)) return 1;
  if (asked >= kMaxDesignScale) return kMaxDesignScale;
  return static_cast<int>(asked);  // truncates: 2.25 gives 2
}

}  // namespace platform
