// orvoctl: the register's service operations from a terminal or a script.

#include "commands.h"
#include "wintext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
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
