#include "catalogue/articleprice.h"

#include "params/typedprice.h"

namespace orvo {

namespace {

constexpr std::uint64_t kPriceLimit = kCorrectionPriceLimit;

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
  const TypedPrice typed = readTypedPrice(price, decimalSep, fractions);
  if (!typed.platformError.isEmpty()) {
    out.kind = CorrectionPrice::NotANumber;
    out.message = typed.platformError;
    return out;
  }
  if (!typed.wellFormed || exceeds(*typed.value, fractions ? 2 : 0)) return out;
  out.kind = CorrectionPrice::Ok;
  out.stored = price.startsWith(decimalSep) ? QStringLiteral("0") + price
                                            : fifteenDigits(*typed.value).shortest(decimalSep);
  return out;
}

}  // namespace orvo
