#pragma once
#include "link/outcome.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace orvo {

class Exchange;

// What an area's write tells the user besides its dialog. A refusal that
// names one field marks it (FieldMark); a write whose chain ended without an
// error shows a short sign, "✓ уписано", in free space beside the area's
// write button for a few seconds. Only writes the panel starts count: a
// profile run through the same exchange changes nothing here.
class WriteFeedback : public QObject {
  Q_OBJECT
 public:
  // Where a refused field is shown: a control, or a cell of a grid; an
  // empty target marks nothing.
  struct Target {
    QWidget* control = nullptr;
    QAbstractItemView* grid = nullptr;
    QModelIndex cell;
    QString hint;
  };
  using Finder = std::function<Target(const QString& field)>;

  // The sign is a child of signParent at signPlace, named signName.
  WriteFeedback(Exchange& exchange, QWidget* signParent, const QRect& signPlace, const QString& signName,
                Finder find);

  // The panel's write is about to ask the exchange: earlier marks and the
  // sign go, and this operation's outcome is shown.
  void writeStarting();
  // Another operation of the area starts: earlier marks and the sign go.
  void otherStarting();

  QLabel* sign() const { return sign_; }
  // How long the sign stays, in milliseconds; tests shorten it.
  static void setSignDuration(int ms);
  static int signDuration();

 private:
  void finished(const Outcome& outcome);
  void clearMarks();

  Exchange& exchange_;
  Finder find_;
  QLabel* sign_;
  QTimer signTimer_;
  bool armed_ = false;
  // The operation running when the write was asked for ends first, as
  // cancelled; its end is not the write's.
  bool skipOne_ = false;
  std::vector<QPointer<QObject>> marked_;
};

// A panel's table of refusable fields: the field as an outcome names it,
// its control, and what it must hold (asked when the refusal comes, so that
// it follows the settings of the moment).
struct FieldEntry {
  QString field;
  QWidget* control;
  std::function<QString()> hint;
};
WriteFeedback::Finder fieldTable(std::vector<FieldEntry> entries);

}  // namespace orvo
