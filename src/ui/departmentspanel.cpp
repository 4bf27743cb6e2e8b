#include "ui/departmentspanel.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/departments.h"
#include "params/taxletters.h"
#include "ui/win1251validator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kFirstRowTop = 32;
constexpr int kRowStep = 24;

QString rowName(const char* prefix, int d, const char* suffix) {
  return QString::fromLatin1(prefix) + QString::number(d + 1) + QString::fromLatin1(suffix);
}

QLabel* label(QWidget* parent, const QString& name, QRect geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

QLineEdit* field(QWidget* parent, const QString& name, QRect geometry) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  limitTyping(e, kDepartmentNameChars);  // both fields take at most 18 characters
  return e;
}

}  // namespace

DepartmentsPanel::DepartmentsPanel(QGroupBox* group, LinkEngine& engine)
    : QObject(group), gbStands(group), engine_(engine) {
  Label4 = label(group, QStringLiteral("Label4"), {4, 16, 20, 14});
  Label5 = label(group, QStringLiteral("Label5"), {24, 16, 136, 14});
  for (int d = 0; d < kRows; ++d) {
    const int top = kFirstRowTop + kRowStep * d;
    rowLabels[d] = label(group, rowName("lblS", d, ""), {2, top + 3, 22, 16});
    names[d] = field(group, rowName("edtS", d, "Name"), {24, top, 136, 21});
    prices[d] = field(group, rowName("edtS", d, "Price"), {162, top, 55, 21});
    auto* list = new QComboBox(group);
    list->setObjectName(rowName("cbS", d, "TG"));
    list->setGeometry(219, top, 37, 21);
    taxLists[d] = list;
  }

  const int buttonsTop = group->height() - 32;
  const int buttonWidth = (group->width() - 24) / 2;
  btnSTRead = new QPushButton(group);
  btnSTRead->setObjectName("btnSTRead");
  btnSTRead->setGeometry(8, buttonsTop, buttonWidth, 25);
  btnSTWrite = new QPushButton(group);
  btnSTWrite->setObjectName("btnSTWrite");
  btnSTWrite->setGeometry(16 + buttonWidth, buttonsTop, buttonWidth, 25);
  connect(btnSTRead, &QPushButton::clicked, this, &DepartmentsPanel::btnSTReadClick);
  connect(btnSTWrite, &QPushButton::clicked, this, &DepartmentsPanel::btnSTWriteClick);

  engine_.setHandler(Code::ReadDepartments, [this](const QByteArray& p) { onDepartments(p); });
}

void DepartmentsPanel::setCaptions() {
  gbStands->setTitle(text::caption::Departments);
  Label4->setText(text::caption::NumberShort);
  Label5->setText(text::caption::DepartmentName);
  for (int d = 0; d < kRows; ++d) rowLabels[d]->setText(text::caption::DepartmentRow[d]);
  btnSTRead->setText(text::caption::ReadButton);
  btnSTWrite->setText(text::caption::WriteButton);
}

void DepartmentsPanel::startup() {
  for (QComboBox* list : taxLists) {
    list->clear();
    for (int k = 0; k < int(TaxGroupLetters.size()); ++k) list->addItem(taxLetter(k));
    list->setCurrentIndex(0);
  }
}

void DepartmentsPanel::btnSTReadClick() { engine_.readCommand(Code::ReadDepartments); }

void DepartmentsPanel::onDepartments(const QByteArray& payload) {
  engine_.beginResponse();
  const DepartmentRows rows =
      decodeDepartments(payload, engine_.state().fractionsSetting, decimalSeparator());
  for (int d = 0; d < kRows; ++d) {
    putFieldText(names[d], rows[d].name);
    putFieldText(prices[d], rows[d].price);
    // A tax index without a letter selects nothing; a write then refuses it.
    taxLists[d]->setCurrentIndex(rows[d].taxIndex);
  }
  engine_.endResponse();
  btnSTWrite->setEnabled(true);
}

void DepartmentsPanel::btnSTWriteClick() {
  if (!engine_.beginWrite(1)) return;
  DepartmentRows rows;
  for (int d = 0; d < kRows; ++d)
    rows[d] = {names[d]->text(), prices[d]->text(), taxLists[d]->currentIndex()};
  const DepartmentPayload frame =
      encodeDepartments(rows, engine_.state().fractionsSetting, decimalSeparator());
  if (!frame.platformError.isEmpty()) {
    // A price that is no number ends the write with the platform's message;
    // nothing runs afterwards, so "please wait" does not stay on the status line.
    engine_.clearTx();
    engine_.messenger().show(text::TitleError, frame.platformError);
  } else if (!frame.valid) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteDepartments, frame.payload))) {
    return;  // the port refused the bytes; its message has been shown
  }
  engine_.endWrite();
}

}  // namespace orvo
