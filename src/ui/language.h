#pragma once
#include "link/textlanguage.h"

#include <QList>
#include <QLocale>

class QCoreApplication;
class QDateEdit;
class QTranslator;

namespace orvo {

// Speaks `language` in the windows: their own texts and Qt's (the file
// chooser, the print preview and print dialogs, context menus, standard
// buttons, port and file errors) through the translations installed on the
// application (installTranslations), and the calendars' month and day names.
// To take effect on the window's texts it comes before the window is made.
// Returns the installed translators, which the application owns.
QList<QTranslator*> useWindowLanguage(QCoreApplication& app, Language language);

// The language the calendars name months and days in (Serbian Cyrillic until
// useWindowLanguage says otherwise).
void setCalendarLanguage(Language language);

// The locale of the date pickers' calendars: Serbian as spoken in Serbia, in
// Cyrillic or in Latin; for English the system's locale when it is English,
// otherwise Qt's English.
QLocale calendarLocale();

// Gives the picker's pop-up calendar the month and day names of the window's
// language, from the moment it first opens (it is made then). The field
// itself keeps the system locale and its fixed display format, so the date
// shown and typed does not change.
void useLanguageCalendar(QDateEdit* edit);

}  // namespace orvo
