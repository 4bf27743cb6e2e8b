#include "ui/language.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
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

namespace {

// Building a calendar widget takes a few milliseconds, so a field's calendar
// is made as it is first about to open: before the field handles the first
// click (a click on its arrow opens the calendar) or key. Qt keeps the made
// calendar, and a locale set on it stays when the field's own changes.
class SerbianCalendarOnOpen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress) {
      static_cast<QDateEdit*>(watched)->calendarWidget()->setLocale(serbianLocale());
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void useSerbianCalendar(QDateEdit* edit) { edit->installEventFilter(new SerbianCalendarOnOpen(edit)); }

}  // namespace orvo
