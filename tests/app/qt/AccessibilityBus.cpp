#include "AccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <csignal>

#include "XSession.h"

namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kPollMs = 50;

const QString kBusService = "org.a11y.Bus", kBusPath = "/org/a11y/bus";

// Whether a process still runs (a zombie that nobody reaps has ended).
bool Running(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const int close = line.lastIndexOf(')');
  return close > 0 && close + 2 < line.size() && line[close + 2] != 'Z';
}

// One call on the bus, waiting for its answer; "" or the bus's error.
std::string Call(const QDBusConnection& bus, const QDBusMessage& call, QDBusMessage* reply) {
  *reply = bus.call(call, QDBus::Block, kStartTimeoutMs);
  if (reply->type() == QDBusMessage::ErrorMessage)
    return (call.member() + ": " + reply->errorName() + ": " + reply->errorMessage()).toStdString();
  return "";
}

QDBusMessage Property(const QString& method) {
  return QDBusMessage::createMethodCall(kBusService, kBusPath, "org.freedesktop.DBus.Properties",
                                        method);
}

}  // namespace

AccessibilityBus::~AccessibilityBus() {
  if (daemon_) EndProcess(*daemon_);
  // The launcher leaves when its session bus goes, and takes the
  // accessibility bus and the registry with it; it is ended here only if it
  // lingers.
  if (launcher_ > 0) {
    const QDeadlineTimer deadline(3000);
    while (Running(launcher_) && !deadline.hasExpired()) QThread::msleep(kPollMs);
    if (Running(launcher_)) ::kill(static_cast<pid_t>(launcher_), SIGTERM);
  }
}

QProcessEnvironment AccessibilityBus::For(QProcessEnvironment env) const {
  env.insert("DBUS_SESSION_BUS_ADDRESS", session_);
  env.remove("AT_SPI_BUS_ADDRESS");
  // Qt's switch that joins the bus whatever org.a11y.Status says: the
  // program must join because the desktop switched accessibility on.
  env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  return env;
}

std::string AccessibilityBus::Start() {
  if (!dir_.isValid()) return "no temporary directory: " + dir_.errorString().toStdString();

  // The launcher that the session bus starts inherits this environment: no
  // display (it would publish the bus on the X root window, where Qt would
  // find it whether or not IsEnabled is set), runtime files in our own
  // directory, and settings kept in memory rather than in the user's.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"})
    env.remove(name);
  env.insert("XDG_RUNTIME_DIR", dir_.path());
  env.insert("GSETTINGS_BACKEND", "memory");
  daemon_ = std::make_unique<QProcess>();
  daemon_->setProcessEnvironment(env);
  daemon_->setStandardErrorFile(dir_.filePath("dbus.log"));
  daemon_->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                 "--address=unix:dir=" + dir_.path()});
  if (!daemon_->waitForStarted(kStartTimeoutMs))
    return "dbus-daemon did not start (installed? tools/deps test): " +
           daemon_->errorString().toStdString();
  QByteArray address;
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!address.contains('\n')) {
    if (deadline.hasExpired() || daemon_->state() != QProcess::Running)
      return "dbus-daemon gave no address; see " + dir_.filePath("dbus.log").toStdString();
    daemon_->waitForReadyRead(kPollMs);
    address += daemon_->readAllStandardOutput();
  }
  session_ = QString::fromUtf8(address).trimmed();

  const QString name = "trigon-test-" + QString::number(reinterpret_cast<quintptr>(this));
  std::string error;
  {
    QDBusConnection bus = QDBusConnection::connectToBus(session_, name);
    QDBusMessage reply;
    if (!bus.isConnected()) {
      error = "cannot connect to the session bus: " + bus.lastError().message().toStdString();
    } else {
      // Setting the property starts the launcher (at-spi2-core's service
      // file), as a desktop's accessibility switch does.
      QDBusMessage set = Property("Set");
      set << "org.a11y.Status"
          << "IsEnabled" << QVariant::fromValue(QDBusVariant(true));
      QDBusMessage get = Property("Get");
      get << "org.a11y.Status"
          << "IsEnabled";
      error = Call(bus, set, &reply);
      if (error.empty()) error = Call(bus, get, &reply);
      if (error.empty() && !reply.arguments().value(0).value<QDBusVariant>().variant().toBool())
        error = "org.a11y.Status still says IsEnabled false";
      if (error.empty())
        error = Call(
            bus, QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, "GetAddress"),
            &reply);
      if (error.empty()) a11y_ = reply.arguments().value(0).toString();
      QDBusMessage pid =
          QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", "GetConnectionUnixProcessID");
      pid << kBusService;
      if (error.empty() && Call(bus, pid, &reply).empty())
        launcher_ = reply.arguments().value(0).toLongLong();
    }
  }
  QDBusConnection::disconnectFromBus(name);
  if (error.empty() && a11y_.isEmpty()) error = "the accessibility bus has no address";
  return error;
}
