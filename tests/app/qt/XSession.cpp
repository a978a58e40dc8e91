#include "XSession.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kPollMs = 50;

}  // namespace

void EndProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

XSession::XSession() = default;
XSession::XSession(int width, int height) : width_(width), height_(height) {}

XSession::~XSession() {
  // The window manager first, so that it does not see its display vanish.
  if (openbox_) EndProcess(*openbox_);
  if (xvfb_) EndProcess(*xvfb_);
}

std::string XSession::Start() {
  if (!dir_.isValid()) return "no temporary directory: " + dir_.errorString().toStdString();

  // -displayfd 1: Xvfb picks a free display number itself and writes it to
  // its standard output once it accepts connections, so there is no guessing
  // and no race with other servers on the machine.
  xvfb_ = std::make_unique<QProcess>();
  xvfb_->setStandardErrorFile(dir_.filePath("xvfb.log"));
  xvfb_->start("Xvfb",
               {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width_).arg(height_),
                "-nolisten", "tcp", "-noreset"});
  if (!xvfb_->waitForStarted(kStartTimeoutMs))
    return "Xvfb did not start (installed? tools/deps test): " + xvfb_->errorString().toStdString();
  QByteArray number;
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!number.contains('\n')) {
    if (deadline.hasExpired() || xvfb_->state() != QProcess::Running)
      return "Xvfb gave no display number; see " + dir_.filePath("xvfb.log").toStdString();
    xvfb_->waitForReadyRead(kPollMs);
    number += xvfb_->readAllStandardOutput();
  }
  display_ = ":" + QString::fromLatin1(number).trimmed();

  // Its own configuration home, so that only the system's default openbox
  // setup applies (Alt+F4 closes, new windows get the focus).
  openbox_ = std::make_unique<QProcess>();
  QProcessEnvironment env = Environment();
  env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
  env.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
  openbox_->setProcessEnvironment(env);
  openbox_->setStandardOutputFile(dir_.filePath("openbox.log"));
  openbox_->setStandardErrorFile(dir_.filePath("openbox.log"), QIODevice::Append);
  // openbox claims the screen (and sets _NET_SUPPORTING_WM_CHECK) a while
  // before it takes windows; a window mapped in between was seen to stay
  // unmanaged and never shown. The startup command runs once it is ready.
  const QString ready = dir_.filePath("openbox.ready");
  openbox_->start("openbox", {"--startup", "touch '" + ready + "'"});
  if (!openbox_->waitForStarted(kStartTimeoutMs))
    return "openbox did not start: " + openbox_->errorString().toStdString();
  while (!QFileInfo::exists(ready)) {
    if (deadline.hasExpired() || openbox_->state() != QProcess::Running)
      return "openbox is not managing " + display_.toStdString() + "; see " +
             dir_.filePath("openbox.log").toStdString();
    QThread::msleep(kPollMs / 5);
  }
  return "";
}

QProcessEnvironment XSession::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  env.remove("WAYLAND_DISPLAY");
  env.remove("XAUTHORITY");  // the server was started without access control
  return env;
}

XSession::Result XSession::Run(const QString& program, const QStringList& args,
                               int timeoutMs) const {
  Result result;
  QProcess process;
  process.setProcessEnvironment(Environment());
  process.start(program, args);
  if (!process.waitForStarted(timeoutMs)) {
    result.err = program + " did not start: " + process.errorString();
    return result;
  }
  if (!process.waitForFinished(timeoutMs)) {
    EndProcess(process);
    result.err =
        QString("%1 %2: no answer within %3 ms").arg(program, args.join(' ')).arg(timeoutMs);
    return result;
  }
  result.finished = process.exitStatus() == QProcess::NormalExit;
  result.code = process.exitCode();
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}
