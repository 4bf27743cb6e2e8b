/*
 * Reads a typed price and judges whether it can be sent as a whole count. The presence of the
 * decimal separator picks the parser; after that each check can only clear wellFormed, so a text
 * may have a value and still be refused. The count itself comes from typedPriceCount(), which cuts
 * toward zero.
 */
#include "params/typedprice.h"

#include "params/win1251.h"

namespace orvo {

namespace {
int countTrailingZeros(const QString& digits) {
  int n = 0;
  for (qsizetype i = digits.size() - 1; i >= 0 && digits[i] == u'0'; --i) ++n;
  return n;
}
}  // namespace

TypedPrice readTypedPrice(const QString& text, QChar decimalSep, bool fractions) {
  TypedPrice out;
  if (hasControlCharacter(text)) return out;  // a data error, not a number message
  const qsizetype sepAt = text.indexOf(decimalSep);
  const bool hasSep = sepAt >= 0;
  if (hasSep) {
    out.value = parseLocaleNumber(text, decimalSep);
    if (!out.value) out.platformError = invalidFloatMessage(text);
  } else {
    out.value = parsePlainNumber(text);
  }
  out.wellFormed = out.value.has_value();
  if (hasSep && text.size() - sepAt - 1 > kPriceDecimals) out.wellFormed = false;
  if ((out.value && out.value->negative && !out.value->isZero()) || text.contains(u'-'))
    out.wellFormed = false;
  if (hasSep && !fractions) out.wellFormed = false;
  // Every digit must count: the value read back from its count is the value.
  if (out.value && !out.value->isZero()) {
    const auto count = typedPriceCount(*out.value, fractions);
    const int decimals = fractions ? kPriceDecimals : 0;
    // Trailing zeros may go beyond the unit: digits "3400" with scale 2 pass as whole units (2 <=
    // 0 + 2), while "34312" with scale 3 fails for hundredths (3 > 2 + 0).
    if (!count || out.value->scale > decimals + countTrailingZeros(out.value->digits))
      out.wellFormed = false;
  }
  return out;
}

std::optional<std::uint64_t> typedPriceCount(const DecimalNumber& value, bool fractions) {
  return value.magnitudeUnits(fractions ? kPriceDecimals : 0, RoundMode::TowardZero);
}

}  // namespace orvo
