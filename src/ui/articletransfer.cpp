#include "ui/articletransfer.h"

#include "catalogue/articletable.h"
#include "exchange/articlesexchange.h"
#include "link/servicemode.h"

#include <QLabel>

namespace orvo {

ArticleTransfer::ArticleTransfer(ArticlesExchange& exchange, ArticleTable& table, ControlSwitcher& switcher,
                                 QLabel* lblBrojac, std::function<void()> readComplete, QObject* parent)
    : QObject(parent),
      exchange_(exchange),
      table_(table),
      switcher_(switcher),
      lblBrojac_(lblBrojac),
      readComplete_(std::move(readComplete)) {
  counterTimer_.setSingleShot(true);
  counterTimer_.setInterval(40);
  connect(&counterTimer_, &QTimer::timeout, this, &ArticleTransfer::flushCounter);
  // The write takes each row from the table when its turn comes: a cell
  // edited while the write runs goes out as edited.
  exchange_.setRowSource([&table](int n) {
    return ArticleRow{table.cell(ColName, n), table.cell(ColBarcode, n), table.cell(ColDepartment, n),
                      table.cell(ColPrice, n), table.cell(ColTax, n)};
  });
  connect(&exchange_, &ArticlesExchange::articleRead, this, &ArticleTransfer::store);
  connect(&exchange_, &ArticlesExchange::counterChanged, this, &ArticleTransfer::showCounter);
  connect(&exchange_, &ArticlesExchange::counterSettled, this, &ArticleTransfer::settleCounter);
  connect(&exchange_, &ArticlesExchange::readComplete, this, [this] {
    if (readComplete_) readComplete_();
  });
  connect(&exchange_, &ArticlesExchange::articleAnswered, this,
          [this] { switcher_.setControlEnabled(QStringLiteral("btnAWrite"), true); });
}

void ArticleTransfer::btnAReadClick() { exchange_.read(); }

void ArticleTransfer::btnAWriteClick() { exchange_.write(); }

void ArticleTransfer::store(int n, const ArticleRow& row) {
  table_.setCell(ColName, n, row.name);
  table_.setCell(ColDepartment, n, row.department);
  table_.setCell(ColPrice, n, row.price);
  table_.setCell(ColTax, n, row.taxLetter);
  table_.setCell(ColBarcode, n, row.barcode);
}

void ArticleTransfer::showCounter(int value) {
  counter_ = value;
  if (counterTimer_.isActive()) return;
  lblBrojac_->setText(QString::number(value));
  counterTimer_.start();
}

// A counter value still waiting for its paint is shown now; without one (an
// answer past the last article before any chain) it stays as it is.
void ArticleTransfer::settleCounter() {
  if (counterTimer_.isActive()) flushCounter();
}

void ArticleTransfer::flushCounter() {
  counterTimer_.stop();
  lblBrojac_->setText(QString::number(counter_));
}

}  // namespace orvo
