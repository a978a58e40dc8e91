// What a user does, made in the page: each call dispatches the DOM events
// that the browser sends for that input (KeyboardEvent, PointerEvent and
// MouseEvent, beforeinput and input, paste and copy) on the control's own
// element, synchronously, through the page scripts' handlers (Page*.js) and the browser's
// controls, and does the browser's default action where the page's handlers
// leave it to the browser (Driver.js). The clipboard is a record of the test
// program's, which the page's code reaches by its usual path.
#include "platform/Driver.h"

#include <emscripten.h>

#include <cstdlib>

#include "numeric/Utf8.h"
#include "platform/Dispatch.h"
#include "platform/Title.h"
#include "platform/web/Page.h"

EM_JS(void, js_driver_start, (), { TrigonDriver.start(); });
EM_JS(void, js_paint_asked, (), { TrigonPage.paintAsked(); });
EM_JS(void, js_key_click, (int id, int key, int modifiers),
      { TrigonDriver.keyClick(TrigonPage.element(id), key, modifiers); });
EM_JS(void, js_form_key_click, (int form, int key, int modifiers),
      { TrigonDriver.formKeyClick(TrigonPage.element(form), key, modifiers); });
EM_JS(void, js_type, (int id, const char* text),
      { TrigonDriver.type(TrigonPage.element(id), UTF8ToString(text)); });
EM_JS(void, js_press, (int id, int x, int y, int button, int modifiers, int second),
      { TrigonDriver.press(TrigonPage.element(id), x, y, button, modifiers, !!second); });
// A screen reader sets a field's value (TrigonDriver.setValue).
EM_JS(void, js_driver_set_value, (int id, const char* text),
      { TrigonDriver.setValue(TrigonPage.element(id), UTF8ToString(text)); });
EM_JS(char*, js_driver_description, (int id),
      { return TrigonPage.newText(TrigonDriver.description(TrigonPage.element(id))); });
EM_JS(int, js_driver_activate, (int form),
      { return TrigonDriver.activate(TrigonPage.element(form)); });
EM_JS(int, js_driver_focused, (), { return TrigonDriver.focused(); });
EM_JS(void, js_set_clipboard_text, (const char* text),
      { TrigonDriver.setClipboardText(UTF8ToString(text)); });
EM_JS(char*, js_clipboard_text, (), { return TrigonPage.newText(TrigonDriver.clipboardText()); });
EM_JS(uint32_t*, js_clipboard_picture, (int* w, int* h), { return TrigonDriver.picture(w, h); });

namespace platform::driver {
namespace {

int Bits(Modifiers m) { return (m.Shift ? 1 : 0) | (m.Ctrl ? 2 : 0) | (m.Alt ? 4 : 0); }

// The DOM's button numbers: 0 left, 1 middle, 2 right.
int DomButton(TMouseButton b) {
  return b == TMouseButton::mbRight ? 2 : b == TMouseButton::mbMiddle ? 1 : 0;
}

int Id(TControl& control) { return control.Native().id; }

std::string Taken(char* text) {
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

}  // namespace

// The page's setup as the program's application object makes it, without
// its loop: the test program's main runs the tests and returns.
void Start(int&, char**) {
  web::StartPage();
  SetApplicationTitle(TitleFromPath(web::ScriptName()));
  InstallErrorBox(web::ShowErrorDialog);
  js_driver_start();
}

void Stop() {}

// Of the events that wait for the loop, the page has only the repaints.
void ProcessEvents() { js_paint_asked(); }

void Click(TControl& control) { ClickAt(control, control.Width() / 2, control.Height() / 2); }

void ClickAt(TControl& control, int x, int y) { js_press(Id(control), x, y, 0, 0, 0); }

void KeyClick(TControl& control, Key key, Modifiers modifiers) {
  js_key_click(Id(control), int(key), Bits(modifiers));
}

void KeyClick(TForm& form, Key key, Modifiers modifiers) {
  js_form_key_click(form.Native().id, int(key), Bits(modifiers));
}

void Type(TControl& control, std::u32string_view text) {
  js_type(Id(control), numeric::Utf8(text).c_str());
}

void Press(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  js_press(Id(image), x, y, DomButton(button), Bits(modifiers), 0);
}

void DoubleClick(TImage& image, int x, int y, TMouseButton button, Modifiers modifiers) {
  js_press(Id(image), x, y, DomButton(button), Bits(modifiers), 1);
}

void SetTextAccessibly(TEdit& edit, std::u32string_view text) {
  js_driver_set_value(Id(edit), numeric::Utf8(text).c_str());
}

void Paint(TControl& control) {
  if (auto* image = dynamic_cast<TImage*>(&control)) web::Paint(*image);
}

std::string AccessibleDescription(TControl& control) {
  return Taken(js_driver_description(Id(control)));
}

bool Activate(TForm& form) { return js_driver_activate(form.Native().id) != 0; }

TControl* FocusedControl() { return web::ControlOf(js_driver_focused()); }

void SetClipboardText(std::u32string_view text) {
  js_set_clipboard_text(numeric::Utf8(text).c_str());
}

std::u32string ClipboardText() { return web::Characters(Taken(js_clipboard_text())); }

std::optional<TSurface> ClipboardPicture() {
  int width = 0, height = 0;
  uint32_t* pixels = js_clipboard_picture(&width, &height);
  if (pixels == nullptr) return std::nullopt;
  TSurface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, pixels[size_t(y) * width + x]);
  std::free(pixels);
  return surface;
}

}  // namespace platform::driver
