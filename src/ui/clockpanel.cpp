#include "ui/clockpanel.h"

#include "exchange/clockexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"
#include "link/registerstate.h"
#include "params/clock.h"
#include "ui/language.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace orvo {

ClockPanel::ClockPanel(QGroupBox* group, ClockExchange& exchange, const ShownReads* shown)
    : QObject(group), GBTimeDate(group), exchange_(exchange) {
  // Date and time side by side with their captions above them, the two
  // buttons full width below, so every caption fits the narrow group.
  Label19 = new QLabel(group);
  Label19->setObjectName("Label19");
  Label19->setGeometry(6, 17, 98, 14);
  dtpSetDate = makeControl<QDateEdit>(group, "dtpSetDate", {5, 31, 100, 22});
  dtpSetDate->setCalendarPopup(true);
  useLanguageCalendar(dtpSetDate);
  dtpSetDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  Label23 = new QLabel(group);
  Label23->setObjectName("Label23");
  Label23->setGeometry(108, 17, 72, 14);
  dtpSetTime = makeControl<QTimeEdit>(group, "dtpSetTime", {107, 31, 74, 22});
  // The seconds take part in the check against the bound, so they are shown.
  dtpSetTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  dtpSetTime->setButtonSymbols(QAbstractSpinBox::NoButtons);

  btnReadDateTime = new QPushButton(group);
  btnReadDateTime->setObjectName("btnReadDateTime");
  btnReadDateTime->setGeometry(6, 57, 173, 23);
  btnWriteDateTime = new QPushButton(group);
  btnWriteDateTime->setObjectName("btnWriteDateTime");
  btnWriteDateTime->setGeometry(6, 81, 173, 23);
  connect(btnReadDateTime, &QPushButton::clicked, this, &ClockPanel::btnReadDateTimeClick);
  connect(btnWriteDateTime, &QPushButton::clicked, this, &ClockPanel::btnWriteDateTimeClick);

  connect(&exchange_, &ClockExchange::clockRead, this,
          whenShown(shown, [this](const ClockInfo& info) { showClock(info); }));

  // A refused moment marks the picker that makes it too early: the date
  // when it lies before the bound's day or outside the register's years,
  // the time otherwise.
  auto find = [this](const QString& field) {
    WriteFeedback::Target t;
    if (field != u"clock") return t;
    const QDate date = dtpSetDate->date();
    const QDateTime bound = exchange_.engine().state().clockLowerBound;
    if (date.year() < kClockFirstYear || date.year() > kClockLastYear) {
      t.control = dtpSetDate;
      t.hint = hint::clockYears();
    } else {
      t.control = bound.isValid() && date < bound.date() ? static_cast<QWidget*>(dtpSetDate) : dtpSetTime;
      t.hint = hint::clockAfter(bound);
    }
    return t;
  };
  // Beside the write button, right of the group, where the hidden currency
  // group lies.
  feedback_ = new WriteFeedback(exchange_, group->parentWidget(),
                                {group->x() + group->width() + 4, group->y() + 83, 128, 18},
                                QStringLiteral("btnWriteDateTimeSign"), find);
}

void ClockPanel::setCaptions() {
  GBTimeDate->setTitle(text::caption::ClockGroup);
  Label19->setText(text::caption::Date);
  Label23->setText(text::caption::Time);
  btnReadDateTime->setText(text::caption::ReadButton);
  btnWriteDateTime->setText(text::caption::WriteButton);
  for (QPushButton* b : {btnReadDateTime, btnWriteDateTime}) nameButtonFor(b, text::profile::AreaClock);
  // The two pickers share their captions with the commissioning's.
  Label19->setBuddy(dtpSetDate);
  Label23->setBuddy(dtpSetTime);
  const QString group = bareCaption(text::caption::ClockGroup);
  dtpSetDate->setAccessibleName(text::field::Row.arg(group, bareCaption(text::caption::Date)));
  dtpSetTime->setAccessibleName(text::field::Row.arg(group, bareCaption(text::caption::Time)));
}

void ClockPanel::startup() {
  const QDateTime now = thisComputersTime();
  dtpSetDate->setDate(now.date());
  dtpSetTime->setTime(now.time());
}

void ClockPanel::btnReadDateTimeClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void ClockPanel::showClock(const ClockInfo& info) {
  btnWriteDateTime->setEnabled(true);
  // A clock that is still no valid date after the repair leaves both
  // pickers as they were.
  if (info.clock) {
    dtpSetDate->setDate(info.clock->date());
    dtpSetTime->setTime(info.clock->time());
  }
}

void ClockPanel::btnWriteDateTimeClick() {
  feedback_->writeStarting();
  exchange_.write(wallClock(dtpSetDate->date(), dtpSetTime->time()));
}

}  // namespace orvo
