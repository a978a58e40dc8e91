// The X clipboard between the program and others, on an X server of its own:
// a long text pasted into a field arrives whole, and Ctrl+C on the graphic
// plane offers its picture as a PNG equal to what the screen shows. xclip
// plays the other program.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <iostream>

#include "PictureChecks.h"
#include "PictureWait.h"
#include "ProgramCommand.h"
#include "XSession.h"
#include "XWindows.h"

namespace {

constexpr int kWaitMs = 15000;
constexpr int kPollMs = 50;
constexpr int kPlaneWidth = 466, kPlaneHeight = 453;

// Panel controls: centres in the panel's client area.
const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2), kClearButton(56 + 73 / 2, 13 + 27 / 2),
    kFieldAx(30 + 65 / 2, 78 + 21 / 2);

// Draw with A x = 7 and the other fields as they start: A (7, -10) is at
// (199, 370), since 7 x 466 / 110 + 169.45 = 199.1; B and C as ever. A x = 0,
// what a text cut at 32,767 zeros reads as, would put A on the y axis at
// (169, 370), and Draw's first A is at (84, 370).
const PictureChecks kAxIs7{
    .pixels = {{"A at x = 7, its square's top left", 198, 369, Colour::Blue},
               {"where A at x = 0 would start its square", 168, 369, Colour::White},
               {"where A at x = -20 would be", 84, 370, Colour::White}},
    .sides = {{"AB from x = 7", {199, 370}, {211, 123}},
              {"AC from x = 7", {199, 370}, {296, 226}}}};

class Clipboard : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(session_.Start(), "");
    ASSERT_EQ(StartProgram(trigon_, session_.Environment(), kWaitMs), "");
    ASSERT_EQ(windows_.Find("Graphic Plane", kWaitMs, &plane_), "");
    ASSERT_EQ(windows_.Find("Control Panel", kWaitMs, &panel_), "");
    ASSERT_EQ(windows_.Client(plane_, &planeArea_), "");
    ASSERT_EQ(windows_.Client(panel_, &panelArea_), "");
    ASSERT_EQ(planeArea_.width, kPlaneWidth);
    ASSERT_EQ(planeArea_.height, kPlaneHeight);
  }

  void TearDown() override {
    if (HasFailure()) {
      session_.KeepDir();
      std::cerr << "screenshots and files kept in " << session_.Dir().toStdString() << "\n";
    }
    EndProcess(xclip_);
    EndProcess(trigon_);
    if (HasFailure())
      std::cerr << "program output:\n" << QString::fromLocal8Bit(trigon_.readAll()).toStdString();
  }

  std::string ClickPanel(QPoint p) {
    return windows_.Click(panelArea_.x + p.x(), panelArea_.y + p.y());
  }

  // Offers the text on the clipboard as another program does, and waits until
  // the offer stands.
  testing::AssertionResult OfferText(const QByteArray& text) {
    const QString path = session_.Dir() + "/offered.txt";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
      return testing::AssertionFailure() << "cannot write " << path.toStdString();
    file.close();
    // -quiet keeps xclip in the foreground, serving the text until it ends.
    xclip_.setProcessEnvironment(session_.Environment());
    xclip_.start("xclip", {"-quiet", "-selection", "clipboard", "-i", path});
    if (!xclip_.waitForStarted(kWaitMs))
      return testing::AssertionFailure() << "xclip did not start (tools/deps test)";
    const QDeadlineTimer deadline(kWaitMs);
    while (session_.Run("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}).code != 0) {
      if (deadline.hasExpired()) return testing::AssertionFailure() << "xclip owns no clipboard";
      QThread::msleep(kPollMs);
    }
    return testing::AssertionSuccess();
  }

  // The plane's client area as the screen shows it now.
  testing::AssertionResult PlaneOnScreen(QImage* picture) {
    XwdImage screen;
    if (std::string error = windows_.Screenshot(session_.Dir() + "/screen.xwd", &screen);
        !error.empty())
      return testing::AssertionFailure() << error;
    *picture = QImage(planeArea_.width, planeArea_.height, QImage::Format_RGB32);
    for (int y = 0; y < picture->height(); ++y)
      for (int x = 0; x < picture->width(); ++x) {
        const Rgb c = screen.Pixel(planeArea_.x + x, planeArea_.y + y);
        picture->setPixel(x, y, qRgb(c.r, c.g, c.b));
      }
    return testing::AssertionSuccess();
  }

  // Polls the screen until the plane shows `checks`.
  testing::AssertionResult WaitForPlane(const PictureChecks& checks) {
    return WaitForPicture(windows_, session_.Dir() + "/plane.xwd", {planeArea_.x, planeArea_.y},
                          checks, kWaitMs);
  }

  // Ctrl+C on the plane (activated through the window manager, as a click on
  // its frame would), then the clipboard's PNG as another program reads it.
  testing::AssertionResult CopyPlane(QImage* png) {
    if (std::string error = windows_.Keys(plane_, "ctrl+c"); !error.empty())
      return testing::AssertionFailure() << error;
    const QString path = session_.Dir() + "/copied.png";
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
      const XSession::Result targets =
          session_.Run("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"});
      if (targets.code == 0 && targets.out.split('\n').contains("image/png")) break;
      if (deadline.hasExpired())
        return testing::AssertionFailure()
               << "no image/png on the clipboard; targets: " << targets.out.toStdString()
               << targets.err.toStdString();
      QThread::msleep(kPollMs);
    }
    const XSession::Result read =
        session_.Run("sh", {"-c", "xclip -selection clipboard -t image/png -o > '" + path + "'"});
    if (read.code != 0) return testing::AssertionFailure() << read.err.toStdString();
    if (!png->load(path, "PNG"))
      return testing::AssertionFailure() << "not a PNG: " << path.toStdString();
    return testing::AssertionSuccess();
  }

  // Pixel for pixel; the first difference named.
  static testing::AssertionResult SamePicture(const QImage& copied, const QImage& screen) {
    if (copied.size() != screen.size())
      return testing::AssertionFailure()
             << "copied " << copied.width() << " x " << copied.height() << ", on the screen "
             << screen.width() << " x " << screen.height();
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if ((copied.pixel(x, y) & 0xFFFFFF) != (screen.pixel(x, y) & 0xFFFFFF))
          return testing::AssertionFailure()
                 << "at (" << x << ", " << y << ") copied " << std::hex
                 << (copied.pixel(x, y) & 0xFFFFFF) << ", on the screen "
                 << (screen.pixel(x, y) & 0xFFFFFF);
    return testing::AssertionSuccess();
  }

  XSession session_;
  XWindows windows_{session_};
  QProcess trigon_, xclip_;
  QString plane_, panel_;
  ClientArea planeArea_, panelArea_;
};

