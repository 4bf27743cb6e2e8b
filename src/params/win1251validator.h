#pragma once
#include <QValidator>
#include <algorithm>

class QLineEdit;
class QWidget;

namespace orvo {

// Refuses characters that Windows-1251 cannot hold, so no text typed here
// reaches a file or the register as a substitute byte. `ignored` is a
// character the editor uses itself (the unfilled-position mark of a mask).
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
void putFieldText(QLineEdit* edit, const QString& text);

// Look of the tool's input fields: blue bold text on the tool-tip colour.
void styleInputField(QWidget* w);

}  // namespace orvo
