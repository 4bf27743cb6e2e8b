#include "ui/language.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QTranslator>

namespace orvo {

QTranslator* installQtTranslation(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral(":/i18n/qtbase_sr.qm")) || !app.installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QLocale serbianLocale() { return QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia); }

void useSerbianCalendar(QDateEdit* edit) {
  // The calendar widget is made on first request and kept; a locale set on
  // it stays when the field's own locale changes.
  edit->calendarWidget()->setLocale(serbianLocale());
}

}  // namespace orvo
