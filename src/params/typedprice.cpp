#include "params/typedprice.h"

#include "params/win1251.h"

namespace orvo {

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
  if (hasSep && text.size() - sepAt - 1 > 2) out.wellFormed = false;
  if ((out.value && out.value->negative && !out.value->isZero()) || text.contains(u'-'))
    out.wellFormed = false;
  if (hasSep && !fractions) out.wellFormed = false;
  return out;
}

}  // namespace orvo
