/*
 * Composes the hint texts for refused fields by filling limits into message templates. The limits
 * are taken from the constants of the params code, so a hint follows when a limit changes. Amounts
 * go through one helper that writes them with the current decimal separator.
 */
#include "ui/fieldhints.h"

#include "catalogue/articleprice.h"
#include "link/texttable.h"
#include "params/articlerecord.h"
#include "params/cashiers.h"
#include "params/clock.h"
#include "params/decimal.h"
#include "params/encodings.h"
#include "params/identity.h"
#include "params/taxletters.h"
#include "params/taxrates.h"
#include "params/typedprice.h"
#include "params/win1251.h"

#include <cstdint>
#include <limits>

namespace orvo::hint {

namespace {

namespace m = text::mark;

// The largest 32-bit amount, 4294967295; counted in hundredths it reads as 42949672.95, with
// whichever separator is set.
constexpr std::uint32_t kMaxAmount = std::numeric_limits<std::uint32_t>::max();

// A count in hundredths or whole units as the window shows numbers.
QString count(std::uint64_t n, bool hundredths) {
  // The cast keeps only the low 32 bits, so a limit above kMaxAmount would show as a wrong number.
  return amountToText(std::uint32_t(n), hundredths, decimalSeparator());
}

QString priceRange(std::uint64_t limit, bool fractions, bool wholeOnly) {
  if (fractions) return m::RangeDecimals.arg(count(0, true), count(limit, true)).arg(kPriceDecimals);
  return (wholeOnly ? m::WholeRange : m::Range).arg(count(0, false), count(limit, false));
}

}  // namespace

// The value's length is not looked at; the value only decides whether the part about characters is
// added.
QString text(int minChars, int maxChars, const QString& value) {
  QString out = minChars > 0 ? m::Chars.arg(minChars).arg(maxChars) : m::UpToChars.arg(maxChars);
  if (!fitsWin1251(value)) out += m::And + m::NoStrangeChars;
  return out;
}

QString password() { return m::Digits.arg(kPasswordMinDigits).arg(kPasswordMaxDigits); }

QString taxNumber(const QString& value) {
  QString out = m::TaxNumber.arg(QString::fromUtf16(kTaxNumberPrefix))
                    .arg(kTaxNumberMinChars)
                    .arg(kTaxNumberFieldWidth - 1);
  if (!fitsWin1251(value)) out += m::And + m::NoStrangeChars;
  return out;
}

QString taxRate() { return m::Range.arg(count(0, true), count(kMaxRateCount, true)); }

QString departmentPrice(bool fractions) { return priceRange(kMaxAmount, fractions, false); }

QString articlePrice(bool fractions) { return priceRange(kMaxAmount, fractions, true); }

QString correctionPrice(bool fractions) { return priceRange(kCorrectionPriceLimit, fractions, true); }

QString currencyRate() { return m::Range.arg(count(0, true), count(kMaxAmount, true)); }

QString articleDepartment() { return m::WholeRange.arg(0).arg(kArticleDepartmentMax); }

QString articleTaxLetter() {
  QStringList letters;
  for (int k = 0; k < int(TaxGroupLetters.size()); ++k) letters << taxLetter(k);
  return m::TaxLetter.arg(letters.join(u' '));
}

QString taxGroupChoice() { return m::TaxGroup; }

QString clockAfter(const QDateTime& bound) {
  // Seconds are shown only when they count. A bound of 12:30:05 shown as 12:30 would make 12:30:03
  // look late enough.
  const QTime t = bound.time();
  const QString format = t.second() != 0 ? QStringLiteral("dd.MM.yyyy HH:mm:ss") : QStringLiteral("dd.MM.yyyy HH:mm");
  return m::After.arg(bound.toString(format));
}

QString clockYears() { return m::Years.arg(kClockFirstYear).arg(kClockLastYear); }

}  // namespace orvo::hint
