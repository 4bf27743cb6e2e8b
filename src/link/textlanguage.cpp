/*
 * Works out from the locale variables which language to speak, then loads the translators for it.
 * ofProcess() takes the snapshot that chooseLanguage() reads, and languageOfLocale() judges one
 * name at a time for it. installTranslations() is a separate step that takes the chosen language.
 */
#include "link/textlanguage.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvo {

LocaleVariables LocaleVariables::ofProcess() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
          qEnvironmentVariable("LANG")};
}

std::optional<Language> languageOfLocale(QStringView name) {
  // language[_territory][.codeset][@modifier], or a tag such as sr-Latn-RS.
  QStringView modifier;
  // The modifier comes off before the codeset: "sr_RS.UTF-8@latin" gives modifier "latin" and then
  // "sr_RS". Cutting at the dot first would lose the modifier.
  if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
    modifier = name.mid(at + 1);
    name = name.left(at);
  }
  if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name = name.left(dot);
  QList<QStringView> subtags;
  // Splitting keeps empty parts, so an empty name still yields one subtag and first() is valid.
  for (QStringView part : name.split(u'_')) subtags += part.split(u'-');
  const QStringView code = subtags.first();
  if (code.compare(u"en", Qt::CaseInsensitive) == 0) return Language::English;
  if (code.compare(u"sr", Qt::CaseInsensitive) != 0) return std::nullopt;
  bool latin = modifier.endsWith(u"latin", Qt::CaseInsensitive);
  for (QStringView subtag : subtags.mid(1))
    if (subtag.compare(u"Latn", Qt::CaseInsensitive) == 0) latin = true;
  return latin ? Language::SerbianLatin : Language::SerbianCyrillic;
}

Language chooseLanguage(const LocaleVariables& variables, Language unknown) {
  if (!variables.language.isEmpty()) {
    for (QStringView entry : QStringView(variables.language).split(u':', Qt::SkipEmptyParts))
      if (const auto language = languageOfLocale(entry)) return *language;
    // No fall-through to the locale: LANGUAGE=de with LANG=sr_RS gives `unknown`.
    return unknown;
  }
  // The first variable set decides, even when it names no known language: LC_ALL=C hides
  // LANG=sr_RS.
  for (const QString* locale : {&variables.lcAll, &variables.lcMessages, &variables.lang})
    if (!locale->isEmpty()) return languageOfLocale(*locale).value_or(unknown);
  return unknown;
}

QList<QTranslator*> installTranslations(QCoreApplication& app, Language language) {
  QStringList files;
  switch (language) {
    case Language::SerbianCyrillic: files = {QStringLiteral(":/i18n/qtbase_sr.qm")}; break;
    case Language::SerbianLatin:
      files = {QStringLiteral(":/i18n/orvo_sr_Latn.qm"), QStringLiteral(":/i18n/qtbase_sr_Latn.qm")};
      break;
    case Language::English: files = {QStringLiteral(":/i18n/orvo_en.qm")}; break;
  }
  QList<QTranslator*> installed;
  for (const QString& file : files) {
    auto* translator = new QTranslator(&app);
    // Only translators that loaded and were installed are returned; the others are deleted here.
    if (translator->load(file) && app.installTranslator(translator))
      installed << translator;
    else
      delete translator;
  }
  return installed;
}

}  // namespace orvo
