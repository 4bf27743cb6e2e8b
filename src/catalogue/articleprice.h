#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

namespace orvo {

// Outcome of checking a typed article price for the correction.
struct CorrectionPrice {
  enum Kind { Ok, DataError, NotANumber } kind = DataError;
  QString stored;   // Ok: the text the price cell takes
  QString message;  // NotANumber: the platform's invalid-number message
};

// Checks the price text of the article editor. A text holding the decimal
// separator is read in the locale's format; any other text as a plain number
// with the point. The value must be 0 or more, carry no minus sign and fit
// the register's price field (999999999 hundredths or whole units); with
// the separator at most two digits may follow it, and only when the register
// counts in hundredths.
// The largest count the correction takes (hundredths or whole units).
inline constexpr std::uint64_t kCorrectionPriceLimit = 999999999;

CorrectionPrice checkCorrectionPrice(const QString& price, QChar decimalSep, bool fractions);

}  // namespace orvo
