#pragma once
#include "ui/shownreads.h"
#include <QObject>
#include <QTimer>
#include <functional>

class QAbstractItemView;
class QLabel;
class QPushButton;

namespace orvo {

class ArticleTable;
class ArticlesExchange;
class ControlSwitcher;
class WriteFeedback;
struct ArticleRow;

// The window's side of the article transfer: its two buttons start the
// exchange's chains, the rows read land in the table, the write takes its
// rows from the table, and the counter label follows the chain.
class ArticleTransfer : public QObject {
  Q_OBJECT
 public:
  // readComplete runs after article 3000 has been stored. A refused row
  // marks its cell in `grid`, the grid over the table; a write that went
  // through shows its sign at the foot of `writeButton`'s column.
  ArticleTransfer(ArticlesExchange& exchange, ArticleTable& table, ControlSwitcher& switcher,
                  QLabel* lblBrojac, QAbstractItemView* grid, QPushButton* writeButton,
                  std::function<void()> readComplete, const ShownReads* shown = nullptr,
                  QObject* parent = nullptr);

  void btnAReadClick();
  void btnAWriteClick();

 private:
  WriteFeedback* makeFeedback(QAbstractItemView* grid, QPushButton* writeButton);
  void store(int n, const ArticleRow& row);
  void showCounter(int value);
  void settleCounter();
  void flushCounter();

  ArticlesExchange& exchange_;
  ArticleTable& table_;
  ControlSwitcher& switcher_;
  QLabel* lblBrojac_;
  WriteFeedback* feedback_;
  std::function<void()> readComplete_;
  // The counter changes on every exchange; painting it that often would
  // slow the chain down, so it is shown at most every 40 ms and at the end.
  QTimer counterTimer_;
  int counter_ = 0;
};

}  // namespace orvo
