// Identity answer (0x20): serials, tax number, commissioning moment, flag;
// and the fiscalization payload built from what was read.

#include "area.h"

#include "params/identity.h"

#include <QDateTime>

namespace orvo::fuzz {
namespace {

std::optional<int> digits(QByteArrayView p, int from, int count) {
  int v = 0;
  for (int i = from; i < from + count; ++i) {
    const std::uint8_t b = at(p, i);
    if (b < '0' || b > '9') return std::nullopt;
    v = v * 10 + (b - '0');
  }
  return v;
}

void checkIdentity(QByteArrayView p) {
  const IdentityInfo info = decodeIdentity(p);

  const QByteArray fm = zeroEnded(p, 20, 19);
  FUZZ_CHECK(info.fmSerial == decode1251(fm), show(info.fmSerial));
  FUZZ_CHECK(info.registerSerial == info.fmSerial.left(8), show(info.registerSerial));
  const QByteArray tax = zeroEnded(p, 57, 18);
  if (at(p, 57) == 0xFF)
    FUZZ_CHECK(info.taxNumber == QStringLiteral("ПИБ:"), show(info.taxNumber));
  else
    FUZZ_CHECK(info.taxNumber == decode1251(tax), show(info.taxNumber));
  FUZZ_CHECK(info.fiscalized == (at(p, 76) != 0x33), "flag byte " + std::to_string(at(p, 76)));

  const auto day = digits(p, 40, 2), month = digits(p, 43, 2), year = digits(p, 46, 4);
  const auto hour = digits(p, 51, 2), minute = digits(p, 54, 2);
  const bool valid = day && month && year && hour && minute && QDate::isValid(*year, *month, *day) &&
                     QTime::isValid(*hour, *minute, 0);
  FUZZ_CHECK(info.commissioned.has_value() == valid, "commissioning validity");
  // The moment as the register wrote it, carried in UTC whatever this
  // computer's zone.
  if (valid) {
    FUZZ_CHECK(*info.commissioned == QDateTime(QDate(*year, *month, *day), QTime(*hour, *minute), Qt::UTC),
               info.commissioned->toString().toStdString());
  }

  // Fiscalizing with what was read writes the same bytes back, or refuses
  // when a text has no exact Windows-1251 form or the tax number is no
  // tax number: never a substitute byte, never a cut field.
  const QDate date = valid ? info.commissioned->date() : QDate(2024, 1, 1);
  const QTime time = valid ? info.commissioned->time() : QTime(0, 0);
  const FiscalizationPayload out =
      encodeFiscalization(info.registerSerial, info.fmSerial, date, time, info.taxNumber);
  FUZZ_CHECK(out.payload.size() == kIdentityCommandSize, std::to_string(out.payload.size()));
  const QByteArray taxBytes = at(p, 57) == 0xFF ? encode1251(QStringLiteral("ПИБ:")).value() : tax;
  const bool texts = textRoundTrips(fm) && textRoundTrips(taxBytes);
  const bool taxOk = info.taxNumber.size() >= 5 && info.taxNumber.startsWith(QStringLiteral("ПИБ"));
  FUZZ_CHECK(out.ok == (texts && taxOk), "fiscalization accepted: " + std::to_string(out.ok));
  if (!out.ok) return;
  const QByteArray moment = QString::asprintf("%02d.%02d.%04d %02d:%02d", date.day(), date.month(),
                                              date.year(), time.hour(), time.minute()).toLatin1();
  const QByteArray expect = fm.left(8).leftJustified(20, '\0') + fm.leftJustified(20, '\0') + moment + '\0' +
                            taxBytes.leftJustified(19, '\0');
  FUZZ_CHECK(out.payload == expect, show(out.payload) + " vs " + show(expect));
  // And the register, given that payload, answers with what was read.
  const IdentityInfo again = decodeIdentity(
      encodeIdentityResponse(info.registerSerial, info.fmSerial, info.taxNumber, info.commissioned,
                             info.fiscalized));
  FUZZ_CHECK(again.fmSerial == info.fmSerial && again.taxNumber == info.taxNumber &&
                 again.fiscalized == info.fiscalized && again.commissioned == info.commissioned,
             "register's answer differs");
}

}  // namespace
ORVO_FUZZ_AREA(0x20, checkIdentity);
}  // namespace orvo::fuzz
