/*
 * Converts the currency table between typed texts and one record holding all currencies side by
 * side. Each currency takes 23 bytes: a 19-byte name field, then its rate as a four-byte count of
 * hundredths. encodeCurrencies and currencyFault apply the same two checks, so the second can name
 * the field that made the first give no record.
 */
#include "params/currencies.h"

#include "params/decimal.h"
#include "params/encodings.h"

namespace orvo {

namespace {
// The second currency, c = 1, has its name at byte 23 and its rate at byte 42.
constexpr int kStride = 23;
constexpr int kNameField = 19;
constexpr int kRateAt = 19;

// A name needs two characters at least; the field takes at most 18.
bool putName(QByteArray& p, int c, const QString& name) {
  return name.size() >= kCurrencyNameMinChars && encodeTextField(p, kStride * c, name, kNameField);
}
}  // namespace

CurrencyTexts decodeCurrencies(QByteArrayView payload, QChar sep) {
  CurrencyTexts out;
  for (int c = 0; c < kCurrencyCount; ++c) {
    const int at = kStride * c;
    QByteArray name(kCurrencyNameBytes, '\0');
    for (int i = 0; i < kCurrencyNameBytes; ++i) name[i] = char(byteAt(payload, at + i));
    out[c].name = getTextField(name, kCurrencyNameBytes);
    out[c].rate = amountToText(getAmount(payload, at + kRateAt), true, sep);
  }
  return out;
}

std::optional<std::uint32_t> parseCurrencyRate(const QString& text, QChar sep) {
  std::uint64_t count = 0;
  // The separator picks the reading: with a point as separator, "27.5" is parsed as a decimal and
  // gives 2750, while "27" is parsed as a whole number and multiplied to 2700.
  if (text.contains(sep)) {
    const QChar marks[1] = {sep};
    const auto number = parseDecimal(text, QStringView(marks, 1));
    if (!number) return std::nullopt;
    // Digits past the hundredths are cut, so 1.239 counts as 123. The units carry no sign, hence
    // the separate test below: -0.001 is accepted as zero, -0.01 is refused.
    const auto units = number->magnitudeUnits(2, RoundMode::TowardZero);
    if (!units) return std::nullopt;
    // A value that cuts to zero is zero, whatever its sign.
    if (number->negative && *units != 0) return std::nullopt;
    count = *units;
  } else {
    const auto whole = parseWholeNumber(text);
    // The sign is tested before the cast, which would turn a negative number into a huge count.
    if (!whole || *whole < 0) return std::nullopt;
    count = std::uint64_t(*whole) * 100;
  }
  // Never the low bits of a count that does not fit the field.
  if (count > 0xFFFFFFFFu) return std::nullopt;
  return std::uint32_t(count);
}

std::optional<QByteArray> encodeCurrencies(const CurrencyTexts& typed, QChar sep) {
  QByteArray p(kCurrencyRecordSize, '\0');
  // One bad field withholds the whole record, so a partly filled one never reaches the caller.
  bool ok = true;
  for (int c = 0; c < kCurrencyCount; ++c) {
    const int at = kStride * c;
    if (!putName(p, c, typed[c].name)) ok = false;
    if (const auto rate = parseCurrencyRate(typed[c].rate, sep))
      putAmount(p, at + kRateAt, *rate);
    else
      ok = false;
  }
  if (!ok) return std::nullopt;
  return p;
}

QString currencyFault(const CurrencyTexts& typed, QChar sep) {
  const auto field = [](int c, const char* what) {
    return QStringLiteral("currencies.%1.%2").arg(c + 1).arg(QLatin1String(what));
  };
  QByteArray scratch(kCurrencyRecordSize, '\0');
  // All names are checked before any rate: a bad name in the second currency is reported ahead of
  // a bad rate in the first. Positions in the result count from 1, as in "currencies.2.name".
  for (int c = 0; c < kCurrencyCount; ++c)
    if (!putName(scratch, c, typed[c].name)) return field(c, "name");
  for (int c = 0; c < kCurrencyCount; ++c)
    if (!parseCurrencyRate(typed[c].rate, sep)) return field(c, "rate");
  return {};
}

QByteArray encodeCurrencyRecord(const std::array<QByteArray, kCurrencyCount>& names,
                                const std::array<std::uint32_t, kCurrencyCount>& counts) {
  QByteArray p(kCurrencyRecordSize, '\0');
  for (int c = 0; c < kCurrencyCount; ++c) {
    (void)putTextField(p, kStride * c, names[c], kNameField);  // the register's side stores what it holds
    putAmount(p, kStride * c + kRateAt, counts[c]);
  }
  return p;
}

}  // namespace orvo
