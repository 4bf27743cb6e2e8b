#include "exchange/exchange.h"

namespace orvo {

Exchange::Exchange(LinkEngine& engine, QObject* parent) : QObject(parent), engine_(engine) {
  requestWait_.setSingleShot(true);
  requestWait_.setInterval(5000);
  connect(&requestWait_, &QTimer::timeout, this, &Exchange::requestWaitTimeout);
  connect(&engine_, &LinkEngine::requestEnded, this,
          [this](const QObject* owner, const Outcome& outcome) {
            if (owner == this) finish(outcome);
          });
}

void Exchange::begin() {
  finish(Outcome::of(Outcome::Cancelled));
  busy_ = true;
  framesSent_ = 0;
  engine_.claim(this);
}

void Exchange::finish(const Outcome& outcome) {
  requestWait_.stop();
  if (!busy_) return;
  // Cleared, and the link released, before the signal, so a slot on finished can start the next
  // operation.
  busy_ = false;
  engine_.release(this);
  last_ = outcome;
  emit finished(outcome);
}

bool Exchange::startRead(Code code, QByteArrayView payload) {
  begin();
  if (engine_.readCommand(code, payload)) return true;
  // In service mode a failed send has already been ended through requestEnded.
  if (!engine_.state().serviceModeActive) finish(Outcome::of(Outcome::NotInServiceMode));
  return false;
}

bool Exchange::startWrite() {
  begin();
  if (engine_.writeAllowed()) return true;
  finish(Outcome::of(Outcome::NotInServiceMode));
  return false;
}

void Exchange::awaitRequest() {
  if (busy_) requestWait_.start();
}

void Exchange::requestWaitTimeout() {
  requestWait_.stop();
  finish(Outcome::of(Outcome::NoAnswer));
}

void Exchange::handle(Code code, LinkEngine::Handler handler) {
  engine_.setHandler(code, std::move(handler));
}

}  // namespace orvo
