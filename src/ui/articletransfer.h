#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

class QLabel;

namespace orvo {

class ArticleTable;
class ControlSwitcher;
class LinkEngine;

// Moves the whole article list between the register and the table, one
// article per exchange, each answer telling which article comes next.
class ArticleTransfer : public QObject {
  Q_OBJECT
 public:
  // readComplete runs after article 3000 has been stored.
  ArticleTransfer(LinkEngine& engine, ArticleTable& table, ControlSwitcher& switcher,
                  QLabel* lblBrojac, std::function<void()> readComplete, QObject* parent = nullptr);

  void btnAReadClick();
  void btnAWriteClick();
  // Fills TxBuffer with the 0x85 frame of row n. Returns whether the row is
  // valid; on a price that is no number at all the platform's message is set.
  bool BuildArticleFrame(int n, QString* platformError = nullptr);

 private:
  void onArticle(const QByteArray& payload);
  void onAcknowledge(const QByteArray& payload);
  bool sendReadRequest(int n);
  void refuseRow(const QString& platformError);
  void finishStep(int n);
  void showCounter(int value);
  void flushCounter();

  LinkEngine& engine_;
  ArticleTable& table_;
  ControlSwitcher& switcher_;
  QLabel* lblBrojac_;
  std::function<void()> readComplete_;
  // The counter changes on every exchange; painting it that often would
  // slow the chain down, so it is shown at most every 40 ms and at the end.
  QTimer counterTimer_;
  int counter_ = 0;
};

}  // namespace orvo
