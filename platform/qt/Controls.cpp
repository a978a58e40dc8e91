#include "platform/Controls.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVariant>
#include <limits>

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/Native.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

constexpr const char* kControlProperty = "trigonControl";

QString FirstLine(const QString& text) {
  const std::u32string all = text.toStdU32String();
  const std::u32string_view line = PastedLine(all);
  return QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

// A new control's widget, a child of the form's window; all but the image at
// their places (a widget's own first geometry is 100 x 30, which the image
// keeps until its form gives it a size).
TControl::NativePart native::MakeControl(TControl* control, TForm& form, ControlKind kind,
                                         TRect bounds, std::string_view text, int fontHeight) {
  QWidget* window = WindowOf(form);
  QWidget* widget = nullptr;
  switch (kind) {
    case ControlKind::Button: widget = new QtButton(control, window, ToQt(text)); break;
    case ControlKind::Edit: widget = new QtEdit(window, ToQt(text)); break;
    case ControlKind::CheckBox: widget = new QtCheckBox(window, ToQt(text)); break;
    case ControlKind::StaticText: {
      auto* label = new QLabel(ToQt(text), window);
      label->setFont(MsSansSerif(fontHeight));
      label->setFocusPolicy(Qt::NoFocus);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::Image:
      return TControl::NativePart(new TControl::Impl{new QtImage(control, window)});
  }
  widget->setGeometry(ToQt(bounds));
  return TControl::NativePart(new TControl::Impl{widget});
}

std::string native::Text(const TControl& control) {
  const QWidget* widget = WidgetOf(control);
  if (auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text().toStdString();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  return {};
}

TControl* ControlOf(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

// The control

void native::ControlMade(TControl& control) {
  WidgetOf(control)->setProperty(kControlProperty, QVariant::fromValue<void*>(&control));
}

// The form's window deletes the widget; it no longer stands for anything.
void TControl::EndImpl::operator()(Impl* impl) const {
  impl->widget->setProperty(kControlProperty, QVariant());
  delete impl;
}

TRect TControl::Bounds() const {
  const QRect g = WidgetOf(*this)->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}
void TControl::SetBounds(TRect bounds) { WidgetOf(*this)->setGeometry(ToQt(bounds)); }
int TControl::FontHeight() const { return WidgetOf(*this)->font().pixelSize(); }
bool TControl::Focused() const { return WidgetOf(*this)->hasFocus(); }
void TControl::SetFocus() { WidgetOf(*this)->setFocus(Qt::OtherFocusReason); }
void native::Name(TControl& control, const std::string& name) {
  WidgetOf(control)->setAccessibleName(ToQt(name));
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  QWidget* previous = nullptr;
  for (TControl* control : controls) {
    QWidget* widget = WidgetOf(*control);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// The button

QtButton::QtButton(TControl* owner, QWidget* parent, const QString& caption)
    : QPushButton(caption, parent) {
  setAutoDefault(false);  // no default button: Return in an edit clicks nothing
  connect(this, &QPushButton::clicked, this, [owner] { static_cast<TButton*>(owner)->Clicked(); });
}

void QtButton::keyPressEvent(QKeyEvent* event) {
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

void TButton::Click() { WidgetOf<QPushButton>(*this)->click(); }

// The edit

QtEdit::QtEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {
  // An edit has no limit of its own: the toolkit's default cap of 32,767
  // characters would silently drop the rest of a long paste.
  setMaxLength(std::numeric_limits<int>::max());
}

void QtEdit::InsertPasted(const QString& text) { insert(FirstLine(text)); }

void QtEdit::PasteFrom(bool selection) {
  if (isReadOnly()) return;
  InsertPasted(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                            : QClipboard::Clipboard));
}

void QtEdit::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste) {
    PasteFrom(false);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void QtEdit::mouseReleaseEvent(QMouseEvent* event) {
  // X11's middle button pastes the selection, where there is one.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteFrom(true);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void QtEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste is the action connected to the edit's paste(): by name
  // on Qt 6.4, by address later, where the actions also carry a name.
  for (QAction* action : menu->actions()) {
    const bool paste = QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                       QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                       action->objectName() == QStringLiteral("edit-paste");
    if (!paste) continue;
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { PasteFrom(false); });
  }
  menu->popup(event->globalPos());
}

void QtEdit::dropEvent(QDropEvent* event) {
  const QMimeData* dropped = event->mimeData();
  if (!dropped->hasText()) return QLineEdit::dropEvent(event);
  QMimeData firstLine;
  firstLine.setText(FirstLine(dropped->text()));
  QDropEvent trimmed(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                     event->modifiers(), event->type());
  trimmed.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&trimmed);
  event->setDropAction(trimmed.dropAction());
  event->setAccepted(trimmed.isAccepted());
}

std::u32string TEdit::Characters() const {
  return WidgetOf<QLineEdit>(*this)->text().toStdU32String();
}
void TEdit::SetText(std::string_view utf8) { WidgetOf<QLineEdit>(*this)->setText(ToQt(utf8)); }
void TEdit::SetText(std::u32string_view text) {
  WidgetOf<QLineEdit>(*this)->setText(
      QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

// Qt counts the caret in UTF-16 units: a character beyond the first plane
// (an emoji, say) is two of them.
size_t TEdit::CaretPosition() const {
  const QLineEdit* edit = WidgetOf<QLineEdit>(*this);
  return static_cast<size_t>(edit->text().left(edit->cursorPosition()).toStdU32String().size());
}
void TEdit::SetCaretPosition(size_t characters) {
  QLineEdit* edit = WidgetOf<QLineEdit>(*this);
  const std::u32string all = edit->text().toStdU32String();
  const size_t before = std::min(characters, all.size());
  edit->setCursorPosition(
      static_cast<int>(QString::fromUcs4(all.data(), static_cast<qsizetype>(before)).size()));
}
std::string TEdit::SelectedText() const {
  return WidgetOf<QLineEdit>(*this)->selectedText().toStdString();
}
void TEdit::PasteFromClipboard() { WidgetOf<QtEdit>(*this)->PasteFrom(false); }

// The check box

QtCheckBox::QtCheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {}

void QtCheckBox::paintEvent(QPaintEvent*) {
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

bool QtCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

bool TCheckBox::Checked() const { return WidgetOf<QCheckBox>(*this)->isChecked(); }
void TCheckBox::SetChecked(bool checked) { WidgetOf<QCheckBox>(*this)->setChecked(checked); }

}  // namespace platform
