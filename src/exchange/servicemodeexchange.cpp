/*
 * Sends the enter and leave commands and turns the register's answers into session changes,
 * messages and outcomes. A command records the running operation before it sends, and the answer
 * handlers read that record to tell success from refusal. Each handler stops the pending request
 * first, then updates the session, closes the response and finishes last, since the record is
 * cleared on finishing.
 */
#include "exchange/servicemodeexchange.h"

#include "link/texttable.h"

namespace orvo {

ServiceModeExchange::ServiceModeExchange(LinkEngine& engine, QObject* parent)
    : Exchange(engine, parent) {
  handle(Code::EnterService, [this](const QByteArray& p) { onGranted(p); });
  handle(Code::LeaveService, [this](const QByteArray& p) { onLeft(p); });
  handle(Code::ServiceRefused, [this](const QByteArray& p) { onRefused(p); });
  handle(Code::NotZeroed, [this](const QByteArray& p) { onLimited(p); });
  // The record lasts until the operation ends, so an answer that comes with none running is judged
  // as neither an enter nor a leave.
  connect(this, &Exchange::finished, this, [this] { op_ = Op::None; });
}

void ServiceModeExchange::toggle() {
  if (engine_.state().serviceModeActive)
    leave();
  else
    enter();
}

void ServiceModeExchange::start(Op op) {
  begin();
  op_ = op;
  // Leftover received bytes would push the answer away from offset 0, where the dispatcher looks
  // for the start byte.
  engine_.resetRx();
  engine_.clearTx();
}

// Not resent: a register that does not answer within one time-out brings
// the no-response dialog at once.
void ServiceModeExchange::enter() {
  start(Op::Enter);
  const std::uint16_t model = engine_.state().modelId;
  // High byte first: model 0x0102 goes out as 01 02. These two bytes plus four of framing make the
  // 6 that build() demands for this code.
  const char id[2] = {char(model >> 8), char(model & 0xFF)};
  // A count of 3 is already past the limit of 2 tested on time-out, so the first expiry ends the
  // request.
  engine_.SendArmed(engine_.build(Code::EnterService, QByteArrayView(id, 2)), 3);
}

void ServiceModeExchange::leave() {
  start(Op::Leave);
  // Counting from 0 allows three resends; the fourth time-out ends the request.
  engine_.SendArmed(engine_.build(Code::LeaveService), 0);
}

// Compared against the model chosen when the answer arrives.
bool ServiceModeExchange::modelMatches(const QByteArray& payload) const {
  const std::uint16_t model = engine_.state().modelId;
  // The unsigned casts matter where char is signed: a byte of 0x80 or more would turn negative and
  // never match.
  return payload.size() >= 2 && std::uint8_t(payload[0]) == (model >> 8) &&
         std::uint8_t(payload[1]) == (model & 0xFF);
}

void ServiceModeExchange::noteModel(const QByteArray& payload) {
  // This code is accepted with any payload length, so a shorter answer keeps the model noted
  // before.
  if (payload.size() >= 2)
    session_.registerModel = std::uint16_t(std::uint8_t(payload[0]) << 8 | std::uint8_t(payload[1]));
}

void ServiceModeExchange::grant(ServiceSession::Phase phase, LinkEvent event) {
  // Set before the signal, so that its receivers already find service mode active.
  engine_.state().serviceModeActive = true;
  session_.phase = phase;
  emit changed(event, session_);
}

// An enter is done once service mode is granted; a leave answered so did
// not leave it.
Outcome ServiceModeExchange::grantedOutcome() const {
  return op_ == Op::Leave ? Outcome::refused(QStringLiteral("service"), text::InServiceMode)
                          : Outcome::done();
}

void ServiceModeExchange::onGranted(const QByteArray& payload) {
  engine_.beginResponse();
  engine_.view().setStatus(text::InServiceMode);
  noteModel(payload);
  Outcome outcome;
  if (modelMatches(payload)) {
    grant(ServiceSession::Entered, LinkEvent::Entered);
    outcome = grantedOutcome();
  } else {
    // Another model leaves the phase and the service mode flag as they were.
    engine_.messenger().show(text::TitleError, text::WrongModel);
    outcome = Outcome::refused(QStringLiteral("model"), text::WrongModel);
  }
  engine_.endResponse(false);
  finish(outcome);
}

void ServiceModeExchange::onLeft(const QByteArray&) {
  engine_.beginResponse();
  engine_.view().setStatus(text::NotInServiceMode);
  engine_.state().serviceModeActive = false;
  session_.phase = ServiceSession::Left;
  session_.identityRead = false;
  emit changed(LinkEvent::Left, session_);
  // Passing false keeps the status set above; true would replace it with the in-service text.
  engine_.endResponse(false);
  // A leave is done; an enter answered so did not get service mode.
  finish(op_ == Op::Enter ? Outcome::refused(QStringLiteral("service"), text::NotInServiceMode)
                          : Outcome::done());
}

void ServiceModeExchange::onRefused(const QByteArray& payload) {
  engine_.beginResponse();
  noteModel(payload);
  const bool match = modelMatches(payload);
  const QString& reason = match ? text::TryAgain : text::WrongModel;
  engine_.messenger().show(text::TitleError, reason);
  engine_.endResponse(false);
  finish(Outcome::refused(match ? QStringLiteral("service") : QStringLiteral("model"), reason));
}

void ServiceModeExchange::onLimited(const QByteArray& payload) {
  engine_.beginResponse();
  noteModel(payload);
  Outcome outcome;
  if (modelMatches(payload)) {
    engine_.messenger().show(text::TitleAttention, text::NotZeroed);
    grant(ServiceSession::Limited, LinkEvent::Limited);
    outcome = grantedOutcome();
  } else {
    engine_.messenger().show(text::TitleError, text::WrongModel);
    outcome = Outcome::refused(QStringLiteral("model"), text::WrongModel);
  }
  engine_.endResponse(false);
  finish(outcome);
}

void ServiceModeExchange::identityTaken(bool fiscalized) {
  // Holds until the register confirms leaving, which clears it.
  session_.identityRead = true;
  session_.fiscalized = fiscalized;
  emit changed(LinkEvent::IdentityRead, session_);
}

}  // namespace orvo
