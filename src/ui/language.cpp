#include "ui/language.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QTranslator>

namespace orvo {
namespace {

Language calendarLanguage = Language::SerbianCyrillic;

}  // namespace

QList<QTranslator*> useWindowLanguage(QCoreApplication& app, Language language) {
  setCalendarLanguage(language);
  return installTranslations(app, language);
}

void setCalendarLanguage(Language language) { calendarLanguage = language; }

QLocale calendarLocale() {
  switch (calendarLanguage) {
    case Language::SerbianCyrillic: return QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia);
    case Language::SerbianLatin: return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    case Language::English: break;
  }
  const QLocale system = QLocale::system();
  return system.language() == QLocale::English ? system : QLocale(QLocale::English);
}

namespace {

// Building a calendar widget takes a few milliseconds, so a field's calendar
// is made as it is first about to open: before the field handles the first
// click (a click on its arrow opens the calendar) or key. Qt keeps the made
// calendar, and a locale set on it stays when the field's own changes.
class CalendarOnOpen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress) {
      static_cast<QDateEdit*>(watched)->calendarWidget()->setLocale(calendarLocale());
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void useLanguageCalendar(QDateEdit* edit) { edit->installEventFilter(new CalendarOnOpen(edit)); }

}  // namespace orvo
