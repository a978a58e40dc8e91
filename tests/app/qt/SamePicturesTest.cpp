// The default Draw and a triangle picked over it, with both windows' client
// areas written out as pictures (binary PPM) when TRIGON_PICTURES_DIR names a
// directory, so that two runs of the program, built for x86-64 and for arm64 or
// armhf, can be compared pixel for pixel: tools/test-arch runs this test against
// both and compares the files. The panel's picture shows the field texts that
// the picking wrote. Each run also checks a few pixels that place the axes,
// Draw's triangle and the picked one.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <vector>

#include "PictureChecks.h"
#include "ProgramCommand.h"
#include "XSession.h"
#include "XWindows.h"

namespace {

constexpr int kWaitMs = 30000;  // generous: the program may run under an emulator
constexpr int kPollMs = 100;

const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2);  // centre of Draw in the panel

// The default window x -40..70, y -30..80 on the 466 x 453 plane: the x axis on
// row 329, Draw's A (-20, -10) at (84, 370); the presses at Draw's corners come
// back one column left and one row up, so the picked A paints (82, 368).
const PictureChecks kDrawn{.pixels = {{"x axis", 300, 329, Colour::Red},
                                      {"y axis", 169, 1, Colour::Red},
                                      {"Draw's A", 84, 370, Colour::Blue},
                                      {"left of Draw's A", 82, 368, Colour::White}}};
const QPoint kPresses[] = {{84, 370}, {211, 123}, {296, 226}};
const PictureChecks kPicked{.pixels = {{"x axis", 300, 329, Colour::Red},
                                       {"picked A", 82, 368, Colour::Blue},
                                       {"picked B", 209, 122, Colour::Blue}}};

// The pixels of a client area, row by row.
std::vector<Rgb> Area(const XwdImage& screen, const ClientArea& area) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) pixels.push_back(screen.Pixel(area.x + x, area.y + y));
  return pixels;
}

bool WritePpm(const QString& path, const ClientArea& area, const std::vector<Rgb>& pixels) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes = QString("P6\n%1 %2\n255\n").arg(area.width).arg(area.height).toLatin1();
  for (const Rgb& p : pixels) bytes.append(char(p.r)).append(char(p.g)).append(char(p.b));
  return file.write(bytes) == bytes.size();
}

class SamePictures : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(session_.Start(), "");
    ASSERT_EQ(StartProgram(trigon_, session_.Environment(), kWaitMs), "");
    QString plane, panel;
    ASSERT_EQ(windows_.Find("Graphic Plane", kWaitMs, &plane), "");
    ASSERT_EQ(windows_.Find("Control Panel", kWaitMs, &panel), "");
    ASSERT_EQ(windows_.Client(plane, &plane_), "");
    ASSERT_EQ(windows_.Client(panel, &panel_), "");
  }

  void TearDown() override {
    if (HasFailure()) session_.KeepDir();
    EndProcess(trigon_);
  }

  // Screenshots until the plane holds `checks` and two screenshots in a row
  // show both windows alike (the panel repaints its fields after the plane);
  // then writes both areas as <name>-plane.ppm and <name>-panel.ppm.
  testing::AssertionResult KeepSettled(const PictureChecks& checks, const QString& name) {
    const QString shot = session_.Dir() + "/screen.xwd";
    std::vector<Rgb> plane, panel;
    std::vector<std::string> found;
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
      XwdImage screen;
      if (std::string error = windows_.Screenshot(shot, &screen); !error.empty())
        return testing::AssertionFailure() << error;
      found = Mismatches(screen, {plane_.x, plane_.y}, checks);
      std::vector<Rgb> newPlane = Area(screen, plane_), newPanel = Area(screen, panel_);
      const bool settled = found.empty() && newPlane == plane && newPanel == panel;
      plane = std::move(newPlane);
      panel = std::move(newPanel);
      if (settled) return Write(name, plane, panel);
      QThread::msleep(kPollMs);
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << name.toStdString() << ": the windows did not settle; last mismatches:";
    for (const std::string& line : found) failure << "\n  " << line;
    return failure;
  }

  testing::AssertionResult Write(const QString& name, const std::vector<Rgb>& plane,
                                 const std::vector<Rgb>& panel) {
    const QString dir = qEnvironmentVariable("TRIGON_PICTURES_DIR");
    if (dir.isEmpty()) return testing::AssertionSuccess();
    if (!QDir().mkpath(dir) || !WritePpm(dir + "/" + name + "-plane.ppm", plane_, plane) ||
        !WritePpm(dir + "/" + name + "-panel.ppm", panel_, panel))
      return testing::AssertionFailure() << "cannot write the pictures into " << dir.toStdString();
    return testing::AssertionSuccess();
  }

  XSession session_;
  XWindows windows_{session_};
  QProcess trigon_;
  ClientArea plane_, panel_;
};

TEST_F(SamePictures, DrawThenPickATriangle) {
  ASSERT_EQ(windows_.Click(panel_.x + kDrawButton.x(), panel_.y + kDrawButton.y()), "");
  ASSERT_TRUE(KeepSettled(kDrawn, "draw"));
  for (QPoint p : kPresses) ASSERT_EQ(windows_.Click(plane_.x + p.x(), plane_.y + p.y()), "");
  ASSERT_TRUE(KeepSettled(kPicked, "pick"));
}

}  // namespace
