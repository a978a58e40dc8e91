// The built program as a user meets it, on an X server of its own: both
// windows at their places, Draw, picking a triangle with the mouse, closing
// the plane, Exit and closing the panel, judged by the pixels on the screen
// and the exit code.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <iostream>

#include "PictureChecks.h"
#include "PictureWait.h"
#include "ProgramCommand.h"
#include "XSession.h"
#include "XWindows.h"

// Prints a point in a failure message as (x, y).
static void PrintTo(const QPoint& p, std::ostream* out) {
  *out << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

constexpr int kWaitMs = 15000;  // for anything the program has to show or do
constexpr int kPollMs = 50;

const QString kPlaneCaption = "Graphic Plane", kPanelCaption = "Control Panel";

// Where the windows stand: client sizes and frame corners on the screen.
const QSize kPlaneSize(466, 453), kPanelSize(183, 303);
const QPoint kPlaneCorner(301, 48), kPanelCorner(109, 47);

// Panel controls: centres in the panel's client area.
const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2), kExitButton(132 + 37 / 2, 13 + 27 / 2);
// The A x field, 65 × 21 at (30, 78). After the picking its text "-20.172"
// and the caret after it end at column 31 of the field; zeros typed at the
// end run on to the right, about 5 columns each.
const QPoint kInFieldAx(30 + 60, 78 + 10);
// Columns 2 to 55, rows 4 to 16 of the field: where its text and caret show,
// left of the pointer's column after a click at kInFieldAx.
const QRect kAxText(30 + 2, 78 + 4, 54, 13);

// The picture of the panel's default world window, x from -40 to 70 and y
// from -30 to 80, on the 466 × 453 drawing area: the x axis on row 329 from
// column 0 up to, not including, 465; the y axis on column 169 from row 452 up
// to, not including, row 0. The labels are drawn over the lines with white
// cells ("0" of the x scale sits on column 169 below the axis), so the
// lines are checked as long runs of red plus a few pixels off any label.
const PictureChecks kAxes{
    .pixels = {{"x axis, first column", 0, 329, Colour::Red},
               {"x axis, away from labels", 300, 329, Colour::Red},
               {"x axis, its end column left alone", 465, 329, Colour::White},
               {"y axis, bottom row", 169, 452, Colour::Red},
               {"y axis, row 1", 169, 1, Colour::Red},
               {"y axis, its end row 0 left alone", 169, 0, Colour::White},
               {"tick of x = 60, top row", 423, 326, Colour::Red},
               {"tick of x = 60, bottom row", 423, 331, Colour::Red},
               {"tick of x = 60, its end row left alone", 423, 332, Colour::White},
               {"above the tick of x = 60", 423, 325, Colour::White},
               {"tick of y = 70, left column", 166, 41, Colour::Red},
               {"tick of y = 70, right column", 171, 41, Colour::Red},
               {"tick of y = 70, its end column left alone", 172, 41, Colour::White}},
    .areas = {{"x axis line", QRect(0, 329, 465, 1), Colour::Red, 400, 465},
              {"y axis line", QRect(169, 1, 1, 452), Colour::Red, 400, 452},
              {"label 6 under its tick", QRect(423, 334, 12, 14), Colour::Red, 1, 168},
              {"no red away from the axes", QRect(200, 20, 200, 280), Colour::Red, 0, 0}}};

// Far from every line and label, and inside the triangle, which is not filled.
const PictureChecks kBackground{.pixels = {{"top left, empty", 40, 60, Colour::White},
                                           {"top right, empty", 430, 60, Colour::White},
                                           {"bottom left, empty", 40, 420, Colour::White},
                                           {"bottom right, empty", 430, 420, Colour::White},
                                           {"inside the triangle", 197, 240, Colour::White}}};

// Draw with the default vertices A (-20, -10), B (10, 50), C (30, 25).
const PictureChecks kDrawnTriangle{
    .pixels = {{"Draw's A, first pixel of AB and AC", 84, 370, Colour::Blue},
               {"Draw's A, top left of its 2-pixel square", 83, 369, Colour::Blue}},
    .sides = {{"Draw's AB", {84, 370}, {211, 123}},
              {"Draw's BC", {211, 123}, {296, 226}},
              {"Draw's AC", {84, 370}, {296, 226}}}};
