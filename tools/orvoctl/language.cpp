/*
 * Keeps the process-wide language choice and hooks up the translators for it. The choice is stored
 * before anything is loaded, so language() answers English until installLanguage() has run.
 */
#include "language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvo::ctl {

namespace {
Language gLanguage = Language::English;
}  // namespace

Language systemLanguage() { return chooseLanguage(LocaleVariables::ofProcess(), Language::English); }

void installLanguage(Language language) {
  gLanguage = language;
  QCoreApplication* app = QCoreApplication::instance();
  installTranslations(*app, language);
  if (language == Language::English) return;
  auto* own = new QTranslator(app);
  const QString file = language == Language::SerbianLatin ? QStringLiteral(":/i18n/orvoctl_sr_Latn.qm")
                                                          : QStringLiteral(":/i18n/orvoctl_sr.qm");
  // A catalogue that does not load is deleted at once; a loaded one stays, owned by the
  // application.
  if (own->load(file))
    QCoreApplication::installTranslator(own);
  else
    delete own;
}

Language language() { return gLanguage; }

}  // namespace orvo::ctl
