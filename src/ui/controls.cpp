/*
 * Builds the line edits for register texts in layers: the password field starts as a plain
 * register field and so keeps its length limit and validator.
 */
#include "ui/controls.h"

#include "ui/win1251validator.h"

#include <QLineEdit>

namespace orvo {

QLineEdit* makeRegisterTextField(QWidget* parent, const QString& name, const QRect& geometry,
                                 int limit) {
  auto* e = makeControl<QLineEdit>(parent, name, geometry);
  e->setMaxLength(limit);
  // setValidator does not take ownership, so the field is passed in as the validator's parent.
  e->setValidator(new Win1251Validator(e));
  return e;
}

QLineEdit* makePasswordField(QWidget* parent, const QString& name, const QRect& geometry, int limit) {
  QLineEdit* e = makeRegisterTextField(parent, name, geometry, limit);
  e->setEchoMode(QLineEdit::Password);
  return e;
}

void showRegisterText(QLineEdit* field, const QString& text) { field->setText(text); }

}  // namespace orvo
