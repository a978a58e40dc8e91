// A private X display for end-to-end runs: Xvfb on a free display number with
// openbox managing its windows, both ended when the session goes, even when a
// test fails half-way. It runs the X command-line tools on that display; which
// windows to look for and what to expect of them is left to the tests.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

class XSession {
 public:
  static constexpr int kWidth = 1024, kHeight = 768;

  XSession();
  // A screen of another size, for windows that a scaled desktop makes larger.
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts Xvfb, then openbox, and waits until the window manager runs.
  // Returns "" when all is up, else what went wrong.
  std::string Start();

  // ":3" and the like; empty before Start.
  const QString& Display() const { return display_; }
  // The caller's environment with DISPLAY set to this session's display.
  QProcessEnvironment Environment() const;
  // A directory that lives as long as the session (screenshots and the like).
  QString Dir() const { return dir_.path(); }
  // Keeps Dir() on disk after the session, for a look after a failure.
  void KeepDir() { dir_.setAutoRemove(false); }

  struct Result {
    bool finished = false;  // false: did not start or ran out of time (and was killed)
    int code = -1;
    QString out;  // standard output
    QString err;  // standard error, and why it did not finish
  };
  // Runs a program on this display and waits for it at most timeoutMs.
  Result Run(const QString& program, const QStringList& args, int timeoutMs = 10000) const;

 private:
  QTemporaryDir dir_;
  QString display_;
  int width_ = kWidth, height_ = kHeight;
  std::unique_ptr<QProcess> xvfb_, openbox_;
};

// Ends a process: asks it to terminate, then kills it if it does not.
void EndProcess(QProcess& process);
