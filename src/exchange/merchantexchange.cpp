#include "exchange/merchantexchange.h"

#include "link/texttable.h"

namespace orvo {

MerchantExchange::MerchantExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadMerchant, [this](const QByteArray& p) { onMerchant(p); });
}

MerchantExchange::~MerchantExchange() { engine_.removeHandler(Code::ReadMerchant); }

void MerchantExchange::read() { startRead(Code::ReadMerchant); }

void MerchantExchange::onMerchant(const QByteArray& payload) {
  engine_.beginResponse();
  emit writeEnabled(true);
  lastRead_ = decodeMerchant(payload);
  emit merchantRead(lastRead_);
  engine_.endResponse();
  finishDone();
}

void MerchantExchange::write(const MerchantData& data) {
  if (!startWrite()) return;
  engine_.showWriting(16);
  const MerchantPayload frame = encodeMerchant(data);
  Outcome outcome = Outcome::done();
  if (!frame.ok) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataError);
    outcome = Outcome::refused(QStringLiteral("merchant.") + frame.fault, text::DataError);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteMerchant, frame.payload))) {
    return;  // the port refused the bytes: its message has been shown, the line is lost
  }
  engine_.endWrite();
  finish(outcome);
}

}  // namespace orvo
