// Clock answer (0x60): the register's clock in BCD bytes (day, month, year,
// hour, minute), repaired where out of range, then the lower bound in plain
// bytes; the 0x65 payload written from the clock read, and the register's
// own answer read back.

#include "area.h"

#include "params/clock.h"

namespace orvo::fuzz {
namespace {

// A BCD byte as a number; 0 when a half is not a decimal digit.
int bcd(std::uint8_t b) { return (b >> 4) > 9 || (b & 0x0F) > 9 ? 0 : (b >> 4) * 10 + (b & 0x0F); }
std::uint8_t toBcd(int n) { return std::uint8_t((n / 10) << 4 | n % 10); }

void checkClock(QByteArrayView p) {
  const ClockInfo info = decodeClock(p);

  int day = bcd(at(p, 0)), month = bcd(at(p, 1)), hour = bcd(at(p, 3)), minute = bcd(at(p, 4));
  const int year = 2000 + bcd(at(p, 2));
  if (day == 0 || day > 31) day = 1;
  if (month == 0 || month > 12) month = 1;
  if (hour > 23) hour = 0;
  if (minute > 59) minute = 0;
  const bool clockValid = QDate::isValid(year, month, day);
  FUZZ_CHECK(info.clock.has_value() == clockValid, "clock validity");
  if (clockValid) {
    FUZZ_CHECK(info.clock->date() == QDate(year, month, day), info.clock->toString().toStdString());
    FUZZ_CHECK(info.clock->time() == QTime(hour, minute), info.clock->toString().toStdString());
  }

  const int bDay = at(p, 5), bMonth = at(p, 6), bYear = 2000 + at(p, 7), bHour = at(p, 8), bMinute = at(p, 9);
  const bool boundValid = QDate::isValid(bYear, bMonth, bDay) && QTime::isValid(bHour, bMinute, 0);
  FUZZ_CHECK(info.lowerBound.has_value() == boundValid, "bound validity");
  if (boundValid) {
    FUZZ_CHECK(info.lowerBound->date() == QDate(bYear, bMonth, bDay), info.lowerBound->toString().toStdString());
    FUZZ_CHECK(info.lowerBound->time() == QTime(bHour, bMinute), info.lowerBound->toString().toStdString());
  }
  if (!clockValid) return;

  // Setting the clock to what was read sends its repaired BCD bytes.
  const auto out = encodeClock(*info.clock);
  FUZZ_CHECK(out.has_value(), "a read clock was refused");
  const QByteArray expect = QByteArray() + char(toBcd(day)) + char(toBcd(month)) + char(toBcd(year - 2000)) +
                            char(toBcd(hour)) + char(toBcd(minute));
  FUZZ_CHECK(*out == expect, show(*out) + " vs " + show(expect));
  FUZZ_CHECK(parseClockCommand(*out) == info.clock, "the register reads another moment");
  // Allowed exactly when strictly later than the bound, compared as readings.
  if (boundValid) {
    const bool later = QDate(year, month, day) != info.lowerBound->date()
                           ? QDate(year, month, day) > info.lowerBound->date()
                           : QTime(hour, minute) > info.lowerBound->time();
    FUZZ_CHECK(clockMomentAllowed(*info.clock, *info.lowerBound) == later, "moment allowed");
  }

  // The register's answer for that clock and bound reads back the same.
  const ClockInfo again =
      decodeClock(encodeClockResponse(*info.clock, boundValid ? *info.lowerBound : QDateTime()));
  FUZZ_CHECK(again.clock == info.clock, "clock differs in the register's answer");
  if (boundValid) FUZZ_CHECK(again.lowerBound == info.lowerBound, "bound differs in the register's answer");
}

}  // namespace
ORVO_FUZZ_AREA(0x60, checkClock);
}  // namespace orvo::fuzz
