// A private D-Bus session with Debian's accessibility bus (at-spi2-core)
// behind it, switched on as a desktop switches it on: org.a11y.Status says
// IsEnabled. A program started with this session's address joins the
// accessibility bus; reading it is left to AtspiReader.h.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

class AccessibilityBus {
 public:
  AccessibilityBus() = default;
  ~AccessibilityBus();
  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // Starts the session bus, sets IsEnabled (which starts the accessibility
  // bus's launcher) and reads it back with the accessibility bus's address.
  // Returns "" when all is up, else what went wrong.
  std::string Start();

  // The session bus's address, for the program's environment.
  const QString& SessionAddress() const { return session_; }
  // The accessibility bus's address, for the reader.
  const QString& Address() const { return a11y_; }
  // `env` with this session bus and no other accessibility bus.
  QProcessEnvironment For(QProcessEnvironment env) const;

 private:
  QTemporaryDir dir_;  // the buses' sockets and runtime files
  std::unique_ptr<QProcess> daemon_;
  QString session_, a11y_;
  qint64 launcher_ = 0;  // the process of the accessibility bus's launcher
};
