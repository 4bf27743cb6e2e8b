#pragma once
#include "link/textlanguage.h"

namespace orvo::ctl {

// The languages orvoctl speaks, chosen as the window chooses (from
// LANGUAGE and the locale), except that a language of no translation gives
// English: its own texts are English, the window's texts (which the core
// hands up) are Serbian Cyrillic at their source.
using Language = orvo::Language;
Language systemLanguage();

// Installs the translations for `language` from the program's resources:
// the core's (the window's texts and Qt's) and this program's own, Serbian
// Cyrillic (orvoctl_sr) or Latin (orvoctl_sr_Latn). Call once, after the
// application object exists; language() tells what was installed.
void installLanguage(Language language);
Language language();
inline bool serbian() { return language() != Language::English; }

}  // namespace orvo::ctl
