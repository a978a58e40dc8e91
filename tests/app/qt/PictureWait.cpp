/*
 * Repeats screenshot and comparison until Mismatches returns nothing or the deadline passes.
 */
#include "PictureWait.h"

#include <QDeadlineTimer>
#include <QThread>

testing::AssertionResult WaitForPicture(const XWindows& windows, const QString& path, QPoint origin,
                                        const PictureChecks& checks, int waitMs) {
  std::vector<std::string> found;
  const QDeadlineTimer deadline(waitMs);
  // The deadline is checked after the comparison, so even a wait of 0 takes one screenshot.
  do {
    XwdImage screen;
    // A failed screenshot ends the wait at once; only a wrong picture is tried again.
    if (std::string error = windows.Screenshot(path, &screen); !error.empty())
      return testing::AssertionFailure() << error;
    found = Mismatches(screen, origin, checks);
    if (found.empty()) return testing::AssertionSuccess();
    QThread::msleep(50);
  } while (!deadline.hasExpired());
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "the picture in screenshot " << path.toStdString() << ":";
  for (const std::string& line : found) failure << "\n  " << line;
  return failure;
}
