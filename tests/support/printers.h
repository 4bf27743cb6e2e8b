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
      *os << "\\x" << std::hex << int(c.unicode()) << std::dec;
    else
      *os << QString(c).toStdString();
  }
  *os << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << "hex " << b.toHex(' ').toStdString(); }
