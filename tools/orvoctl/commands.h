#pragma once
#include <QString>
#include <QStringList>

namespace orvo::ctl {

// The whole program after start: reads the command line, runs the command
// and returns the exit status.
int runCommandLine(const QStringList& arguments);

// The --help text: what the program does, its commands, its options and
// its exit statuses.
QString helpText();

}  // namespace orvo::ctl
