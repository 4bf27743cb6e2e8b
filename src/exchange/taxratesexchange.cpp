#include "exchange/taxratesexchange.h"

#include "link/texttable.h"
#include "params/decimal.h"

namespace orvo {

TaxRatesExchange::TaxRatesExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadTaxRates, [this](const QByteArray& p) { onTaxRates(p); });
}

TaxRatesExchange::~TaxRatesExchange() { engine_.removeHandler(Code::ReadTaxRates); }

void TaxRatesExchange::read(ChangesLeft message) {
  message_ = message;
  startRead(Code::ReadTaxRates);
}

void TaxRatesExchange::onTaxRates(const QByteArray& payload) {
  engine_.beginResponse();
  lastRead_ = decodeTaxRates(payload, decimalSeparator());
  // A date or time that is not valid leaves the moment of change as it was
  // shown; the rest of the answer is still taken.
  emit ratesRead(lastRead_);
  engine_.state().fractionsSetting = lastRead_.fractions;
  emit fractionsRead(lastRead_.fractions);
  emit writeEnabled(rateWriteAllowed(lastRead_.counter));
  if (message_ == ChangesLeft::Shown)
    engine_.messenger().show(text::TitleAttention, remainingChangesMessage(lastRead_.counter));
  engine_.endResponse();
  emit articleTransferOpened();
  finishDone();
}

void TaxRatesExchange::write(const TaxRateValues& values) {
  if (!startWrite()) return;
  engine_.showWriting(1);
  const TaxRatePayload frame = encodeTaxRates(values.rates, decimalSeparator(), values.fractions,
                                              values.changeDate, values.changeTime);
  Outcome outcome = Outcome::done();
  if (!frame.valid) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
    outcome = Outcome::refused(QStringLiteral("rates.%1").arg(frame.firstInvalid + 1),
                               text::DataErrorCancelled);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteTaxRates, frame.payload))) {
    return;  // the port refused the bytes: its message has been shown, the line is lost
  }
  engine_.endWrite();
  emit writeEnabled(false);
  finish(outcome);
}

}  // namespace orvo
