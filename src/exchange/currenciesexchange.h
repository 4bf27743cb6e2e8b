#pragma once
#include "exchange/exchange.h"
#include "params/currencies.h"

#include <optional>

namespace orvo {

// The three foreign currencies and their rates in hundredths: read with one
// armed 0xB0 request, written with one 0xB5 frame sent once. Rates are
// texts with the locale's separator.
class CurrenciesExchange : public Exchange {
  Q_OBJECT
 public:
  explicit CurrenciesExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~CurrenciesExchange() override;

  void read();
  // Refused, with the data-error dialog shown and nothing sent, when a name
  // or a rate fails its check; the field names the first one at fault.
  void write(const CurrencyTexts& currencies);

  // The currencies of the last 0xB0 answer, asked for or not.
  const std::optional<CurrencyTexts>& lastRead() const { return last_; }

 signals:
  // Inside the answer's handler, between the full and the empty progress
  // bar: the moment the window fills its fields.
  void currenciesRead(const orvo::CurrencyTexts& currencies);
  // After the answer has been shown: the write may follow.
  void writeEnabled();

 private:
  void onCurrencies(const QByteArray& payload);

  std::optional<CurrencyTexts> last_;
  bool reading_ = false;
};

}  // namespace orvo
