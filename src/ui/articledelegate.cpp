#include "ui/articledelegate.h"

#include "catalogue/articletable.h"
#include "ui/win1251validator.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace orvo {

namespace {
constexpr int kRun = 18;
// Two runs of 18 positions that take any character, a literal point between.
const QString kNameMask = QString(kRun, u'x') + u'.' + QString(kRun, u'x') + u';' + QChar(kMaskBlank);
// Whether the cell's text is wider than the room its column gives it, by
// the same measure the style uses when it draws the cell.
bool textIsCut(const QStyleOptionViewItem& option, const QWidget* view) {
  if (option.text.isEmpty()) return false;
  const QStyle* style = view->style();
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  return option.fontMetrics.horizontalAdvance(option.text) > textRect.width() - 2 * margin;
}
}  // namespace

QString nameFromMaskedText(const QString& masked) {
  QString positions = masked.left(kRun) + masked.mid(kRun + 1, kRun);
  qsizetype end = positions.size();
  while (end > 0 && positions[end - 1] == QChar(kMaskBlank)) --end;
  positions.truncate(end);
  positions.replace(QChar(kMaskBlank), u' ');
  return positions;
}

QString maskedTextFromName(const QString& name) {
  auto run = [](const QString& part) {
    QString out = part;
    for (QChar& c : out)
      if (!c.isPrint() || c == QChar(kMaskBlank)) c = QChar(kMaskBlank);  // what the mask drops
    return out.leftJustified(kRun, QChar(kMaskBlank));
  };
  return run(name.left(kRun)) + u'.' + run(name.mid(kRun, kRun));
}

QWidget* ArticleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  if (index.column() != ColName) return TextCellDelegate::createEditor(parent, option, index);
  auto* e = new QLineEdit(parent);
  e->setFrame(false);
  e->setInputMask(kNameMask);
  e->setValidator(new Win1251Validator(e, QChar(kMaskBlank)));
  return e;
}

void ArticleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (index.column() != ColName) return TextCellDelegate::setEditorData(editor, index);
  // Placed position by position, so that a point inside the name is not
  // taken for the literal of the mask.
  static_cast<QLineEdit*>(editor)->setText(maskedTextFromName(index.data(Qt::EditRole).toString()));
}

QString ArticleDelegate::editedText(const QLineEdit* editor, const QModelIndex& index) const {
  return index.column() == ColName ? nameFromMaskedText(editor->displayText())
                                   : TextCellDelegate::editedText(editor, index);
}

bool ArticleDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
  if (!event || event->type() != QEvent::ToolTip || !view || !index.isValid())
    return TextCellDelegate::helpEvent(event, view, option, index);
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  if (!textIsCut(cell, view)) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  // As plain text: a name such as "<b>" is shown as typed, on one line.
  QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(cell.text, Qt::WhiteSpaceNoWrap),
                     view->viewport(), view->visualRect(index));
  return true;
}

}  // namespace orvo
