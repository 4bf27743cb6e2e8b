#pragma once
#include <QStyledItemDelegate>

namespace orvo {

// Unfilled positions of the name editor are shown with this mark; it has
// no Windows-1251 byte, so it can never be part of a typed name.
inline constexpr char16_t kMaskBlank = u'\u2219';

// The name as stored from the text of the masked name editor: two runs of
// 18 positions around a literal point. The point is not stored, unfilled
// positions at the end are dropped and unfilled positions inside the name
// become blanks, so at most 36 characters remain.
QString nameFromMaskedText(const QString& masked);

// In-place editors of the article grid: the name column through its
// 18.18 mask, the other columns as free text; every editor refuses
// characters without a Windows-1251 byte.
class ArticleDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace orvo
