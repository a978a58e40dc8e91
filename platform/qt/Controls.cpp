#include "platform/Controls.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <limits>

#include "platform/Dispatch.h"
#include "platform/qt/Fonts.h"

namespace platform {

TButton::TButton(QWidget* parent, QRect geometry, const QString& caption)
    : QPushButton(caption, parent) {
  setGeometry(geometry);
  setAutoDefault(false);  // no default button: Return in an edit clicks nothing
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Dispatch(OnClick);
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Qt's button takes only Space unless it is a dialog's default; Return and
  // Enter are the keys a keyboard user reaches for first.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    return;
  }
  QPushButton::keyPressEvent(event);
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

void TCheckBox::paintEvent(QPaintEvent*) {
  // The style's square is 14 x 14, one row more than the 13-pixel control, and
  // its label lies beyond the control's right edge: the square alone is
  // drawn, in the largest square area at the top-left, so that its frame shows
  // on all four sides.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const int side = qMin(width(), height());
  option.rect = QRect(0, 0, side, side);
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

bool TCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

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
