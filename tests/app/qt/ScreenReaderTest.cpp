// The built program as a screen reader meets it: on an X server and a D-Bus
// session of its own, with accessibility switched on as a desktop does it,
// the test reads the fields, the Show Axes box, the picture's description and
// the error box through AT-SPI from outside the process, and sets a long text
// into a field as a reader's user can.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <functional>
#include <iostream>
#include <map>

#include "AccessibilityBus.h"
#include "AtspiReader.h"
#include "PictureChecks.h"
#include "PictureWait.h"
#include "XSession.h"
#include "XWindows.h"

namespace {

constexpr int kWaitMs = 15000;  // for anything the program has to show or do
constexpr int kPollMs = 100;

const QString kPlaneCaption = "Graphic Plane", kPanelCaption = "Control Panel";
const QString kBoxCaption = "trigon";

// Panel controls: centres in the panel's client area.
const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2), kClearButton(56 + 73 / 2, 13 + 27 / 2);
const QPoint kX2Field(108 + 65 / 2, 189 + 21 / 2);

// The panel's initial fields, by accessible name.
const std::map<std::string, std::string> kInitialFields = {
    {"A x", "-20"}, {"A y", "-10"}, {"B x", "10"}, {"B y", "50"}, {"C x", "30"},
    {"C y", "25"},  {"x1", "-40"},  {"x2", "70"},  {"y1", "-30"}, {"y2", "80"}};

const std::string kDrawn =
    "Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to "
    "70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.";
const std::string kOver = " Drawn over the earlier picture.";

// The picking example: presses at the pixels of Draw's corners.
const QPoint kPresses[] = {{84, 370}, {211, 123}, {296, 226}};

// Draw's triangle on the screen, its A where the presses would put it.
const PictureChecks kDrawnTriangle{
    .pixels = {{"Draw's A, first pixel of AB and AC", 84, 370, Colour::Blue},
               {"Draw's A, top left of its 2-pixel square", 83, 369, Colour::Blue},
               {"inside the triangle", 197, 240, Colour::White}},
    .sides = {{"Draw's AB", {84, 370}, {211, 123}},
              {"Draw's BC", {211, 123}, {296, 226}},
              {"Draw's AC", {84, 370}, {296, 226}}}};

class ScreenReader : public testing::Test {
 protected:
  // One accessibility bus for the whole run: libatspi keeps its first
  // connection, so a bus for each repetition of the suite could not be read.
  // It ends with the application object.
  static void SetUpTestSuite() {
    if (bus_) return;
    bus_ = new AccessibilityBus;
    busError_ = bus_->Start();
    if (busError_.empty()) busError_ = AtspiReader::Connect(bus_->Address());
    qAddPostRoutine([] {
      AtspiReader::Disconnect();
      delete bus_;
      bus_ = nullptr;
    });
  }

  void SetUp() override {
    ASSERT_EQ(busError_, "");
    ASSERT_EQ(session_.Start(), "");
    QProcessEnvironment env = bus_->For(session_.Environment());
    env.insert("QT_QPA_PLATFORM", "xcb");
    trigon_.setProcessEnvironment(env);
    trigon_.setProcessChannelMode(QProcess::MergedChannels);
    trigon_.start(TRIGON_BINARY, {});
    ASSERT_TRUE(trigon_.waitForStarted(kWaitMs)) << TRIGON_BINARY;
    ASSERT_EQ(windows_.Find(kPlaneCaption, kWaitMs, &plane_), "");
    ASSERT_EQ(windows_.Find(kPanelCaption, kWaitMs, &panel_), "");
    ASSERT_EQ(windows_.Client(plane_, &planeArea_), "");
    ASSERT_EQ(windows_.Client(panel_, &panelArea_), "");
    // The program joins the accessibility bus a moment after it shows.
    ASSERT_TRUE(Eventually([this] { return Field("y2"); }, "80"));
  }

  void TearDown() override {
    if (HasFailure()) KeepEvidence();
    EndProcess(trigon_);
    if (HasFailure())
      std::cerr << "program output:\n" << QString::fromLocal8Bit(trigon_.readAll()).toStdString();
  }

