#include "platform/Application.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Image.h"
#include "platform/Native.h"
#include "platform/Title.h"
#include "platform/WholeScale.h"
#include "platform/web/Page.h"

namespace platform {

void native::StartApplication(int&, char**) {
  web::StartPage();
  // The module's script stands for the executable: "trigon.js" -> "trigon".
  SetApplicationTitle(TitleFromPath(web::ScriptName()));
  web::SetPageTitle(ApplicationTitle().c_str());
  InstallErrorBox(web::ShowErrorDialog);
}

void native::StopApplication() {}

// The page links its icon, the build's PNG of the same picture
// (icon-32.png): the module carries neither the rows nor a decoder for them.
void TApplication::SetIcon(const char* const*) {}

// The main window is shown and active.
void native::ShowMainForm(const std::vector<TForm*>& forms) {
  forms.front()->Show();
  web::ActivateForm(forms.front()->Native().id);
}

// The browser runs the loop: control goes back to the page with the runtime
// alive, so that the page's events call into the module (trigon_event below).
// Main's application object is then destroyed by the unwind that returns
// control to the page, and leaves the forms alone.
void native::RunLoop() {
  emscripten_exit_with_live_runtime();
  std::abort();  // not reached: the call above unwinds to the page
}

// A desktop's loop ends and the program halts; here the program halts at
// once.
void native::EndLoop() { TApplication::Halt(0); }

// The windows leave the page, which says that the program has ended; the
// runtime then ends with the code. The forms' objects are not destroyed
// (kHaltKeepsForms).
void native::EndProcess(int code) {
  web::EndPage();
  emscripten_force_exit(code);
  std::abort();  // not reached
}
const bool native::kHaltKeepsForms = true;

}  // namespace platform

// The one entry of the page's events: the element's number, the event's kind
// and its details (a press: the button, the design pixel and the keys held).
// The page's layout takes its picture's whole scale from the device pixel
// ratio by the rule that every desktop applies.
extern "C" EMSCRIPTEN_KEEPALIVE int trigon_whole_scale(double ratio) {
  return platform::WholeScale(ratio);
}

extern "C" EMSCRIPTEN_KEEPALIVE void trigon_event(int id, int kind, int x, int y, int flags) {
  using namespace platform;
  using web::Event;
  switch (Event(kind)) {
    case Event::Click:
      if (auto* button = dynamic_cast<TButton*>(web::ControlOf(id))) button->Clicked();
      break;
    case Event::Close:
      if (TForm* form = web::FormOf(id)) form->Close();
      break;
    case Event::MouseDown:
      if (auto* image = dynamic_cast<TImage*>(web::ControlOf(id)))
        web::Pressed(*image, flags & 3, x, y, flags >> 2);
      break;
    case Event::Paint:
      if (auto* image = dynamic_cast<TImage*>(web::ControlOf(id))) web::Paint(*image);
      break;
    case Event::Copy:
      if (auto* image = dynamic_cast<TImage*>(web::ControlOf(id))) web::CopyPicture(*image);
      break;
  }
}
