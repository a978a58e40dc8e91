// Writes the program's icon for the desktop's icon theme: PNGs in the usual
// hicolor sizes and a scalable SVG, all from the 32 x 32 picture that the
// windows show (app/Icon.cpp). Installing them is left to the build's install
// rules.
//
// The picture is pixel art, so it is enlarged by whole multiples, pixel for
// pixel: 64, 128 and 256 are 2, 4 and 8 times it. 48 is 96 (3 times) halved
// with smoothing, 16 is 32 halved with smoothing. The SVG draws each run of
// equal pixels of a row as one rectangle on a 32 x 32 grid, kept crisp.
//
// Usage: trigon_icons OUTPUT_DIR ICON_NAME
// Writes OUTPUT_DIR/hicolor/NxN/apps/ICON_NAME.png and
// OUTPUT_DIR/hicolor/scalable/apps/ICON_NAME.svg.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <numeric>

#include "app/Icon.h"

namespace {

QImage Sized(const QImage& art, int size) {
  // The least enlargement that is a whole multiple of the size: 48 -> 3 (96).
  const int factor = size / std::gcd(art.width(), size);
  const QImage big = art.scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return big.width() == size
             ? big
             : big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString Svg(const QImage& art) {
  QString svg;
  QTextStream out(&svg);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << art.width() << "\" height=\""
      << art.height() << "\" viewBox=\"0 0 " << art.width() << ' ' << art.height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width();) {
      const QRgb colour = art.pixel(x, y);
      int end = x + 1;
      while (end < art.width() && art.pixel(end, y) == colour) ++end;
      out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
          << "\" height=\"1\" fill=\"" << QColor(colour).name() << "\"/>\n";
      x = end;
    }
  }
  out << "</svg>\n";
  return svg;
}

bool Write(const QString& path, const QImage& image) {
  return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: trigon_icons OUTPUT_DIR ICON_NAME\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
  const QString name = QString::fromLocal8Bit(argv[2]);
  const QImage art = QImage(kTrigonIcon).convertToFormat(QImage::Format_RGB32);
  if (art.isNull()) return std::fprintf(stderr, "trigon_icons: the icon does not read\n"), 1;

  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString path = dir + QString("%1x%1/apps/").arg(size) + name + ".png";
    if (!Write(path, Sized(art, size)))
      return std::fprintf(stderr, "trigon_icons: cannot write %s\n", qPrintable(path)), 1;
  }
  const QString svgPath = dir + "scalable/apps/" + name + ".svg";
  QFile svg(svgPath);
  if (!QDir().mkpath(QFileInfo(svgPath).path()) || !svg.open(QIODevice::WriteOnly) ||
      svg.write(Svg(art).toUtf8()) < 0)
    return std::fprintf(stderr, "trigon_icons: cannot write %s\n", qPrintable(svgPath)), 1;
  return 0;
}
