#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace orvo {

// A control of type W under `parent`, with its objectName and place.
template <class W>
W* makeControl(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* w = new W(parent);
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

inline QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry) {
  return makeControl<QLabel>(parent, name, geometry);
}
inline QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& geometry) {
  return makeControl<QPushButton>(parent, name, geometry);
}
inline QGroupBox* makeGroup(QWidget* parent, const QString& name, const QRect& geometry) {
  return makeControl<QGroupBox>(parent, name, geometry);
}

// A field for a text the register holds: at most `limit` characters, as
// many as the register's field has bytes, so a text read from the register
// always fits whole; typed or pasted text only what Windows-1251 can hold,
// without control characters.
QLineEdit* makeRegisterTextField(QWidget* parent, const QString& name, const QRect& geometry,
                                 int limit);
// The same for a password: its digits hidden until the user shows them.
QLineEdit* makePasswordField(QWidget* parent, const QString& name, const QRect& geometry, int limit);

// Names a button whose caption others share by its area as well, for a
// screen reader ("Читање из касе, Поруке"); call it after each caption.
void nameButtonFor(QAbstractButton* button, const QString& area);

// Shows a text read from the register in its field exactly as it came, even
// past the typing limit and with any control character it holds, so that
// what the user sees is what the register has; a write refuses such a
// character rather than change the text behind the user's back.
void showRegisterText(QLineEdit* field, const QString& text);

}  // namespace orvo
