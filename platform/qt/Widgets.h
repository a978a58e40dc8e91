// The Qt widgets behind the platform's forms and controls, and the handles
// that the interface's classes hold; for the Qt implementation only. What
// each control does with its events is left to the interface's classes.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace platform {

struct TControl::Impl {
  QWidget* widget;  // owned by the form's window
};

class QtForm;
struct TForm::Impl {
  QtForm* window;
};

inline QString ToQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline QRect ToQt(TRect r) { return QRect(r.Left, r.Top, r.Width, r.Height); }
// A colour of ours as Qt's: a system colour from the application's palette.
QColor ToQt(TColor color);

// The form's window: the background of its design, and its resizes and
// closes told to the form.
class QtForm : public QWidget {
 public:
  explicit QtForm(TForm* form) : form_(form) {}
  // The form is going: its window's events reach it no more.
  void Forget() { form_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TForm* form_;
};

// Space, Return and keypad Enter on the focused button click it; a click
// runs the button's OnClick inside the fault dispatch.
class QtButton : public QPushButton {
 public:
  QtButton(TControl* owner, QWidget* parent, const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A line edit without a length limit, whose every way of pasting (the paste
// keys, the context menu, the middle button's selection, a drop) takes the
// first line of the text only.
class QtEdit : public QLineEdit {
 public:
  QtEdit(QWidget* parent, const QString& text);
  // Inserts the first line of `text` at the caret, as a paste does.
  void InsertPasted(const QString& text);
  void PasteFrom(bool selection);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class QtCheckBox : public QCheckBox {
 public:
  QtCheckBox(QWidget* parent, const QString& caption);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& pos) const override;
};

// Shows the image's surface pixel for pixel and reports presses.
class QtImage : public QWidget {
 public:
  // `owner` is under construction: it is read as the image only once made.
  QtImage(TControl* owner, QWidget* parent);
  TImage* Owner() const { return static_cast<TImage*>(owner_); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Press(QMouseEvent* event, bool isDouble);

  TControl* owner_;
  // Where the last press hit the window, before Qt rounds it for the
  // widgets: on a scaled screen a design pixel is a block of screen pixels,
  // and a press on a block's right half must not round into the next one.
  QPointF windowPress_;
  bool hasWindowPress_ = false;
};

// The Qt widget of a control of ours.
template <class W = QWidget>
W* WidgetOf(const TControl& control) {
  return static_cast<W*>(control.Native().widget);
}
inline QtForm* WindowOf(const TForm& form) { return form.Native().window; }

// The control of ours that a widget stands for, if any.
TControl* ControlOf(const QWidget* widget);

// The surface's pixels as a Qt image, without copying them: valid while the
// surface stays as it is.
QImage ImageOf(const TSurface& surface);

}  // namespace platform
