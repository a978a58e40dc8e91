#include "XWindows.h"

#include <QRegularExpression>

namespace {

// xdotool matches captions with POSIX extended expressions; an exact caption
// is the escaped text between ^ and $ ("Graphic Plane" stays as it is).
QString ExactCaption(const QString& caption) {
  QString pattern = "^";
  for (QChar c : caption) {
    if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

// The number after "label:" in xwininfo's report, or false.
bool Number(const QString& report, const QString& label, int* value) {
  const QRegularExpression re("^\\s*" + QRegularExpression::escape(label) + "\\s*(-?\\d+)\\s*$",
                              QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = re.match(report);
  if (!match.hasMatch()) return false;
  *value = match.captured(1).toInt();
  return true;
}

}  // namespace

std::string XWindows::Tool(const QString& program, const QStringList& args, QString* out,
                           int timeoutMs) const {
  const XSession::Result result = session_.Run(program, args, timeoutMs);
  if (out) *out = result.out;
  if (result.finished && result.code == 0) return "";
  return (program + " " + args.join(' ') + " failed (exit code " + QString::number(result.code) +
          "): " + result.err.trimmed())
      .toStdString();
}

std::string XWindows::Find(const QString& caption, int timeoutMs, QString* window) const {
  QString out;
  // --sync waits for the window without a limit of its own; Run supplies it.
  const std::string error =
      Tool("xdotool", {"search", "--sync", "--onlyvisible", "--name", ExactCaption(caption)}, &out,
           timeoutMs);
  if (!error.empty()) return "no window \"" + caption.toStdString() + "\": " + error;
  const QStringList ids = out.split('\n', Qt::SkipEmptyParts);
  if (ids.size() != 1)
    return std::to_string(ids.size()) + " windows \"" + caption.toStdString() +
           "\": " + out.toStdString();
  *window = ids.front().trimmed();
  return "";
}

std::string XWindows::FindViewable(const QString& caption, QStringList* windows) const {
  const XSession::Result result =
      session_.Run("xdotool", {"search", "--onlyvisible", "--name", ExactCaption(caption)});
  // Exit code 1 with no output: nothing matches, which is an answer too.
  if (!result.finished || result.code > 1) return "xdotool search: " + result.err.toStdString();
  *windows = result.out.split('\n', Qt::SkipEmptyParts);
  return "";
}

std::string XWindows::Client(const QString& window, ClientArea* area) const {
  QString out;
  if (std::string error = Tool("xwininfo", {"-id", window}, &out); !error.empty()) return error;
  const bool complete = Number(out, "Absolute upper-left X:", &area->x) &&
                        Number(out, "Absolute upper-left Y:", &area->y) &&
                        Number(out, "Width:", &area->width) &&
                        Number(out, "Height:", &area->height);
  if (!complete || !out.contains("Map State:"))
    return "unexpected xwininfo report: " + out.toStdString();
  area->viewable = out.contains("Map State: IsViewable");
  return "";
}

std::string XWindows::Frame(const QString& window, FrameExtents* extents) const {
  QString out;
  if (std::string error = Tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}, &out);
      !error.empty())
    return error;
  // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5": left, right, top, bottom.
  const QRegularExpression re("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)");
  const QRegularExpressionMatch match = re.match(out);
  if (!match.hasMatch()) return "no frame extents: " + out.toStdString();
  *extents = {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
              match.captured(4).toInt()};
  return "";
}

std::string XWindows::Active(QString* window) const {
  QString out;
  if (std::string error = Tool("xdotool", {"getactivewindow"}, &out); !error.empty()) return error;
  *window = out.trimmed();
  return "";
}

std::string XWindows::Click(int x, int y) const {
  return Tool("xdotool",
              {"mousemove", "--screen", "0", QString::number(x), QString::number(y), "click", "1"},
              nullptr);
}

std::string XWindows::Keys(const QString& window, const QString& keys) const {
  return Tool("xdotool", {"windowactivate", "--sync", window, "key", "--clearmodifiers", keys},
              nullptr);
}

std::string XWindows::Screenshot(const QString& path, XwdImage* image) const {
  if (std::string error = Tool("xwd", {"-root", "-silent", "-out", path}, nullptr); !error.empty())
    return error;
  std::string error;
  if (!XwdImage::Load(path.toStdString(), image, &error)) return error;
  return "";
}
