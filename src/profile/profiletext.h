#pragma once
// How the register profile file spells its keys and writes its values, for
// the file itself and for the comparison's columns, which show values as
// the file writes them.

#include "params/logo.h"
#include "params/taxletters.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace orvo::profiletext {

// "merchant.name", "departments[3]"; a key at the top has no path.
inline QString member(const QString& path, const QString& key) {
  return path.isEmpty() ? key : path + u'.' + key;
}
inline QString item(const QString& path, qsizetype index) { return path + u'[' + QString::number(index) + u']'; }

// A wall-clock moment to the minute, "2024-05-31 14:30".
inline QString momentText(QDate date, QTime time) {
  return date.toString(u"yyyy-MM-dd") + u' ' + time.toString(u"HH:mm");
}

// A tax group as its letter; none for a byte that names no group.
inline std::optional<QString> taxLetterText(int index) {
  if (index < 0 || index >= int(TaxGroupLetters.size())) return std::nullopt;
  return taxLetter(index);
}

// A logo row: one mark a dot, black or white, left to right.
inline constexpr char kBlack = '#';
inline constexpr char kWhite = '.';
inline QString logoRowText(const LogoBitmap& bitmap, int y) {
  QString row(kLogoWidth, QLatin1Char(kWhite));
  for (int x = 0; x < kLogoWidth; ++x)
    if (bitmap.dot(x, y)) row[x] = QLatin1Char(kBlack);
  return row;
}

}  // namespace orvo::profiletext
