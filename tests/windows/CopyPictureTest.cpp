// Ctrl+C on the active graphic plane puts its picture on the clipboard, pixel
// for pixel as the surface holds it, and changes nothing else.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "WindowsFixture.h"

namespace {

class CopyPicture : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    QApplication::clipboard()->setText("before");
  }
  static bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }
  static void CtrlC(QWidget* window) { QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier); }
  static QImage Copied() { return QApplication::clipboard()->image(); }
  // Pixel for pixel, in the surface's own format.
  static bool SameAsSurface(const QImage& copied) {
    return copied.convertToFormat(QImage::Format_RGB32) == Draw2D->Image1->Surface();
  }
};

TEST_F(CopyPicture, BeforeAnythingIsDrawnTheCopyIsWhite) {
  ASSERT_TRUE(Activate(Draw2D));
  CtrlC(Draw2D);
  const QImage copied = Copied();
  ASSERT_EQ(copied.size(), QSize(466, 453));
  QImage white(466, 453, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), white);
  EXPECT_FALSE(Draw2D->Image1->HasSurface()) << "copying made the surface";
}

// A Draw, then a triangle picked over it with a copy between the presses:
// each copy is the picture of that moment, and the picking goes on as if no
// key had been pressed.
TEST_F(CopyPicture, CopiesThePictureOfTheMomentAndPickingGoesOn) {
  Click(Control_Panel->Start_Button);
  ASSERT_TRUE(Activate(Draw2D));
  CtrlC(Draw2D);
  ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
  const QImage afterDraw = Copied();
  EXPECT_TRUE(SameAsSurface(afterDraw));
  EXPECT_EQ(afterDraw.pixel(84, 370) & 0xFFFFFF, kBlue);
  EXPECT_EQ(afterDraw.pixel(300, 329) & 0xFFFFFF, kRed);

  Press(84, 370);
  const QImage atA = Draw2D->Image1->Surface().copy();
  CtrlC(Draw2D);
  Press(211, 123);
  EXPECT_EQ(Draw2D->ClickCount, 2);
  const QImage afterA = Copied();
  EXPECT_TRUE(afterA.convertToFormat(QImage::Format_RGB32) == atA);
  EXPECT_FALSE(afterA == afterDraw) << "the first press redraws the axes' labels over the sides";
  EXPECT_FALSE(SameAsSurface(afterA)) << "AB, drawn after the copy, is not in it";

  Press(296, 226);
  EXPECT_EQ(Draw2D->ClickCount, 0);
  EXPECT_EQ(Control_Panel->EditC1->text(), " 29.871");
  EXPECT_TRUE(boxes.empty());
}

// The key belongs to the plane: on the active panel it copies no picture.
TEST_F(CopyPicture, CtrlCOnThePanelCopiesNoPicture) {
  Click(Control_Panel->Start_Button);
  ASSERT_TRUE(Activate(Control_Panel));
  CtrlC(Control_Panel);
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

}  // namespace
