/*
 * Builds the line edits for register texts and passwords, and sets texts and accessible names on
 * controls the panels hold.
 */
#include "ui/controls.h"

#include "link/texttable.h"
#include "ui/win1251validator.h"

#include <QAbstractButton>

#include <QLineEdit>

namespace orvo {

QLineEdit* makeRegisterTextField(QWidget* parent, const QString& name, const QRect& geometry,
                                 int limit) {
  auto* e = makeControl<QLineEdit>(parent, name, geometry);
  e->setMaxLength(limit);
  // setValidator takes no ownership; with the field as its parent, the validator is deleted
  // together with it.
  e->setValidator(new Win1251Validator(e));
  return e;
}

QLineEdit* makePasswordField(QWidget* parent, const QString& name, const QRect& geometry, int limit) {
  QLineEdit* e = makeRegisterTextField(parent, name, geometry, limit);
  e->setEchoMode(QLineEdit::Password);
  return e;
}

void nameButtonFor(QAbstractButton* button, const QString& area) {
  // The caption is copied now, so a later setText leaves the old name standing.
  button->setAccessibleName(text::field::ButtonOf.arg(button->text(), area));
}

void showRegisterText(QLineEdit* field, const QString& text) { field->setText(text); }

}  // namespace orvo
