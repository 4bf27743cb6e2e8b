#include "exchange/identityexchange.h"

#include "exchange/servicemodeexchange.h"
#include "link/texttable.h"
#include "params/clock.h"

namespace orvo {

IdentityExchange::IdentityExchange(LinkEngine& engine, ServiceModeExchange& serviceMode,
                                   QObject* parent)
    : Exchange(engine, parent), serviceMode_(serviceMode) {
  handle(Code::Identity, [this](const QByteArray& p) { onIdentity(p); });
}

void IdentityExchange::read() { startRead(Code::Identity); }

void IdentityExchange::onIdentity(const QByteArray& payload) {
  engine_.beginResponse();
  last_ = decodeIdentity(payload);
  emit identityRead(last_);
  engine_.endResponse();
  // The groups of the other areas open once the answer has been shown.
  serviceMode_.identityTaken(last_.fiscalized);
  finishDone();
}

void IdentityExchange::fiscalize(const Fiscalization& values) {
  fiscalize([values] { return values; });
}

void IdentityExchange::fiscalize(const std::function<Fiscalization()>& gather) {
  if (!startWrite()) return;
  if (!engine_.messenger().ask(text::TitleAttention, text::FiscalizeQuestion)) {
    finish(Outcome::of(Outcome::Cancelled));
    return;
  }
  engine_.showWriting(16);
  const Fiscalization v = gather();
  const FiscalizationPayload frame =
      encodeFiscalization(v.registerSerial, v.fmSerial, v.date, v.time, v.taxNumber);
  if (!frame.ok) {
    // A refused frame must not stay in the buffer where a running time-out
    // would resend it.
    engine_.clearTx();
    engine_.messenger().show(text::TitleError, text::DataError);
    engine_.endWrite();
    finish(Outcome::refused(frame.field, text::DataError));
    return;
  }
  // The port refused the bytes: its message has been shown and the
  // operation has ended as line lost.
  if (!engine_.SendOnce(engine_.build(Code::Fiscalize, frame.payload))) return;
  emit fiscalizationSent();
  // As a clock reading: a moment the PC's zone skips is still a bound.
  engine_.state().clockLowerBound = wallClock(v.date, v.time);
  engine_.endWrite();
  finishDone();
}

}  // namespace orvo
