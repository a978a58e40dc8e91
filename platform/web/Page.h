// The calls into the page, for the web implementation only: each one a thin
// wrapper of a function of the page's scripts (Page*.js), which own the page's elements and knows
// them by number. What the elements mean to the program is left to the
// interface's classes; the look of the page to its style sheet.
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
  std::string name;  // what a screen reader calls it
};

struct TForm::Impl {
  int id = -1;
  int clientWidth = 0, clientHeight = 0;
  bool main = false;  // closing it ends the program
};

namespace web {

// What the page tells the module (trigon_event's kinds).
enum class Event { Click = 0, Close = 1, MouseDown = 2, Paint = 3, Copy = 4 };

// The kinds of control elements that the page makes.
enum class Kind { Button = 0, Edit = 1, CheckBox = 2, StaticText = 3, Image = 4 };

// Texts between the module and the page are UTF-8.
std::u32string Characters(std::string_view utf8);

// The page's own setup: the design's zoom, and the file name that the title
// rule reads (the module's script, "trigon.js").
void StartPage();
std::string ScriptName();
void SetPageTitle(const std::string& title);
void ShowErrorDialog(const std::string& caption, const std::string& text);
// Removes the windows and says that the program has ended.
void EndPage();

int CreateForm(const FormDesign& design);
void ShowForm(int form, bool visible);
bool FormVisible(int form);
void SetClientSize(int form, int width, int height);
void MakeMainForm(int form);
void ActivateForm(int form);
// The element of the form that has the focus, or had it when the form was
// last left; -1 when none.
int FocusedElement(int form);
void DestroyElement(int id);

int CreateControl(int form, Kind kind, TRect bounds, std::string_view text, int fontHeight,
                  bool checked);
void SetBounds(int id, TRect bounds);
std::string Text(int id);
void SetText(int id, std::string_view utf8);
size_t Caret(int id);
void SetCaret(int id, size_t characters);
std::string SelectedText(int id);
void Paste(int id);
bool Checked(int id);
void SetChecked(int id, bool checked);
bool HasFocus(int id);
void Focus(int id);
void Click(int id);
void SetAccessibleName(int id, const std::string& name);
void SetAccessibleDescription(int id, const std::string& description);
void SetTabOrder(const std::vector<int>& ids);

// The image's element: a repaint at the next frame, and the paint itself.
void AskPaint(int id);
void PaintPixels(int id, const uint32_t* pixels, int width, int height);
// The same for an area that is white all over, which the page fills itself.
void PaintWhite(int id, int width, int height);
// Ctrl+C on the form copies its picture.
void CopyOnCtrlC(int form, int image);
void CopyPixels(const uint32_t* pixels, int width, int height);

// The image control's element, made as the other controls are.
std::unique_ptr<TControl::Impl> MadeImage(TForm* parent);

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

// The glyphs of a text in the label font: its cell's size, and one byte a
// pixel, 1 for ink.
std::vector<uint8_t> ShapeText(const std::string& text, int& width, int& height);

}  // namespace web
}  // namespace platform