  // The screen and what the reader last read, kept on disk.
  void KeepEvidence() {
    session_.KeepDir();
    std::cerr << "screenshot and objects read kept in " << session_.Dir().toStdString() << "\n";
    XwdImage screen;
    windows_.Screenshot(session_.Dir() + "/failure.xwd", &screen);
    QFile dump(session_.Dir() + "/objects.txt");
    if (!dump.open(QIODevice::WriteOnly)) return;
    const std::string error = AtspiReader::Objects(trigon_.processId(), &objects_);
    for (const AccessibleObject& o : objects_)
      dump.write(QString("%1[%2] \"%3\" description \"%4\" text \"%5\"%6\n")
                     .arg(QString(o.depth * 2, ' '), QString::fromStdString(o.role),
                          QString::fromStdString(o.name), QString::fromStdString(o.description),
                          QString::fromStdString(o.text.substr(0, 80)), o.checked ? " checked" : "")
                     .toUtf8());
    dump.write(error.c_str());
  }

  // Reads the program's objects afresh; false (with the reason kept) when it
  // cannot be read.
  bool Read() {
    error_ = AtspiReader::Objects(trigon_.processId(), &objects_);
    return error_.empty();
  }
  // The object read last with this name and role, or null.
  const AccessibleObject* Object(const std::string& name, const std::string& role) const {
    for (const AccessibleObject& o : objects_)
      if (o.name == name && o.role == role) return &o;
    return nullptr;
  }
  // A field's text as read now, or why it could not be read.
  std::string Field(const std::string& name) {
    if (!Read()) return "(" + error_ + ")";
    const AccessibleObject* field = Object(name, "text");
    return field ? field->text : "(no text object named \"" + name + "\")";
  }
  std::string Description() {
    if (!Read()) return "(" + error_ + ")";
    const AccessibleObject* picture = Object("Picture", "image");
    return picture ? picture->description : "(no image named \"Picture\")";
  }

  // Polls `read` until it gives `expected` or time runs out.
  static testing::AssertionResult Eventually(const std::function<std::string()>& read,
                                             const std::string& expected) {
    std::string last;
    const QDeadlineTimer deadline(kWaitMs);
    do {
      last = read();
      if (last == expected) return testing::AssertionSuccess();
      QThread::msleep(kPollMs);
    } while (!deadline.hasExpired());
    return testing::AssertionFailure()
           << "read \"" << last << "\"\n  expected \"" << expected << "\"";
  }

  std::string ClickPanel(QPoint p) {
    return windows_.Click(panelArea_.x + p.x(), panelArea_.y + p.y());
  }
  std::string ClickPlane(QPoint p) {
    return windows_.Click(planeArea_.x + p.x(), planeArea_.y + p.y());
  }

  // Replaces a field's text by typing, as a user does: a click into it,
  // Ctrl+A, then the characters.
  std::string Retype(QPoint field, const QString& text) {
    if (std::string error = ClickPanel(field); !error.empty()) return error;
    if (std::string error = windows_.Keys(panel_, "ctrl+a"); !error.empty()) return error;
    const XSession::Result typed = session_.Run("xdotool", {"type", "--delay", "20", "--", text});
    if (!typed.finished || typed.code != 0) return "xdotool type: " + typed.err.toStdString();
    return "";
  }

  // Screenshots until the plane shows everything in `checks`.
  testing::AssertionResult WaitForPlane(const PictureChecks& checks) {
    return WaitForPicture(windows_, session_.Dir() + "/plane.xwd", {planeArea_.x, planeArea_.y},
                          checks, kWaitMs);
  }

  static AccessibilityBus* bus_;
  static std::string busError_;
  XSession session_;
  XWindows windows_{session_};
  QProcess trigon_;
  QString plane_, panel_;  // X window ids
  ClientArea planeArea_, panelArea_;
  std::vector<AccessibleObject> objects_;  // as read last
  std::string error_;                      // why the last read failed
};

AccessibilityBus* ScreenReader::bus_ = nullptr;
std::string ScreenReader::busError_;

