#pragma once
#include <QByteArray>
#include <QDateTime>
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
// A moment as its reading and the zone it is held in, so that a register
// moment (UTC) compared with a local one shows why they differ.
inline void PrintTo(const QDateTime& m, std::ostream* os) {
  if (m.isNull()) {
    *os << "no moment";
    return;
  }
  *os << m.date().toString(u"yyyy-MM-dd").toStdString() << ' ' << m.time().toString(u"HH:mm:ss").toStdString()
      << (m.timeSpec() == Qt::UTC ? " UTC" : m.timeSpec() == Qt::LocalTime ? " local" : " zoned") << (m.isValid() ? "" : " (invalid)");
}
