/*
 * Runs the program on its own X server and lets a test click in it, grab its pictures and read its
 * fields. Start has to succeed first: it fills the window ids and client areas that the other
 * calls work from. Grab turns one screenshot into a picture, and WaitFor repeats it until the
 * test's check is content. Errors travel as strings, with "" for success, so each step returns the
 * first complaint it meets.
 */
#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

constexpr int kPollMs = 50;

std::string At(int x, int y) { return QString("(%1, %2)").arg(x).arg(y).toStdString(); }

}  // namespace

// Integer division maps each screen pixel to its design pixel: at k = 2, (168, 740) and (169, 741)
// both fall on (84, 370).
std::string CompareMagnified(const ScreenPicture& scaled, const ScreenPicture& design, int k) {
  // Equal sizes up to the factor also keep x / k and y / k inside the design picture below.
  if (scaled.width != design.width * k || scaled.height != design.height * k)
    return QString("the area is %1 x %2, expected %3 x %4")
        .arg(scaled.width)
        .arg(scaled.height)
        .arg(design.width * k)
        .arg(design.height * k)
        .toStdString();
  int differ = 0;
  std::string first;
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x)
      if (scaled.At(x, y) != design.At(x / k, y / k)) {
        // Only the first difference is described, while the count goes on over the whole picture.
        if (differ++ == 0)
          first = "screen pixel " + At(x, y) + " is " + ToString(scaled.At(x, y)) +
                  ", design pixel " + At(x / k, y / k) + " is " + ToString(design.At(x / k, y / k));
      }
  if (differ == 0) return "";
  return std::to_string(differ) + " pixels differ; first: " + first;
}

// The body runs before the members are destroyed, so the program is ended while session_ still
// exists.
ProgramRun::~ProgramRun() { EndProcess(program_); }

std::string ProgramRun::Start(int xftDpi, const std::vector<std::pair<QString, QString>>& env) {
  if (std::string error = session_.Start(); !error.empty()) return error;
  if (xftDpi > 0) {
    // Set once the window manager is connected; -noreset keeps it after that.
    QFile resources(session_.Dir() + "/resources");
    if (!resources.open(QIODevice::WriteOnly)) return "cannot write the resources file";
    resources.write("Xft.dpi: " + QByteArray::number(xftDpi) + "\n");
    // Closing flushes the buffered line to disk before xrdb reads the file.
    resources.close();
    const XSession::Result merged = session_.Run("xrdb", {"-merge", resources.fileName()});
    if (!merged.finished || merged.code != 0)
      return "xrdb (tools/deps test): " + merged.err.toStdString();
  }
  QProcessEnvironment environment = session_.Environment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  // Scale settings inherited from the session's environment go first, so that only xftDpi and
  // `env` decide the scale; `env` may then set the same names again.
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
    environment.remove(name);
  for (const auto& [name, value] : env) {
    if (value.isEmpty())
      environment.remove(name);
    else
      environment.insert(name, value);
  }
  program_.setProcessEnvironment(environment);
  program_.setProcessChannelMode(QProcess::MergedChannels);
  program_.start(TRIGON_BINARY, {});
  if (!program_.waitForStarted(kWaitMs)) return "the program did not start";
  if (std::string e = windows_.Find("Graphic Plane", kWaitMs, &plane_); !e.empty()) return e;
  if (std::string e = windows_.Find("Control Panel", kWaitMs, &panel_); !e.empty()) return e;
  // Both areas are read once, here; later clicks and grabs use these stored positions.
  if (std::string e = windows_.Client(plane_, &planeArea_); !e.empty()) return e;
  return windows_.Client(panel_, &panelArea_);
}

std::string ProgramRun::FrameCorner(const QString& window, const ClientArea& area,
                                    QPoint* corner) const {
  FrameExtents frame;
  if (std::string error = windows_.Frame(window, &frame); !error.empty()) return error;
  *corner = {area.x - frame.left, area.y - frame.top};
  return "";
}

std::string ProgramRun::Grab(const ClientArea& area, ScreenPicture* picture) const {
  XwdImage screen;
  if (std::string error = windows_.Screenshot(session_.Dir() + "/screen.xwd", &screen);
      !error.empty())
    return error;
  // Every pixel read below must lie on the screen, so an area that is partly outside is refused
  // whole.
  if (area.x < 0 || area.y < 0 || area.x + area.width > screen.Width() ||
      area.y + area.height > screen.Height())
    return "the window reaches off the screen";
  picture->width = area.width;
  picture->height = area.height;
  // WaitFor passes the same picture on every round; without clearing, At would keep reading the
  // first grab.
  picture->pixels.clear();
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      picture->pixels.push_back(screen.Pixel(area.x + x, area.y + y));
  return "";
}

std::string ProgramRun::WaitFor(const ClientArea& area,
                                const std::function<std::string(const ScreenPicture&)>& good,
                                ScreenPicture* last) const {
  ScreenPicture picture;
  std::string complaint;
  const QDeadlineTimer deadline(kWaitMs);
  // The check comes after the work, so at least one picture is grabbed and judged. A failed grab
  // ends the wait at once and leaves *last untouched; a timeout still hands over the final
  // picture.
  do {
    if (std::string error = Grab(area, &picture); !error.empty()) return error;
    complaint = good(picture);
    if (complaint.empty()) break;
    QThread::msleep(kPollMs);
  } while (!deadline.hasExpired());
  if (last) *last = std::move(picture);
  return complaint;
}

std::string ProgramRun::ClickIn(const ClientArea& area, QPoint at) const {
  return windows_.Click(area.x + at.x(), area.y + at.y());
}

std::string ProgramRun::FieldText(QPoint at, QString* text) const {
  if (std::string error = ClickIn(panelArea_, at); !error.empty()) return error;
  for (const char* keys : {"ctrl+a", "ctrl+c"})
    if (std::string error = windows_.Keys(panel_, keys); !error.empty()) return error;
  // The copy reaches the clipboard once the program has handled the keys.
  const QDeadlineTimer deadline(kWaitMs);
  XSession::Result result;
  do {
    result = session_.Run("xclip", {"-selection", "clipboard", "-o"});
    if (result.finished && result.code == 0) {
      *text = result.out;
      return "";
    }
    QThread::msleep(kPollMs);
  } while (!deadline.hasExpired());
  return "xclip (tools/deps test): " + result.err.toStdString();
}

// The screenshot's own error is ignored so that the program's output is reported regardless.
// readAll empties the buffer, so a second call returns only newer output.
std::string ProgramRun::Evidence() {
  session_.KeepDir();
  XwdImage screen;
  windows_.Screenshot(session_.Dir() + "/failure.xwd", &screen);
  return "screen kept in " + session_.Dir().toStdString() + "; program output:\n" +
         QString::fromLocal8Bit(program_.readAll()).toStdString();
}
