/*
 * Puts a mark on a refused control or grid cell and takes it away at the next change. The mark
 * object is a direct child of the widget it marks, so it is found again by a child search and is
 * deleted with the widget. A control gets a frame child and has its tool tip swapped; in a grid
 * the delegate is told the refused cell, and the event filter answers its tool tip. Change signals
 * lead to clear, which undoes whichever kind was set.
 */
#include "ui/fieldmark.h"

#include "ui/win1251validator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

namespace orvo {

namespace {

// The red frame, laid over the whole field and blind to the mouse, so the
// field works and shows its tool tip as before.
class MarkFrame : public QWidget {
 public:
  explicit MarkFrame(QWidget* field) : QWidget(field) {
    setObjectName(QStringLiteral("fieldMarkFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(field->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawRefusedFrame(p, rect());
  }
};

}  // namespace

FieldMark::FieldMark(QWidget* target) : QObject(target), target_(target) {
  setObjectName(QStringLiteral("fieldMark"));
  watchEdits();
}

// Only direct children are searched, so a mark on a widget nested inside the target is not taken
// for the target's own.
FieldMark* FieldMark::markOf(QWidget* target) {
  auto* m = target->findChild<FieldMark*>(QString(), Qt::FindDirectChildrenOnly);
  return m ? m : new FieldMark(target);
}

FieldMark* FieldMark::on(const QObject* controlOrGrid) {
  if (!controlOrGrid) return nullptr;
  auto* m = controlOrGrid->findChild<FieldMark*>(QString(), Qt::FindDirectChildrenOnly);
  // A cleared mark stays behind as a child for reuse, so finding one does not yet mean the field
  // is marked.
  return m && m->active_ ? m : nullptr;
}

// Any change of what the field holds ends the mark.
void FieldMark::watchEdits() {
  auto end = [this] { clear(); };
  if (auto* grid = qobject_cast<QAbstractItemView*>(target_)) {
    // Mouse and tool tip events of an item view arrive at its viewport, not at the view itself.
    grid->viewport()->installEventFilter(this);
    return;  // the model is watched once a cell is marked
  }
  if (auto* e = qobject_cast<QLineEdit*>(target_)) connect(e, &QLineEdit::textChanged, this, end);
  if (auto* b = qobject_cast<QComboBox*>(target_)) {
    connect(b, &QComboBox::currentIndexChanged, this, end);
    connect(b, &QComboBox::editTextChanged, this, end);
  }
  // Date-only and time-only pickers derive from QDateTimeEdit, so this one cast covers them too.
  if (auto* d = qobject_cast<QDateTimeEdit*>(target_)) connect(d, &QDateTimeEdit::dateTimeChanged, this, end);
  if (auto* b = qobject_cast<QAbstractButton*>(target_)) connect(b, &QAbstractButton::toggled, this, end);
  target_->installEventFilter(this);  // to keep the frame the field's size
}

void FieldMark::activate(const QString& hint) {
  hint_ = hint;
  active_ = true;
}

FieldMark* FieldMark::mark(QWidget* control, const QString& hint) {
  FieldMark* m = markOf(control);
  // The field's own tool tip is saved only on the first refusal. On a second one the control
  // already shows a hint, and saving that would make clear bring back the hint instead of the
  // field's own text.
  if (!m->active_) m->ownToolTip_ = control->toolTip();
  m->activate(hint);
  control->setToolTip(hint);
  if (!m->frame_) m->frame_ = new MarkFrame(control);
  m->frame_->setGeometry(control->rect());
  m->frame_->raise();
  m->frame_->show();
  if (control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
  // A control on a hidden page gets no popup now, but its frame and tool tip are there when it is
  // shown.
  if (control->isVisible())
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), hint, control);
  return m;
}

FieldMark* FieldMark::markCell(QAbstractItemView* grid, const QModelIndex& cell, const QString& hint) {
  FieldMark* m = markOf(grid);
  // Ends the former cell's mark and drops its model connections, which would otherwise pile up
  // with each refusal. If the checks below fail, the caller gets back an inactive mark.
  m->clear();
  auto* delegate = qobject_cast<TextCellDelegate*>(grid->itemDelegate());
  if (!delegate || !cell.isValid()) return m;
  m->cell_ = cell;
  m->activate(hint);
  delegate->setRefusedCell(cell);
  QAbstractItemModel* model = grid->model();
  connect(model, &QAbstractItemModel::dataChanged, m,
          [m](const QModelIndex& from, const QModelIndex& to) {
            // The mark ends only if its cell lies within the changed block. A change of rows 2 to
            // 4 in column 1 ends a mark at row 3, column 1, but not one at row 3, column 2.
            const QModelIndex c = m->cell_;
            if (c.row() >= from.row() && c.row() <= to.row() && c.column() >= from.column() &&
                c.column() <= to.column())
              m->clear();
          });
  connect(model, &QAbstractItemModel::modelReset, m, &FieldMark::clear);
  connect(model, &QAbstractItemModel::layoutChanged, m, &FieldMark::clear);
  grid->setCurrentIndex(cell);
  grid->scrollTo(cell);
  grid->setFocus(Qt::OtherFocusReason);
  grid->viewport()->update();
  if (grid->isVisible())
    QToolTip::showText(grid->viewport()->mapToGlobal(grid->visualRect(cell).bottomLeft()), hint, grid->viewport(),
                       grid->visualRect(cell));
  return m;
}

void FieldMark::clear() {
  // An inactive mark must stop here: its saved tool tip is empty, and restoring it would wipe the
  // one the field has.
  if (!active_) return;
  active_ = false;
  hint_.clear();
  if (auto* grid = qobject_cast<QAbstractItemView*>(target_)) {
    // Removes every connection from the model to this mark; markCell makes them anew for the next
    // cell.
    if (grid->model()) disconnect(grid->model(), nullptr, this, nullptr);
    if (auto* delegate = qobject_cast<TextCellDelegate*>(grid->itemDelegate())) delegate->setRefusedCell({});
    cell_ = QPersistentModelIndex();
    grid->viewport()->update();
    return;
  }
  target_->setToolTip(ownToolTip_);
  ownToolTip_.clear();
  if (frame_) frame_->hide();
}

bool FieldMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && event->type() == QEvent::Resize && frame_) {
    // Done even while the frame is hidden; the event is then passed on, so the field still handles
    // its own resize.
    frame_->setGeometry(target_->rect());
  } else if (active_ && event->type() == QEvent::ToolTip) {
    // The marked cell of a grid says what it must hold; other cells are
    // left to the grid.
    auto* grid = qobject_cast<QAbstractItemView*>(target_);
    auto* help = static_cast<QHelpEvent*>(event);
    // The position is in viewport coordinates, as indexAt expects. For a plain control grid is
    // null, and Qt shows the hint that mark set as its tool tip.
    if (grid && watched == grid->viewport() && grid->indexAt(help->pos()) == QModelIndex(cell_)) {
      QToolTip::showText(help->globalPos(), hint_, grid->viewport(), grid->visualRect(cell_));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvo
