#include "exchange/receiptmessagesexchange.h"

#include "link/texttable.h"

namespace orvo {

ReceiptMessagesExchange::ReceiptMessagesExchange(LinkEngine& engine, QObject* parent)
    : Exchange(engine, parent) {
  handle(Code::ReadMessages, [this](const QByteArray& p) { onMessages(p); });
}

ReceiptMessagesExchange::~ReceiptMessagesExchange() { engine_.removeHandler(Code::ReadMessages); }

void ReceiptMessagesExchange::read() { startRead(Code::ReadMessages); }

void ReceiptMessagesExchange::onMessages(const QByteArray& payload) {
  engine_.beginResponse();
  emit writeEnabled(true);
  lastRead_ = decodeMessages(payload);
  emit linesRead(lastRead_);
  engine_.endResponse();
  finishDone();
}

void ReceiptMessagesExchange::write(const MessageLines& lines) {
  if (!startWrite()) return;
  engine_.showWriting(16);
  const MessagePayload frame = encodeMessages(lines);
  Outcome outcome = Outcome::done();
  if (!frame.ok) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataError);
    outcome = Outcome::refused(QStringLiteral("messages.%1.text").arg(frame.faultLine + 1), text::DataError);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteMessages, frame.payload))) {
    return;  // the port refused the bytes: its message has been shown, the line is lost
  }
  engine_.endWrite();
  finish(outcome);
}

}  // namespace orvo
