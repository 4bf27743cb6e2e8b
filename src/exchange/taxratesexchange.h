#pragma once
#include "exchange/exchange.h"
#include "params/taxrates.h"

namespace orvo {

// The nine tax rates with the decimals setting and the date, time and count
// of their changes: read with 0x70 (armed), written with 0x75 (once,
// nothing answered). Every answer also sets the register's decimals setting
// and opens the article transfer, whoever asked for it.
class TaxRatesExchange : public Exchange {
  Q_OBJECT
 public:
  explicit TaxRatesExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~TaxRatesExchange() override;

  // Whether an answer shows how many changes the register has left.
  enum class ChangesLeft { Shown, NotShown };
  // Done once the answer has been taken, after the remaining-changes
  // message; NotInServiceMode, NoAnswer, LineLost or Cancelled otherwise.
  // A profile run reads without the message: a restore's question tells the
  // count where it matters, and a run would otherwise stop on it each time.
  void read(ChangesLeft message = ChangesLeft::Shown);
  // Done once the frame has gone out; Refused ("rates.<n>", n from 1, the
  // first refused rate) when a rate is negative or 100 % or more, after the
  // data error dialog, with nothing sent. The rates are read with the
  // display decimal separator or a point.
  void write(const TaxRateValues& values);

  const TaxRateInfo& lastRead() const { return lastRead_; }

 signals:
  // An answer's rates as shown, and its moment of change when it has one.
  void ratesRead(const orvo::TaxRateInfo& info);
  // The answer's decimals setting, just after the register state took it.
  void fractionsRead(bool on);
  // An answer opens the write unless no change is left; a write that went
  // out or was refused closes it until the next read.
  void writeEnabled(bool on);
  // After an answer has been shown: the articles can be read, not yet written.
  void articleTransferOpened();

 private:
  void onTaxRates(const QByteArray& payload);

  TaxRateInfo lastRead_;
  ChangesLeft message_ = ChangesLeft::Shown;
};

}  // namespace orvo
