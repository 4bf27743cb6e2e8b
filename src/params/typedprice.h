#pragma once
#include "params/decimal.h"

#include <QChar>
#include <QString>
#include <optional>

namespace orvo {

// A price as typed into the article editor or an article cell, read by the
// rules both the correction and the write to the register apply: a text with
// the locale's decimal separator is a locale number, any other a plain
// number with the point.
struct TypedPrice {
  std::optional<DecimalNumber> value;  // no value: not a number
  // The text holds the separator but is no number: the platform's message.
  QString platformError;
  // A value, at most two characters after the separator, no minus sign
  // anywhere, and the separator only when prices count hundredths.
  bool wellFormed = false;
};

TypedPrice readTypedPrice(const QString& text, QChar decimalSep, bool fractions);

}  // namespace orvo
