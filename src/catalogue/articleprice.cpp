#include "catalogue/articleprice.h"

#include "params/decimal.h"

namespace orvo {

namespace {

constexpr std::uint64_t kPriceLimit = 999999999;

// True when value * 10^decimals is greater than the limit, compared exactly
// (a fraction beyond the last counted decimal makes 999999999 too much).
bool exceeds(const DecimalNumber& v, int decimals) {
  const auto whole = v.magnitudeUnits(decimals, RoundMode::TowardZero);
  if (!whole) return true;
  if (*whole > kPriceLimit) return true;
  if (*whole < kPriceLimit) return false;
  const qsizetype dropped = v.scale - decimals;  // mantissa digits below the unit
  for (qsizetype k = 0; k < dropped && k < v.digits.size(); ++k)
    if (v.digits[v.digits.size() - 1 - k] != u'0') return true;
  return false;
}

// At most 15 significant digits, as the shown value of a binary double would
// carry; the last kept digit is rounded half up.
DecimalNumber fifteenDigits(DecimalNumber v) {
  const qsizetype extra = v.digits.size() - 15;
  if (extra <= 0) return v;
  QString kept = v.digits.left(15);
  if (v.digits[15] >= u'5') {
    int i = 14;
    while (i >= 0 && kept[i] == u'9') kept[i--] = u'0';
    if (i >= 0)
      kept[i] = QChar(kept[i].unicode() + 1);
    else
      kept.prepend(u'1');
  }
  v.digits = kept;
  v.scale -= int(extra) + (kept.size() - 15);
  if (kept.size() > 15) v.digits.chop(1);
  return v;
}

}  // namespace

CorrectionPrice checkCorrectionPrice(const QString& price, QChar decimalSep, bool fractions) {
  CorrectionPrice out;
  const qsizetype sepAt = price.indexOf(decimalSep);
  const bool hasSep = sepAt >= 0;

  std::optional<DecimalNumber> value;
  if (hasSep) {
    value = parseLocaleNumber(price, decimalSep);
    if (!value) {
      out.kind = CorrectionPrice::NotANumber;
      out.message = invalidFloatMessage(price);
      return out;
    }
  } else {
    value = parsePlainNumber(price);
  }

  bool bad = !value;
  if (value && exceeds(*value, fractions ? 2 : 0)) bad = true;
  if (hasSep && price.size() - sepAt - 1 > 2) bad = true;
  if (value && value->negative && !value->isZero()) bad = true;
  if (price.contains(u'-')) bad = true;
  if (hasSep && !fractions) bad = true;
  if (bad) return out;

  out.kind = CorrectionPrice::Ok;
  out.stored = price.startsWith(decimalSep) ? QStringLiteral("0") + price
                                            : fifteenDigits(*value).shortest(decimalSep);
  return out;
}

}  // namespace orvo
