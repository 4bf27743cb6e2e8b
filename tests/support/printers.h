#pragma once
#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure output for Qt strings: the text, and control characters
// as escapes so that a stray CR or TAB shows.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"';
  for (QChar c : s) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      *os << "\\x" << "0123456789ABCDEF"[c.unicode() >> 4] << "0123456789ABCDEF"[c.unicode() & 15];
    else
      *os << QString(c).toStdString();
  }
  *os << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << "hex " << b.left(64).toHex(' ').toStdString();
  if (b.size() > 64) *os << " ... (" << b.size() << " bytes)";
}
