#include "platform/web/Page.h"

#include <cstdlib>
#include <vector>

#include "numeric/Utf8.h"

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

std::string ScriptName() {
  return Taken([](int* n) { return ScriptName(n); });
}
void ShowErrorDialog(const std::string& caption, const std::string& text) {
  ShowErrorBox(caption.data(), int(caption.size()), text.data(), int(text.size()));
}

int CreateForm(const FormDesign& design) {
  // The button face is the page's own (the style sheet's); any other colour
  // is the design's.
  const int color = design.Color == clBtnFace ? -1 : int(design.Color & 0xFFFFFF);
  return CreateForm(design.Caption.c_str(), design.Left, design.Top, design.ClientWidth,
                    design.ClientHeight, color, design.FontHeight);
}

std::string Text(int id) {
  return Taken([id](int* n) { return Text(id, n); });
}
void SetText(int id, std::string_view utf8) { SetText(id, utf8.data(), int(utf8.size())); }
std::string SelectedText(int id) {
  return Taken([id](int* n) { return SelectedText(id, n); });
}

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
  PaintRgba(id, Rgba(pixels, width, height).data(), width, height);
}
void CopyPixels(const uint32_t* pixels, int width, int height) {
  CopyRgba(Rgba(pixels, width, height).data(), width, height);
}

std::vector<uint8_t> ShapeText(const std::string& text, int& width, int& height) {
  width = height = 0;
  uint8_t* ink = ShapeText(text.c_str(), &width, &height);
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
