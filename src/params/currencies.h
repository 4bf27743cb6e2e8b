#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace orvo {

inline constexpr int kCurrencyCount = 3;
inline constexpr int kCurrencyRecordSize = 69;  // 0xB0 answer and 0xB5 command payload
inline constexpr int kCurrencyNameBytes = 18;
inline constexpr int kCurrencyNameMinChars = 2;

// One currency as the window shows it: its name and its rate.
struct CurrencyText {
  QString name;
  QString rate;
  friend bool operator==(const CurrencyText&, const CurrencyText&) = default;
};
using CurrencyTexts = std::array<CurrencyText, kCurrencyCount>;

// Decodes a 0xB0 answer payload; bytes the register did not send read as
// zero. Rates count hundredths and show in the shortest form with sep.
CurrencyTexts decodeCurrencies(QByteArrayView payload, QChar sep);

// A typed rate in hundredths. A text holding sep is a decimal number with
// sep as its mark (sign and exponent allowed), cut toward zero at the
// hundredths; any other text is a whole number. No value when the text does
// not read to its end (a trailing blank included, with the separator or
// without), the rate is negative or its count exceeds 32 bits.
std::optional<std::uint32_t> parseCurrencyRate(const QString& text, QChar sep);

// The 69-byte 0xB5 payload; no value when a name has fewer than two
// characters, is not Windows-1251, holds a control byte or exceeds 18 bytes,
// or when a rate does not read.
std::optional<QByteArray> encodeCurrencies(const CurrencyTexts& typed, QChar sep);

// The value encodeCurrencies refuses, named "currencies.<c>.name" or
// ".rate" with c counted from 1; empty when it refuses none. The first
// fault in the order the fields are checked: every name, then every rate.
QString currencyFault(const CurrencyTexts& typed, QChar sep);

// The register's side: a 0xB0 payload from stored names and counts.
QByteArray encodeCurrencyRecord(const std::array<QByteArray, kCurrencyCount>& names,
                                const std::array<std::uint32_t, kCurrencyCount>& counts);

}  // namespace orvo
