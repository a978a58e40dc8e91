// The fault dispatch: every event handler of the program runs inside it; a
// fault that abandons the handler is reported in the error box and the event
// loop goes on. What the handlers do is left to the forms, and drawing the
// box on the screen to the implementation.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Runs the handler; a numeric::Exception it throws is reported, nothing else
// is caught.
void Dispatch(const std::function<void()>& handler);

// The box's text: the message, with "." appended when its last character
// comes after "." in the character table ("Floating point overflow.").
std::string ErrorBoxText(const std::string& message);

// Shows the error box: the application's title as caption, a stop icon and
// one OK button; the other windows are disabled while it shows and the
// previously active window is active again afterwards.
void ShowErrorBox(const std::string& message);

// Shows a box with this caption and text; the implementation installs its
// own at start, and tests put a recorder in its place. ShowErrorBox calls
// the recorder when there is one, else the implementation's box.
using ErrorBoxHook = std::function<void(const std::string& caption, const std::string& text)>;
void SetErrorBoxHook(ErrorBoxHook hook);  // tests; an empty hook removes the recorder
void InstallErrorBox(ErrorBoxHook box);   // the implementation

// Called with the box's text just before the box shows a fault, so that a
// window can say what the fault left behind; an empty function removes it.
using FaultObserver = std::function<void(const std::string& text)>;
void SetFaultObserver(FaultObserver observer);

// The caption of the error box: the application's title, which the
// implementation sets from the executable's name at start.
std::string ApplicationTitle();
void SetApplicationTitle(std::string title);

}  // namespace platform
