#pragma once
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>

class QComboBox;
class QLineEdit;
class QWidget;

namespace orvo {

// Refuses characters that Windows-1251 cannot hold and control characters
// (below 0x20: line ends, TAB), typed or pasted, so no text entered here
// reaches a file or the register as a substitute byte or a broken line. A
// paste that holds one is refused whole: nothing is silently cut out of
// it. `ignored` is a character the editor uses itself (the unfilled-position
// mark of a mask).
class Win1251Validator : public QValidator {
  Q_OBJECT
 public:
  explicit Win1251Validator(QObject* parent = nullptr, QChar ignored = QChar());
  State validate(QString& input, int& pos) const override;

  // Typing limit (0: none). Text put in by the program may be longer; typing
  // then cannot make it longer than it is.
  void setLimit(int limit) { limit_ = allowance_ = limit; }
  int limit() const { return limit_; }
  void setAllowance(int n) { allowance_ = std::max(limit_, n); }
  int allowance() const { return allowance_; }

 private:
  QChar ignored_;
  int limit_ = 0;
  int allowance_ = 0;
};

// Gives a line edit the Windows-1251 check and a typing limit that, unlike
// QLineEdit::maxLength, does not cut text set by the program.
Win1251Validator* limitTyping(QLineEdit* edit, int limit);
// Sets the text of a field made by limitTyping, whole even beyond the limit.
// Control characters (from a file, say) are not shown: a field holding one
// could not be typed into, since the validator refuses the whole text.
void putFieldText(QLineEdit* edit, const QString& text);
// The same for the text of an editable combo box.
void putFieldText(QComboBox* box, const QString& text);

// In-place editor of a grid cell: a frameless line edit with the
// Windows-1251 validator. Leaving the editor without typing never changes
// the cell, whatever it holds; after typing the cell takes what the editor
// shows. Grids of every parameter area use it.
class TextCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  // The cell a write refused is drawn with a red frame (see FieldMark).
  void setRefusedCell(const QModelIndex& cell) { refused_ = cell; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  // The text an edited cell takes from its editor.
  virtual QString editedText(const QLineEdit* editor, const QModelIndex& index) const;

 private:
  QPersistentModelIndex refused_;
};

// The red frame of a field or cell a write refused, inside `r`.
void drawRefusedFrame(QPainter& painter, const QRect& r);

// Look of the tool's input fields: blue bold text on the tool-tip colour.
void styleInputField(QWidget* w);

}  // namespace orvo
