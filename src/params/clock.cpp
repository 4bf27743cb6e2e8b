/*
 * Converts between register moments and the bytes of the clock answer and the clock command. The
 * clock itself travels as BCD and the lower bound as plain binary, both with the day first.
 * decodeClock repairs what it can of an answer, while parseClockCommand refuses a command with any
 * bad byte.
 */
#include "params/clock.h"

#include "params/encodings.h"

namespace orvo {

namespace {

constexpr int kBoundAt = 5;

// Both halves must be decimal digits: 0x59 passes, 0x5A does not.
bool validBcd(std::uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

}  // namespace

ClockInfo decodeClock(QByteArrayView payload) {
  ClockInfo out;
  int day = HEX(byteAt(payload, 0));
  int month = HEX(byteAt(payload, 1));
  const int year = 2000 + HEX(byteAt(payload, 2));
  int hour = HEX(byteAt(payload, 3));
  int minute = HEX(byteAt(payload, 4));
  // A day byte of 0x32 reads as 32 and becomes 1. The month's length is not considered here, so 31
  // February survives to the isValid test and leaves the clock without a value.
  if (day == 0 || day > 31) day = 1;
  if (month == 0 || month > 12) month = 1;
  if (hour > 23) hour = 0;
  if (minute > 59) minute = 0;
  const QDate date(year, month, day);
  if (date.isValid()) out.clock = wallClock(date, QTime(hour, minute));

  // No HEX here: a year byte of 0x18 means 2024, not 2018.
  const QDate boundDate(2000 + byteAt(payload, kBoundAt + 2), byteAt(payload, kBoundAt + 1),
                        byteAt(payload, kBoundAt));
  const QTime boundTime(byteAt(payload, kBoundAt + 3), byteAt(payload, kBoundAt + 4));
  if (boundDate.isValid() && boundTime.isValid()) out.lowerBound = wallClock(boundDate, boundTime);
  return out;
}

bool clockMomentAllowed(const QDateTime& moment, const QDateTime& lowerBound) {
  if (!lowerBound.isValid()) return true;
  // Compared as the clock shows them, whatever zone either value was made in.
  return wallClock(moment) > wallClock(lowerBound);
}

std::optional<QByteArray> encodeClock(const QDateTime& moment) {
  const QDate date = moment.date();
  if (!date.isValid() || date.year() < kClockFirstYear || date.year() > kClockLastYear) return std::nullopt;
  QByteArray p;
  putBcdDate(p, 0, date);
  putBcdTime(p, 3, moment.time());
  return p;
}

QByteArray encodeClockResponse(const QDateTime& clock, const QDateTime& lowerBound) {
  // With no bound its bytes stay zero; month 0 is no valid date, so decodeClock reports no bound.
  QByteArray p(kClockResponseSize, '\0');
  putBcdDate(p, 0, clock.date());
  putBcdTime(p, 3, clock.time());
  if (lowerBound.isValid()) {
    putBinDate(p, kBoundAt, lowerBound.date());
    putBinTime(p, kBoundAt + 3, lowerBound.time());
  }
  return p;
}

std::optional<QDateTime> parseClockCommand(QByteArrayView payload) {
  if (payload.size() < kClockCommandSize) return std::nullopt;
  // Checked before decoding because HEX turns a bad byte into 0, which would pass as a valid hour
  // or minute.
  for (int i = 0; i < kClockCommandSize; ++i)
    if (!validBcd(byteAt(payload, i))) return std::nullopt;
  const QDate date(2000 + HEX(byteAt(payload, 2)), HEX(byteAt(payload, 1)), HEX(byteAt(payload, 0)));
  const QTime time(HEX(byteAt(payload, 3)), HEX(byteAt(payload, 4)));
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return wallClock(date, time);
}

}  // namespace orvo
