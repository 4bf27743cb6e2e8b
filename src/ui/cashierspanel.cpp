/*
 * Lays out the cashiers group at fixed positions and moves texts between its fields and the
 * cashiers exchange. A read arrives piecemeal: one entryRead signal fills one row or the two
 * special passwords. A write first gathers all the fields into one list and hands it over whole.
 * Both buttons tell the feedback object what is starting before they call the exchange. The
 * constructor sets no captions, so setCaptions has to run before the labels and buttons show any
 * text.
 */
#include "ui/cashierspanel.h"

#include "exchange/cashiersexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"
#include "params/cashiers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

// Row k starts at 46 + (k - 1) * 16: row 1 at 46, just under the headings that end at 45, and row
// 16 at 286, ending at 302.
constexpr int kRowsTop = 46;
constexpr int kRowHeight = 16;

}  // namespace

CashiersPanel::CashiersPanel(QGroupBox* group, CashiersExchange& exchange, const ShownReads* shown)
    : QObject(group), gbOperators(group), exchange_(exchange) {
  Label36 = makeLabel(group, "Label36", {206, 18, 255, 13});
  Label24 = makeLabel(group, "Label24", {6, 31, 24, 14});
  Label25 = makeLabel(group, "Label25", {32, 31, 170, 14});
  Label26 = makeLabel(group, "Label26", {206, 31, 84, 14});
  Label37 = makeLabel(group, "Label37", {296, 31, 90, 14});
  Label38 = makeLabel(group, "Label38", {388, 31, 73, 14});
  // k counts from 1 for the object names and the row position, while the arrays count from 0. They
  // hold 16 elements, so kCashierCount must not exceed that.
  for (int k = 1; k <= kCashierCount; ++k) {
    const int top = kRowsTop + (k - 1) * kRowHeight;
    const QString n = QString::number(k);
    lblOp[k - 1] = makeLabel(group, "lblOp" + n, {6, top, 24, kRowHeight});
    edtOp[k - 1] = makeRegisterTextField(group, "edtOp" + n, {32, top, 170, kRowHeight}, kCashierNameBytes);
    edtOPass[k - 1] = makePasswordField(group, "edtOPass" + n, {206, top, 84, kRowHeight}, 8);
  }
  edtAdminPass = makePasswordField(group, "edtAdminPass", {296, kRowsTop, 84, 20}, 8);
  edtServicePass = makePasswordField(group, "edtServicePass", {388, kRowsTop, 73, 20}, 8);

  chbShowPasswords = makeControl<QCheckBox>(group, "chbShowPasswords", {296, 72, 165, 18});
  connect(chbShowPasswords, &QCheckBox::toggled, this, &CashiersPanel::setPasswordsShown);

  btnORead = new QPushButton(group);
  btnORead->setObjectName("btnORead");
  btnORead->setGeometry(296, 248, 165, 25);
  btnOWrite = new QPushButton(group);
  btnOWrite->setObjectName("btnOWrite");
  btnOWrite->setGeometry(296, 276, 165, 25);
  connect(btnORead, &QPushButton::clicked, this, &CashiersPanel::btnOReadClick);
  connect(btnOWrite, &QPushButton::clicked, this, &CashiersPanel::btnOWriteClick);

  connect(&exchange_, &CashiersExchange::entryRead, this,
          whenShown(shown, [this](const CashierEntry& entry) { showEntry(entry); }));
  // The panel enables the button here and nowhere disables it again.
  connect(&exchange_, &CashiersExchange::writeOffered, btnOWrite, whenShown(shown, [this] { btnOWrite->setEnabled(true); }));

  std::vector<FieldEntry> fields = {{QStringLiteral("cashiers.admin.password"), edtAdminPass, hint::password},
                                    {QStringLiteral("cashiers.service.password"), edtServicePass, hint::password}};
  for (int k = 1; k <= kCashierCount; ++k) {
    // The hint's lambda keeps this pointer, not the text, so the length is judged by what the
    // field holds when the hint is asked for. Field names count from 1: edtOp[0] is
    // cashiers.1.name.
    QLineEdit* name = edtOp[k - 1];
    fields.push_back({QStringLiteral("cashiers.%1.name").arg(k), name,
                      [name] { return hint::text(kCashierNameMinChars, kCashierNameBytes, name->text()); }});
    fields.push_back({QStringLiteral("cashiers.%1.password").arg(k), edtOPass[k - 1], hint::password});
  }
  // Above the two buttons, below the "show passwords" box.
  feedback_ = new WriteFeedback(exchange_, group, {296, 228, 165, 18}, QStringLiteral("btnOWriteSign"),
                                fieldTable(std::move(fields)));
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
  // A row has no caption per field: its label and the column say which.
  namespace f = text::field;
  for (int k = 0; k < kCashierCount; ++k) {
    const QString row = f::Cashier.arg(k + 1);
    lblOp[k]->setBuddy(edtOp[k]);
    edtOp[k]->setAccessibleName(f::Row.arg(row, f::Name));
    edtOPass[k]->setAccessibleName(f::Row.arg(row, f::Password));
  }
  Label37->setBuddy(edtAdminPass);
  Label38->setBuddy(edtServicePass);
  btnORead->setText(c::ReadButton);
  btnOWrite->setText(c::WriteButton);
  // Has to follow the two setText calls, because the accessible name is built from the caption the
  // button has at this moment.
  for (QPushButton* b : {btnORead, btnOWrite}) nameButtonFor(b, text::profile::AreaCashiers);
}

void CashiersPanel::startup() {
  for (int k = 0; k < kCashierCount; ++k) {
    edtOp[k]->clear();
    edtOPass[k]->clear();
  }
  edtAdminPass->clear();
  edtServicePass->clear();
  chbShowPasswords->setChecked(false);
  // setChecked emits toggled only when the box changes state; the direct call hides the passwords
  // also when the box was already clear.
  setPasswordsShown(false);
}

void CashiersPanel::setPasswordsShown(bool shown) {
  const auto mode = shown ? QLineEdit::Normal : QLineEdit::Password;
  for (QLineEdit* e : edtOPass) e->setEchoMode(mode);
  edtAdminPass->setEchoMode(mode);
  edtServicePass->setEchoMode(mode);
}

void CashiersPanel::btnOReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void CashiersPanel::showEntry(const CashierEntry& entry) {
  // Index 0 carries the administrator and service passwords, 1 to kCashierCount a cashier in row
  // index - 1, so entry 16 lands in edtOp[15]. A larger index changes nothing.
  if (entry.index == 0) {
    showRegisterText(edtAdminPass, entry.adminPassword);
    showRegisterText(edtServicePass, entry.servicePassword);
  } else if (entry.index <= kCashierCount) {
    showRegisterText(edtOp[entry.index - 1], entry.name);
    showRegisterText(edtOPass[entry.index - 1], entry.password);
  }
}

void CashiersPanel::btnOWriteClick() {
  CashierList list;
  list.adminPassword = edtAdminPass->text();
  list.servicePassword = edtServicePass->text();
  // The list counts from 0, unlike the entry index of a read: cashier 1 goes into cashiers[0].
  // Empty fields go along as empty texts.
  for (int k = 0; k < kCashierCount; ++k) list.cashiers[size_t(k)] = {edtOp[k]->text(), edtOPass[k]->text()};
  feedback_->writeStarting();
  exchange_.write(list);
}

}  // namespace orvo
