#include "platform/web/Page.h"

#include <emscripten.h>

#include <cstdlib>
#include <vector>

#include "numeric/Utf8.h"

// The page's side of each call is a function of TrigonPage (PageCore.js); a text
// that the page returns comes in memory of the module's allocator, with its
// length (a NUL in it is part of it), which the wrapper frees. Texts that may
// hold what a user typed go to the page with their lengths too.

EM_JS(void, js_start, (), { TrigonPage.start(); });
EM_JS(char*, js_script_name, (int* length),
      { return TrigonPage.newText(TrigonPage.scriptName(), length); });
EM_JS(void, js_set_title, (const char* title), { TrigonPage.setTitle(UTF8ToString(title)); });
EM_JS(void, js_error_box, (const char* caption, int captionBytes, const char* text, int textBytes),
      {
        TrigonPage.errorBox(TrigonPage.readText(caption, captionBytes),
                            TrigonPage.readText(text, textBytes));
      });
EM_JS(void, js_end, (), { TrigonPage.end(); });

EM_JS(int, js_create_form, (const char* caption, int l, int t, int w, int h, int color, int font),
      { return TrigonPage.createForm(UTF8ToString(caption), l, t, w, h, color, font); });
EM_JS(void, js_show_form, (int form, int visible), { TrigonPage.showForm(form, !!visible); });
EM_JS(int, js_form_visible, (int form), { return TrigonPage.formVisible(form) ? 1 : 0; });
EM_JS(void, js_set_client_size, (int form, int w, int h),
      { TrigonPage.setClientSize(form, w, h); });
EM_JS(void, js_make_main, (int form), { TrigonPage.makeMain(form); });
EM_JS(void, js_activate, (int form), { TrigonPage.activate(form); });
EM_JS(int, js_focused, (int form), { return TrigonPage.focusedIn(form); });
EM_JS(void, js_destroy, (int id), { TrigonPage.destroy(id); });

EM_JS(int, js_create_control,
      (int form, int kind, int l, int t, int w, int h, const char* text, int font, int checked), {
        return TrigonPage.createControl(form, kind, l, t, w, h, UTF8ToString(text), font,
                                        !!checked);
      });
EM_JS(void, js_set_bounds, (int id, int l, int t, int w, int h),
      { TrigonPage.setBounds(id, l, t, w, h); });
EM_JS(char*, js_text, (int id, int* length),
      { return TrigonPage.newText(TrigonPage.text(id), length); });
EM_JS(void, js_set_text, (int id, const char* text, int bytes),
      { TrigonPage.setText(id, TrigonPage.readText(text, bytes)); });
EM_JS(int, js_caret, (int id), { return TrigonPage.caret(id); });
EM_JS(void, js_set_caret, (int id, int characters), { TrigonPage.setCaret(id, characters); });
EM_JS(char*, js_selected, (int id, int* length),
      { return TrigonPage.newText(TrigonPage.selected(id), length); });
EM_JS(void, js_paste, (int id), { TrigonPage.paste(id); });
EM_JS(int, js_checked, (int id), { return TrigonPage.checked(id) ? 1 : 0; });
EM_JS(void, js_set_checked, (int id, int checked), { TrigonPage.setChecked(id, !!checked); });
EM_JS(int, js_has_focus, (int id), { return TrigonPage.hasFocus(id) ? 1 : 0; });
EM_JS(void, js_focus, (int id), { TrigonPage.focus(id); });
EM_JS(void, js_click, (int id), { TrigonPage.click(id); });
EM_JS(void, js_set_name, (int id, const char* name),
      { TrigonPage.setName(id, UTF8ToString(name)); });
EM_JS(void, js_set_description, (int id, const char* text),
      { TrigonPage.setDescription(id, UTF8ToString(text)); });
EM_JS(void, js_set_tab_order, (const int* ids, int n),
      { TrigonPage.setTabOrder(Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + n))); });

EM_JS(void, js_ask_paint, (int id), { TrigonPage.askPaint(id); });
EM_JS(void, js_paint, (int id, const uint8_t* rgba, int w, int h),
      { TrigonPage.paint(id, HEAPU8.subarray(rgba, rgba + w * h * 4), w, h); });
EM_JS(void, js_paint_white, (int id, int w, int h), { TrigonPage.paintWhite(id, w, h); });
EM_JS(void, js_copy_on_ctrl_c, (int form, int image), { TrigonPage.copyOnCtrlC(form, image); });
EM_JS(void, js_copy, (const uint8_t* rgba, int w, int h),
      { TrigonPage.copy(HEAPU8.slice(rgba, rgba + w * h * 4), w, h); });
EM_JS(uint8_t*, js_shape, (const char* text, int* w, int* h),
      { return TrigonPage.shape(UTF8ToString(text), w, h); });

