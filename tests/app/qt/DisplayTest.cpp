// The choice of Qt's platform from the session's environment, and the built
// program started where no desktop can be reached: one line on standard
// error and exit status 1, never Qt's abort.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "platform/qt/Display.h"

namespace {

// Tests the display choice at two levels: the functions of Display.h called directly with strings,
// and the built binary run as a child process in a prepared environment. Each table row becomes
// one test, which gets its inputs and expected result through GetParam. The rows of the second
// table differ only in the display names given to the child, and its message has to match to the
// letter.
struct ChoiceRow {
  const char* name;
  const char* qtPlatform;
  const char* display;
  const char* wayland;
  platform::qt::DisplayChoice expected;
};

// The flag is false only where all three inputs are empty. The string is filled only where a
// Wayland name is given and the user named no platform; a platform set by the user leaves it
// empty.
const ChoiceRow kChoiceRows[] = {
    {"X11Session", "", ":0", "", {true, ""}},
    {"WaylandWithXWayland", "", ":0", "wayland-0", {true, "xcb;wayland"}},
    {"WaylandWithoutXWayland", "", "", "wayland-0", {true, "wayland"}},
    {"UserPlatformOnWayland", "wayland", ":0", "wayland-0", {true, ""}},
    {"UserPlatformWithoutDisplay", "offscreen", "", "", {true, ""}},
    {"NoDisplayAtAll", "", "", "", {false, ""}},
};

// GoogleTest finds this overload through the row's namespace and prints the name in failures
// instead of the struct's bytes.
void PrintTo(const ChoiceRow& row, std::ostream* os) { *os << row.name; }
class ChooseDisplayTest : public testing::TestWithParam<ChoiceRow> {};

TEST_P(ChooseDisplayTest, Row) {
  const ChoiceRow& row = GetParam();
  EXPECT_EQ(platform::qt::ChooseDisplay(row.qtPlatform, row.display, row.wayland), row.expected);
}

// The names end up in the test names, so they must be unique within a table and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Environments, ChooseDisplayTest, testing::ValuesIn(kChoiceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The built program, with QT_QPA_PLATFORM unset and the given displays. The
// X display number has no server (checked), and the Wayland socket name does
// not exist, so nothing can connect.
struct StartRow {
  const char* name;
  const char* display;
  const char* wayland;
  // The whole of standard error, final newline included, so one extra line from Qt fails the row.
  const char* expectedErr;
};

const StartRow kStartRows[] = {
    {"NoDisplay", "", "",
     "trigon: needs a desktop session (no display found); to try it without one: xvfb-run "
     "trigon\n"},
    {"UnreachableX", ":4242", "",
     "trigon: needs a desktop session (cannot connect to display :4242); to try it without "
     "one: xvfb-run trigon\n"},
    {"UnreachableXAndWayland", ":4242", "trigon-test-no-such-wayland",
     "trigon: needs a desktop session (cannot connect to display :4242 or "
     "trigon-test-no-such-wayland); to try it without one: xvfb-run trigon\n"},
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }
class NoDesktopStartTest : public testing::TestWithParam<StartRow> {};

TEST_P(NoDesktopStartTest, OneLineAndStatusOne) {
  const StartRow& row = GetParam();
  ASSERT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X4242")) << "an X server runs on :4242";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // These would otherwise leak in from the session running the tests; WAYLAND_SOCKET hands over an
  // open connection, which counts before any display name.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
    env.remove(name);
  // An empty string in the row leaves the variable unset, not set to nothing.
  if (*row.display) env.insert("DISPLAY", row.display);
  if (*row.wayland) env.insert("WAYLAND_DISPLAY", row.wayland);

  QProcess program;
  program.setProcessEnvironment(env);
  program.start(TRIGON_BINARY, {});
  ASSERT_TRUE(program.waitForFinished(20000)) << "still running, or did not start";
  // An abort shows up here as CrashExit; the exit code below means something only after a normal
  // exit.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed instead of exiting";
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_EQ(program.readAllStandardError().toStdString(), row.expectedErr);
  EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Environments, NoDesktopStartTest, testing::ValuesIn(kStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

// With one name empty the line lists the other alone, without "or"; the newline is not part of the
// returned text.
TEST(NoDesktopLineTest, NamesWhatWasTried) {
  EXPECT_EQ(platform::qt::NoDesktopLine("", "wayland-1"),
            "trigon: needs a desktop session (cannot connect to display wayland-1); to try it "
            "without one: xvfb-run trigon");
}

}  // namespace
