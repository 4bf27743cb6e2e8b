#include "exchange/currenciesexchange.h"

#include "link/texttable.h"
#include "params/decimal.h"

namespace orvo {

CurrenciesExchange::CurrenciesExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadCurrencies, [this](const QByteArray& p) { onCurrencies(p); });
}

CurrenciesExchange::~CurrenciesExchange() { engine_.removeHandler(Code::ReadCurrencies); }

void CurrenciesExchange::read() {
  reading_ = true;
  startRead(Code::ReadCurrencies);
}

void CurrenciesExchange::onCurrencies(const QByteArray& payload) {
  engine_.beginResponse();
  last_ = decodeCurrencies(payload, decimalSeparator());
  emit currenciesRead(*last_);
  engine_.endResponse();
  emit writeEnabled();
  // An answer that comes while a write's dialog is open is taken, but it
  // does not end the write.
  if (reading_) finishDone();
}

void CurrenciesExchange::write(const CurrencyTexts& currencies) {
  reading_ = false;
  if (!startWrite()) return;
  engine_.showWriting(1);
  const QChar sep = decimalSeparator();
  const auto payload = encodeCurrencies(currencies, sep);
  if (!payload) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
    engine_.endWrite();
    finish(Outcome::refused(currencyFault(currencies, sep), text::DataErrorCancelled));
    return;
  }
  // The port refused the bytes: its message has been shown and the engine
  // has ended the operation as line lost.
  if (!engine_.SendOnce(engine_.build(Code::WriteCurrencies, *payload))) return;
  engine_.endWrite();
  finishDone();
}

}  // namespace orvo
