// The check box as the panel places it, 14 x 13: its square shows whole, its
// frame on all four sides, at scale 1 and magnified 2 x 2, and a press on any
// pixel of the control toggles it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/qt/Widgets.h"

namespace platform {
namespace {

constexpr TRect kPlace{10, 254, 14, 13};  // the panel's Show Axes box

struct Lines {
  int top = -1, bottom = -1, left = -1, right = -1;
};

// A frame pixel is clearly darker than both the panel around the square and
// the white inside it.
bool Dark(QRgb pixel, QRgb background) {
  return qGray(pixel) + 40 < qGray(background) && qGray(pixel) + 40 < 255;
}

// The longest run of dark pixels along row y (or column x when !row).
int Run(const QImage& image, int at, bool row, QRgb background) {
  int best = 0, run = 0;
  const int length = row ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    const QRgb p = row ? image.pixel(i, at) : image.pixel(at, i);
    run = Dark(p, background) ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// The outermost rows and columns with a dark run of at least `minRun`.
Lines FrameLines(const QImage& image, int minRun, QRgb background) {
  Lines lines;
  for (int y = 0; y < image.height(); ++y)
    if (Run(image, y, true, background) >= minRun) {
      if (lines.top < 0) lines.top = y;
      lines.bottom = y;
    }
  for (int x = 0; x < image.width(); ++x)
    if (Run(image, x, false, background) >= minRun) {
      if (lines.left < 0) lines.left = x;
      lines.right = x;
    }
  return lines;
}

class CheckBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm>(
        FormDesign{.Caption = "Box", .ClientWidth = 100, .ClientHeight = 300, .Color = clBtnFace});
    box_ = new TCheckBox(form_.get(), kPlace, "CheckBox1", false);
  }

  // The control painted as a screen at scale k paints it: k x k pixels a
  // design pixel.
  QImage Grab(int k) const {
    QImage image(kPlace.Width * k, kPlace.Height * k, QImage::Format_RGB32);
    image.setDevicePixelRatio(k);
    image.fill(ToQt(clBtnFace));
    Widget()->render(&image);
    return image;
  }

  QCheckBox* Widget() const { return WidgetOf<QCheckBox>(*box_); }

  std::unique_ptr<TForm> form_;
  TCheckBox* box_ = nullptr;
};

TEST_F(CheckBoxTest, SquareFrameShowsOnAllFourSides) {
  for (int k : {1, 2}) {
    SCOPED_TRACE("k = " + std::to_string(k));
    const QImage image = Grab(k);
    // A side of the square is at least 9 of its 13 design pixels long, and
    // the square spans at least 11 of them each way. A square cut off at the
    // bottom has no bottom side: its lowest long run is its top.
    const Lines lines = FrameLines(image, 9 * k, ToQt(clBtnFace).rgb());
    ASSERT_GE(lines.top, 0) << "no side of a square found";
    EXPECT_GE(lines.bottom - lines.top + 1, 11 * k)
        << "top " << lines.top << ", bottom " << lines.bottom;
    EXPECT_GE(lines.right - lines.left + 1, 11 * k)
        << "left " << lines.left << ", right " << lines.right;
  }
}

TEST_F(CheckBoxTest, EveryPixelOfTheControlToggles) {
  form_->Show();
  for (int y = 0; y < kPlace.Height; ++y)
    for (int x = 0; x < kPlace.Width; ++x) {
      const bool was = box_->Checked();
      QTest::mouseClick(Widget(), Qt::LeftButton, {}, QPoint(x, y));
      ASSERT_NE(box_->Checked(), was) << "a press at (" << x << ", " << y << ") did not toggle";
    }
}

}  // namespace
}  // namespace platform
