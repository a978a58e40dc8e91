#include "platform/Fonts.h"

#include <QStringList>

namespace platform {

QFont MsSansSerif(int pixelHeight) {
  // The name is kept so that a system that has the face uses it; elsewhere the
  // substitution picks a comparable installed sans-serif face.
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                              QStringList() << "DejaVu Sans" << "Liberation Sans" << "Sans Serif");
    return true;
  }();
  (void)substituted;
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace platform
