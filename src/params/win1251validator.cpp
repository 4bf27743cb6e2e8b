#include "params/win1251validator.h"

#include "params/win1251.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace orvo {

Win1251Validator::Win1251Validator(QObject* parent, QChar ignored) : QValidator(parent), ignored_(ignored) {}

QValidator::State Win1251Validator::validate(QString& input, int&) const {
  QString text = input;
  if (!ignored_.isNull()) text.remove(ignored_);
  if (limit_ > 0 && input.size() > std::max(limit_, allowance_)) return Invalid;
  return fitsWin1251(text) ? Acceptable : Invalid;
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
  if (auto* v = edit->findChild<Win1251Validator*>(QString(), Qt::FindDirectChildrenOnly))
    v->setAllowance(text.size());
  edit->setText(text);
}

void styleInputField(QWidget* w) {
  QPalette p = w->palette();
  const QColor back = p.color(QPalette::ToolTipBase);
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Button, back);
  p.setColor(QPalette::Text, Qt::blue);
  p.setColor(QPalette::ButtonText, Qt::blue);
  w->setPalette(p);
  // Only the weight is set, so the family and size still follow the window.
  QFont f;
  f.setBold(true);
  w->setFont(f);
}

}  // namespace orvo
