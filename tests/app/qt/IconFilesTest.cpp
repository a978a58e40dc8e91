// The desktop's icon files as the package carries them: each hicolor PNG that
// the icon tool writes, read by Qt, is the windows' picture at its size as
// Qt itself scales it (whole enlargements pixel for pixel, 16 and 48 halved
// smoothly from twice their size).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <numeric>

#include "app/Icon.h"

namespace {

TEST(IconFiles, AreTheWindowsPictureAtEachSize) {
  const QImage art = QImage(kTrigonIcon).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(art.size(), QSize(32, 32));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString path =
        QString(TRIGON_ICON_ROOT "/hicolor/%1x%1/apps/org.trigon.Trigon.png").arg(size);
    const QImage file(path);
    ASSERT_FALSE(file.isNull()) << path.toStdString();
    const int factor = size / std::gcd(art.width(), size);
    QImage want = art.scaled(art.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (want.width() != size)
      want = want.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), want) << size;
  }
}

}  // namespace
