#include "sim/simclock.h"

#include "link/frame.h"
#include "params/clock.h"

namespace orvo {

QDateTime SimClock::now() const {
  // The time run since setAt is measured between instants, and added to
  // the reading as the register's clock adds it.
  if (!setAt.isValid()) return wallClock(setTo);
  return wallClock(setTo).addSecs(setAt.secsTo(QDateTime::currentDateTimeUtc()));
}

void SimClock::standAt(const QDateTime& moment) {
  setTo = wallClock(moment);
  setAt = QDateTime();
}

QList<QByteArray> SimClock::handle(std::uint8_t code, QByteArrayView payload) {
  if (code == byteOf(Code::ReadClock)) return {frameBytes(byteOf(Code::ReadClock), encodeClockResponse(now(), lowerBound))};
  if (code != byteOf(Code::WriteClock)) return {};
  const auto moment = parseClockCommand(payload);
  if (!moment || !clockMomentAllowed(*moment, lowerBound)) return {};
  const bool running = setAt.isValid();
  setTo = *moment;
  setAt = running ? QDateTime::currentDateTimeUtc() : QDateTime();
  return {};
}

}  // namespace orvo
