#pragma once
#include "ui/win1251validator.h"

namespace orvo {

// Unfilled positions of the name editor are shown with this mark; it has
// no Windows-1251 byte, so it can never be part of a typed name.
inline constexpr char16_t kMaskBlank = u'\u2219';

// The name as stored from the text of the masked name editor: two runs of
// 18 positions around a literal point. The point is not stored, unfilled
// positions at the end are dropped and unfilled positions inside the name
// become blanks, so at most 36 characters remain.
QString nameFromMaskedText(const QString& masked);

// The text the masked name editor starts with: the name position by
// position in the two runs. A character the mask cannot hold (a control
// character, a soft hyphen, DEL) keeps its position as an unfilled one, so
// the characters after it are not shifted.
QString maskedTextFromName(const QString& name);

// In-place editors of the article grid: the name column through its
// 18.18 mask, the other columns as free text; every editor refuses
// characters without a Windows-1251 byte and control characters, and
// leaving one without typing leaves its cell as it was.
//
// A cell whose text is cut by its column's width shows its whole text in
// its tool tip; a cell that shows whole has none.
class ArticleDelegate : public TextCellDelegate {
  Q_OBJECT
 public:
  using TextCellDelegate::TextCellDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  QString editedText(const QLineEdit* editor, const QModelIndex& index) const override;
};

}  // namespace orvo
