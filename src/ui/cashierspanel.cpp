#include "ui/cashierspanel.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "ui/win1251validator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kRowsTop = 46;
constexpr int kRowHeight = 16;

QLabel* caption(QWidget* parent, const QString& name, QRect geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, QRect geometry, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setMaxLength(maxLength);
  e->setValidator(new Win1251Validator(e));
  return e;
}

QLineEdit* passwordEdit(QWidget* parent, const QString& name, QRect geometry) {
  QLineEdit* e = edit(parent, name, geometry, 8);
  e->setEchoMode(QLineEdit::Password);
  return e;
}

}  // namespace

CashiersPanel::CashiersPanel(QGroupBox* group, LinkEngine& engine)
    : QObject(group), gbOperators(group), engine_(engine) {
  Label36 = caption(group, "Label36", {206, 18, 255, 13});
  Label24 = caption(group, "Label24", {6, 31, 24, 14});
  Label25 = caption(group, "Label25", {32, 31, 170, 14});
  Label26 = caption(group, "Label26", {206, 31, 84, 14});
  Label37 = caption(group, "Label37", {296, 31, 90, 14});
  Label38 = caption(group, "Label38", {388, 31, 73, 14});
  for (int k = 1; k <= kCashierCount; ++k) {
    const int top = kRowsTop + (k - 1) * kRowHeight;
    const QString n = QString::number(k);
    lblOp[k - 1] = caption(group, "lblOp" + n, {6, top, 24, kRowHeight});
    edtOp[k - 1] = edit(group, "edtOp" + n, {32, top, 170, kRowHeight}, kCashierNameBytes);
    edtOPass[k - 1] = passwordEdit(group, "edtOPass" + n, {206, top, 84, kRowHeight});
  }
  edtAdminPass = passwordEdit(group, "edtAdminPass", {296, kRowsTop, 84, 20});
  edtServicePass = passwordEdit(group, "edtServicePass", {388, kRowsTop, 73, 20});

  chbShowPasswords = new QCheckBox(group);
  chbShowPasswords->setObjectName("chbShowPasswords");
  chbShowPasswords->setGeometry(296, 72, 165, 18);
  connect(chbShowPasswords, &QCheckBox::toggled, this, &CashiersPanel::setPasswordsShown);

  btnORead = new QPushButton(group);
  btnORead->setObjectName("btnORead");
  btnORead->setGeometry(296, 248, 165, 25);
  btnOWrite = new QPushButton(group);
  btnOWrite->setObjectName("btnOWrite");
  btnOWrite->setGeometry(296, 276, 165, 25);
  connect(btnORead, &QPushButton::clicked, this, &CashiersPanel::btnOReadClick);
  connect(btnOWrite, &QPushButton::clicked, this, &CashiersPanel::btnOWriteClick);

  engine_.setHandler(Code::ReadCashier, [this](const QByteArray& p) { onEntry(p); });
  engine_.setHandler(Code::WriteCashier, [this](const QByteArray& p) { onAcknowledge(p); });
}

void CashiersPanel::setCaptions() {
  namespace c = text::caption;
  gbOperators->setTitle(c::Cashiers);
  Label24->setText(c::NumberShort);
  Label25->setText(c::CashierName);
  Label36->setText(c::Passwords);
  Label26->setText(c::CashierPw);
  Label37->setText(c::AdminPw);
  Label38->setText(c::ServicePw);
  for (int k = 0; k < kCashierCount; ++k) lblOp[k]->setText(c::CashierRows[k]);
  chbShowPasswords->setText(c::ShowPasswords);
  btnORead->setText(c::ReadButton);
  btnOWrite->setText(c::WriteButton);
}

void CashiersPanel::startup() {
  for (int k = 0; k < kCashierCount; ++k) {
    edtOp[k]->clear();
    edtOPass[k]->clear();
  }
  edtAdminPass->clear();
  edtServicePass->clear();
  chbShowPasswords->setChecked(false);
  setPasswordsShown(false);
}

void CashiersPanel::setPasswordsShown(bool shown) {
  const auto mode = shown ? QLineEdit::Normal : QLineEdit::Password;
  for (QLineEdit* e : edtOPass) e->setEchoMode(mode);
  edtAdminPass->setEchoMode(mode);
  edtServicePass->setEchoMode(mode);
}

bool CashiersPanel::sendReadRequest(int k) {
  const char index = char(k);
  return engine_.SendArmed(engine_.build(Code::ReadCashier, QByteArrayView(&index, 1)), 0);
}

void CashiersPanel::btnOReadClick() {
  const char first = 0;
  engine_.readCommand(Code::ReadCashier, QByteArrayView(&first, 1));
}

void CashiersPanel::onEntry(const QByteArray& payload) {
  engine_.beginResponse();
  const CashierEntry entry = decodeCashierEntry(payload);
  if (entry.index == 0) {
    edtAdminPass->setText(entry.adminPassword);
    edtServicePass->setText(entry.servicePassword);
  } else if (entry.index <= kCashierCount) {
    edtOp[entry.index - 1]->setText(entry.name);
    edtOPass[entry.index - 1]->setText(entry.password);
  }
  // The chain ends after entry 16, or on an index past it.
  if (entry.index < kCashierCount) sendReadRequest(entry.index + 1);
  engine_.endResponse();
  btnOWrite->setEnabled(true);
}

void CashiersPanel::btnOWriteClick() {
  if (!engine_.beginWrite(1)) return;
  const auto entry = encodeAdminEntry(edtAdminPass->text(), edtServicePass->text());
  if (!entry) {
    engine_.clearTx();  // a refused entry never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteCashier, *entry))) {
    return;
  }
  engine_.endWrite();
}

void CashiersPanel::onAcknowledge(const QByteArray& payload) {
  engine_.stopRequest();
  engine_.view().setStatus(text::Writing);
  engine_.view().setProgress(1);
  engine_.clearTx();
  const int k = acknowledgedIndex(payload);
  // Only cashiers 1 to 16 are sent on request: entry 0 went out first, and
  // an index past 16 names no entry. Either ends the chain with nothing sent.
  std::optional<QByteArray> entry;
  if (k >= 1 && k <= kCashierCount) {
    entry = encodeCashierEntry(k, edtOp[k - 1]->text(), edtOPass[k - 1]->text());
    if (k == kCashierCount) btnOWrite->setEnabled(true);
  }
  if (!entry) {
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteCashier, *entry))) {
    engine_.resetRx();
    return;
  }
  engine_.endWrite();
  engine_.resetRx();
}

}  // namespace orvo
