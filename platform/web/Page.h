// The calls into the page, for the web implementation only: each one
// declared here once and defined once, as a function of the same name, in the
// page's scripts (Page*.js), which own the page's elements and know them by
// number. What the elements mean to the program is left to the interface's
// classes; the look of the page to its style sheet.
//
// Sizes and positions are design pixels, which the page shows as CSS pixels;
// a form that holds a picture shows it in whole blocks of device pixels, and
// the page lays the windows out to fit its width.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace platform {

// A control's element in the page and what the program keeps of it.
struct TControl::Impl {
  int id = -1;
  TRect bounds;
  int fontHeight = 0;
};

struct TForm::Impl {
  int id = -1;
  int clientWidth = 0, clientHeight = 0;
};

namespace web {

// What the page tells the module (trigon_event's kinds).
enum class Event { Click = 0, Close = 1, MouseDown = 2, Paint = 3, Copy = 4 };

// Texts between the module and the page are UTF-8.
std::u32string Characters(std::string_view utf8);

// The calls into the page, each a function of the same name in the page's
// scripts (Page*.js), which the module imports; bool and int go as they are,
// texts as UTF-8. Where the page takes a text, a rectangle or pixels in the
// form that it reads from the module's memory, a C++ overload takes them as
// the program has them. A text that the page returns comes in memory of the
// module's allocator, with its length (a NUL in it is part of it), which the
// overload frees.
extern "C" {

// The page's own setup: the design's zoom, and the file name that the title
// rule reads (the module's script, "trigon.js").
void StartPage();
char* ScriptName(int* length);
void SetPageTitle(const char* title);
// Texts that may hold what a user typed go with their lengths.
void ShowErrorBox(const char* caption, int captionBytes, const char* text, int textBytes);
// Removes the windows and says that the program has ended.
void EndPage();

// `color` is 0xBBGGRR, or -1 for the page's own button face.
int CreateForm(const char* caption, int left, int top, int width, int height, int color,
               int fontHeight);
void ShowForm(int form, bool visible);
bool FormVisible(int form);
void SetClientSize(int form, int width, int height);
void ActivateForm(int form);
// The element of the form that has the focus, or had it when the form was
// last left; -1 when none.
int FocusedElement(int form);
void DestroyElement(int id);

// `kind` is a native::ControlKind, numbered as the page numbers its kinds.
int CreateControl(int form, int kind, int left, int top, int width, int height, const char* text,
                  int fontHeight);
void SetBounds(int id, int left, int top, int width, int height);
char* Text(int id, int* length);
void SetText(int id, const char* utf8, int bytes);
size_t Caret(int id);
void SetCaret(int id, size_t characters);
char* SelectedText(int id, int* length);
void Paste(int id);
bool Checked(int id);
void SetChecked(int id, bool checked);
bool HasFocus(int id);
void Focus(int id);
void Click(int id);
void SetAccessibleName(int id, const char* name);
void SetAccessibleDescription(int id, const char* description);
void SetTabOrder(const int* ids, int count);

// The image's element: a repaint at the next frame, and the paint itself,
// from R, G, B, A bytes.
void AskPaint(int id);
void PaintRgba(int id, const uint8_t* rgba, int width, int height);
// The same for an area that is white all over, which the page fills itself.
void PaintWhite(int id, int width, int height);
// Ctrl+C on the form copies its picture.
void CopyOnCtrlC(int form, int image);
void CopyRgba(const uint8_t* rgba, int width, int height);

// The glyphs of a text in the label font: its cell's size, and one byte a
// pixel, 1 for ink, in memory of the module's allocator; null for an empty
// cell.
uint8_t* ShapeText(const char* text, int* width, int* height);

}  // extern "C"

// The same calls over the program's own types (the error box's is
// ShowErrorDialog, whose address the fault dispatch takes).
std::string ScriptName();
void ShowErrorDialog(const std::string& caption, const std::string& text);
int CreateForm(const FormDesign& design);
std::string Text(int id);
void SetText(int id, std::string_view utf8);
std::string SelectedText(int id);
// Our buffer's pixels, 0x00RRGGBB, on the image's element and on the
// clipboard.
void PaintPixels(int id, const uint32_t* pixels, int width, int height);
void CopyPixels(const uint32_t* pixels, int width, int height);
std::vector<uint8_t> ShapeText(const std::string& text, int& width, int& height);

// Which object of ours an element number stands for, for the page's events.
void Register(int id, TControl* control);
void Register(int id, TForm* form);
void Forget(int id);
TControl* ControlOf(int id);
TForm* FormOf(int id);

// The image's share of the events: a press, a paint, Ctrl+C on its form.
void Pressed(TImage& image, int button, int x, int y, int flags);
void Paint(TImage& image);
void CopyPicture(const TImage& image);

}  // namespace web
}  // namespace platform
