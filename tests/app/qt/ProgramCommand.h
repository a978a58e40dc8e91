// The command that starts the program under test in the end-to-end tests: the
// one built beside them, or the one named by TRIGON_PROGRAM, behind the
// prefix in TRIGON_LAUNCHER, split at blanks ("qemu-aarch64" starts an arm64
// build on an x86-64 machine). Which program to build is left to the build
// and to tools/test-arch.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

QStringList ProgramCommand();

// Starts that command in `process` on the X platform with `env`, its output
// and errors merged; "" once it runs, else what went wrong.
std::string StartProgram(QProcess& process, QProcessEnvironment env, int waitMs);
