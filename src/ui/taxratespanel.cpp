#include "ui/taxratespanel.h"

#include "exchange/taxratesexchange.h"
#include "link/servicemode.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"
#include "params/decimal.h"
#include "params/taxletters.h"
#include "params/taxrates.h"
#include "ui/win1251validator.h"
#include "params/moment.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

namespace orvo {

TaxRatesPanel::TaxRatesPanel(QGroupBox* group, TaxRatesExchange& exchange, ControlSwitcher& switcher,
                             const ShownReads* shown)
    : QObject(group), gbTaxGroups(group), exchange_(exchange), switcher_(switcher) {
  // The headers go before the rows and columns come, so they are never
  // measured.
  sgTaxGroups = new QTableWidget(group);
  sgTaxGroups->setObjectName("sgTaxGroups");
  sgTaxGroups->horizontalHeader()->hide();
  sgTaxGroups->verticalHeader()->hide();
  sgTaxGroups->setColumnCount(2);
  sgTaxGroups->setRowCount(10);
  sgTaxGroups->setItemDelegate(new TextCellDelegate(sgTaxGroups));
  sgTaxGroups->setGeometry(8, 18, 106, 176);
  sgTaxGroups->setTextElideMode(Qt::ElideNone);
  sgTaxGroups->setWordWrap(false);
  sgTaxGroups->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 1px; }"));
  sgTaxGroups->setColumnWidth(0, 34);
  sgTaxGroups->setColumnWidth(1, 70);
  for (int r = 0; r < 10; ++r) sgTaxGroups->setRowHeight(r, 17);
  sgTaxGroups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgTaxGroups->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Row 0 and column 0 are fixed: drawn as headers and never edited.
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem;
      if (r == 0 || c == 0) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(group->palette().button());
        item->setForeground(group->palette().buttonText());
      }
      sgTaxGroups->setItem(r, c, item);
    }
  }

  chbRealNumbers = makeControl<QCheckBox>(group, "chbRealNumbers", {112, 20, 16, 16});
  chbRealNumbers->setChecked(true);
  chbRealNumbers->setVisible(false);
  chbRealNumbersLabel = new QLabel(group);
  chbRealNumbersLabel->setObjectName("chbRealNumbersLabel");
  chbRealNumbersLabel->setGeometry(112, 38, 36, 14);
  chbRealNumbersLabel->setVisible(false);
  connect(chbRealNumbers, &QCheckBox::toggled, this,
          [this](bool on) { exchange_.engine().state().fractionsSetting = on; });

  lblTGDate = new QLabel(group);
  lblTGDate->setObjectName("lblTGDate");
  lblTGDate->setGeometry(8, 196, 136, 14);
  dtpTaxGroups = makeControl<QDateEdit>(group, "dtpTaxGroups", {8, 210, 136, 20});
  dtpTaxGroups->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  dtpTaxGroups->setEnabled(false);
  lblTGTime = new QLabel(group);
  lblTGTime->setObjectName("lblTGTime");
  lblTGTime->setGeometry(8, 232, 136, 14);
  dtpTGTime = makeControl<QTimeEdit>(group, "dtpTGTime", {8, 246, 136, 20});
  dtpTGTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  dtpTGTime->setEnabled(false);

  lblTGDate->setBuddy(dtpTaxGroups);
  lblTGTime->setBuddy(dtpTGTime);

  btnTGRead = new QPushButton(group);
  btnTGRead->setObjectName("btnTGRead");
  btnTGRead->setGeometry(4, 269, 143, 21);
  btnTGWrite = new QPushButton(group);
  btnTGWrite->setObjectName("btnTGWrite");
  btnTGWrite->setGeometry(4, 290, 143, 21);
  connect(btnTGRead, &QPushButton::clicked, this, &TaxRatesPanel::btnTGReadClick);
  connect(btnTGWrite, &QPushButton::clicked, this, &TaxRatesPanel::btnTGWriteClick);

  connect(&exchange_, &TaxRatesExchange::ratesRead, this,
          whenShown(shown, [this](const TaxRateInfo& info) { showRates(info); }));
  // The hidden decimals box follows the register's setting, which the
  // exchange has taken as the price unit, whoever read it.
  connect(&exchange_, &TaxRatesExchange::fractionsRead, chbRealNumbers, &QCheckBox::setChecked);
  connect(&exchange_, &TaxRatesExchange::writeEnabled, btnTGWrite,
          whenShown(shown, [this](bool on) { btnTGWrite->setEnabled(on); }));
  connect(&exchange_, &TaxRatesExchange::articleTransferOpened, this, whenShown(shown, [this] {
            switcher_.setControlEnabled(QStringLiteral("btnARead"), true);
            switcher_.setControlEnabled(QStringLiteral("btnAWrite"), false);
          }));

  // A refused rate "rates.<n>" is the cell of group n. The group has no free
  // row for the sign: it stands on the page right beside the group, level
  // with the write button, in two lines.
  auto find = [this](const QString& field) {
    WriteFeedback::Target t;
    const QStringList parts = field.split(u'.');
    bool ok = false;
    const int row = parts.size() == 2 && parts[0] == u"rates" ? parts[1].toInt(&ok) : 0;
    if (ok && row >= 1 && row <= kTaxGroups) {
      t.grid = sgTaxGroups;
      t.cell = sgTaxGroups->model()->index(row, 1);
      t.hint = hint::taxRate();
    }
    return t;
  };
  const QRect beside(group->x() + group->width() + 2, group->y() + btnTGWrite->y() - 10, 44, 32);
  feedback_ = new WriteFeedback(exchange_, group->parentWidget(), beside, QStringLiteral("btnTGWriteSign"), find);
  feedback_->sign()->setWordWrap(true);
}

