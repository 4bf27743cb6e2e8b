#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace orvo {

enum class RoundMode { TowardZero, HalfEven };

// A number read exactly from its decimal text:
// value = (negative ? -1 : 1) * digits * 10^(-scale).
// Typed prices and rates go through this, never through binary floating
// point, so 0.29 is exactly 29 hundredths.
struct DecimalNumber {
  bool negative = false;
  QString digits;  // mantissa digits without leading zeros; empty means zero
  int scale = 0;   // may be negative after an exponent

  bool isZero() const { return digits.isEmpty(); }
  // The magnitude in units of 10^-decimals, cut toward zero or rounded half
  // to even. No value when it does not fit in 64 bits.
  std::optional<std::uint64_t> magnitudeUnits(int decimals, RoundMode mode) const;
  // Shortest form: no trailing zeros, no exponent, "-" for a negative
  // non-zero value, sep as the decimal separator (12.50 -> 12.5, 012 -> 12,
  // 1e3 -> 1000).
  QString shortest(QChar sep) const;
};

// Where a decimal mark needs digits: on at least one side of it (".5" and
// "5." read), or on both (they do not).
enum class MarkDigits { EitherSide, BothSides };

// Reads the whole text as a number: leading blanks, an optional sign, digits
// with at most one decimal mark taken from `marks` (digits beside it as
// markDigits says), then optionally an exponent (E or e, optional sign,
// digits). With trailingBlanks, blanks after the number are allowed too. No
// value when the text does not read to its end (the empty text included).
std::optional<DecimalNumber> parseDecimal(QStringView text, QStringView marks,
                                          bool trailingBlanks = false,
                                          MarkDigits markDigits = MarkDigits::EitherSide);

// A plain number: digits, optionally a point with digits ("5." and ".5" are
// not plain numbers), optionally an exponent.
inline std::optional<DecimalNumber> parsePlainNumber(QStringView text) {
  return parseDecimal(text, u".", false, MarkDigits::BothSides);
}
// A number in the locale's format, with the locale's decimal separator.
inline std::optional<DecimalNumber> parseLocaleNumber(QStringView text, QChar sep) {
  const QChar marks[1] = {sep};
  return parseDecimal(text, QStringView(marks, 1), true);
}

// The decimal separator of the current locale (QLocale(), which tests set).
QChar decimalSeparator();

// The platform's messages for a text that is not a number.
QString invalidFloatMessage(const QString& text);    // '12,3x' is not a valid floating point value
QString invalidIntegerMessage(const QString& text);  // '1x' is not a valid integer value

// Reads a whole decimal integer (optional sign, digits; leading and trailing
// blanks allowed). No value when the text is not one or does not fit in 32 bits.
std::optional<std::int32_t> parseInteger(QStringView text);
// The same, but the digits must end the text: leading blanks are allowed,
// trailing ones are not, as for a number with a decimal separator.
std::optional<std::int32_t> parseWholeNumber(QStringView text);

}  // namespace orvo
