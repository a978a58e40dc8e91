#include "platform/Image.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include "platform/Dispatch.h"

namespace platform {
namespace {

QImage WhiteSurface(QSize size) {
  if (size.isEmpty()) return QImage();
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Screen readers meet the control as an image (a plain widget would be a
// mere filler); its name and description are the form's to give.
QAccessibleInterface* ImageAccessible(const QString&, QObject* object) {
  auto* image = dynamic_cast<TImage*>(object);
  return image ? new QAccessibleWidget(image, QAccessible::Graphic) : nullptr;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(ImageAccessible), true);
  (void)installed;
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
  if (!created_) {
    surface_ = WhiteSurface(size());
    created_ = true;
  }
  update();  // every drawing asks for the canvas, so the area repaints after it
  return canvas_;
}

void TImage::resizeEvent(QResizeEvent*) {
  if (!created_ || surface_.size() == size()) return;
  QImage grown = WhiteSurface(size());
  if (!grown.isNull() && !surface_.isNull()) {
    QPainter painter(&grown);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, surface_);
  }
  surface_ = std::move(grown);
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);  // until the surface exists the area is white
  if (!surface_.isNull()) painter.drawImage(0, 0, surface_);
}

void TImage::showEvent(QShowEvent*) {
  // The window exists once shown; installing again only moves the filter.
  if (QWindow* shown = window()->windowHandle()) shown->installEventFilter(this);
}

bool TImage::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    windowPress_ = static_cast<QMouseEvent*>(event)->position();
    hasWindowPress_ = true;
  }
  return QWidget::eventFilter(watched, event);
}

void TImage::mousePressEvent(QMouseEvent* event) { Press(event, false); }
void TImage::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, true); }

void TImage::Press(QMouseEvent* event, bool isDouble) {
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
  if (OnMouseDown) Dispatch([&] { OnMouseDown(button, shift, at.x(), at.y()); });
}

}  // namespace platform

