// What a screen reader learns of a control through Active Accessibility:
// the system's own answer for the control's kind of window, with the name,
// role, state and description that the control holds in its place. What the
// control holds, and when it changes, is left to the controls.
#pragma once

#include "platform/win32/Win32.h"

namespace platform::win32 {

// A window procedure's answer to WM_GETOBJECT: for the client area of one of
// our controls, an object that answers for it (true, with the result to
// return); anything else is the window's own procedure's to answer (false).
bool AnswerGetObject(HWND window, WPARAM w, LPARAM l, LRESULT* result) noexcept;

// Tells the readers that listen for it that the control's description has
// changed, so that they can read it again.
void DescriptionChanged(HWND window);

}  // namespace platform::win32
