#pragma once
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace orvo {

// The mark on a field a write refused: a red frame around it, a tool tip
// saying what it must hold, and the focus. It goes at the next change of
// the field (the user's edit, or a read that fills it) or by clear(); the
// field's own tool tip then comes back. The field's style and palette are
// never touched: the frame is drawn by a child laid over it.
//
// One mark object lives with each field once marked, and is reused.
class FieldMark : public QObject {
  Q_OBJECT
 public:
  // Marks a control: a line edit, a combo box, a date or time picker.
  static FieldMark* mark(QWidget* control, const QString& hint);
  // Marks one cell of a grid drawn by a TextCellDelegate; the cell becomes
  // the grid's current cell and the grid gets the focus. A grid holds one
  // mark at a time.
  static FieldMark* markCell(QAbstractItemView* grid, const QModelIndex& cell, const QString& hint);
  // The active mark on a control or a grid; none when it is not marked.
  static FieldMark* on(const QObject* controlOrGrid);

  QString hint() const { return hint_; }
  // A cell mark: the cell; otherwise invalid.
  QModelIndex cell() const { return cell_; }
  bool active() const { return active_; }
  // Takes the mark away.
  void clear();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FieldMark(QWidget* target);
  static FieldMark* markOf(QWidget* target);
  void watchEdits();
  void activate(const QString& hint);

  QWidget* target_;
  QPointer<QWidget> frame_;
  QPersistentModelIndex cell_;
  QString hint_;
  QString ownToolTip_;
  bool active_ = false;
};

}  // namespace orvo
