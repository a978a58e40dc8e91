#include "platform/Controls.h"

#include "numeric/Utf8.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Native.h"
#include "platform/web/Page.h"

namespace platform {
using namespace web;

// A new control's element in its form, in the form's font unless it has one
// of its own; the page numbers the kinds as the seam does.
TControl::NativePart native::MakeControl(TControl*, TForm& form, ControlKind kind, TRect bounds,
                                         std::string_view text, int fontHeight) {
  TControl::NativePart impl(new TControl::Impl);
  impl->bounds = bounds;
  impl->fontHeight = fontHeight ? fontHeight : form.FontHeight();
  impl->id = CreateControl(form.Native().id, int(kind), bounds.Left, bounds.Top, bounds.Width,
                           bounds.Height, std::string(text).c_str(), impl->fontHeight);
  return impl;
}

std::string native::Text(const TControl& control) { return web::Text(control.Native().id); }

// The control

void native::ControlMade(TControl& control) { Register(control.Native().id, &control); }

void TControl::EndImpl::operator()(Impl* impl) const {
  Forget(impl->id);
  DestroyElement(impl->id);
  delete impl;
}

TRect TControl::Bounds() const { return impl_->bounds; }

void TControl::SetBounds(TRect bounds) {
  impl_->bounds = bounds;
  web::SetBounds(impl_->id, bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  // The image's surface follows its size, as a desktop's resize event makes
  // it.
  if (auto* image = dynamic_cast<TImage*>(this)) image->SurfaceFollows(bounds.Width, bounds.Height);
}

int TControl::FontHeight() const { return impl_->fontHeight; }
bool TControl::Focused() const { return HasFocus(impl_->id); }
void TControl::SetFocus() { Focus(impl_->id); }
void native::Name(TControl& control, const std::string& name) {
  web::SetAccessibleName(control.Native().id, name.c_str());
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  std::vector<int> ids;
  for (TControl* control : controls) ids.push_back(control->Native().id);
  web::SetTabOrder(ids.data(), int(ids.size()));
}

// The button: the page's own, whose click comes back as an event, however it
// was pressed.

void TButton::Click() { web::Click(Native().id); }

// The edit

std::u32string TEdit::Characters() const { return web::Characters(Text()); }
void TEdit::SetText(std::string_view utf8) { web::SetText(Native().id, utf8); }
void TEdit::SetText(std::u32string_view text) { web::SetText(Native().id, numeric::Utf8(text)); }
size_t TEdit::CaretPosition() const { return Caret(Native().id); }
void TEdit::SetCaretPosition(size_t characters) { SetCaret(Native().id, characters); }
std::string TEdit::SelectedText() const { return web::SelectedText(Native().id); }
// The page reads the clipboard only when the user allows it, and later: the
// text arrives after this returns.
void TEdit::PasteFromClipboard() { Paste(Native().id); }

// The check box

bool TCheckBox::Checked() const { return web::Checked(Native().id); }
void TCheckBox::SetChecked(bool checked) { web::SetChecked(Native().id, checked); }

}  // namespace platform
