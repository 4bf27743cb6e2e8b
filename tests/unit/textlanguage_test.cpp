#include "link/textlanguage.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

const char* nameOf(Language l) {
  switch (l) {
    case Language::SerbianCyrillic: return "Serbian Cyrillic";
    case Language::SerbianLatin: return "Serbian Latin";
    case Language::English: return "English";
  }
  return "?";
}

}  // namespace

// LANGUAGE first, as a priority list; then LC_ALL, LC_MESSAGES, LANG; the
// caller's choice when none of them names Serbian or English.
TEST(ChooseLanguage, FromLanguageAndTheLocale) {
  using L = Language;
  struct Case {
    LocaleVariables variables;
    L unknown;
    L expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           // LANGUAGE alone, in the spellings of the desktops and of Qt.
           {{"sr@latin", "", "", ""}, L::SerbianCyrillic, L::SerbianLatin},
           {{"sr_RS@latin", "", "", ""}, L::SerbianCyrillic, L::SerbianLatin},
           {{"sr_RS.UTF-8@latin", "", "", ""}, L::SerbianCyrillic, L::SerbianLatin},
           {{"sr@ijekavianlatin", "", "", ""}, L::SerbianCyrillic, L::SerbianLatin},
           {{"sr-Latn", "", "", ""}, L::English, L::SerbianLatin},
           {{"sr_Latn_RS", "", "", ""}, L::English, L::SerbianLatin},
           {{"sr", "", "", ""}, L::English, L::SerbianCyrillic},
           {{"sr_RS.UTF-8", "", "", ""}, L::English, L::SerbianCyrillic},
           {{"sr_ME", "", "", ""}, L::English, L::SerbianCyrillic},
           {{"sr@ijekavian", "", "", ""}, L::English, L::SerbianCyrillic},
           {{"sr-Cyrl-RS", "", "", ""}, L::English, L::SerbianCyrillic},
           {{"en", "", "", ""}, L::SerbianCyrillic, L::English},
           {{"en_US.UTF-8", "", "", ""}, L::SerbianCyrillic, L::English},
           {{"en_GB", "", "", ""}, L::SerbianCyrillic, L::English},
           // A language of no translation: the caller's choice, for the
           // window Serbian Cyrillic, for orvoctl English.
           {{"de", "", "", ""}, L::SerbianCyrillic, L::SerbianCyrillic},
           {{"de", "", "", ""}, L::English, L::English},
           {{"C", "", "", ""}, L::English, L::English},
           {{"hr_HR.UTF-8", "", "", ""}, L::SerbianCyrillic, L::SerbianCyrillic},
           // The first entry of ours in the list, whatever comes after it.
           {{"de:sr@latin:en", "", "", ""}, L::English, L::SerbianLatin},
           {{"en:sr", "", "", ""}, L::SerbianCyrillic, L::English},
           {{"::sr", "", "", ""}, L::English, L::SerbianCyrillic},
           // A set LANGUAGE is the only list read, as for gettext and Qt:
           // one of no translation does not fall back on LANG.
           {{"de", "", "", "sr_RS.UTF-8"}, L::English, L::English},
           // It counts under the C locale too, as for Qt's translations.
           {{"sr@latin", "C", "", ""}, L::English, L::SerbianLatin},
           // It wins over the locale.
           {{"en", "sr_RS.UTF-8", "sr_RS.UTF-8", "sr_RS.UTF-8"}, L::SerbianCyrillic, L::English},
           // Without LANGUAGE, the first of LC_ALL, LC_MESSAGES and LANG that is set.
           {{"", "", "", "sr_RS.UTF-8"}, L::English, L::SerbianCyrillic},
           {{"", "", "", "sr_RS.UTF-8@latin"}, L::English, L::SerbianLatin},
           {{"", "", "", "sr_RS@latin"}, L::English, L::SerbianLatin},
           {{"", "", "", "en_US.UTF-8"}, L::SerbianCyrillic, L::English},
           {{"", "", "en_US.UTF-8", "sr_RS.UTF-8"}, L::SerbianCyrillic, L::English},
           {{"", "sr_RS@latin", "en_US.UTF-8", "en_US.UTF-8"}, L::English, L::SerbianLatin},
           // LC_ALL=C is the C locale, whatever LANG says.
           {{"", "C", "", "sr_RS.UTF-8"}, L::English, L::English},
           {{"", "POSIX", "", "en_US.UTF-8"}, L::SerbianCyrillic, L::SerbianCyrillic},
           {{"", "", "", "C.UTF-8"}, L::SerbianCyrillic, L::SerbianCyrillic},
           {{"", "", "", "de_DE.UTF-8"}, L::SerbianCyrillic, L::SerbianCyrillic},
           // Nothing set.
           {{"", "", "", ""}, L::SerbianCyrillic, L::SerbianCyrillic},
           {{"", "", "", ""}, L::English, L::English},
       }) {
    const LocaleVariables& v = c.variables;
    EXPECT_STREQ(nameOf(chooseLanguage(v, c.unknown)), nameOf(c.expected))
        << "LANGUAGE=" << v.language.toStdString() << " LC_ALL=" << v.lcAll.toStdString()
        << " LC_MESSAGES=" << v.lcMessages.toStdString() << " LANG=" << v.lang.toStdString()
        << ", unknown: " << nameOf(c.unknown);
  }
}
