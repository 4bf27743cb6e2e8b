// orvoctl: the register's service operations from a terminal or a script.

#include "commands.h"
#include "wintext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <csignal>

int main(int argc, char** argv) {
  // A reader that went away (a closed pipe) is a failed write to standard
  // output, said on standard error with its exit status, not a silent end.
  std::signal(SIGPIPE, SIG_IGN);
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("orvoctl"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
  // The system's language: Serbian under a Serbian locale, English otherwise.
  QTranslator translator;
  if (translator.load(QLocale::system(), QStringLiteral("orvoctl"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(&translator);
    orvo::ctl::setSerbian(true);
  }
  return orvo::ctl::runCommandLine(QCoreApplication::arguments());
}
