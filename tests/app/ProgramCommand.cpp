/*
 * Puts the launcher's words, none when TRIGON_LAUNCHER is unset, before the program's path.
 */
#include "tests/app/ProgramCommand.h"

#include <QProcess>

QStringList ProgramCommand() {
  const QString program = qEnvironmentVariable("TRIGON_PROGRAM", TRIGON_BINARY);
  return QProcess::splitCommand(qEnvironmentVariable("TRIGON_LAUNCHER")) << program;
}
