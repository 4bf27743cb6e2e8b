#include "ui/articletransfer.h"

#include "catalogue/articletable.h"
#include "exchange/articlesexchange.h"
#include "link/registerstate.h"
#include "link/servicemode.h"
#include "params/articlerecord.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"

#include <QAbstractItemView>
#include <QPushButton>

#include <QLabel>

namespace orvo {

ArticleTransfer::ArticleTransfer(ArticlesExchange& exchange, ArticleTable& table, ControlSwitcher& switcher,
                                 QLabel* lblBrojac, QAbstractItemView* grid, QPushButton* writeButton,
                                 std::function<void()> readComplete, const ShownReads* shown, QObject* parent)
    : QObject(parent),
      exchange_(exchange),
      table_(table),
      switcher_(switcher),
      lblBrojac_(lblBrojac),
      feedback_(makeFeedback(grid, writeButton)),
      readComplete_(std::move(readComplete)) {
  counterTimer_.setSingleShot(true);
  counterTimer_.setInterval(40);
  connect(&counterTimer_, &QTimer::timeout, this, &ArticleTransfer::flushCounter);
  // The write takes each row from the table when its turn comes: a cell
  // edited while the write runs goes out as edited.
  exchange_.setRowSource([&table](int n) { return table.row(n); });
  // The counter shows a chain's progress, whoever runs it; the table and the
  // write button only what the window reads.
  connect(&exchange_, &ArticlesExchange::articleRead, this,
          whenShown(shown, [this](int n, const ArticleRow& row) { store(n, row); }));
  connect(&exchange_, &ArticlesExchange::counterChanged, this, &ArticleTransfer::showCounter);
  connect(&exchange_, &ArticlesExchange::counterSettled, this, &ArticleTransfer::settleCounter);
  connect(&exchange_, &ArticlesExchange::readComplete, this, whenShown(shown, [this] {
            if (readComplete_) readComplete_();
          }));
  connect(&exchange_, &ArticlesExchange::articleAnswered, this,
          whenShown(shown, [this] { switcher_.setControlEnabled(QStringLiteral("btnAWrite"), true); }));
}

void ArticleTransfer::btnAReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void ArticleTransfer::btnAWriteClick() {
  // Told before the chain starts, so that no result of this write can reach the feedback ahead of
  // the notice.
  feedback_->writeStarting();
  exchange_.write();
}

WriteFeedback* ArticleTransfer::makeFeedback(QAbstractItemView* grid, QPushButton* writeButton) {
  // "articles.<n>.<column>": the cell of row n in that column.
  auto find = [this, grid](const QString& field) {
    WriteFeedback::Target t;
    const QStringList parts = field.split(u'.');
    bool ok = false;
    // "articles.12.price" gives n = 12 and the price cell of row 12. With a wrong shape or a
    // number that does not parse, ok stays false and the empty target is returned.
    const int n = parts.size() == 3 && parts[0] == u"articles" ? parts[1].toInt(&ok) : 0;
    if (!ok || n < 1 || n > kArticleCount) return t;
    const bool fractions = exchange_.engine().state().fractionsSetting;
    const QString& column = parts[2];
    int c = -1;
    if (column == u"name") {
      c = ColName;
      // The hint is built from the cell's text at the time of the lookup.
      t.hint = hint::text(0, kArticleNameBytes, table_.cell(ColName, n));
    } else if (column == u"barcode") {
      c = ColBarcode;
      t.hint = hint::text(0, kArticleBarcodeChars, table_.cell(ColBarcode, n));
    } else if (column == u"department") {
      c = ColDepartment;
      t.hint = hint::articleDepartment();
    } else if (column == u"price") {
      c = ColPrice;
      t.hint = hint::articlePrice(fractions);
    } else if (column == u"tax") {
      c = ColTax;
      t.hint = hint::articleTaxLetter();
    }
    if (c < 0) return t;
    t.grid = grid;
    t.cell = table_.index(n, c);
    return t;
  };
  QWidget* column = writeButton->parentWidget();
  const int height = 18;
  // Worked out once, so the button and its parent need their final geometry by now. In a parent
  // 300 high the sign starts at 300 - 18 - 7 = 275.
  const QRect place(writeButton->x(), column->height() - height - 7, writeButton->width(), height);
  return new WriteFeedback(exchange_, column, place, QStringLiteral("btnAWriteSign"), find);
}

void ArticleTransfer::store(int n, const ArticleRow& row) { table_.setRow(n, row); }

// The first value is painted at once and starts the timer; later ones are only remembered. With 1
// at 0 ms, 2 at 10 ms and 3 at 20 ms, the label shows 1, then 3 at 40 ms.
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
  // Needed when settleCounter() calls early: the timer would otherwise fire and paint again.
  counterTimer_.stop();
  lblBrojac_->setText(QString::number(counter_));
}

}  // namespace orvo
