#pragma once
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class QCoreApplication;
class QTranslator;

namespace orvo {

// The languages the tool's texts are written in: the given Serbian Cyrillic
// (the sources of the catalogue), its Serbian Latin and English.
enum class Language { SerbianCyrillic, SerbianLatin, English };

// The environment variables that name the language, as gettext and Qt read them.
struct LocaleVariables {
  QString language;    // LANGUAGE: a priority list, "sr@latin:en"
  QString lcAll;       // LC_ALL
  QString lcMessages;  // LC_MESSAGES
  QString lang;        // LANG
  static LocaleVariables ofProcess();
};

// The language one locale name or language tag names: Serbian Latin for
// "sr@latin", "sr_RS.UTF-8@latin", "sr-Latn", "sr_Latn_RS" (and KDE's
// "sr@ijekavianlatin"), Serbian Cyrillic for any other Serbian ("sr",
// "sr_RS.UTF-8", "sr_ME", "sr-Cyrl"), English for "en", "en_US.UTF-8";
// nullopt for anything else ("C", "POSIX", "de_DE", "hr").
std::optional<Language> languageOfLocale(QStringView name);

// The language to speak. LANGUAGE is a colon-separated priority list and,
// when it is set, the only one read: its first entry that names a language
// of ours wins. Without it, the locale does: LC_ALL, else LC_MESSAGES, else
// LANG, the first that is set. `unknown` when that names no language of
// ours (de, C, nothing set). LANGUAGE counts under the C locale too, as it
// does for Qt's translations. Qt's own reading (QLocale::system().uiLanguages())
// cannot be used: it reads sr_RS@latin as sr-RS and sr@latin as an unknown
// script "latin", and a locale of sr_RS@latin as Serbian Cyrillic.
Language chooseLanguage(const LocaleVariables& variables, Language unknown);

// Installs on `app` the translations that speak `language`, each built into
// the program: Serbian Cyrillic needs only Qt's own texts in Serbian (the
// catalogue's sources are Serbian Cyrillic), Serbian Latin the catalogue and
// Qt's texts in Latin, English the catalogue in English (Qt's own texts are
// English). The application owns the translators; they are returned so that
// a caller may remove them again. A translation that cannot be loaded is
// left out.
QList<QTranslator*> installTranslations(QCoreApplication& app, Language language);

}  // namespace orvo
