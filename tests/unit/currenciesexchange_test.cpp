// The currency chains on plain values, without a window: the exchange
// against the simulated register on the in-memory line.

#include "exchange/currenciesexchange.h"
#include "exchangecase.h"

using namespace orvo;
using namespace orvo::testing;

namespace {

// The chains run in the order of the letters in a case's second field, so "wr" writes first and
// the read that follows must return the written rows. An expected event such as "read@16" joins
// what happened to the progress bar's value at that moment.
TEST(CurrenciesExchange, ChainsAndOutcomes) {
  using Texts = CurrencyTexts;
  // 42949672.95 is 4294967295 hundredths, the largest count that fits an unsigned 32-bit field.
  // The refused rate 42949673 would be 4294967300 hundredths, five too many.
  const Texts typed{{{"EUR", "117.2"}, {QString::fromUtf8("Долар"), "2"}, {"CHF", "42949672.95"}}};
  const Texts fresh{{{"EUR", "117.2"}, {"USD", "100.5"}, {"CHF", "125.15"}}};  // what a new register holds
  const QString ok = text::InServiceMode;
  const QString dataError = text::DataErrorCancelled;
  // A refused write expects no frame on the line, and it names the value at fault with rows
  // counted from 1, so t[2].rate is reported as currencies.3.rate. An unanswered read expects 0xB0
  // four times: the first send and three resends.
  const QList<ExchangeCase<Texts>> cases = {
      {"read shows the register's currencies", "r", {}, {}, {"read@16", "enable@0", "done@0"}, "", "", {0xB0},
       {}, {16, 0}, ok, fresh},
      {"read with the comma separator", "r",
       onRig([](ExchangeRig&) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }), {},
       {"read@16", "enable@0", "done@0"}, "", "", {0xB0}, {}, {16, 0}, ok,
       Texts{{{"EUR", "117,2"}, {"USD", "100,5"}, {"CHF", "125,15"}}}},
      {"write, then the read gives back what was written", "wr", {}, {},
       {"done@0", "read@16", "enable@0", "done@0"}, "", "", {0xB5, 0xB0}, {}, {1, 0, 16, 0}, ok, typed},
      {"a one-letter name is refused", "w", [](ExchangeRig&, Texts& t) { t[0].name = "E"; }, {},
       {"refused@0"}, "currencies.1.name", dataError, {}, {dataError}, {1, 0}, ok, {}},
      {"a rate past 32 bits is refused", "w", [](ExchangeRig&, Texts& t) { t[2].rate = "42949673"; }, {},
       {"refused@0"}, "currencies.3.rate", dataError, {}, {dataError}, {1, 0}, ok, {}},
      {"read outside service mode", "r", onRig(outOfServiceMode), {}, {"not in service mode@0"}, "", "", {},
       {text::NotInServiceMode}, {}, "", {}},
      {"write outside service mode shows nothing", "w", onRig(outOfServiceMode), {}, {"not in service mode@0"},
       "", "", {}, {}, {}, "", {}},
      {"read never answered", "r", onRig(silentRegister), fourTimeOuts, {"no answer@0"}, "", "",
       {0xB0, 0xB0, 0xB0, 0xB0}, {text::NoResponse}, {}, text::Reading, {}},
      {"cable pulled while the read waits", "r", onRig(silentRegister), pulledCable, {"line lost@0"}, "",
       kCableOut, {0xB0}, {}, {0}, QString(), {}},
      {"write on a closed port", "w", onRig(closedPort), {}, {"line lost@1"}, "", kPortClosed, {},
       {kPortClosed}, {1}, text::Writing, {}},
  };
  // typed is const, so what one case's setup changes cannot carry over into the next.
  for (const auto& c : cases) runCase(c, typed, &CurrenciesExchange::currenciesRead);
}

}  // namespace
