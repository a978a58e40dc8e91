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

struct TApplication::Impl {};

namespace web {
namespace {

// Once the loop runs, the page calls into the module for each event and the
// forms live on after main's frame is gone; main's application object is
// then destroyed by the unwind that returns control to the page, and must
// leave the forms alone.
bool running = false;

}  // namespace
}  // namespace web

using namespace web;

TApplication::TApplication(int&, char**) : impl_(new Impl) {
  StartPage();
  // The module's script stands for the executable: "trigon.js" -> "trigon".
  SetApplicationTitle(TitleFromPath(ScriptName()));
  SetPageTitle(ApplicationTitle());
  InstallErrorBox(ShowErrorDialog);
  Application = this;
}

TApplication::~TApplication() {
  if (!running) DestroyForms();
  Application = nullptr;
}

// The page links its icon, the build's PNG of the same picture
// (icon-32.png): the module carries neither the rows nor a decoder for them.
void TApplication::SetIcon(const char* const*) {}

void native::MainFormAdopted(TForm& form) {
  form.Native().main = true;
  MakeMainForm(form.Native().id);
}

// The browser runs the loop: the main window is shown and active, and control
// goes back to the page with the runtime alive, so that the page's events
// call into the module (trigon_event below).
void TApplication::Run() {
  if (TForm* main = MainForm()) {
    main->Show();
    ActivateForm(main->Native().id);
  }
  running = true;
  emscripten_exit_with_live_runtime();
  std::abort();  // not reached: the call above unwinds to the page
}

// The windows leave the page, which says that the program has ended; the
// runtime then ends with the code. The forms' objects are not destroyed: the
// handler that called Halt is still running inside one of them, and the
// runtime's end unwinds through it.
void TApplication::Halt(int code) {
  EndPage();
  emscripten_force_exit(code);
  std::abort();  // not reached
}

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
