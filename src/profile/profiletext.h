#pragma once
// How the register profile file spells its keys and writes its values, for
// the file itself and for the comparison's columns, which show values as
// the file writes them.

#include "params/logo.h"
#include "params/taxletters.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace orvo::profiletext {

// "merchant.name", "departments[3]"; a key at the top has no path.
inline QString member(const QString& path, const QString& key) {
  return path.isEmpty() ? key : path + u'.' + key;
}
inline QString item(const QString& path, qsizetype index) { return path + u'[' + QString::number(index) + u']'; }

// The file's key for the value an area's write refused, which the
// exchanges name as the window marks it, counting from 1
// ("departments.4.name" is "departments[3].name", "rates.2" is
// "taxRates.rates.Г"); a name of no field in the file stays as it is.
inline QString fileKeyOfField(const QString& field) {
  const QStringList p = field.split(u'.');
  bool numbered = false;
  const int n = p.size() > 1 ? p[1].toInt(&numbered) : 0;
  const bool row = numbered && n >= 1;
  if (p.size() == 2 && p[0] == u"merchant") return member(p[0], p[1] == u"statno" ? QStringLiteral("statNo") : p[1]);
  if (p.size() == 2 && p[0] == u"rates" && row && n <= int(TaxGroupLetters.size()))
    return member(QStringLiteral("taxRates.rates"), taxLetter(n - 1));
  if (p.size() == 3 && row && (p[0] == u"messages" || p[0] == u"departments" || p[0] == u"articles" ||
                               p[0] == u"currencies"))
    return member(item(p[0], n - 1), p[2]);
  if (p.size() == 3 && p[0] == u"cashiers" && row) return member(item(QStringLiteral("cashiers.list"), n - 1), p[2]);
  if (p.size() == 3 && p[0] == u"cashiers" && p[2] == u"password" && (p[1] == u"admin" || p[1] == u"service"))
    return member(QStringLiteral("cashiers"), p[1] + QStringLiteral("Password"));
  if (field == u"clock") return QStringLiteral("clock.time");
  return field;
}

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
