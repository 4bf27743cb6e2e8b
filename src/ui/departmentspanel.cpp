/*
 * Shows the departments as rows of name, price and tax letter, and exchanges them with the
 * register through the departments exchange. A read delivers all rows in one signal, and a write
 * collects all rows before it starts. The tax lists stay empty until startup fills them, so
 * startup has to run before a read can select a letter. Names and prices travel as texts, the tax
 * group as its position in the list.
 */
#include "ui/departmentspanel.h"

#include "exchange/departmentsexchange.h"
#include "link/registerstate.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"
#include "params/taxletters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kFirstRowTop = 32;
constexpr int kRowStep = 24;

// d counts from 0 and the object name from 1: rowName("edtS", 0, "Name") gives edtS1Name.
QString rowName(const char* prefix, int d, const char* suffix) {
  return QString::fromLatin1(prefix) + QString::number(d + 1) + QString::fromLatin1(suffix);
}

}  // namespace

DepartmentsPanel::DepartmentsPanel(QGroupBox* group, DepartmentsExchange& exchange, const ShownReads* shown)
    : QObject(group), gbStands(group), exchange_(exchange) {
  Label4 = makeLabel(group, QStringLiteral("Label4"), {4, 16, 20, 14});
  Label5 = makeLabel(group, QStringLiteral("Label5"), {24, 16, 136, 14});
  for (int d = 0; d < kRows; ++d) {
    // Row 0 starts at 32, row 1 at 56. The label sits 3 lower than the fields.
    const int top = kFirstRowTop + kRowStep * d;
    rowLabels[d] = makeLabel(group, rowName("lblS", d, ""), {2, top + 3, 22, 16});
    names[d] = makeRegisterTextField(group, rowName("edtS", d, "Name"), {24, top, 136, 21}, kDepartmentNameChars);
    prices[d] = makeRegisterTextField(group, rowName("edtS", d, "Price"), {162, top, 55, 21}, kDepartmentNameChars);
    auto* list = new QComboBox(group);
    list->setObjectName(rowName("cbS", d, "TG"));
    list->setGeometry(219, top, 37, 21);
    taxLists[d] = list;
  }

  // The group must already have its final size, since the positions are worked out once, here. The
  // 24 is three gaps of 8, left, between and right: a group 264 wide gives buttons of 120, at 8
  // and at 136.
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

  connect(&exchange_, &DepartmentsExchange::rowsRead, this,
          whenShown(shown, [this](const DepartmentRows& rows) { showRows(rows); }));
  // The panel enables the button here and nowhere disables it again.
  connect(&exchange_, &DepartmentsExchange::writeEnabled, this, whenShown(shown, [this] { btnSTWrite->setEnabled(true); }));

  std::vector<FieldEntry> fields;
  for (int d = 0; d < kRows; ++d) {
    QLineEdit* name = names[d];
    const QString n = QStringLiteral("departments.%1.").arg(d + 1);
    fields.push_back({n + "name", name,
                      [name] { return hint::text(kDepartmentNameMinChars, kDepartmentNameChars, name->text()); }});
    // The fractions setting is looked up when the hint is asked for, so a change made after
    // construction still counts.
    fields.push_back({n + "price", prices[d],
                      [this] { return hint::departmentPrice(exchange_.engine().state().fractionsSetting); }});
    fields.push_back({n + "tax", taxLists[d], hint::taxGroupChoice});
  }
  // In the strip between the last row and the write button.
  feedback_ = new WriteFeedback(exchange_, group, {16 + buttonWidth, buttonsTop - 12, buttonWidth, 12},
                                QStringLiteral("btnSTWriteSign"), fieldTable(std::move(fields)));
}

void DepartmentsPanel::setCaptions() {
  gbStands->setTitle(text::caption::Departments);
  Label4->setText(text::caption::NumberShort);
  Label5->setText(text::caption::DepartmentName);
  for (int d = 0; d < kRows; ++d) rowLabels[d]->setText(text::caption::DepartmentRow[d]);
  // A row has no caption per field: its label and the column say which.
  namespace f = text::field;
  for (int d = 0; d < kRows; ++d) {
    const QString row = f::Department.arg(d);
    rowLabels[d]->setBuddy(names[d]);
    names[d]->setAccessibleName(f::Row.arg(row, f::Name));
    prices[d]->setAccessibleName(f::Row.arg(row, f::Price));
    taxLists[d]->setAccessibleName(f::Row.arg(row, f::TaxGroup));
  }
  btnSTRead->setText(text::caption::ReadButton);
  btnSTWrite->setText(text::caption::WriteButton);
  // Reads the captions set just above, so it has to come after them.
  for (QPushButton* b : {btnSTRead, btnSTWrite}) nameButtonFor(b, text::profile::AreaDepartments);
}

void DepartmentsPanel::startup() {
  for (QComboBox* list : taxLists) {
    // Without this, a second startup would append the letters again and the positions past the
    // first set would match no tax index.
    list->clear();
    // Letters are added in index order, so a list position is the tax index itself; showRows and
    // btnSTWriteClick rely on this and convert nothing.
    for (int k = 0; k < int(TaxGroupLetters.size()); ++k) list->addItem(taxLetter(k));
    list->setCurrentIndex(0);
  }
}

void DepartmentsPanel::btnSTReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void DepartmentsPanel::showRows(const DepartmentRows& rows) {
  for (int d = 0; d < kRows; ++d) {
    showRegisterText(names[d], rows[d].name);
    showRegisterText(prices[d], rows[d].price);
    // A tax index without a letter selects nothing; a write then refuses it.
    taxLists[d]->setCurrentIndex(rows[d].taxIndex);
  }
}

// A list with nothing selected gives currentIndex() -1, which goes into the row unchanged. The
// rows are complete before the feedback and the exchange are started.
void DepartmentsPanel::btnSTWriteClick() {
  DepartmentRows rows;
  for (int d = 0; d < kRows; ++d)
    rows[d] = {names[d]->text(), prices[d]->text(), taxLists[d]->currentIndex()};
  feedback_->writeStarting();
  exchange_.write(rows);
}

}  // namespace orvo
