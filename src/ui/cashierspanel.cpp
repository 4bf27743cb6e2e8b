#include "ui/cashierspanel.h"

#include "exchange/cashiersexchange.h"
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

CashiersPanel::CashiersPanel(QGroupBox* group, CashiersExchange& exchange)
    : QObject(group), gbOperators(group), exchange_(exchange) {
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

  connect(&exchange_, &CashiersExchange::entryRead, this, &CashiersPanel::showEntry);
  connect(&exchange_, &CashiersExchange::writeOffered, btnOWrite, [this] { btnOWrite->setEnabled(true); });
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

void CashiersPanel::btnOReadClick() { exchange_.read(); }

void CashiersPanel::showEntry(const CashierEntry& entry) {
  if (entry.index == 0) {
    edtAdminPass->setText(entry.adminPassword);
    edtServicePass->setText(entry.servicePassword);
  } else if (entry.index <= kCashierCount) {
    edtOp[entry.index - 1]->setText(entry.name);
    edtOPass[entry.index - 1]->setText(entry.password);
  }
}

void CashiersPanel::btnOWriteClick() {
  CashierList list;
  list.adminPassword = edtAdminPass->text();
  list.servicePassword = edtServicePass->text();
  for (int k = 0; k < kCashierCount; ++k) list.cashiers[size_t(k)] = {edtOp[k]->text(), edtOPass[k]->text()};
  exchange_.write(list);
}

}  // namespace orvo
