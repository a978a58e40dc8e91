#include "platform/PictureCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

#include "platform/qt/Widgets.h"

namespace platform {

void CopyOnCtrlC(TImage* image) {
  // Exactly Ctrl+C, not the toolkit's whole list of copy keys.
  QWidget* widget = WidgetOf(*image);
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), widget->window());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, widget, [image] {
    const TSurface picture = Picture(*image);
    // An area with no pixels has no picture; the clipboard keeps what it had.
    // The clipboard gets a copy of its own (PNG among the formats offered).
    if (!picture.Empty()) QGuiApplication::clipboard()->setImage(ImageOf(picture).copy());
  });
}

}  // namespace platform
