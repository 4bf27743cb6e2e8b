#pragma once
#include <QString>

namespace orvo::ctl {

// The languages orvoctl speaks: its own texts are English, the window's
// texts (which the core hands up) are Serbian Cyrillic at their source.
enum class Language { English, SerbianCyrillic, SerbianLatin };

// The language for the environment's LANGUAGE (a colon-separated list,
// first choice first) and locale (LC_ALL, else LC_MESSAGES, else LANG):
// the first LANGUAGE entry this program speaks ("sr", "sr_RS@latin",
// "en_GB"), otherwise Serbian under a Serbian locale and English under any
// other. "@latin" or the Latn script is Serbian Latin.
Language chooseLanguage(const QString& languageList, const QString& locale);
// The same from this process's environment.
Language systemLanguage();

// Installs the translations for `language` from the program's resources:
// English, the window's texts in English (orvo_en); Serbian Cyrillic, this
// program's texts (orvoctl_sr) and Qt's (qtbase_sr), the window's being
// their own sources; Serbian Latin, the Latin files of all three, each one
// missing falling back to its Cyrillic twin. Call once, after the
// application object exists; language() tells what was installed.
void installLanguage(Language language);
Language language();
inline bool serbian() { return language() != Language::English; }

}  // namespace orvo::ctl
