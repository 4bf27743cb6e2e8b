#pragma once
#include "exchange/exchange.h"
#include "params/receiptmessages.h"

namespace orvo {

// The four receipt message lines with their print flags: read with 0x40
// (armed), written with 0x45 (once, nothing answered).
class ReceiptMessagesExchange : public Exchange {
  Q_OBJECT
 public:
  explicit ReceiptMessagesExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~ReceiptMessagesExchange() override;

  // Done when the answer has been taken; NotInServiceMode, NoAnswer,
  // LineLost or Cancelled otherwise.
  void read();
  // Each line's text goes out whatever its flag. Done once the frame has
  // gone out; Refused ("messages.<n>.text", n from 1) when a text cannot go
  // out, after the data error dialog, with nothing sent.
  void write(const MessageLines& lines);

  const MessageLines& lastRead() const { return lastRead_; }

 signals:
  // Every answer makes the write possible; it comes before the lines.
  void writeEnabled(bool on);
  // The four lines in order; for each, its flag is shown before its text.
  void linesRead(const orvo::MessageLines& lines);

 private:
  void onMessages(const QByteArray& payload);

  MessageLines lastRead_;
};

}  // namespace orvo