// Nothing of Draw's triangle reaches column 82: both sides leave A rightwards.
const PictureChecks kNoPickedTriangle{
    .pixels = {{"left of Draw's A, where only the picked A reaches", 82, 368, Colour::White}}};

// Presses at the pixels of Draw's corners come back one column left (and,
// but for B, one row up): world to pixel truncates, and the world point of a
// pixel is its top-left corner. So the picked A paints [82, 83] × [368, 369].
const QPoint kPresses[] = {{84, 370}, {211, 123}, {296, 226}};
const PictureChecks kPickedTriangle{
    .pixels = {{"picked A, top left of its 2-pixel square", 82, 368, Colour::Blue},
               {"picked B, top left of BC's first square", 209, 122, Colour::Blue}},
    .sides = {{"picked AB", {83, 369}, {210, 123}},
              {"picked BC", {210, 123}, {295, 225}},
              {"picked AC", {83, 369}, {295, 225}}}};

// Draw after the picking reads the fields back: A (-20.172, -9.845) at
// (83, 369), B (9.807, 50.132) at (211, 123), C (29.871, 25.121) at
// (295, 226), each coordinate at least 0.0005 pixel from the next one. The
// squares of Draw's first A and of the picked B are cleared away.
const PictureChecks kRedrawnFromFields{
    .pixels = {{"A read back, top left of its square", 82, 368, Colour::Blue},
               {"B read back, top right of BC's first square", 211, 122, Colour::Blue},
               {"first Draw's A, cleared", 84, 370, Colour::White},
               {"picked B's square, cleared", 209, 122, Colour::White}},
    .sides = {{"AB read back", {83, 369}, {211, 123}},
              {"BC read back", {211, 123}, {295, 226}},
              {"AC read back", {83, 369}, {295, 226}}}};

class EndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(session_.Start(), "");
    ASSERT_EQ(StartProgram(trigon_, session_.Environment(), kWaitMs), "");

    ASSERT_EQ(windows_.Find(kPlaneCaption, kWaitMs, &plane_), "");
    ASSERT_EQ(windows_.Find(kPanelCaption, kWaitMs, &panel_), "");
    // The window manager may place a frame after the window shows: read the
    // places until they are the programs' own or the wait runs out; the
    // first test then tells which it was.
    ASSERT_EQ(WaitForPlace(plane_, kPlaneSize, kPlaneCorner, &planeArea_, &planeCorner_), "");
    ASSERT_EQ(WaitForPlace(panel_, kPanelSize, kPanelCorner, &panelArea_, &panelCorner_), "");
  }

  void TearDown() override {
    if (HasFailure()) KeepEvidence();
    EndProcess(trigon_);
    if (HasFailure())
      std::cerr << "program output:\n" << Str(QString::fromLocal8Bit(trigon_.readAll())) << "\n";
  }

  // The screen and the window tree as the failure left them, kept on disk.
  void KeepEvidence() {
    session_.KeepDir();
    std::cerr << "program " << (trigon_.state() == QProcess::Running ? "running" : "ended")
              << "; screenshot, window tree and logs kept in " << Str(session_.Dir()) << "\n";
    XwdImage screen;
    windows_.Screenshot(session_.Dir() + "/failure.xwd", &screen);
    QFile tree(session_.Dir() + "/windows.txt");
    if (tree.open(QIODevice::WriteOnly))
      tree.write(session_.Run("xwininfo", {"-root", "-tree"}).out.toUtf8());
  }

  static std::string Str(const QString& s) { return s.toStdString(); }

  // Reads the client area and the frame's top-left corner (from the extents
  // that the window manager reports) until the window is viewable with the
  // given size and corner or the wait runs out; leaves the last reading.
  std::string WaitForPlace(const QString& window, QSize size, QPoint corner, ClientArea* area,
                           QPoint* frameCorner) {
    std::string error;
    WaitUntil([&] {
      FrameExtents frame;
      error = windows_.Client(window, area);
      if (error.empty()) error = windows_.Frame(window, &frame);
      if (!error.empty()) return false;
      *frameCorner = {area->x - frame.left, area->y - frame.top};
      return area->viewable && QSize(area->width, area->height) == size && *frameCorner == corner;
    });
    return error;
  }

  // Pixels of the panel's client area, inside `rect`, dark enough to be text:
  // their count, and the rightmost column that has one (-1 when none).
  std::string CountDarkPanelPixels(const QRect& rect, int* count, int* rightmost = nullptr) {
    XwdImage screen;
    const QString path = session_.Dir() + "/panel.xwd";
    if (std::string error = windows_.Screenshot(path, &screen); !error.empty()) return error;
    *count = 0;
    if (rightmost) *rightmost = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const Rgb p = screen.Pixel(panelArea_.x + x, panelArea_.y + y);
        const bool dark = p.r < 96 && p.g < 96 && p.b < 96;
        *count += dark;
        if (dark && rightmost && x > *rightmost) *rightmost = x;
      }
    return "";
  }

  std::string ClickPlane(QPoint p) {
    return windows_.Click(planeArea_.x + p.x(), planeArea_.y + p.y());
  }
  std::string ClickPanel(QPoint p) {
    return windows_.Click(panelArea_.x + p.x(), panelArea_.y + p.y());
  }

  // Screenshots until the plane shows everything in `checks` (the program
  // repaints after its handler returns, so a picture can lag the input);
  // fails with the mismatches of the last screenshot when time runs out.
  testing::AssertionResult WaitForPlane(const PictureChecks& checks) {
    return WaitForPicture(windows_, session_.Dir() + "/plane.xwd", {planeArea_.x, planeArea_.y},
                          checks, kWaitMs);
  }

  // Polls `done` until it holds or time runs out.
  static bool WaitUntil(const std::function<bool()>& done, int waitMs = kWaitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QThread::msleep(kPollMs);
    }
    return true;
  }

  void ExpectExitCodeZero() {
    ASSERT_TRUE(trigon_.waitForFinished(kWaitMs)) << "the program is still running";
    EXPECT_EQ(trigon_.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(trigon_.exitCode(), 0);
  }

  XSession session_;
  XWindows windows_{session_};
  QProcess trigon_;
  QString plane_, panel_;  // X window ids
  ClientArea planeArea_, panelArea_;
  QPoint planeCorner_, panelCorner_;  // frames' top-left corners
};

// Both windows stand where the program places them, with the client areas that
// every drawing depends on, and the panel, shown last, takes the keys. openbox
// puts the frames exactly where the program asks, so no tolerance is needed.
TEST_F(EndToEnd, StartShowsBothWindowsInPlaceWithDrawFocused) {
  EXPECT_TRUE(planeArea_.viewable);
  EXPECT_EQ(planeArea_.width, 466);
  EXPECT_EQ(planeArea_.height, 453);
  EXPECT_EQ(planeCorner_, QPoint(301, 48));

  EXPECT_TRUE(panelArea_.viewable);
  EXPECT_EQ(panelArea_.width, 183);
  EXPECT_EQ(panelArea_.height, 303);
  EXPECT_EQ(panelCorner_, QPoint(109, 47));

  QString active;
  std::string error;
  WaitUntil([&] { return (error = windows_.Active(&active)).empty() && active == panel_; });
  ASSERT_EQ(error, "");
  EXPECT_EQ(Str(active), Str(panel_)) << "the panel, shown last, should be active";
  ASSERT_TRUE(WaitForPlane(kBackground + kNoPickedTriangle)) << "the plane starts white";

  // The focus is on Draw: Space presses it.
  ASSERT_EQ(windows_.Keys(panel_, "space"), "");
  ASSERT_TRUE(WaitForPlane(kAxes + kDrawnTriangle + kNoPickedTriangle + kBackground));
}

