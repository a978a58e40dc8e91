#include "platform/qt/Glyphs.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/Fonts.h"

namespace platform {
namespace {

class QtGlyphSource : public GlyphSource {
 public:
  QtGlyphSource() : font_(Font()), metrics_(font_) {}

 protected:
  // The text drawn once, black on white, on an image of the surface's
  // format and resolution, so that its glyph pixels are the ones that
  // drawing on the surface would paint.
  TextCell Shape(const std::string& text) const override {
    const QString s = QString::fromStdString(text);
    TextCell cell;
    cell.Width = metrics_.horizontalAdvance(s);
    cell.Height = metrics_.height();
    if (cell.Width <= 0) {
      cell.Width = 0;
      return cell;
    }
    QImage glyphs(cell.Width, cell.Height, QImage::Format_RGB32);
    glyphs.fill(Qt::white);
    {
      QPainter painter(&glyphs);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painter.setFont(font_);
      painter.setPen(Qt::black);
      painter.drawText(QPoint(0, metrics_.ascent()), s);
    }
    cell.Ink.resize(size_t(cell.Width) * size_t(cell.Height));
    for (int y = 0; y < cell.Height; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
      for (int x = 0; x < cell.Width; ++x)
        cell.Ink[size_t(y) * size_t(cell.Width) + size_t(x)] = row[x] != qRgb(255, 255, 255);
    }
    return cell;
  }

 private:
  static QFont Font() {
    QFont font = MsSansSerif(11);
    // Two colours only: a glyph pixel is the font colour or it is not drawn.
    font.setStyleStrategy(QFont::NoAntialias);
    // The surface is in design pixels at any scale, but Qt leaves glyphs
    // unhinted once its scaling is on, which moves label pixels. Scaled, the
    // glyphs keep the hinting that the usual unscaled setup gives them
    // (fontconfig's slight hinting: vertical only); unscaled, nothing changes.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1)
      font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
  }

  QFont font_;
  QFontMetrics metrics_;
};

}  // namespace

const GlyphSource& QtGlyphs() {
  static const GlyphSource* source = new QtGlyphSource;
  return *source;
}

}  // namespace platform
