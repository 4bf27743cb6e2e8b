#include "exchange/clockexchange.h"

#include "link/texttable.h"

namespace orvo {

ClockExchange::ClockExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadClock, [this](const QByteArray& p) { onClock(p); });
}

void ClockExchange::read() { startRead(Code::ReadClock); }

void ClockExchange::onClock(const QByteArray& payload) {
  engine_.beginResponse();
  last_ = decodeClock(payload);
  emit clockRead(last_);
  // A bound that is no valid moment leaves the bound as it was.
  if (last_.lowerBound) engine_.state().clockLowerBound = *last_.lowerBound;
  engine_.endResponse();
  finishDone();
}

void ClockExchange::write(const QDateTime& moment) {
  if (!startWrite()) return;
  const auto payload = encodeClock(moment);
  // Refused before anything is built: the buffer keeps the frame a running
  // time-out may still resend.
  if (!clockMomentAllowed(moment, engine_.state().clockLowerBound) || !payload) {
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
    finish(Outcome::refused(QStringLiteral("clock"), text::DataErrorCancelled));
    return;
  }
  engine_.showWriting(16);
  // The port refused the bytes: the operation has ended as line lost.
  if (!engine_.SendOnce(engine_.build(Code::WriteClock, *payload))) return;
  engine_.endWrite();
  finishDone();
}

}  // namespace orvo
