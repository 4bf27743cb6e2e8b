#include "params/identity.h"

#include "params/encodings.h"
#include "params/moment.h"
#include "params/win1251.h"

#include <algorithm>

namespace orvo {

namespace {

constexpr int kRegisterSerialAt = 0;
constexpr int kFmSerialAt = 20;
// The moment takes 16 bytes, 40 to 55; byte 56 stays zero before the tax number.
constexpr int kDateTimeAt = 40;
constexpr int kTaxNumberAt = 57;
constexpr int kFiscalizedAt = 76;

// Reads `count` ASCII digits at offset; no value when any is not a digit.
std::optional<int> digitsAt(QByteArrayView payload, int offset, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    // A byte past the end reads as zero, which is no digit, so a short payload gives no value.
    const std::uint8_t b = byteAt(payload, offset + i);
    if (b < '0' || b > '9') return std::nullopt;
    value = value * 10 + (b - '0');
  }
  return value;
}

std::optional<QDateTime> commissioningAt(QByteArrayView p) {
  const auto day = digitsAt(p, 40, 2), month = digitsAt(p, 43, 2), year = digitsAt(p, 46, 4);
  const auto hour = digitsAt(p, 51, 2), minute = digitsAt(p, 54, 2);
  if (!day || !month || !year || !hour || !minute) return std::nullopt;
  const QDate date(*year, *month, *day);
  const QTime time(*hour, *minute);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return wallClock(date, time);
}

QByteArray dateTimeText(QDate date, QTime time) {
  // A year of up to four digits gives exactly 16 characters. Callers replace 16 bytes with this
  // text, so another length would shift the fields after it.
  return QString::asprintf("%02d.%02d.%04d %02d:%02d", date.day(), date.month(), date.year(),
                           time.hour(), time.minute())
      .toLatin1();
}

// Puts text into a field; false when it cannot be held there.
bool putText(QByteArray& payload, int offset, const QString& text, int width) {
  const auto bytes = toWin1251(text);
  // The length is checked here because putTextField would cut a long text and still return true.
  if (!bytes || bytes->size() > width - 1) return false;
  return putTextField(payload, offset, *bytes, width);
}

}  // namespace

IdentityInfo decodeIdentity(QByteArrayView payload) {
  IdentityInfo out;
  // The offset is limited to the payload size because sliced must not start past the end.
  out.fmSerial = getTextField(payload.sliced(std::min<qsizetype>(kFmSerialAt, payload.size())), kSerialFieldWidth - 1);
  // Taken from the fiscal-memory serial; the field at kRegisterSerialAt is not read.
  out.registerSerial = out.fmSerial.left(8);
  // 0xFF in the first byte marks that no tax number is stored, as encodeIdentityResponse writes
  // it.
  if (byteAt(payload, kTaxNumberAt) == 0xFF)
    out.taxNumber = QStringLiteral("ПИБ:");
  else
    out.taxNumber = getTextField(payload.sliced(std::min<qsizetype>(kTaxNumberAt, payload.size())), kTaxNumberFieldWidth - 1);
  out.fiscalized = byteAt(payload, kFiscalizedAt) != kFlagOff;
  out.commissioned = commissioningAt(payload);
  return out;
}

FiscalizationPayload encodeFiscalization(const QString& registerSerial, const QString& fmSerial,
                                         QDate date, QTime time, const QString& taxNumber) {
  FiscalizationPayload out;
  out.payload = QByteArray(kIdentityCommandSize, '\0');
  // Each field is tried even after an earlier one failed; the results are combined only
  // afterwards.
  const bool registerOk = putText(out.payload, kRegisterSerialAt, registerSerial, kSerialFieldWidth);
  const bool fmOk = putText(out.payload, kFmSerialAt, fmSerial, kSerialFieldWidth);
  out.payload.replace(kDateTimeAt, 16, dateTimeText(date, time));
  // putText stands first so that the number is written even if the length or prefix test then
  // fails. The bare "ПИБ:" shown for an empty register has four characters and is refused.
  const bool taxOk = putText(out.payload, kTaxNumberAt, taxNumber, kTaxNumberFieldWidth) &&
                     taxNumber.size() >= kTaxNumberMinChars && taxNumber.startsWith(QStringView(kTaxNumberPrefix));
  out.ok = registerOk && fmOk && taxOk;
  if (!registerOk)
    out.field = QStringLiteral("identity.registerserial");
  else if (!fmOk)
    out.field = QStringLiteral("identity.fmserial");
  else if (!taxOk)
    out.field = QStringLiteral("identity.taxnumber");
  return out;
}

QByteArray encodeIdentityResponse(const QString& registerSerial, const QString& fmSerial,
                                  const QString& taxNumber,
                                  const std::optional<QDateTime>& commissioned, bool fiscalized) {
  // Starting from zeros provides the field ends and leaves skipped fields empty.
  QByteArray p(kIdentityResponseSize, '\0');
  // The register's side keeps what the test or the demo gave it; a text it
  // cannot hold leaves its field empty.
  (void)putTextField(p, kRegisterSerialAt, toWin1251(registerSerial).value_or(QByteArray()), kSerialFieldWidth);
  // The fiscal-memory serial may use all 19 bytes up to the next field.
  const QByteArray fm = toWin1251(fmSerial).value_or(QByteArray()).left(19);
  // Replaces only as many bytes as it inserts, so the record keeps its size and later fields their
  // places.
  p.replace(kFmSerialAt, fm.size(), fm);
  // Without a moment the zeros remain, and decodeIdentity then reports none.
  if (commissioned) p.replace(kDateTimeAt, 16, dateTimeText(commissioned->date(), commissioned->time()));
  if (taxNumber.isEmpty())
    p[kTaxNumberAt] = char(0xFF);
  else
    (void)putTextField(p, kTaxNumberAt, toWin1251(taxNumber).value_or(QByteArray()), kTaxNumberFieldWidth);
  p[kFiscalizedAt] = char(fiscalized ? kFlagOn : kFlagOff);
  return p;
}

}  // namespace orvo
