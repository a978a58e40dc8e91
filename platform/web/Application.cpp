#include "platform/Application.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Image.h"
#include "platform/web/Page.h"

namespace platform {

TApplication* Application = nullptr;

struct TApplication::Impl {};

namespace web {
namespace {

// Once the loop runs, the page calls into the module for each event and the
// forms live on after main's frame is gone; main's application object is
// then destroyed by the unwind that returns control to the page, and must
// leave the forms alone.
bool running = false;

// The colour of one XPM key, "c #RRGGBB"; anything else is transparent.
uint32_t XpmColor(const std::string& key) {
  const size_t hash = key.find("c #");
  if (hash == std::string::npos || key.size() < hash + 9) return 0;
  const uint32_t rgb = uint32_t(std::strtoul(key.substr(hash + 3, 6).c_str(), nullptr, 16));
  return 0xFF000000u | rgb;
}

}  // namespace
}  // namespace web

using namespace web;

TApplication::TApplication(int&, char**) : impl_(new Impl) {
  StartPage();
  // The module's script stands for the executable: "trigon.js" -> "trigon".
  SetApplicationTitle(TitleFromPath(ScriptName()));
  SetPageTitle(ApplicationTitle());
  InstallErrorBox(ShowErrorDialog);
  title_ = ApplicationTitle();
  Application = this;
}

TApplication::~TApplication() {
  if (!running) DestroyForms();
  Application = nullptr;
}

// The page's icon, from the XPM rows: "W H colours 1", one row a colour
// ("k c #RRGGBB"), then the pixels, one character each.
void TApplication::SetIcon(const char* const* xpm) {
  int width = 0, height = 0, colours = 0, chars = 0;
  if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars) != 4 || chars != 1)
    return;
  uint32_t palette[256] = {};
  for (int i = 0; i < colours; ++i) {
    const std::string row = xpm[1 + i];
    if (!row.empty()) palette[static_cast<unsigned char>(row[0])] = XpmColor(row.substr(1));
  }
  // RGBA bytes in memory order, as the page's image data holds them.
  std::vector<uint32_t> rgba(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    const char* row = xpm[1 + colours + y];
    for (int x = 0; x < width && row[x]; ++x) {
      const uint32_t c = palette[static_cast<unsigned char>(row[x])];
      const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF, a = c >> 24;
      rgba[size_t(y) * size_t(width) + size_t(x)] = r | g << 8 | b << 16 | a << 24;
    }
  }
  SetPageIcon(rgba, width, height);
}

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    delete forms_.back();
    forms_.pop_back();
  }
}

void TApplication::Adopt(TForm* form) {
  if (forms_.empty()) {
    form->Native().main = true;
    MakeMainForm(form->Native().id);
  }
  forms_.push_back(form);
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
extern "C" EMSCRIPTEN_KEEPALIVE void trigon_event(int id, int kind, int x, int y, int flags) {
  using namespace platform;
  using web::Event;
  switch (Event(kind)) {
    case Event::Click:
      if (auto* button = dynamic_cast<TButton*>(web::ControlOf(id)))
        if (button->OnClick) Dispatch(button->OnClick);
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
