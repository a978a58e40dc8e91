/*
 * Puts a Qt window behind each form. The form's methods forward to the QtForm that WindowOf gives,
 * and the window's resizes and closes come back through its form_ pointer. The end takes two
 * steps: FormEnding cuts that pointer, then EndImpl deletes the window and its handle.
 */
#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

#include "platform/Controls.h"
#include "platform/Native.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Widgets.h"

namespace platform {

QColor ToQt(TColor color) {
  if (color == clBtnFace) return QApplication::palette().color(QPalette::Button);
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

void QtForm::resizeEvent(QResizeEvent*) {
  if (form_ && form_->OnResize) form_->OnResize();
}

// The close box, Alt+F4 and the window manager's close: the form decides.
void QtForm::closeEvent(QCloseEvent* event) {
  // Ignored first, so that Qt does not hide the window by itself; what happens to it is up to
  // Close().
  event->ignore();
  if (form_) form_->Close();
}

TForm::Impl* native::MakeForm(TForm& form, const FormDesign& design) {
  auto* w = new QtForm(&form);
  w->setWindowTitle(ToQt(design.Caption));
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQt(design.Color));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  w->setFont(MsSansSerif(design.FontHeight));
  // resize() counts the area inside the frame, the same one that ClientWidth() and ClientHeight()
  // read back.
  w->resize(design.ClientWidth, design.ClientHeight);
  w->move(design.Left, design.Top);  // for a window, move() places the frame
  return new TForm::Impl{w};
}

// From here until EndImpl the window still exists with a null form_, which is why both event
// handlers test it.
void native::FormEnding(TForm& form) { WindowOf(form)->Forget(); }

// The window deletes the widgets that its controls left.
void TForm::EndImpl::operator()(Impl* impl) const {
  // The handle holds a bare pointer, so deleting it alone would leave the window behind.
  delete impl->window;
  delete impl;
}

std::string TForm::Caption() const { return WindowOf(*this)->windowTitle().toStdString(); }
int TForm::ClientWidth() const { return WindowOf(*this)->width(); }
int TForm::ClientHeight() const { return WindowOf(*this)->height(); }
void TForm::SetClientSize(int width, int height) { WindowOf(*this)->resize(width, height); }
void TForm::Show() { WindowOf(*this)->show(); }
void TForm::Hide() { WindowOf(*this)->hide(); }
bool TForm::Visible() const { return WindowOf(*this)->isVisible(); }

TControl* TForm::FocusedControl() const { return ControlOf(WindowOf(*this)->focusWidget()); }

}  // namespace platform
