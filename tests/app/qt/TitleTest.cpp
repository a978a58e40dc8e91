// The title rule in the real program: a copy of it under another name shows
// its error box captioned by that name, the first character as it is and the
// rest in lower case by Unicode's mapping, non-ASCII letters included.
#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <iostream>

#include "ProgramCommand.h"
#include "XSession.h"
#include "XWindows.h"

namespace {

constexpr int kWaitMs = 15000;

// Panel controls: centres in the panel's client area.
const QPoint kDrawButton(7 + 42 / 2, 13 + 27 / 2), kByField(108 + 32, 104 + 10);

TEST(Title, ACopyUnderAnotherNameCaptionsItsErrorBoxByTheRule) {
  // The program copied alone into a folder of its own, under a name with an
  // upper-case letter beyond ASCII and a dot.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList command = ProgramCommand();
  const QString copy = folder.path() + "/TRIÄNGLE.v2";
  ASSERT_TRUE(QFile::copy(command.back(), copy)) << command.back().toStdString();
  ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(command.back())));
  command.back() = copy;

  XSession session;
  XWindows windows(session);
  ASSERT_EQ(session.Start(), "");
  QProcessEnvironment env = session.Environment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(command.front(), command.mid(1));
  ASSERT_TRUE(program.waitForStarted(kWaitMs)) << program.errorString().toStdString();

  QString panel, box;
  ClientArea area;
  std::string error = windows.Find("Control Panel", kWaitMs, &panel);
  if (error.empty()) error = windows.Client(panel, &area);
  // B y = 1e400 is beyond the largest double: Draw reports an overflow.
  if (error.empty()) error = windows.Click(area.x + kByField.x(), area.y + kByField.y());
  for (const char* key : {"ctrl+a", "1", "e", "4", "0", "0"})
    if (error.empty()) error = windows.Keys(panel, key);
  if (error.empty()) error = windows.Click(area.x + kDrawButton.x(), area.y + kDrawButton.y());
  if (error.empty()) error = windows.Find("Triängle", kWaitMs, &box);
  EXPECT_EQ(error, "");
  // Neither the name as the old byte-wise rule made it nor as it stands.
  for (const char* caption : {"TriÄngle", "TRIÄNGLE", "trigon"}) {
    QStringList shown;
    EXPECT_EQ(windows.FindViewable(QString::fromUtf8(caption), &shown), "");
    EXPECT_TRUE(shown.isEmpty()) << caption;
  }
  if (HasFailure()) {
    session.KeepDir();
    XwdImage screen;
    windows.Screenshot(session.Dir() + "/failure.xwd", &screen);
    std::cerr << "screenshot kept in " << session.Dir().toStdString() << "\n";
  }
  EndProcess(program);
  if (HasFailure())
    std::cerr << "program output:\n" << QString::fromLocal8Bit(program.readAll()).toStdString();
}

}  // namespace
