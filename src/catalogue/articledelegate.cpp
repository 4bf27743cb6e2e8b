#include "catalogue/articledelegate.h"

#include "catalogue/articletable.h"
#include "params/win1251validator.h"

#include <QLineEdit>

namespace orvo {

namespace {
constexpr int kRun = 18;
// Two runs of 18 positions that take any character, a literal point between.
const QString kNameMask = QString(kRun, u'x') + u'.' + QString(kRun, u'x') + u';' + QChar(kMaskBlank);
}  // namespace

QString nameFromMaskedText(const QString& masked) {
  QString positions = masked.left(kRun) + masked.mid(kRun + 1, kRun);
  qsizetype end = positions.size();
  while (end > 0 && positions[end - 1] == QChar(kMaskBlank)) --end;
  positions.truncate(end);
  positions.replace(QChar(kMaskBlank), u' ');
  return positions;
}

QWidget* ArticleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
  auto* e = new QLineEdit(parent);
  e->setFrame(false);
  if (index.column() == ColName) {
    e->setInputMask(kNameMask);
    e->setValidator(new Win1251Validator(e, QChar(kMaskBlank)));
  } else {
    e->setValidator(new Win1251Validator(e));
  }
  return e;
}

void ArticleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* e = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (index.column() == ColName) {
    // Place the name position by position so that a point inside it is not
    // taken for the literal of the mask.
    QString masked = text.left(kRun).leftJustified(kRun, QChar(kMaskBlank)) + u'.' +
                     text.mid(kRun, kRun).leftJustified(kRun, QChar(kMaskBlank));
    e->setText(masked);
  } else {
    e->setText(text);
  }
}

void ArticleDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* e = static_cast<QLineEdit*>(editor);
  const QString text = index.column() == ColName ? nameFromMaskedText(e->displayText()) : e->text();
  model->setData(index, text, Qt::EditRole);
}

}  // namespace orvo
