#include "platform/qt/Fonts.h"

#include <QStringList>

namespace platform {

QFont MsSansSerif(int pixelHeight) {
  // The name is kept so that a system that has the face uses it; elsewhere a
  // comparable sans-serif face stands in. The narrow face first: the panel's
  // texts were laid out for a narrow face, and at 15 pixels "Show Axes" is 61
  // pixels wide in Liberation Sans Narrow, fitting its 70-pixel control, but
  // 74 in Liberation Sans and 81 in DejaVu Sans, which would cut it.
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList()
                                                                    << "Liberation Sans Narrow"
                                                                    << "Liberation Sans"
                                                                    << "DejaVu Sans Condensed"
                                                                    << "DejaVu Sans");
    return true;
  }();
  (void)substituted;
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace platform
