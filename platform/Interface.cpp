// The members of the interface's classes that every implementation shares,
// defined once over the native seam (Native.h) and built into each
// implementation's library, which makes and ends the native parts: the
// application's start, loop and halt and its list of forms, the first of
// them its main one, destroyed last to first; the close rule; the forms' and
// the controls' making, a form's ownership of its controls and the order in
// which a form and its controls go; the controls' names and texts; the
// image's lazy surface, its coalesced repaints and its description set only
// on a change; and the entries of a click and of an image's press, each
// running the form's handler inside the fault dispatch.
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Image.h"
#include "platform/Native.h"

namespace platform {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) {
  native::StartApplication(argc, argv);
  Application = this;
}

// On a desktop Run never returns, so this is reached only without a loop;
// where the browser runs the loop, main's frame unwinds while the page's
// events still call into the forms, which must stay.
TApplication::~TApplication() {
  if (!running_) DestroyForms();
  Application = nullptr;
  native::StopApplication();
}

void TApplication::Run() {
  if (!forms_.empty()) native::ShowMainForm(forms_);
  running_ = true;
  native::RunLoop();
  Halt(0);
}

void TApplication::Halt(int code) {
  if (Application && !native::kHaltKeepsForms) Application->DestroyForms();
  native::EndProcess(code);
}

void TApplication::Adopt(TForm* form) {
  form->main_ = forms_.empty();
  forms_.push_back(form);
}

// The forms go without their close paths: destroying a form's native
// window sends it no close.
void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    delete forms_.back();
    forms_.pop_back();
  }
}

// The window is made once the form's own members are.
TForm::TForm(const FormDesign& design) : color_(design.Color), fontHeight_(design.FontHeight) {
  impl_.reset(native::MakeForm(*this, design));
}

// The controls' objects go first, while their native parts still exist; then
// the window (impl_), which takes what is left of them. Destroying a window
// sends it no close.
TForm::~TForm() {
  native::FormEnding(*this);  // no event of its window reaches it now
  controls_.clear();
}

// The main window ends the loop, and the program; any other window only
// hides. The close box of each comes here too.
void TForm::Close() {
  if (main_)
    native::EndLoop();
  else
    Hide();
}

// The form owns its controls, in the order they were made.
void TForm::Adopt(TControl* control) { controls_.emplace_back(control); }

TControl::TControl(TForm* parent, NativePart impl) : parent_(parent), impl_(std::move(impl)) {
  native::ControlMade(*this);
  parent->Adopt(this);
}

// The native part goes with impl_.
TControl::~TControl() = default;

// Kept with the control: the name serves the error messages too.
void TControl::SetAccessibleName(std::string_view name) {
  if (name_ == name) return;
  name_ = name;
  native::Name(*this, name_);
}

// The controls, each of its kind: the form's font, unless a static text's
// own; a check box as it is given.

TButton::TButton(TForm* parent, TRect bounds, std::string_view caption)
    : TControl(parent, native::MakeControl(this, *parent, native::ControlKind::Button, bounds,
                                           caption, 0)) {}
std::string TButton::Caption() const { return native::Text(*this); }

TEdit::TEdit(TForm* parent, TRect bounds, std::string_view text)
    : TControl(parent,
               native::MakeControl(this, *parent, native::ControlKind::Edit, bounds, text, 0)) {}
std::string TEdit::Text() const { return native::Text(*this); }

TCheckBox::TCheckBox(TForm* parent, TRect bounds, std::string_view caption, bool checked)
    : TControl(parent, native::MakeControl(this, *parent, native::ControlKind::CheckBox, bounds,
                                           caption, 0)) {
  SetChecked(checked);
}
std::string TCheckBox::Caption() const { return native::Text(*this); }

TStaticText::TStaticText(TForm* parent, TRect bounds, std::string_view text, int fontHeight)
    : TControl(parent, native::MakeControl(this, *parent, native::ControlKind::StaticText, bounds,
                                           text, fontHeight)) {}
std::string TStaticText::Caption() const { return native::Text(*this); }

TImage::TImage(TForm* parent)
    : TControl(parent, native::MakeControl(this, *parent, native::ControlKind::Image, {}, "", 0)),
      canvas_(&surface_, &native::LabelGlyphs()) {}

void TButton::Clicked() {
  if (OnClick) Dispatch(OnClick);
}

TCanvas& TImage::Canvas() {
  if (!created_) {
    surface_ = TSurface(Width(), Height());
    created_ = true;
  }
  // Every drawing asks for the canvas, so the control repaints after each.
  AskPaint();
  return canvas_;
}

void TImage::SurfaceFollows(int width, int height) {
  if (created_) surface_.Resize(width, height);
  AskPaint();
}

void TImage::AskPaint() {
  if (paintAsked_) return;  // one request stands until the paint
  paintAsked_ = true;
  native::AskPaint(*this);
}

void TImage::SetAccessibleDescription(std::string_view description) {
  if (description_ == description) return;
  description_ = description;
  native::Describe(*this, description_);
}

void TImage::Pressed(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) Dispatch([&] { OnMouseDown(button, shift, x, y); });
}

}  // namespace platform
