#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>
#include <optional>

namespace orvo {

inline constexpr int kTaxGroups = 9;
inline constexpr std::uint16_t kRateNotSet = 0xFFFF;
inline constexpr std::uint16_t kMaxRateCount = 9999;     // 99.99 %
inline constexpr std::uint8_t kNoRateChangeYet = 0xFF;   // change counter before any change
inline constexpr int kRateChangesAllowed = 30;
inline constexpr int kTaxRateCommandSize = 43;           // 0x75 payload

// A received count as the rate grid shows it: "**,**" for 10000 and above.
QString rateText(std::uint16_t count, QChar sep);

// What a 0x70 response shows.
struct TaxRateInfo {
  std::array<std::uint16_t, kTaxGroups> counts{};  // hundredths of a percent as received
  std::array<QString, kTaxGroups> rateTexts;       // "**,**" for 10000 and above
  bool fractions = false;
  std::uint8_t counter = kNoRateChangeYet;         // changes made so far
  // The moment of the last change, date and time together, as a register
  // moment (params/moment.h). No value when the counter says no change yet,
  // or when either the date or the time bytes are not valid; the caller then
  // keeps both pickers as they are, so that a later write never pairs an old
  // date with a new time.
  std::optional<QDateTime> changedAt;
};

// Decodes a 0x70 response payload; missing bytes read as zero. sep is the
// display decimal separator.
TaxRateInfo decodeTaxRates(QByteArrayView payload, QChar sep);

// "Можете да промените пореске стопе jош N пута!!!": N is 30 for 0xFF, else
// 30 minus the counter (negative above 30).
QString remainingChangesMessage(std::uint8_t counter);
// The write stays enabled unless the counter is exactly 30.
bool rateWriteAllowed(std::uint8_t counter);

enum class RateCellKind { NotSet, Count, Invalid };
struct RateCell {
  RateCellKind kind = RateCellKind::NotSet;
  std::uint16_t count = 0;  // valid for Count: 0-9999
};

// Reads a typed rate cell: the display separator or a point as the mark,
// leading blanks, sign and exponent allowed, the whole text read. Not a
// number -> NotSet; 0-99.99 % -> its count in hundredths (half to even);
// a negative rate, 100 % and more, or a text holding a control character
// -> Invalid.
RateCell parseRateCell(const QString& text, QChar sep);

// What a 0x75 write takes: the nine rates as typed (read as parseRateCell
// reads them, with the display separator), the decimals setting, and the
// date and time of the last change, which go back as they are.
struct TaxRateValues {
  std::array<QString, kTaxGroups> rates;
  bool fractions = true;
  QDate changeDate;
  QTime changeTime;
  bool operator==(const TaxRateValues&) const = default;
};

struct TaxRatePayload {
  QByteArray payload;    // 43 bytes
  bool valid = false;    // false: data error, send nothing
  int firstInvalid = -1;  // not valid: the first group (0-8) whose cell was refused
};

// Builds the 0x75 payload from the nine typed cells, the decimals setting
// and the date and time of change. All nine cells are processed; an invalid
// one leaves its two bytes zero and makes the whole payload invalid.
TaxRatePayload encodeTaxRates(const std::array<QString, kTaxGroups>& cells, QChar sep,
                              bool fractions, QDate changeDate, QTime changeTime);

// The register's side: a 0x70 response payload.
QByteArray encodeTaxRateResponse(const std::array<std::uint16_t, kTaxGroups>& counts,
                                 bool fractions, QDate changeDate, QTime changeTime,
                                 std::uint8_t counter);

}  // namespace orvo
