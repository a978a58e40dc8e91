#include "platform/Controls.h"

#include <limits>

#include "platform/Dispatch.h"
#include "platform/Fonts.h"

namespace platform {

TButton::TButton(QWidget* parent, QRect geometry, const QString& caption)
    : QPushButton(caption, parent) {
  setGeometry(geometry);
  setAutoDefault(false);  // no default button: Enter does not click
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Dispatch(OnClick);
  });
}

TEdit::TEdit(QWidget* parent, QRect geometry, const QString& text) : QLineEdit(text, parent) {
  setGeometry(geometry);
  // An edit has no limit of its own: the toolkit's default cap of 32,767
  // characters would silently drop the rest of a long paste.
  setMaxLength(std::numeric_limits<int>::max());
}

TCheckBox::TCheckBox(QWidget* parent, QRect geometry, const QString& caption, bool checked)
    : QCheckBox(caption, parent) {
  setGeometry(geometry);
  setChecked(checked);
}

TStaticText::TStaticText(QWidget* parent, QRect geometry, const QString& text, int fontHeight)
    : QLabel(text, parent) {
  setGeometry(geometry);
  setFont(MsSansSerif(fontHeight));
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace platform
