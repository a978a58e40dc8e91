// The program on scaled desktops, judged against an unscaled run on the same
// kind of X server: at a whole factor k the windows, their places and the
// picture are the design magnified k x k, a press anywhere in a block picks
// that design pixel, and the error box grows with them; a fractional request
// gives the unscaled run exactly, pixel for pixel, panel included.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "ProgramRun.h"

namespace {

// Room for the plane at k = 2: its frame from (602, 96), 932 x 906 inside.
// Wide enough that at k = 2 the screen is still over 1,024 design pixels
// wide: Qt 6.8's message box keeps to half a narrower screen's width (on a
// 1,700-pixel screen it was 850 pixels wide at k = 2, not twice its 486), so
// the box would not show its own scaling; Qt 6.4's did not.
constexpr int kScreenWidth = 2100, kScreenHeight = 1150;

const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2);  // design pixels of the panel
// The picking example: presses at these design pixels of the default window.
const QPoint kPresses[] = {{84, 370}, {211, 123}, {296, 226}};
// The edits of the six vertex fields (centres), and what the picking writes.
const struct {
  const char* field;
  QPoint centre;
  const char* text;
} kPickedFields[] = {
    {"A x", {30 + 32, 78 + 10}, "-20.172"},  {"A y", {108 + 32, 78 + 10}, " -9.845"},
    {"B x", {30 + 32, 104 + 10}, "  9.807"}, {"B y", {108 + 32, 104 + 10}, " 50.132"},
    {"C x", {30 + 32, 130 + 10}, " 29.871"}, {"C y", {108 + 32, 130 + 10}, " 25.121"}};

QPoint Times(QPoint p, int k) { return p * k; }
// The last screen pixel of a design pixel's block: (2X + 1, 2Y + 1) at k = 2.
QPoint InBlock(QPoint p, int k) { return p * k + QPoint(k - 1, k - 1); }

std::string IsBlue(const ScreenPicture& p, QPoint at) {
  if (at.x() >= p.width || at.y() >= p.height) return "off the area";
  return p.At(at.x(), at.y()) == Rgb{0, 0, 255} ? "" : "not yet blue at the mark";
}

// The pictures of an unscaled run, each taken once it was complete and still.
struct Reference {
  std::string error;  // why there is no reference
  ScreenPicture panel, drawn, picked;
  ClientArea box;  // the error box of a malformed field
};

// Types "x" into A x and clicks Draw; the error box's client area.
std::string ErrorBox(const ProgramRun& run, int k, ClientArea* box) {
  if (std::string e = run.ClickIn(run.PanelArea(), kPickedFields[0].centre * k); !e.empty())
    return e;
  for (const char* key : {"ctrl+a", "x"})
    if (std::string e = run.Windows().Keys(run.Panel(), key); !e.empty()) return e;
  if (std::string e = run.ClickIn(run.PanelArea(), kDrawButton * k); !e.empty()) return e;
  QString window;
  if (std::string e = run.Windows().Find("trigon", ProgramRun::kWaitMs, &window); !e.empty())
    return e;
  return run.Windows().Client(window, box);
}

// Grabs until the picture shows blue at `mark` (design pixel) and is the same
// in two grabs running.
std::string Settle(const ProgramRun& run, const ClientArea& area, QPoint mark, ScreenPicture* out) {
  ScreenPicture previous;
  return run.WaitFor(area, [&](const ScreenPicture& p) -> std::string {
    if (std::string e = IsBlue(p, mark); !e.empty()) return e;
    const bool still = p == previous;
    previous = p;
    *out = p;
    return still ? "" : "still changing";
  });
}

std::string SettlePanel(const ProgramRun& run, ScreenPicture* out) {
  ScreenPicture previous;
  return run.WaitFor(run.PanelArea(), [&](const ScreenPicture& p) -> std::string {
    const bool still = p == previous;
    previous = p;
    *out = p;
    return still ? "" : "still changing";
  });
}

const Reference& Unscaled() {
  static const Reference reference = [] {
    Reference r;
    ProgramRun run(kScreenWidth, kScreenHeight);
    r.error = run.Start(0, {});
    if (r.error.empty()) r.error = SettlePanel(run, &r.panel);
    if (r.error.empty()) r.error = run.ClickIn(run.PanelArea(), kDrawButton);
    if (r.error.empty()) r.error = Settle(run, run.PlaneArea(), {84, 370}, &r.drawn);
    for (QPoint press : kPresses)
      if (r.error.empty()) r.error = run.ClickIn(run.PlaneArea(), press);
    // The picked B's square: the third press draws BC from it.
    if (r.error.empty()) r.error = Settle(run, run.PlaneArea(), {209, 122}, &r.picked);
    if (r.error.empty()) r.error = ErrorBox(run, 1, &r.box);
    if (!r.error.empty()) r.error.append("\n").append(run.Evidence());
    return r;
  }();
  return reference;
}

