/*
 * Builds the command line from the environment and starts it with the X platform forced and both
 * output channels merged.
 */
#include "ProgramCommand.h"

#include <QProcess>

QStringList ProgramCommand() {
  const QString program = qEnvironmentVariable("TRIGON_PROGRAM", TRIGON_BINARY);
  // An unset launcher splits into an empty list, leaving the program as front().
  return QProcess::splitCommand(qEnvironmentVariable("TRIGON_LAUNCHER")) << program;
}

std::string StartProgram(QProcess& process, QProcessEnvironment env, int waitMs) {
  env.insert("QT_QPA_PLATFORM", "xcb");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  const QStringList command = ProgramCommand();
  process.start(command.front(), command.mid(1));
  if (process.waitForStarted(waitMs)) return "";
  return (command.join(' ') + ": " + process.errorString()).toStdString();
}