namespace platform::web {
namespace {

// Calls `get` with where to put the length, and takes the text it returns.
template <typename Get>
std::string Taken(Get get) {
  int length = 0;
  char* text = get(&length);
  std::string s = text ? std::string(text, size_t(length)) : std::string();
  std::free(text);
  return s;
}

// By element number: the page numbers its elements 0, 1, 2, ... as it
// makes them and never reuses a number, so a list holds them without the
// hashing (whose code, compiled at the first call, cost the start time).
std::vector<TControl*>& Controls() {
  static std::vector<TControl*> controls;
  return controls;
}

std::vector<TForm*>& Forms() {
  static std::vector<TForm*> forms;
  return forms;
}

template <typename T>
void Put(std::vector<T*>& list, int id, T* object) {
  if (id < 0) return;
  if (size_t(id) >= list.size()) list.resize(size_t(id) + 1, nullptr);
  list[size_t(id)] = object;
}

template <typename T>
T* Get(const std::vector<T*>& list, int id) {
  return id >= 0 && size_t(id) < list.size() ? list[size_t(id)] : nullptr;
}

template <typename T>
void Drop(std::vector<T*>& list, int id) {
  if (id >= 0 && size_t(id) < list.size()) list[size_t(id)] = nullptr;
}

}  // namespace

// UTF-8 from the page is always well formed: the page's strings are
// encoded by the browser's TextEncoder, with lone surrogates as U+FFFD.
std::u32string Characters(std::string_view utf8) { return numeric::Utf32(utf8); }

void StartPage() { js_start(); }
std::string ScriptName() {
  return Taken([](int* n) { return js_script_name(n); });
}
void SetPageTitle(const std::string& title) { js_set_title(title.c_str()); }
void ShowErrorDialog(const std::string& caption, const std::string& text) {
  js_error_box(caption.data(), int(caption.size()), text.data(), int(text.size()));
}
void EndPage() { js_end(); }

int CreateForm(const FormDesign& design) {
  // The button face is the page's own (the style sheet's); any other colour
  // is the design's.
  const int color = design.Color == clBtnFace ? -1 : int(design.Color & 0xFFFFFF);
  return js_create_form(design.Caption.c_str(), design.Left, design.Top, design.ClientWidth,
                        design.ClientHeight, color, design.FontHeight);
}
void ShowForm(int form, bool visible) { js_show_form(form, visible); }
bool FormVisible(int form) { return js_form_visible(form) != 0; }
void SetClientSize(int form, int width, int height) { js_set_client_size(form, width, height); }
void MakeMainForm(int form) { js_make_main(form); }
void ActivateForm(int form) { js_activate(form); }
int FocusedElement(int form) { return js_focused(form); }
void DestroyElement(int id) { js_destroy(id); }

int CreateControl(int form, Kind kind, TRect b, std::string_view text, int fontHeight,
                  bool checked) {
  const std::string t(text);
  return js_create_control(form, int(kind), b.Left, b.Top, b.Width, b.Height, t.c_str(), fontHeight,
                           checked);
}
void SetBounds(int id, TRect b) { js_set_bounds(id, b.Left, b.Top, b.Width, b.Height); }
std::string Text(int id) {
  return Taken([id](int* n) { return js_text(id, n); });
}
void SetText(int id, std::string_view utf8) { js_set_text(id, utf8.data(), int(utf8.size())); }
size_t Caret(int id) { return size_t(js_caret(id)); }
void SetCaret(int id, size_t characters) { js_set_caret(id, int(characters)); }
std::string SelectedText(int id) {
  return Taken([id](int* n) { return js_selected(id, n); });
}
void Paste(int id) { js_paste(id); }
bool Checked(int id) { return js_checked(id) != 0; }
void SetChecked(int id, bool checked) { js_set_checked(id, checked); }
bool HasFocus(int id) { return js_has_focus(id) != 0; }
void Focus(int id) { js_focus(id); }
void Click(int id) { js_click(id); }
void SetAccessibleName(int id, const std::string& name) { js_set_name(id, name.c_str()); }
void SetAccessibleDescription(int id, const std::string& description) {
  js_set_description(id, description.c_str());
}
void SetTabOrder(const std::vector<int>& ids) { js_set_tab_order(ids.data(), int(ids.size())); }

void AskPaint(int id) { js_ask_paint(id); }
namespace {
// A surface's pixels, 0x00RRGGBB, as the R, G, B, A bytes of the page's
// image data.
std::vector<uint8_t> Rgba(const uint32_t* pixels, int width, int height) {
  std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4);
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) {
    bytes[4 * i] = uint8_t(pixels[i] >> 16);
    bytes[4 * i + 1] = uint8_t(pixels[i] >> 8);
    bytes[4 * i + 2] = uint8_t(pixels[i]);
    bytes[4 * i + 3] = 0xFF;
  }
  return bytes;
}
}  // namespace

void PaintPixels(int id, const uint32_t* pixels, int width, int height) {
  js_paint(id, Rgba(pixels, width, height).data(), width, height);
}
void PaintWhite(int id, int width, int height) { js_paint_white(id, width, height); }
void CopyOnCtrlC(int form, int image) { js_copy_on_ctrl_c(form, image); }
void CopyPixels(const uint32_t* pixels, int width, int height) {
  js_copy(Rgba(pixels, width, height).data(), width, height);
}

std::vector<uint8_t> ShapeText(const std::string& text, int& width, int& height) {
  width = height = 0;
  uint8_t* ink = js_shape(text.c_str(), &width, &height);
  std::vector<uint8_t> cell;
  if (ink) cell.assign(ink, ink + size_t(width) * size_t(height));
  std::free(ink);
  return cell;
}

void Register(int id, TControl* control) { Put(Controls(), id, control); }
void Register(int id, TForm* form) { Put(Forms(), id, form); }
void Forget(int id) {
  Drop(Controls(), id);
  Drop(Forms(), id);
}
TControl* ControlOf(int id) { return Get(Controls(), id); }
TForm* FormOf(int id) { return Get(Forms(), id); }

}  // namespace platform::web