void TaxRatesPanel::setCaptions() {
  gbTaxGroups->setTitle(text::caption::TaxRates);
  lblTGDate->setText(text::caption::ChangeDate);
  lblTGTime->setText(text::caption::ChangeTime);
  chbRealNumbersLabel->setText(text::caption::Fractions);
  btnTGRead->setText(text::caption::ReadButton);
  btnTGWrite->setText(text::caption::WriteButton);
  for (QPushButton* b : {btnTGRead, btnTGWrite}) nameButtonFor(b, text::profile::AreaTaxRates);
  sgTaxGroups->setAccessibleName(text::field::TaxRateGrid);
}

QString TaxRatesPanel::cell(int row, int column) const {
  const QTableWidgetItem* item = sgTaxGroups->item(row, column);
  return item ? item->text() : QString();
}

// Needs an item in the cell, which the constructor has put into all twenty; cell() by contrast
// gives an empty text where there is none.
void TaxRatesPanel::setCell(int row, int column, const QString& value) {
  sgTaxGroups->item(row, column)->setText(value);
}

void TaxRatesPanel::setPickersToNow() {
  const QDateTime now = thisComputersTime();
  dtpTaxGroups->setDate(now.date());
  dtpTGTime->setTime(now.time());
}

void TaxRatesPanel::fillGrid() {
  const QString sep = QString(decimalSeparator());
  setCell(0, 0, text::caption::TaxRateShort);
  // With a comma as separator the header reads "%(0,0-99,99)".
  setCell(0, 1, QStringLiteral("%(0") + sep + QStringLiteral("0-99") + sep + QStringLiteral("99)"));
  for (int k = 0; k < kTaxGroups; ++k) setCell(k + 1, 0, taxLetter(k));
}

// Row 0 and column 0 are fixed, so (1, 1) is the first cell that takes input.
void TaxRatesPanel::selectFirstCell() { sgTaxGroups->setCurrentCell(1, 1); }

void TaxRatesPanel::btnTGReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void TaxRatesPanel::showRates(const TaxRateInfo& info) {
  for (int k = 0; k < kTaxGroups; ++k) setCell(k + 1, 1, info.rateTexts[k]);
  // Without a valid moment of change both pickers keep what they show.
  if (info.changedAt) {
    dtpTaxGroups->setDate(info.changedAt->date());
    dtpTGTime->setTime(info.changedAt->time());
  }
}

// The rates go out as the text of their cells, an empty cell as an empty text, and nothing is
// parsed here. A rate refused for values.rates[k] is expected back as "rates.<k + 1>", which the
// lookup given to the feedback turns into its cell.
void TaxRatesPanel::btnTGWriteClick() {
  TaxRateValues values;
  for (int k = 0; k < kTaxGroups; ++k) values.rates[k] = cell(k + 1, 1);
  values.fractions = chbRealNumbers->isChecked();
  values.changeDate = dtpTaxGroups->date();
  values.changeTime = dtpTGTime->time();
  feedback_->writeStarting();
  exchange_.write(values);
}

}  // namespace orvo
