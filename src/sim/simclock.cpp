/*
 * Derives the shown time on demand from a pair, the set moment and the PC's moment of setting, so
 * nothing has to tick.
 */
#include "sim/simclock.h"

#include "link/frame.h"
#include "params/clock.h"

namespace orvo {

QDateTime SimClock::now() const {
  if (!setAt.isValid()) return setTo;
  return setTo.addSecs(setAt.secsTo(QDateTime::currentDateTime()));
}

void SimClock::standAt(const QDateTime& moment) {
  setTo = moment;
  setAt = QDateTime();
}

QList<QByteArray> SimClock::handle(std::uint8_t code, QByteArrayView payload) {
  if (code == byteOf(Code::ReadClock)) return {frameBytes(byteOf(Code::ReadClock), encodeClockResponse(now(), lowerBound))};
  if (code != byteOf(Code::WriteClock)) return {};
  const auto moment = parseClockCommand(payload);
  if (!moment || !clockMomentAllowed(*moment, lowerBound)) return {};
  const bool running = setAt.isValid();
  setTo = *moment;
  // A write keeps a stopped clock stopped and lets a running one count on from here.
  setAt = running ? QDateTime::currentDateTime() : QDateTime();
  return {};
}

}  // namespace orvo
