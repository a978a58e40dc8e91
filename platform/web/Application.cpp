#include "platform/Application.h"

#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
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
// (from_chars rather than the C library's readers, whose formatted input
// brings its long double code into the module.)
uint32_t XpmColor(std::string_view key) {
  const size_t hash = key.find("c #");
  if (hash == std::string_view::npos || key.size() < hash + 9) return 0;
  uint32_t rgb = 0;
  const char* digits = key.data() + hash + 3;
  if (std::from_chars(digits, digits + 6, rgb, 16).ptr != digits + 6) return 0;
  return 0xFF000000u | rgb;
}

// The header's four numbers, "W H colours chars", each after spaces.
bool XpmHeader(std::string_view header, int (&numbers)[4]) {
  const char* at = header.data();
  const char* end = at + header.size();
  for (int& n : numbers) {
    while (at != end && *at == ' ') ++at;
    const auto [next, error] = std::from_chars(at, end, n);
    if (error != std::errc()) return false;
    at = next;
  }
  return true;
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
// ("k c #RRGGBB"), then the pixels, one character each. The site's page
// links the build's PNG of the same picture, which then stands: decoding the
// rows for nothing cost a start some 0.3 ms, most of it compiling the
// decoder's code.
void TApplication::SetIcon(const char* const* xpm) {
  if (PageHasIcon()) return;
  int header[4];
  if (!XpmHeader(xpm[0], header) || header[3] != 1) return;
  const int width = header[0], height = header[1], colours = header[2];
  uint32_t palette[256] = {};
  for (int i = 0; i < colours; ++i) {
    const std::string_view row = xpm[1 + i];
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
