/*
 * Reads decimal text into an exact digits-and-scale number and turns that number into an integer
 * count or display text, with no binary floating point on the way. parseDecimal fills a
 * DecimalNumber; magnitudeUnits then counts it in units of the wanted decimals, and shortest
 * writes it out again. Whole 32-bit integers take a separate path through readInteger. The parsers
 * keep no state and get their marks from the caller; only decimalSeparator asks the locale.
 */
#include "params/decimal.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace orvo {

QChar decimalSeparator() {
  const QString d = QLocale().decimalPoint();
  return d.isEmpty() ? QChar(u'.') : d.front();
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
// Only ASCII digits pass, because their values are later found by subtracting u'0'.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Exponents beyond this are clamped: the value is then far outside any
// 64-bit count (or rounds to zero), so the exact exponent no longer matters,
// and the scale arithmetic cannot overflow.
constexpr long long kExponentClamp = 1'000'000'000LL;

int digitAt(const QString& digits, long long i) { return digits.at(qsizetype(i)).unicode() - u'0'; }

}  // namespace

std::optional<DecimalNumber> parseDecimal(QStringView text, QStringView marks,
                                          bool trailingBlanks, MarkDigits markDigits) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && isBlank(text[i])) ++i;

  DecimalNumber out;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    out.negative = text[i] == u'-';
    ++i;
  }

  QString mantissa;
  long long fractionDigits = 0;
  // Counts dropped leading zeros too, so "0" is a number with an empty mantissa while "." is not
  // one.
  int digitCount = 0;
  bool seenMark = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (isAsciiDigit(c)) {
      ++digitCount;
      // Zeros missing from the mantissa still count here: "0.05" keeps the digits "5" with two
      // fraction digits.
      if (seenMark) ++fractionDigits;
      if (!(mantissa.isEmpty() && c == u'0')) mantissa.append(c);  // no leading zeros
    } else if (!seenMark && marks.contains(c)) {
      seenMark = true;
    } else {
      break;
    }
  }
  if (digitCount == 0) return std::nullopt;
  // Equal counts mean that no digit stood before the mark.
  if (markDigits == MarkDigits::BothSides && seenMark && (fractionDigits == 0 || digitCount == fractionDigits))
    return std::nullopt;

  long long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      expNegative = text[i] == u'-';
      ++i;
    }
    const qsizetype start = i;
    for (; i < n && isAsciiDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kExponentClamp);
    // An exponent letter needs digits after it, so "1e" and "1e+" are refused.
    if (i == start) return std::nullopt;
    if (expNegative) exponent = -exponent;
  }

  if (trailingBlanks)
    while (i < n && isBlank(text[i])) ++i;
  if (i != n) return std::nullopt;

  out.digits = mantissa;
  if (out.digits.isEmpty()) {
    out.scale = 0;
  } else {
    // "12.5e3" has digits 125, one fraction digit and exponent 3, so the scale is -2 and the value
    // 12500.
    const long long scale = fractionDigits - exponent;
    // A clamped exponent can still exceed an int, so the scale is limited before it is narrowed.
    out.scale = int(std::clamp<long long>(scale, INT_MIN / 4, INT_MAX / 4));
  }
  return out;
}

std::optional<std::uint64_t> DecimalNumber::magnitudeUnits(int decimals, RoundMode mode) const {
  if (digits.isEmpty()) return std::uint64_t{0};
  // The result's integer digits are the first `intLen` mantissa digits,
  // followed by zeros when the mantissa runs out.
  const long long shift = (long long)decimals - scale;
  // For "12.345" at two decimals, five digits and shift -1 give intLen 4, so value becomes 1234.
  // The dropped 5 is an exact half and 1234 is even, so HalfEven keeps it; 12.355 goes from 1235
  // to 1236.
  const long long len = digits.size();
  const long long intLen = len + shift;
  if (intLen > 20) return std::nullopt;  // at least 10^20: beyond 64 bits

  std::uint64_t value = 0;
  for (long long k = 0; k < intLen; ++k) {
    const int d = k < len ? digitAt(digits, k) : 0;
    // Tested before multiplying, since unsigned arithmetic would wrap silently.
    if (value > (UINT64_MAX - std::uint64_t(d)) / 10) return std::nullopt;
    value = value * 10 + std::uint64_t(d);
  }
  // A negative intLen means less than a tenth of a unit, which rounds to zero; with intLen at or
  // past len nothing is dropped. Past this line intLen is a valid digit index.
  if (mode == RoundMode::TowardZero || intLen < 0 || intLen >= len) return value;

  // Half to even on the first dropped digit and whatever follows it.
  const int next = digitAt(digits, intLen);
  bool restNonZero = false;
  for (long long k = intLen + 1; k < len && !restNonZero; ++k) restNonZero = digitAt(digits, k) != 0;
  const bool up = next > 5 || (next == 5 && (restNonZero || (value & 1u)));
  if (up) {
    if (value == UINT64_MAX) return std::nullopt;
    ++value;
  }
  return value;
}

QString DecimalNumber::shortest(QChar sep) const {
  if (digits.isEmpty()) return QStringLiteral("0");
  QString d = digits;
  long long s = scale;
  // Only zeros of the fraction go; those of a whole number such as 100 carry value.
  while (s > 0 && d.endsWith(u'0')) {
    d.chop(1);
    --s;
  }
  QString out;
  if (s <= 0) {
    out = d + QString(qsizetype(-s), u'0');
  } else if (s < d.size()) {
    out = d.left(d.size() - s) + sep + d.right(s);
  } else {
    // Digits "5" with scale 2 need one padding zero, giving 0.05 when sep is a point.
    out = QStringLiteral("0") + sep + QString(qsizetype(s - d.size()), u'0') + d;
  }
  return negative ? QStringLiteral("-") + out : out;
}

QString invalidFloatMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

QString invalidIntegerMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

namespace {

std::optional<std::int32_t> readInteger(QStringView text, bool trailingBlanks) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  const qsizetype start = i;
  long long value = 0;
  for (; i < n && isAsciiDigit(text[i]); ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    // Lets 2147483648 through because it is valid after a minus sign; the positive case is refused
    // below. Checking at each digit also keeps long input from overflowing value.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (i == start) return std::nullopt;
  if (trailingBlanks)
    while (i < n && isBlank(text[i])) ++i;
  if (i != n) return std::nullopt;
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return std::int32_t(value);
}

}  // namespace

std::optional<std::int32_t> parseInteger(QStringView text) { return readInteger(text, true); }
std::optional<std::int32_t> parseWholeNumber(QStringView text) { return readInteger(text, false); }

}  // namespace orvo
