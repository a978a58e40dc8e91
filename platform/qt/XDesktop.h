// Reads what an X display asks of the windows' scale: its Xft.dpi resource
// and the name of its primary screen. Turning them into a factor is left to
// DesignScale (platform/qt/DesktopScale.h).
#pragma once

#include <string>

namespace platform {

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
