// What the Qt implementation does before and after Qt starts, for its
// application object and for test programs that make their own QApplication.
// The forms and the loop are left to the application object.
#pragma once

namespace platform {

// Settings that must precede the QApplication: the desktop's whole scale
// factor k (platform/qt/DesktopScale.h) as Qt's only scaling, at 96 dpi, so
// that every size in the designs is a design pixel, shown as k x k pixels.
void PrepareQt();

// Once the QApplication exists: the application's title from the
// executable's name, and Qt's error box for the faults.
void StartQt();

}  // namespace platform
