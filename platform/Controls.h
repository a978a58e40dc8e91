// The standard controls, placed at absolute pixel positions in their form:
// button with its click event, single-line edit, check box and static text.
// What the events do is left to the form that owns them.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <functional>
#include <initializer_list>

namespace platform {

// Space, Return and keypad Enter on the focused button click it; there is no
// default button, so Return elsewhere clicks nothing.
class TButton : public QPushButton {
 public:
  TButton(QWidget* parent, QRect geometry, const QString& caption);
  // Runs inside the fault dispatch on every click.
  std::function<void()> OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class TEdit : public QLineEdit {
 public:
  TEdit(QWidget* parent, QRect geometry, const QString& text);
};

// Shows only its square, whole, as large as the control's shorter side allows;
// a press anywhere on the control toggles it.
class TCheckBox : public QCheckBox {
 public:
  TCheckBox(QWidget* parent, QRect geometry, const QString& caption, bool checked);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& pos) const override;
};

// Never a tab stop; clicking it does nothing. Has a font of its own.
class TStaticText : public QLabel {
 public:
  TStaticText(QWidget* parent, QRect geometry, const QString& text, int fontHeight);
};

// Chains the controls in this Tab order, the last back to the first.
void SetTabOrder(std::initializer_list<QWidget*> controls);

}  // namespace platform
