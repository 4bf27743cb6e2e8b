// orvoctl: the register's service operations from a terminal or a script.

#include "commands.h"
#include "language.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char** argv) {
  // A reader that went away (a closed pipe) is a failed write to standard
  // output, said on standard error with its exit status, not a silent end.
  std::signal(SIGPIPE, SIG_IGN);
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("orvoctl"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
  // The system's language: LANGUAGE first, then the locale; Serbian under
  // a Serbian one, English otherwise.
  orvo::ctl::installLanguage(orvo::ctl::systemLanguage());
  return orvo::ctl::runCommandLine(QCoreApplication::arguments());
}
