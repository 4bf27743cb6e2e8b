#include "language.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace orvo::ctl {

namespace {

Language gLanguage = Language::English;

// What one language name ("sr_RS.UTF-8@latin", "en") stands for, if this
// program speaks it.
std::optional<Language> spoken(const QString& name) {
  const QString n = name.trimmed().toLower();
  const QString base = n.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  if (base == QLatin1String("sr")) {
    const bool latin = n.contains(QLatin1String("@latin")) || n.contains(QLatin1String("_latn"));
    return latin ? Language::SerbianLatin : Language::SerbianCyrillic;
  }
  if (base == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

// Loads one translation file from the resources; false when it is not there.
bool install(const char* name) {
  const QString path = QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(name));
  if (!QFile::exists(path)) return false;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(path)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

void installOrCyrillic(const char* latin, const char* cyrillic) {
  if (!install(latin) && cyrillic) install(cyrillic);
}

}  // namespace

Language chooseLanguage(const QString& languageList, const QString& locale) {
  for (const QString& entry : languageList.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (const auto l = spoken(entry)) return *l;
  const auto l = spoken(locale);
  return l && *l != Language::English ? *l : Language::English;
}

Language systemLanguage() {
  QString locale = qEnvironmentVariable("LC_ALL");
  if (locale.isEmpty()) locale = qEnvironmentVariable("LC_MESSAGES");
  if (locale.isEmpty()) locale = qEnvironmentVariable("LANG");
  return chooseLanguage(qEnvironmentVariable("LANGUAGE"), locale);
}

void installLanguage(Language language) {
  gLanguage = language;
  switch (language) {
    case Language::English: install("orvo_en"); break;
    case Language::SerbianCyrillic:
      install("orvoctl_sr");
      install("qtbase_sr");
      break;
    case Language::SerbianLatin:
      installOrCyrillic("orvoctl_sr_Latn", "orvoctl_sr");
      installOrCyrillic("qtbase_sr_Latn", "qtbase_sr");
      // The window's texts are Cyrillic at their source: without their
      // Latin file they stay so.
      installOrCyrillic("orvo_sr_Latn", nullptr);
      break;
  }
}

Language language() { return gLanguage; }

}  // namespace orvo::ctl
