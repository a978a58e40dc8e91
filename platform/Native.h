// The narrow seam under the interface: what each implementation (qt/,
// win32/, web/) gives the members that the interface defines once
// (Interface.cpp), which make the native parts through it and end them
// through each implementation's EndImpl. For the implementations only; the layers above see the
// interface's classes alone. Each function here is native work, with no rule
// of the program's in it: the rules stay on the interface's side.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Glyphs.h"
#include "platform/Image.h"

namespace platform::native {

// Connects to the desktop, with the scale that it asks for; where there is
// none, says so in one line on standard error and ends the process with
// status 1.
void StartApplication(int& argc, char** argv);
// The application object goes (its forms have gone); not reached at a halt.
void StopApplication();
// Shows the main window, forms.front(), as the program's start asks.
void ShowMainForm(const std::vector<TForm*>& forms);
// Runs the event loop until EndLoop. Where the browser runs
// the loop, control goes back to the page and this never returns.
void RunLoop();
// Ends the process with the code, from anywhere.
[[noreturn]] void EndProcess(int code);
// The forms outlive a halt: on the web, the handler that halts is still
// running inside one of them, and the runtime's end unwinds through it.
extern const bool kHaltKeepsForms;

// The kinds of control, each made natively as its class promises
// (Controls.h, Image.h).
enum class ControlKind { Button = 0, Edit = 1, CheckBox = 2, StaticText = 3, Image = 4 };

// A control's native part on the form's window: of its kind, at its bounds,
// with its text (a caption, or an edit's text), in the form's font or, where
// `fontHeight` is not 0, in a font of its own. The image's is made at no
// bounds, and its bounds come later. `control` is under construction: only
// its address may be kept.
TControl::NativePart MakeControl(TControl* control, TForm& form, ControlKind kind, TRect bounds,
                                 std::string_view text, int fontHeight);
// The control's new name, for a reader; on a change only.
void Name(TControl& control, const std::string& name);
// The text of a control: its caption, or an edit's text; UTF-8.
std::string Text(const TControl& control);
// The label font's glyphs, which an image's canvas writes with.
const GlyphSource& LabelGlyphs();

// The form's window, made from the design and hidden, its frame's top-left
// at the designed place and its client area at the designed size. Its events
// may reach `form` from the return on.
TForm::Impl* MakeForm(TForm& form, const FormDesign& design);
// The form's window hears no more of the form: from here its events reach
// no handler, while the controls and then the window go.
void FormEnding(TForm& form);
// The control stands for its native part, for that part's events.
void ControlMade(TControl& control);

// The event loop ends, and with it the program: Run halts. Where the
// browser runs the loop, the program halts here.
void EndLoop();

// A repaint of the whole image, soon. The interface asks once until the
// implementation reports the paint (TImage::Painted).
void AskPaint(TImage& image);
// The image's new description, for a reader: the interface calls it only
// when the text has changed.
void Describe(TImage& image, const std::string& description);

}  // namespace platform::native
