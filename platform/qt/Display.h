// Where the windows can open: Qt's platform chosen from the session's
// environment before the application object exists, and the line that
// explains a start without any desktop. Connecting is left to Qt.
//
// On a Wayland desktop the windows go through X11 (XWayland) when it is
// there: only X11 lets a program place its own windows, and the two windows
// are designed to stand side by side. Wayland itself is the fallback.
#pragma once

#include <string>
#include <string_view>

namespace platform::qt {

struct DisplayChoice {
  bool Start = true;     // false: no desktop to show the windows on
  std::string Platform;  // for QT_QPA_PLATFORM; empty leaves Qt's own choice
  bool operator==(const DisplayChoice&) const = default;
};

// The arguments are the values of QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY; an unset variable is passed as "", which is what an empty
// one means to Qt and to the display libraries as well. A platform that the
// user has chosen is always kept.
inline DisplayChoice ChooseDisplay(std::string_view qtPlatform, std::string_view display,
                                   std::string_view waylandDisplay) {
  if (!qtPlatform.empty()) return {};
  if (!waylandDisplay.empty()) return {true, display.empty() ? "wayland" : "xcb;wayland"};
  if (!display.empty()) return {};
  return {false, ""};
}

// One line for standard error when no desktop could be reached, naming what
// was tried:
//   "", ""           -> trigon: needs a desktop session (no display found); ...
//   ":7", ""         -> trigon: needs a desktop session (cannot connect to display :7); ...
//   ":7", "wayland-0" -> ... (cannot connect to display :7 or wayland-0); ...
inline std::string NoDesktopLine(std::string_view display, std::string_view waylandDisplay) {
  std::string why;
  if (display.empty() && waylandDisplay.empty()) {
    why = "no display found";
  } else {
    why = "cannot connect to display ";
    why += display.empty() ? waylandDisplay : display;
    if (!display.empty() && !waylandDisplay.empty()) why.append(" or ").append(waylandDisplay);
  }
  return "trigon: needs a desktop session (" + why + "); to try it without one: xvfb-run trigon";
}

}  // namespace platform::qt