// Draw, then a triangle picked over the drawing (nothing is cleared), then
// Draw again, which clears and draws what the picking wrote into the fields;
// then the plane closed with the window manager's Alt+F4 (it only hides: the
// program goes on and the panel still takes input), and Exit.
TEST_F(EndToEnd, DrawPickRedrawClosePlaneThenExit) {
  ASSERT_EQ(ClickPanel(kDrawButton), "");
  ASSERT_TRUE(WaitForPlane(kAxes + kDrawnTriangle + kNoPickedTriangle + kBackground));

  for (QPoint press : kPresses) ASSERT_EQ(ClickPlane(press), "");
  ASSERT_TRUE(WaitForPlane(kAxes + kDrawnTriangle + kPickedTriangle + kBackground));

  ASSERT_EQ(ClickPanel(kDrawButton), "");
  ASSERT_TRUE(WaitForPlane(kAxes + kRedrawnFromFields + kBackground));

  ASSERT_EQ(windows_.Keys(plane_, "alt+F4"), "");
  QStringList shown;
  const auto planeHidden = [&] {
    return windows_.FindViewable(kPlaneCaption, &shown) == "" && shown.isEmpty();
  };
  // In the Debian 13 root on two processors the window manager let the first
  // Alt+F4 pass by in two runs of three (the plane stayed, the program went
  // on); a hide takes milliseconds, so a plane still shown after 5 s gets the
  // keys once more. The close must still hide it.
  if (!WaitUntil(planeHidden, 5000)) {
    ASSERT_EQ(windows_.Keys(plane_, "alt+F4"), "");
  }
  EXPECT_TRUE(WaitUntil(planeHidden)) << "the plane is still shown after Alt+F4";
  QStringList panels;
  ASSERT_EQ(windows_.FindViewable(kPanelCaption, &panels), "");
  EXPECT_TRUE(panels == QStringList{panel_}) << "panels shown: " << Str(panels.join(' '));

  // Still running means still taking input: zeros typed at the end of A x
  // show on the screen. A program that quits a moment after the close fails
  // here rather than passing a single look at its state.
  // Where the text "-20.172" and its caret end depends on the toolkit's and
  // the font's release by a column or more (column 31 of the field with Qt
  // 6.4, a few further with Qt 6.8), so the strip beside them is found on the
  // screen: 14 columns from the third after the last dark one, blank now and
  // covered by four more zeros, about 5 columns each.
  int dark = -1, textEnd = -1;
  ASSERT_EQ(ClickPanel(kInFieldAx), "");
  ASSERT_EQ(CountDarkPanelPixels(kAxText, &dark, &textEnd), "");
  ASSERT_GE(textEnd, kAxText.left()) << "A x shows no text";
  const QRect besideText(textEnd + 3, kAxText.top(), 14, kAxText.height());
  ASSERT_LE(besideText.right(), kAxText.right()) << "the text of A x ends at " << textEnd;
  ASSERT_EQ(windows_.Keys(panel_, "End"), "");
  for (int i = 0; i < 4; ++i) ASSERT_EQ(windows_.Keys(panel_, "0"), "");
  std::string error;
  EXPECT_TRUE(WaitUntil([&] {
    return (error = CountDarkPanelPixels(besideText, &dark)).empty() && dark >= 10;
  })) << "the zeros typed into A x do not show: "
      << dark << " dark pixels beside its text " << error;
  // QProcess learns of an end only from its events: wait a little for one.
  trigon_.waitForFinished(1000);
  ASSERT_EQ(trigon_.state(), QProcess::Running) << "the program ended after the plane closed";

  ASSERT_EQ(ClickPanel(kExitButton), "");
  ExpectExitCodeZero();
}

// A triangle picked on the untouched plane: the first press draws the axes,
// over the window's white background. Then closing the panel with Alt+F4 ends
// the program, the plane with it.
TEST_F(EndToEnd, PickOnFreshPlaneThenClosePanel) {
  for (QPoint press : kPresses) ASSERT_EQ(ClickPlane(press), "");
  const PictureChecks onlyPicked{
      .pixels = {{"Draw's A, below the picked sides", 84, 370, Colour::White}}};
  ASSERT_TRUE(WaitForPlane(kAxes + kPickedTriangle + onlyPicked + kBackground));

  ASSERT_EQ(windows_.Keys(panel_, "alt+F4"), "");
  ExpectExitCodeZero();
}

}  // namespace
