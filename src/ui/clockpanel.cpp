#include "ui/clockpanel.h"

#include "exchange/clockexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/language.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace orvo {

ClockPanel::ClockPanel(QGroupBox* group, ClockExchange& exchange)
    : QObject(group), GBTimeDate(group), exchange_(exchange) {
  // Date and time side by side with their captions above them, the two
  // buttons full width below, so every caption fits the narrow group.
  Label19 = new QLabel(group);
  Label19->setObjectName("Label19");
  Label19->setGeometry(6, 17, 98, 14);
  dtpSetDate = makeControl<QDateEdit>(group, "dtpSetDate", {5, 31, 100, 22});
  dtpSetDate->setCalendarPopup(true);
  useSerbianCalendar(dtpSetDate);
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

  connect(&exchange_, &ClockExchange::clockRead, this, &ClockPanel::showClock);
}

void ClockPanel::setCaptions() {
  GBTimeDate->setTitle(text::caption::ClockGroup);
  Label19->setText(text::caption::Date);
  Label23->setText(text::caption::Time);
  btnReadDateTime->setText(text::caption::ReadButton);
  btnWriteDateTime->setText(text::caption::WriteButton);
}

void ClockPanel::startup() {
  const QDateTime now = QDateTime::currentDateTime();
  dtpSetDate->setDate(now.date());
  dtpSetTime->setTime(now.time());
}

void ClockPanel::btnReadDateTimeClick() { exchange_.read(); }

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
  exchange_.write(wallClock(dtpSetDate->date(), dtpSetTime->time()));
}

}  // namespace orvo
