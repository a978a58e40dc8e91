#include "platform/PictureCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

namespace platform {

QImage Picture(const TImage& image) {
  if (image.HasSurface()) return image.Surface();
  // The surface is made at the first drawing; until then the area is white.
  // Copying does not make it, so that it still takes the area's size of that
  // later moment.
  if (image.size().isEmpty()) return QImage();
  QImage white(image.size(), QImage::Format_RGB32);
  white.fill(Qt::white);
  return white;
}

void CopyOnCtrlC(TImage* image) {
  // Exactly Ctrl+C, not the toolkit's whole list of copy keys.
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), image->window());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, image, [image] {
    const QImage picture = Picture(*image);
    // An area with no pixels has no picture; the clipboard keeps what it had.
    if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
  });
}

}  // namespace platform
