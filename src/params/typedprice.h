#pragma once
#include "params/decimal.h"

#include <QChar>
#include <QString>
#include <cstdint>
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
  // anywhere, the separator only when prices count hundredths, and a value
  // that is a whole count of the register's unit (hundredths or whole
  // units), whichever separator it was typed with: "34.312" under a comma
  // separator is refused like "34,312", never cut short.
  bool wellFormed = false;
};

// Decimals of a price that counts hundredths.
inline constexpr int kPriceDecimals = 2;

TypedPrice readTypedPrice(const QString& text, QChar decimalSep, bool fractions);

// The count a well-formed price sends: hundredths with fractions on, whole
// units with them off. No value when it does not fit in 64 bits.
std::optional<std::uint64_t> typedPriceCount(const DecimalNumber& value, bool fractions);

}  // namespace orvo
