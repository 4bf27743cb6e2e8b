/*
 * Builds the controls for the register's serial numbers, tax number and commissioning moment, and
 * ties them to an IdentityExchange. A read's answer arrives by signal and fills the fields; for a
 * register already fiscalized it also locks them. A write hands the exchange a function that
 * collects the fields, and the signal that the fiscalization was sent sets the lock without
 * another read. The feedback object is told before either exchange starts. Captions and the
 * pickers' first values are set apart from construction, by setCaptions and startup.
 */
#include "ui/identitypanel.h"

#include "exchange/identityexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"
#include "params/identity.h"
#include "ui/language.h"
#include "params/moment.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace orvo {

IdentityPanel::IdentityPanel(QWidget* form, IdentityExchange& exchange, const ShownReads* shown)
    : QObject(form), exchange_(exchange) {
  lblETAFP_Ser_No = makeLabel(form, "lblETAFP_Ser_No", {1, 66, 134, 14});
  edtETAFP_Ser_No = makeControl<QLineEdit>(form, "edtETAFP_Ser_No", {1, 81, 134, 21});
  // The limit binds setText as well as typing, so a longer serial from a read would be cut to 8
  // characters.
  edtETAFP_Ser_No->setMaxLength(8);
  lblFP_Ser_No = makeLabel(form, "lblFP_Ser_No", {1, 106, 134, 14});
  // Typing is limited to 12 characters, but the read may show up to 19.
  edtFP_Ser_No = makeControl<QLineEdit>(form, "edtFP_Ser_No", {1, 121, 134, 21});
  edtFP_Ser_No->setMaxLength(19);
  // The user cannot edit the serials; showIdentity fills them. A disabled field still returns its
  // text, which btnWriteClick relies on.
  for (QLineEdit* e : {edtETAFP_Ser_No, edtFP_Ser_No}) {
    e->setReadOnly(true);
    e->setEnabled(false);
  }

  GB1 = makeGroup(form, "GB1", {140, 53, 249, 50});
  Label1 = makeLabel(GB1, "Label1", {3, 22, 39, 16});
  dtpDate = makeControl<QDateEdit>(GB1, "dtpDate", {41, 19, 100, 22});
  dtpDate->setCalendarPopup(true);
  useLanguageCalendar(dtpDate);
  dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  Label2 = makeLabel(GB1, "Label2", {143, 22, 39, 16});
  dtpTime = makeControl<QTimeEdit>(GB1, "dtpTime", {182, 19, 63, 22});
  dtpTime->setDisplayFormat(QStringLiteral("HH:mm"));
  dtpTime->setButtonSymbols(QAbstractSpinBox::NoButtons);

  lblDZL_DanNo = makeLabel(form, "lblDZL_DanNo", {140, 106, 248, 14});
  edtDZL_DanNo = makeRegisterTextField(form, "edtDZL_DanNo", {140, 121, 248, 22}, 18);

  // Each caption names its field for a screen reader.
  lblETAFP_Ser_No->setBuddy(edtETAFP_Ser_No);
  lblFP_Ser_No->setBuddy(edtFP_Ser_No);
  lblDZL_DanNo->setBuddy(edtDZL_DanNo);
  Label1->setBuddy(dtpDate);
  Label2->setBuddy(dtpTime);

  btnRead = makeButton(form, "btnRead", {391, 95, 176, 25});
  btnWrite = makeButton(form, "btnWrite", {391, 120, 176, 25});
  connect(btnRead, &QPushButton::clicked, this, &IdentityPanel::btnReadClick);
  connect(btnWrite, &QPushButton::clicked, this, &IdentityPanel::btnWriteClick);

  // With this as context, the connection ends when the panel is destroyed, so the lambda never
  // runs on a dead panel.
  connect(&exchange_, &IdentityExchange::identityRead, this,
          whenShown(shown, [this](const IdentityInfo& info) { showIdentity(info); }));
  connect(&exchange_, &IdentityExchange::fiscalizationSent, this, &IdentityPanel::lockFiscalized);

  // Makes one hint function per serial field. The inner lambda copies the pointer and reads the
  // text only when called, so the hint fits what the field holds then. The minimum of 0 means just
  // an upper limit.
  auto serial = [](QLineEdit* e) { return [e] { return hint::text(0, kSerialFieldWidth - 1, e->text()); }; };
  // In the caption row of the tax number, after its text, beside the button.
  feedback_ = new WriteFeedback(
      exchange_, form, {330, 106, 58, 14}, QStringLiteral("btnWriteSign"),
      fieldTable({{QStringLiteral("identity.registerserial"), edtETAFP_Ser_No, serial(edtETAFP_Ser_No)},
                  {QStringLiteral("identity.fmserial"), edtFP_Ser_No, serial(edtFP_Ser_No)},
                  {QStringLiteral("identity.taxnumber"), edtDZL_DanNo,
                   [this] { return hint::taxNumber(edtDZL_DanNo->text()); }}}));
}

