#include "params/taxrates.h"

#include "link/texttable.h"
#include "params/decimal.h"
#include "params/encodings.h"
#include "params/moment.h"
#include "params/taxletters.h"
#include "params/win1251.h"

namespace orvo {

namespace {
constexpr int kFractionsAt = 18;
constexpr int kDateAt = 19;
constexpr int kCounterAt = 22;
constexpr int kResponseTimeAt = 32;
constexpr int kCommandTimeAt = 31;
constexpr int kLetterCountAt = 33;
constexpr int kLettersAt = 34;

}  // namespace

QString rateText(std::uint16_t count, QChar sep) {
  // The not-set mark always has a comma.
  if (count >= 10000) return QStringLiteral("**,**");
  return amountToText(count, true, sep);
}

namespace {

// Low byte first, as decodeTaxRates() reads it: 2000 is 0x07D0, stored as D0 07.
void putCount(QByteArray& p, int group, std::uint16_t count) {
  p[2 * group] = char(count & 0xFF);
  p[2 * group + 1] = char(count >> 8);
}
}  // namespace

TaxRateInfo decodeTaxRates(QByteArrayView payload, QChar sep) {
  TaxRateInfo out;
  for (int k = 0; k < kTaxGroups; ++k) {
    out.counts[k] = std::uint16_t(byteAt(payload, 2 * k) | (byteAt(payload, 2 * k + 1) << 8));
    out.rateTexts[k] = rateText(out.counts[k], sep);
  }
  out.fractions = byteAt(payload, kFractionsAt) == kFlagOn;
  out.counter = byteAt(payload, kCounterAt);
  if (out.counter != kNoRateChangeYet) {
    const QDate date(2000 + byteAt(payload, kDateAt + 2), byteAt(payload, kDateAt + 1), byteAt(payload, kDateAt));
    const QTime time(byteAt(payload, kResponseTimeAt), byteAt(payload, kResponseTimeAt + 1));
    if (date.isValid() && time.isValid()) out.changedAt = wallClock(date, time);
  }
  return out;
}

QString remainingChangesMessage(std::uint8_t counter) {
  const int left = counter == kNoRateChangeYet ? kRateChangesAllowed : kRateChangesAllowed - int(counter);
  return text::TaxChangesPrefix + QString::number(left) + text::TimesSuffix;
}

bool rateWriteAllowed(std::uint8_t counter) { return counter != kRateChangesAllowed; }

RateCell parseRateCell(const QString& text, QChar sep) {
  // "20" followed by a line end is no rate left unset: it is refused.
  if (hasControlCharacter(text)) return {RateCellKind::Invalid, 0};
  const QChar marks[2] = {sep, u'.'};
  const auto number = parseDecimal(text, QStringView(marks, 2));
  if (!number) return {RateCellKind::NotSet, 0};
  // Rounding comes before the limit check: 99.985 becomes 9998 and passes, 99.995 becomes 10000
  // and is refused.
  const auto count = number->magnitudeUnits(2, RoundMode::HalfEven);
  // A value that rounds to zero is zero, whatever its sign.
  if (!count || *count > kMaxRateCount || (number->negative && *count != 0))
    return {RateCellKind::Invalid, 0};
  return {RateCellKind::Count, std::uint16_t(*count)};
}

TaxRatePayload encodeTaxRates(const std::array<QString, kTaxGroups>& cells, QChar sep,
                              bool fractions, QDate changeDate, QTime changeTime) {
  TaxRatePayload out;
  out.valid = true;
  QByteArray& p = out.payload;
  p = QByteArray(kTaxRateCommandSize, '\0');
  for (int k = 0; k < kTaxGroups; ++k) {
    const RateCell cell = parseRateCell(cells[k], sep);
    switch (cell.kind) {
      case RateCellKind::NotSet: putCount(p, k, kRateNotSet); break;
      case RateCellKind::Count: putCount(p, k, cell.count); break;
      case RateCellKind::Invalid:
        out.valid = false;
        // Set by the first bad cell alone, since the loop goes on to the later ones.
        if (out.firstInvalid < 0) out.firstInvalid = k;
        break;
    }
  }
  p[kFractionsAt] = char(flagByte(fractions));
  putBinDate(p, kDateAt, changeDate);
  // Where the response has its counter, the command starts a run of off flags that ends just
  // before the time.
  for (int i = 22; i <= 30; ++i) p[i] = char(kFlagOff);
  putBinTime(p, kCommandTimeAt, changeTime);
  p[kLetterCountAt] = char(kTaxGroups);
  for (int k = 0; k < kTaxGroups; ++k) p[kLettersAt + k] = char(TaxGroupBytes[k]);
  return out;
}

QByteArray encodeTaxRateResponse(const std::array<std::uint16_t, kTaxGroups>& counts,
                                 bool fractions, QDate changeDate, QTime changeTime,
                                 std::uint8_t counter) {
  // Same as the command up to offset 21; then the counter, eight filler
  // bytes, the time at 32 and the letter list.
  QByteArray p(kLettersAt + 1 + kTaxGroups, '\0');
  for (int k = 0; k < kTaxGroups; ++k) putCount(p, k, counts[k]);
  p[kFractionsAt] = char(flagByte(fractions));
  putBinDate(p, kDateAt, changeDate);
  p[kCounterAt] = char(counter);
  for (int i = kCounterAt + 1; i < kResponseTimeAt; ++i) p[i] = char(kFlagOff);
  putBinTime(p, kResponseTimeAt, changeTime);
  // The letter count sits one byte later than in the command, so this payload is 44 bytes instead
  // of 43.
  p[kLettersAt] = char(kTaxGroups);
  for (int k = 0; k < kTaxGroups; ++k) p[kLettersAt + 1 + k] = char(TaxGroupBytes[k]);
  return p;
}

}  // namespace orvo
