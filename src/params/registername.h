#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace orvo {

// The Windows-1251 bytes of a name the register keeps in a text field
// (cashiers, currencies): at least two characters and at most maxBytes bytes,
// none below 0x20, since a line end or other control byte would end up in
// the register's record. No value when the name breaks any of these.
std::optional<QByteArray> registerNameBytes(const QString& text, int maxBytes);

}  // namespace orvo
