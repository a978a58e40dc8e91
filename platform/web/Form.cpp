#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Native.h"
#include "platform/web/Page.h"

namespace platform {

using namespace web;

// A window inside the page: a frame with the caption and a close box, its
// top-left at the designed place and its client area at the designed size.
// Hidden until shown.
TForm::Impl* native::MakeForm(TForm& form, const FormDesign& design) {
  auto* impl = new TForm::Impl;
  impl->id = CreateForm(design);
  impl->clientWidth = design.ClientWidth;
  impl->clientHeight = design.ClientHeight;
  Register(impl->id, &form);
  return impl;
}

void native::FormEnding(TForm& form) { Forget(form.Native().id); }

void TForm::EndImpl::operator()(Impl* impl) const {
  DestroyElement(impl->id);
  delete impl;
}

std::string TForm::Caption() const { return Text(impl_->id); }
int TForm::ClientWidth() const { return impl_->clientWidth; }
int TForm::ClientHeight() const { return impl_->clientHeight; }

void TForm::SetClientSize(int width, int height) {
  impl_->clientWidth = width;
  impl_->clientHeight = height;
  web::SetClientSize(impl_->id, width, height);
  if (OnResize) OnResize();
}

// Shown without taking the activation: the window that the user is in stays
// active.
void TForm::Show() { ShowForm(impl_->id, true); }
void TForm::Hide() { ShowForm(impl_->id, false); }
bool TForm::Visible() const { return FormVisible(impl_->id); }

TControl* TForm::FocusedControl() const { return ControlOf(FocusedElement(impl_->id)); }

}  // namespace platform
