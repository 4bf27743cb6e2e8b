#pragma once
#include <QLocale>

class QCoreApplication;
class QDateEdit;
class QTranslator;

namespace orvo {

// Puts Qt's own texts that the windows show (the file chooser, the print
// preview and print dialogs, context menus, standard buttons, port and file
// errors) into Serbian Cyrillic: the translation built into the program is
// installed on the application, which owns it. Returns the installed
// translator, or nullptr when the built-in translation cannot be loaded.
QTranslator* installQtTranslation(QCoreApplication& app);

// Serbian Cyrillic, as spoken in Serbia: the month and day names of the
// date pickers' calendars.
QLocale serbianLocale();

// Gives the picker's pop-up calendar Serbian month and day names, from the
// moment it first opens (it is made then). The field itself keeps the system
// locale and its fixed display format, so the date shown and typed does not
// change.
void useSerbianCalendar(QDateEdit* edit);

}  // namespace orvo
