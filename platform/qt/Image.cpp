#include "platform/Image.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include "platform/Native.h"
#include "platform/qt/Glyphs.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

// Screen readers meet the control as an image (a plain widget would be a
// mere filler); its name and description are the form's to give.
QAccessibleInterface* ImageAccessible(const QString&, QObject* object) {
  auto* image = dynamic_cast<QtImage*>(object);
  return image ? new QAccessibleWidget(image, QAccessible::Graphic) : nullptr;
}

}  // namespace

QImage ImageOf(const TSurface& surface) {
  if (surface.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                qsizetype(surface.Width()) * 4, QImage::Format_RGB32);
}

QtImage::QtImage(TControl* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  static const bool installed = (QAccessible::installFactory(ImageAccessible), true);
  (void)installed;
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtImage::resizeEvent(QResizeEvent*) { Owner()->SurfaceFollows(width(), height()); }

void QtImage::paintEvent(QPaintEvent*) {
  Owner()->Painted();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // until the surface exists the area is white
  const TSurface& surface = Owner()->Surface();
  if (!surface.Empty()) painter.drawImage(0, 0, ImageOf(surface));
}

void QtImage::showEvent(QShowEvent*) {
  // The window exists once shown; installing again only moves the filter.
  if (QWindow* shown = window()->windowHandle()) shown->installEventFilter(this);
}

bool QtImage::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    windowPress_ = static_cast<QMouseEvent*>(event)->position();
    hasWindowPress_ = true;
  }
  return QWidget::eventFilter(watched, event);
}

void QtImage::mousePressEvent(QMouseEvent* event) { Press(event, false); }
void QtImage::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, true); }

void QtImage::Press(QMouseEvent* event, bool isDouble) {
  TMouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; break;
    case Qt::RightButton: button = TMouseButton::mbRight; break;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; break;
    default: return;
  }
  TShiftState shift;
  const auto mods = event->modifiers();
  shift.Shift = mods & Qt::ShiftModifier;
  shift.Ctrl = mods & Qt::ControlModifier;
  shift.Alt = mods & Qt::AltModifier;
  const auto held = event->buttons();
  shift.Left = held & Qt::LeftButton;
  shift.Right = held & Qt::RightButton;
  shift.Middle = held & Qt::MiddleButton;
  shift.Double = isDouble;
  // The pixel under the pointer: its position floored, not rounded. The
  // window's own position of the press is the exact one; it is used when it
  // belongs to this press (Qt's rounding moves it by at most half a pixel).
  QPointF position = event->position();
  if (hasWindowPress_) {
    const QPointF exact = windowPress_ - mapTo(window(), QPointF(0, 0));
    const QPointF off = exact - position;
    if (qAbs(off.x()) <= 0.5 && qAbs(off.y()) <= 0.5) position = exact;
    hasWindowPress_ = false;
  }
  const QPoint at(qFloor(position.x()), qFloor(position.y()));
  Owner()->Pressed(button, shift, at.x(), at.y());
}

namespace native {

const GlyphSource& LabelGlyphs() { return QtGlyphs(); }

void AskPaint(TImage& image) { WidgetOf(image)->update(); }

void Describe(TImage& image, const std::string& description) {
  WidgetOf(image)->setAccessibleDescription(ToQt(description));
}

}  // namespace native

}  // namespace platform