// The ten fields with their names and texts, the Show Axes box with its
// state, and the picture's description as Draw, each press and Clear Image
// change it.
TEST_F(ScreenReader, ReadsFieldsCheckBoxAndPictureThroughDrawPickAndClear) {
  ASSERT_TRUE(Read()) << error_;
  std::map<std::string, std::string> fields;
  for (const AccessibleObject& o : objects_)
    if (o.role == "text") fields[o.name] = o.text;
  EXPECT_EQ(fields, kInitialFields);
  const AccessibleObject* box = Object("Show Axes", "check box");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->checked);
  const AccessibleObject* picture = Object("Picture", "image");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->description, "Empty.");

  ASSERT_EQ(ClickPanel(kDrawButton), "");
  EXPECT_TRUE(Eventually([this] { return Description(); }, kDrawn));

  ASSERT_EQ(ClickPlane(kPresses[0]), "");
  EXPECT_TRUE(Eventually([this] { return Description(); },
                         "Picking a triangle: A (-20.172, -9.845)." + kOver));
  ASSERT_EQ(ClickPlane(kPresses[1]), "");
  ASSERT_EQ(ClickPlane(kPresses[2]), "");
  EXPECT_TRUE(Eventually(
      [this] { return Description(); },
      "Triangle A (-20.172, -9.845), B (9.807, 50.132), C (29.871, 25.121); x from -40.000 to "
      "70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y." +
          kOver));
  // The picked coordinates as the fields hold them, blanks and all.
  const std::map<std::string, std::string> picked = {{"A x", "-20.172"}, {"A y", " -9.845"},
                                                     {"B x", "  9.807"}, {"B y", " 50.132"},
                                                     {"C x", " 29.871"}, {"C y", " 25.121"}};
  for (const auto& [name, text] : picked) EXPECT_EQ(Field(name), text) << name;

  ASSERT_EQ(ClickPanel(kClearButton), "");
  EXPECT_TRUE(Eventually([this] { return Description(); }, "Empty."));
}

// x1 = x2 in the real program: the box comes up with the caption "trigon"
// and the division by zero's message, read through AT-SPI; Return closes it,
// the panel takes typing again, and Draw with good ranges draws.
TEST_F(ScreenReader, ErrorBoxIsReadThenReturnClosesItAndThePanelGoesOn) {
  ASSERT_EQ(Retype(kX2Field, "-40"), "");
  ASSERT_TRUE(Eventually([this] { return Field("x2"); }, "-40"));
  ASSERT_EQ(ClickPanel(kDrawButton), "");
  QString box;
  ASSERT_EQ(windows_.Find(kBoxCaption, kWaitMs, &box), "") << "no window captioned trigon";

  // The box as a reader meets it: a window named after its caption, whose
  // objects say the message.
  const std::string message = "Floating point division by zero.";
  EXPECT_TRUE(Eventually(
      [&] {
        if (!Read()) return "(" + error_ + ")";
        for (size_t i = 0; i < objects_.size(); ++i) {
          if (objects_[i].depth != 0 || objects_[i].name != "trigon") continue;
          for (size_t j = i + 1; j < objects_.size() && objects_[j].depth > 0; ++j)
            if (objects_[j].name == message || objects_[j].text == message) return message;
          return std::string("(the box does not say it)");
        }
        return std::string("(no window named trigon)");
      },
      message));
  EXPECT_TRUE(Eventually([this] { return Description(); }, "Empty. Stopped: " + message));

  ASSERT_EQ(windows_.Keys(box, "Return"), "");
  QStringList shown;
  EXPECT_TRUE(Eventually(
      [&] {
        const std::string error = windows_.FindViewable(kBoxCaption, &shown);
        return error.empty() ? shown.join(' ').toStdString() : error;
      },
      ""))
      << "the box is still shown after Return";

  ASSERT_EQ(Retype(kX2Field, "70"), "");
  ASSERT_TRUE(Eventually([this] { return Field("x2"); }, "70")) << "the panel takes no typing";
  ASSERT_EQ(ClickPanel(kDrawButton), "");
  EXPECT_TRUE(WaitForPlane(kDrawnTriangle));
  EXPECT_TRUE(Eventually([this] { return Description(); }, kDrawn));
}

// A field keeps a 100,000-character text set through AT-SPI's editable text
// and gives it back whole; Draw reads the 7 at its end.
TEST_F(ScreenReader, LongTextSetAsAReaderDoesIsReadBackWhole) {
  const std::string text = std::string(99999, '0') + "7";
  ASSERT_EQ(AtspiReader::SetText(trigon_.processId(), "A x", text), "");
  // Compared by length and end, so that a failure does not print the text.
  const auto summary = [](const std::string& s) {
    return std::to_string(s.size()) + " characters ending \"" +
           s.substr(s.size() < 5 ? 0 : s.size() - 5) + "\"";
  };
  EXPECT_TRUE(Eventually([&] { return summary(Field("A x")); }, summary(text)));
  EXPECT_TRUE(Field("A x") == text) << "the text read back differs inside";

  ASSERT_EQ(ClickPanel(kDrawButton), "");
  EXPECT_TRUE(Eventually([this] { return Description(); },
                         "Triangle A (7.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x "
                         "from -40.000 to 70.000, y from -30.000 to 80.000; axes with ticks every "
                         "10^1 on x and 10^1 on y."));
}

}  // namespace
