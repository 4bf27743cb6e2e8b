#pragma once
#include "exchange/exchange.h"
#include "params/merchant.h"

namespace orvo {

// The merchant's and the premises' five texts: read with 0x30 (armed),
// written with 0x35 (once, nothing answered).
class MerchantExchange : public Exchange {
  Q_OBJECT
 public:
  explicit MerchantExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~MerchantExchange() override;

  // Done when the answer has been taken; NotInServiceMode, NoAnswer,
  // LineLost or Cancelled otherwise.
  void read();
  // Done once the frame has gone out; Refused ("merchant.<field>") when a
  // text cannot go out or the statistical number is empty, after the data
  // error dialog, with nothing sent.
  void write(const MerchantData& data);

  const MerchantData& lastRead() const { return lastRead_; }

 signals:
  // Every answer makes the write possible; it comes before the values.
  void writeEnabled(bool on);
  void merchantRead(const orvo::MerchantData& data);

 private:
  void onMerchant(const QByteArray& payload);

  MerchantData lastRead_;
};

}  // namespace orvo
