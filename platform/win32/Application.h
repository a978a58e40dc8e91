// What the Windows implementation does at start, for its application object
// and for test programs; the forms and the loop are left to the application
// object.
#pragma once

namespace platform::win32 {

// The common controls, the window classes, the application's title from the
// executable's name, and the error box for the faults.
void Start();

}  // namespace platform::win32
