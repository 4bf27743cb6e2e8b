#include "ui/clockpanel.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "params/clock.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace orvo {

ClockPanel::ClockPanel(QGroupBox* group, LinkEngine& engine)
    : QObject(group), GBTimeDate(group), engine_(engine) {
  // Date and time side by side with their captions above them, the two
  // buttons full width below, so every caption fits the narrow group.
  Label19 = new QLabel(group);
  Label19->setObjectName("Label19");
  Label19->setGeometry(6, 17, 98, 14);
  dtpSetDate = new QDateEdit(group);
  dtpSetDate->setObjectName("dtpSetDate");
  dtpSetDate->setGeometry(5, 31, 100, 22);
  dtpSetDate->setCalendarPopup(true);
  dtpSetDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  Label23 = new QLabel(group);
  Label23->setObjectName("Label23");
  Label23->setGeometry(108, 17, 72, 14);
  dtpSetTime = new QTimeEdit(group);
  dtpSetTime->setObjectName("dtpSetTime");
  dtpSetTime->setGeometry(107, 31, 74, 22);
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

  engine_.setHandler(Code::ReadClock, [this](const QByteArray& p) { onClock(p); });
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

void ClockPanel::btnReadDateTimeClick() { engine_.readCommand(Code::ReadClock); }

void ClockPanel::onClock(const QByteArray& payload) {
  engine_.beginResponse();
  btnWriteDateTime->setEnabled(true);
  const ClockInfo info = decodeClock(payload);
  // A clock that is still no valid date after the repair leaves both
  // pickers as they were; a bound that is no valid moment leaves the bound.
  // The rest of the answer is taken either way.
  if (info.clock) {
    dtpSetDate->setDate(info.clock->date());
    dtpSetTime->setTime(info.clock->time());
  }
  if (info.lowerBound) engine_.state().clockLowerBound = *info.lowerBound;
  engine_.endResponse();
}

void ClockPanel::btnWriteDateTimeClick() {
  engine_.resetRx();
  if (!engine_.state().serviceModeActive) return;
  const QDateTime moment = wallClock(dtpSetDate->date(), dtpSetTime->time());
  const auto payload = encodeClock(moment);
  // Refused before anything is built: the buffer keeps the frame a running
  // time-out may still resend.
  if (!clockMomentAllowed(moment, engine_.state().clockLowerBound) || !payload) {
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
    return;
  }
  engine_.view().setStatus(text::Writing);
  engine_.view().setProgress(16);
  if (!engine_.SendOnce(engine_.build(Code::WriteClock, *payload))) return;
  engine_.endWrite();
}

}  // namespace orvo