void IdentityPanel::setCaptions() {
  lblETAFP_Ser_No->setText(text::caption::RegisterSerial);
  lblFP_Ser_No->setText(text::caption::FmSerial);
  GB1->setTitle(text::caption::Commissioning);
  lblDZL_DanNo->setText(text::caption::TaxNumber);
  Label1->setText(text::caption::Date);
  Label2->setText(text::caption::Time);
  btnRead->setText(text::caption::ReadButton);
  btnWrite->setText(text::caption::WriteButton);
  for (QPushButton* b : {btnRead, btnWrite}) nameButtonFor(b, text::profile::AreaIdentity);
  // The two pickers share their captions with the clock's.
  const QString group = bareCaption(text::caption::Commissioning);
  // Date and time alone would not tell these pickers from the clock's, so the group's caption goes
  // in front, with closing colons removed.
  dtpDate->setAccessibleName(text::field::Row.arg(group, bareCaption(text::caption::Date)));
  dtpTime->setAccessibleName(text::field::Row.arg(group, bareCaption(text::caption::Time)));
}

void IdentityPanel::startup() {
  // One reading serves both pickers; two could fall on either side of midnight and pair a date
  // with the wrong time.
  const QDateTime now = thisComputersTime();
  dtpDate->setDate(now.date());
  dtpTime->setTime(now.time());
}

void IdentityPanel::btnReadClick() {
  // The answer does not come back here: it reaches showIdentity through the identityRead signal.
  feedback_->otherStarting();
  exchange_.read();
}

void IdentityPanel::showIdentity(const IdentityInfo& info) {
  edtFP_Ser_No->setText(info.fmSerial);
  edtETAFP_Ser_No->setText(info.registerSerial);
  showRegisterText(edtDZL_DanNo, info.taxNumber);
  // Not yet fiscalized: the pickers propose this computer's time, replacing what they showed, and
  // the tax number and the write button are open.
  if (!info.fiscalized) {
    startup();
    btnWrite->setEnabled(true);
    edtDZL_DanNo->setEnabled(true);
  } else {
    // Digits that form no valid moment leave the pickers as they were; the
    // rest of the answer is still shown.
    if (info.commissioned) {
      dtpDate->setDate(info.commissioned->date());
      dtpTime->setTime(info.commissioned->time());
    }
    // The style names no state, so the white also holds while the pickers are disabled below.
    dtpDate->setStyleSheet(QStringLiteral("background-color: white;"));
    dtpTime->setStyleSheet(QStringLiteral("background-color: white;"));
    edtDZL_DanNo->setEnabled(false);
    btnWrite->setEnabled(false);
    dtpDate->setEnabled(false);
    dtpTime->setEnabled(false);
    // Disabling the group also disables its children, the two picker labels included.
    GB1->setEnabled(false);
  }
}

// The fields are taken once the question has been answered yes.
void IdentityPanel::btnWriteClick() {
  feedback_->writeStarting();
  // The lambda reads the controls when the exchange calls it, not at the click, so the panel must
  // still exist then. The order of the values matters: the register's serial comes before the
  // fiscal memory's, and as both are strings a swap would compile unnoticed.
  exchange_.fiscalize([this] {
    return Fiscalization{edtETAFP_Ser_No->text(), edtFP_Ser_No->text(), dtpDate->date(), dtpTime->time(),
                         edtDZL_DanNo->text()};
  });
}

// Closes the same inputs as a read of a fiscalized register, but leaves their contents and the
// group box as they are.
void IdentityPanel::lockFiscalized() {
  btnWrite->setEnabled(false);
  dtpDate->setEnabled(false);
  dtpTime->setEnabled(false);
  edtDZL_DanNo->setEnabled(false);
}

}  // namespace orvo