struct Desktop {
  const char* name;
  int xftDpi;                 // 0: no Xft.dpi resource
  const char* scaleFactor;    // QT_SCALE_FACTOR, "" unset
  const char* screenFactors;  // QT_SCREEN_SCALE_FACTORS, "" unset
  int k;                      // the factor the program should use
};
void PrintTo(const Desktop& desktop, std::ostream* os) { *os << desktop.name; }

class ScaledDesktop : public testing::TestWithParam<Desktop> {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cerr << run_.Evidence() << "\n";
  }
  ProgramRun run_{kScreenWidth, kScreenHeight};
};

TEST_P(ScaledDesktop, WindowsPictureAndPickingAreTheDesignMagnified) {
  const Desktop& desktop = GetParam();
  const int k = desktop.k;
  const Reference& reference = Unscaled();
  ASSERT_EQ(reference.error, "");
  ASSERT_EQ(run_.Start(desktop.xftDpi, {{"QT_SCALE_FACTOR", desktop.scaleFactor},
                                        {"QT_SCREEN_SCALE_FACTORS", desktop.screenFactors}}),
            "");

  // The client areas and the frames' places, design x k; openbox puts the
  // frames exactly where the program asks.
  EXPECT_EQ(run_.PanelArea().width, 183 * k);
  EXPECT_EQ(run_.PanelArea().height, 303 * k);
  EXPECT_EQ(run_.PlaneArea().width, 466 * k);
  EXPECT_EQ(run_.PlaneArea().height, 453 * k);
  QPoint corner;
  ASSERT_EQ(run_.FrameCorner(run_.Panel(), run_.PanelArea(), &corner), "");
  EXPECT_EQ(corner, QPoint(109 * k, 47 * k));
  ASSERT_EQ(run_.FrameCorner(run_.Plane(), run_.PlaneArea(), &corner), "");
  EXPECT_EQ(corner, QPoint(301 * k, 48 * k));

  // Unscaled, the panel is the unscaled run's, pixel for pixel: fonts,
  // controls and all. (Scaled, its text is drawn afresh at k times the size,
  // not magnified.)
  if (k == 1) {
    ScreenPicture panel;
    EXPECT_EQ(run_.WaitFor(
                  run_.PanelArea(),
                  [&](const ScreenPicture& p) {
                    return p == reference.panel ? "" : std::string("the panel differs");
                  },
                  &panel),
              "");
  }

  ASSERT_EQ(run_.ClickIn(run_.PanelArea(), Times(kDrawButton, k)), "");
  EXPECT_EQ(
      run_.WaitFor(run_.PlaneArea(),
                   [&](const ScreenPicture& p) { return CompareMagnified(p, reference.drawn, k); }),
      "")
      << "Draw's picture";

  for (QPoint press : kPresses) ASSERT_EQ(run_.ClickIn(run_.PlaneArea(), InBlock(press, k)), "");
  EXPECT_EQ(run_.WaitFor(
                run_.PlaneArea(),
                [&](const ScreenPicture& p) { return CompareMagnified(p, reference.picked, k); }),
            "")
      << "the picked triangle's picture";
  for (const auto& field : kPickedFields) {
    QString text;
    ASSERT_EQ(run_.FieldText(Times(field.centre, k), &text), "") << field.field;
    EXPECT_EQ(text.toStdString(), field.text) << field.field;
  }

  // The error box scales with the windows. Its layout follows its text, whose
  // glyphs are drawn afresh at the larger size, so its size is k times the
  // unscaled one within a few per cent; unscaled, it is the same.
  ClientArea box;
  ASSERT_EQ(ErrorBox(run_, k, &box), "");
  const double wide = double(box.width) / reference.box.width;
  const double high = double(box.height) / reference.box.height;
  if (k == 1) {
    EXPECT_EQ(box.width, reference.box.width);
    EXPECT_EQ(box.height, reference.box.height);
  } else {
    EXPECT_NEAR(wide, k, 0.1 * k) << box.width << " against " << reference.box.width;
    EXPECT_NEAR(high, k, 0.1 * k) << box.height << " against " << reference.box.height;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ScaledDesktop,
    testing::Values(Desktop{"XftDpi192", 192, "", "", 2}, Desktop{"ScaleFactor2", 0, "2", "", 2},
                    Desktop{"XftDpi144", 144, "", "", 1},
                    Desktop{"ScaleFactor1p5", 0, "1.5", "", 1},
                    // Xvfb's one screen is named "screen": 1.5 x 1.5 = 2.25.
                    Desktop{"XftDpi144TimesScreenEntry1p5", 144, "", "other=3;screen=1.5", 2}),
    [](const testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

}  // namespace