// A text far past the toolkit's old cap of 32,767 characters, pasted with
// Ctrl+V over A x's text, is read whole by Draw. Rows: the zeros then 7 that
// were once read as 0, and 100,000 characters that read as 7 only if no
// character anywhere is lost: a point, 99,992 zeros, then 7e99993. And a
// number copied from a spreadsheet cell, which arrives with a line break
// after it: the field keeps the first line, so Draw reads 7 instead of
// refusing the field (the line ends of the desktops, and a second line).
TEST_F(Clipboard, PastedTextIsReadWhole) {
  struct Row {
    const char* name;
    QByteArray text;
  } rows[] = {
      {"32,767 zeros then 7", QByteArray(32'767, '0') + "7"},
      {"100,000 characters", "." + QByteArray(99'992, '0') + "7e99993"},
      {"a cell's line break, LF", "7\n"},
      {"a cell's line break, CR LF", "7\r\n"},
      {"a second line", "7\n8"},
  };
  ASSERT_EQ(rows[1].text.size(), 100'000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A white plane first, so that the last row's picture cannot pass for this one's.
    ASSERT_EQ(ClickPanel(kClearButton), "");
    ASSERT_TRUE(WaitForPlane({.pixels = {{"A's square, cleared", 198, 369, Colour::White}}}));
    EndProcess(xclip_);
    ASSERT_TRUE(OfferText(row.text));
    ASSERT_EQ(ClickPanel(kFieldAx), "");
    ASSERT_EQ(windows_.Keys(panel_, "ctrl+a"), "");
    ASSERT_EQ(windows_.Keys(panel_, "ctrl+v"), "");
    ASSERT_EQ(ClickPanel(kDrawButton), "");
    ASSERT_TRUE(WaitForPlane(kAxIs7));
  }
}

// Ctrl+C on the plane offers the picture as a PNG equal, pixel for pixel, to
// the plane on the screen: white before anything is drawn, then Draw's
// picture. Copying changes nothing on the screen.
TEST_F(Clipboard, CtrlCOffersThePlanesPictureAsPng) {
  QImage screen, copied;
  ASSERT_TRUE(CopyPlane(&copied));
  ASSERT_TRUE(PlaneOnScreen(&screen));
  QImage white(kPlaneWidth, kPlaneHeight, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_TRUE(SamePicture(copied, white)) << "before Draw";
  EXPECT_TRUE(SamePicture(screen, white)) << "before Draw";

  ASSERT_EQ(ClickPanel(kDrawButton), "");
  ASSERT_TRUE(WaitForPlane(
      {.pixels = {{"Draw's A", 84, 370, Colour::Blue}, {"the x axis", 300, 329, Colour::Red}}}));
  ASSERT_TRUE(CopyPlane(&copied));
  QImage after;
  ASSERT_TRUE(PlaneOnScreen(&after));
  EXPECT_TRUE(SamePicture(copied, after)) << "after Draw";
  EXPECT_EQ(copied.pixel(84, 370) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(trigon_.state(), QProcess::Running);
}

}  // namespace
