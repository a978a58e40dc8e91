// What a user does, done through the platform, for tests: clicks, keys,
// presses on an image, typing, the clipboard and the active window. Each
// call goes the way the desktop's own input goes, through the controls' real
// event handling, and returns when the controls have handled it. How the
// input is made is left to the implementation; only test programs link it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Surface.h"

namespace platform::driver {

// Prepares the platform for tests without a screen (windows that are never
// shown on one), with the title taken from argv[0]; call before anything
// else. Stop undoes it, once every form is gone.
void Start(int& argc, char** argv);
void Stop();

// Handles every event that waits, as the event loop does between inputs:
// repaints among them.
void ProcessEvents();

enum class Key { Tab, Backtab, Space, Return, Enter, Escape, Delete, End, A, C, V };
struct Modifiers {
  bool Shift = false, Ctrl = false, Alt = false;
};

// A left click (press and release) at (x, y) of the control, by default its
// middle.
void Click(TControl& control);
void ClickAt(TControl& control, int x, int y);
// A key pressed and released with the focus on the control.
void KeyClick(TControl& control, Key key, Modifiers modifiers = {});
// A key on the form as a whole, wherever its focus is (Ctrl+C on the plane).
void KeyClick(TForm& form, Key key, Modifiers modifiers = {});
// Each character typed as its own key, with the focus on the control.
void Type(TControl& control, std::u32string_view text);

// A press and release of `button` at pixel (x, y) of the image; or the
// second press and release of a double click there, whose first was a Press
// just before (the control reports it as Double).
void Press(TImage& image, int x, int y, TMouseButton button = TMouseButton::mbLeft,
           Modifiers modifiers = {});
void DoubleClick(TImage& image, int x, int y, TMouseButton button = TMouseButton::mbLeft,
                 Modifiers modifiers = {});

// Sets the edit's text as a screen reader does, through the accessibility
// interface.
void SetTextAccessibly(TEdit& edit, std::u32string_view text);

// Paints the control now, as the desktop's next repaint would.
void Paint(TControl& control);
// What the desktop's accessibility interface tells a screen reader of the
// control: its description.
std::string AccessibleDescription(TControl& control);

// Makes the form the active window; false when the desktop would not.
bool Activate(TForm& form);
// The control with the keyboard focus in the active window, if ours.
TControl* FocusedControl();

void SetClipboardText(std::u32string_view text);
std::u32string ClipboardText();
// The picture on the clipboard, none when it holds no image.
std::optional<TSurface> ClipboardPicture();

}  // namespace platform::driver
