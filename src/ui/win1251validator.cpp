#include "ui/win1251validator.h"

#include "params/win1251.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace orvo {

Win1251Validator::Win1251Validator(QObject* parent, QChar ignored) : QValidator(parent), ignored_(ignored) {}

QValidator::State Win1251Validator::validate(QString& input, int&) const {
  QString text = input;
  if (!ignored_.isNull()) text.remove(ignored_);
  // The length counts the whole input, ignored characters too. With limit 10 and a program text of
  // 14, the allowance is 14; typing down to 12 lowers it to 12, so 13 is then refused, and at 8 it
  // rests at 10.
  if (limit_ > 0 && input.size() > std::max(limit_, allowance_)) return Invalid;
  return fitsWin1251(text) ? Acceptable : Invalid;  // control characters included
}

Win1251Validator* limitTyping(QLineEdit* edit, int limit) {
  auto* v = new Win1251Validator(edit);
  v->setLimit(limit);
  edit->setValidator(v);
  edit->setProperty("typingLimit", limit);
  // Once typing shortens a long text, it cannot grow back past the limit.
  QObject::connect(edit, &QLineEdit::textEdited, v,
                   [v](const QString& t) { v->setAllowance(std::min<int>(v->allowance(), t.size())); });
  return v;
}

void putFieldText(QLineEdit* edit, const QString& text) {
  const QString shown = withoutControlCharacters(text);
  // With the allowance left at limit 10, deleting one character of a 14-character text would still
  // be Invalid, at 13. An edit without such a validator just gets the text.
  if (auto* v = edit->findChild<Win1251Validator*>(QString(), Qt::FindDirectChildrenOnly))
    v->setAllowance(shown.size());
  edit->setText(shown);
}

void putFieldText(QComboBox* box, const QString& text) { box->setEditText(withoutControlCharacters(text)); }

QWidget* TextCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* e = new QLineEdit(parent);
  e->setFrame(false);
  e->setValidator(new Win1251Validator(e));
  return e;
}

void TextCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // setText also resets the editor's modified flag, which setModelData relies on to tell typing
  // from mere opening.
  static_cast<QLineEdit*>(editor)->setText(withoutControlCharacters(index.data(Qt::EditRole).toString()));
}

void TextCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const auto* e = static_cast<QLineEdit*>(editor);
  // Only typing changes a cell: the editor may not be able to show every
  // character the cell holds, and opening it must not rewrite the cell.
  if (!e->isModified()) return;
  model->setData(index, editedText(e, index), Qt::EditRole);
}

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  // The persistent index follows its cell when rows move and turns invalid when the row is
  // removed, which ends the frame.
  if (!refused_.isValid() || index != QModelIndex(refused_)) return;
  painter->save();
  drawRefusedFrame(*painter, option.rect);
  painter->restore();
}

void drawRefusedFrame(QPainter& painter, const QRect& r) {
  painter.setPen(QPen(QColor(220, 0, 0), 2));
  painter.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on its path, so a path 1 inside the edge keeps the whole stroke
  // within r.
  painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
}

QString TextCellDelegate::editedText(const QLineEdit* editor, const QModelIndex&) const { return editor->text(); }

void styleInputField(QWidget* w) {
  QPalette p = w->palette();
  const QColor back = p.color(QPalette::ToolTipBase);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Button, back);
  p.setColor(QPalette::Text, Qt::blue);
  p.setColor(QPalette::ButtonText, Qt::blue);
  p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Disabled, QPalette::WindowText));  // greyed when off
  w->setPalette(p);
  // Only the weight is set, so the family and size still follow the window.
  QFont f;
  f.setBold(true);
  auto* box = qobject_cast<QComboBox*>(w);
  if (!box || box->isEditable()) {
    w->setFont(f);
    return;
  }
  // A combo box answers a font change by building its pop-up list at once,
  // nine widgets; the list takes the box's font and palette whenever it is
  // made, so the box itself is not told and builds it when it first opens.
  struct FontChangeHeld : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FontChange; }
  } held;
  box->installEventFilter(&held);
  box->setFont(f);
  box->removeEventFilter(&held);
  box->update();
}

}  // namespace orvo
