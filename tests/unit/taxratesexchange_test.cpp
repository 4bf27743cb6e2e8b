// The tax rate chains on plain values against the simulated register,
// without a window, under a comma locale.

#include "exchange/taxratesexchange.h"
#include "exchangecase.h"
#include "params/moment.h"

using namespace orvo;
using namespace orvo::testing;

namespace {

constexpr std::uint16_t kNotSet = kRateNotSet;
using Counts = std::array<std::uint16_t, kTaxGroups>;

// What lastRead() must hold after a chain that reads: the raw counts together with the texts shown
// for them, since different counts can share one text.
struct Read {
  Counts counts;
  std::array<QString, kTaxGroups> texts;
  bool fractions;
  std::uint8_t counter;
  std::optional<QDateTime> changedAt;
};

// What the tax rate table adds to each case.
struct Own {
  std::function<void(SimRegister&)> stored;  // the register's rates before the case
  bool fractionsSetting;                     // the register state's decimals setting afterwards
};
using Case = ChainCase<TaxRateValues, Read, Own>;

// Takes the changes still left and works back to the counter that the message function expects:
// left(1) passes 29 and left(30) passes 0.
QString left(int n) { return "msg:" + remainingChangesMessage(std::uint8_t(kRateChangesAllowed - n)); }

class CommaLocale {
 public:
  // saved_ is built before this body runs and so holds the locale that was the default until now.
  // Setting the default in an earlier initialiser would lose it.
  CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  // Puts the old default back even when an assertion leaves the test early, so later tests are not
  // affected.
  ~CommaLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST(TaxRatesExchange, Chains) {
  CommaLocale comma;
  const QDateTime june7 = wallClock(QDate(2005, 6, 7), QTime(14, 30));
  // Returns a function that fills the register. Both lambdas capture by value, because the inner
  // one is kept in the case table and runs after this call has returned.
  auto storedRates = [june7](std::uint8_t counter, bool fractions) {
    return [=](SimRegister& r) {
      // 10000 and kNotSet are stored as different counts although both are shown as the not-set
      // mark, so a read that mixed them up would fail on the counts.
      r.rates = {2000, 850, 9999, 10000, kNotSet, 0, kNotSet, kNotSet, kNotSet};
      r.fractions = fractions;
      r.rateChangeDate = june7.date();
      r.rateChangeTime = june7.time();
      r.rateChanges = counter;
    };
  };
  const std::array<QString, kTaxGroups> storedTexts = {"20", "8,5", "99,99", "**,**", "**,**",
                                                       "0",  "**,**", "**,**", "**,**"};
  const Counts storedCounts = {2000, 850, 9999, 10000, kNotSet, 0, kNotSet, kNotSet, kNotSet};
  // Both marks, an empty cell, the not-set mark, an exponent and letters.
  const TaxRateValues typed{{"20", "8,5", "8.5", "99.99", "", "**,**", "0", " 1e1", "x"}, false,
                            june7.date(), june7.time()};
  // Under the comma locale "8,5" and "8.5" both become 5203, " 1e1" is 10 % and becomes e803, and
  // the empty, marked and unreadable cells become ffff. The 33 after the counts is fractions off.
  const QByteArray typedPayload = QByteArray::fromHex(
      "d007" "5203" "5203" "0f27" "ffff" "ffff" "0000" "e803" "ffff"
      "33" "070605" "333333333333333333" "0e1e" "09" "c0c3c480c5c6c84aca");
  // Rows 2 and 7 are both out of range; the outcome names the first of them, "rates.2", counting
  // from one.
  const TaxRateValues refusedRates{{"20", "-1", "", "", "", "", "100", "", ""}, true, june7.date(),
                                   june7.time()};
  // Leaves the register as built, with no rate change yet, so the write case below ends with
  // counter 1 and 29 changes left.
  const auto none = [](SimRegister&) {};
  const QString done = "done";
  // The order matters: rates and decimals setting first, then the write state and the changes
  // left, then the article transfer, and the outcome last. left(1) fits the stored counter 29.
  const QStringList answered = {"rates", "fractions:0", "write:1", left(1), "articles", done};

  // A row gives the fault, the typed values, the operations and their outcomes, then the expected
  // events and the codes sent. An unanswered read shows 0x70 four times, the first try and three
  // resends; a refused write sends nothing. After write and read the texts come back in their
  // shown form: " 1e1" as "10" and an empty cell as the mark. Rows without a successful read end
  // with the decimals setting still true, even where the typed values had it off.
  const std::vector<Case> cases = {
      {"read: rates as shown, the decimals setting taken, one change left",
       Fault::None, {}, {Op::Read}, {Outcome::done()},
       answered, {0x70}, {}, Read{storedCounts, storedTexts, false, 29, june7}, {16, 0},
       text::InServiceMode, {storedRates(29, false), false}},
      {"read with no change left: the write stays closed",
       Fault::None, {}, {Op::Read}, {Outcome::done()},
       {"rates", "fractions:1", "write:0", left(0), "articles", done}, {0x70}, {},
       Read{storedCounts, storedTexts, true, 30, june7}, {16, 0}, text::InServiceMode,
       {storedRates(30, true), true}},
      {"read before any change: thirty left, no moment of change",
       Fault::None, {}, {Op::Read}, {Outcome::done()},
       {"rates", "fractions:0", "write:1", left(30), "articles", done}, {0x70}, {},
       Read{storedCounts, storedTexts, false, kNoRateChangeYet, std::nullopt}, {16, 0},
       text::InServiceMode, {storedRates(kNoRateChangeYet, false), false}},
      {"write, then the read gives back what was written",
       Fault::None, typed, {Op::Write, Op::Read}, {Outcome::done(), Outcome::done()},
       {"write:0", done, "rates", "fractions:0", "write:1", left(29), "articles", done}, {0x75, 0x70},
       typedPayload,
       Read{{2000, 850, 850, 9999, kNotSet, kNotSet, 0, 1000, kNotSet},
            {"20", "8,5", "8,5", "99,99", "**,**", "**,**", "0", "10", "**,**"}, false, 1, june7},
       {1, 0, 16, 0}, text::InServiceMode, {none, false}},
      {"a negative rate and one of 100 %: refused, the first named",
       Fault::None, refusedRates, {Op::Write},
       {Outcome::refused("rates.2", text::DataErrorCancelled)},
       {"msg:" + text::DataErrorCancelled, "write:0", "refused"}, {}, {}, {}, {1, 0},
       text::InServiceMode, {none, true}},
      {"read outside service mode",
       Fault::NotInServiceMode, {}, {Op::Read}, {Outcome::of(Outcome::NotInServiceMode)},
       {"msg:" + text::NotInServiceMode, "not in service mode"}, {}, {}, {}, {}, QString(), {none, true}},
      {"write outside service mode: nothing shown, the write stays open",
       Fault::NotInServiceMode, typed, {Op::Write}, {Outcome::of(Outcome::NotInServiceMode)},
       {"not in service mode"}, {}, {}, {}, {}, QString(), {none, true}},
      {"no answer: three resends, then given up",
       Fault::NoAnswer, {}, {Op::Read}, {Outcome::of(Outcome::NoAnswer)},
       {"msg:" + text::NoResponse, "no answer"}, {0x70, 0x70, 0x70, 0x70}, {}, {}, {},
       text::Reading, {none, true}},
      {"the cable is pulled while the read waits: given up at once, the progress and status cleared",
       Fault::CableCut, {}, {Op::Read}, {Outcome::of(Outcome::LineLost, kCableOut)},
       {"line lost"}, {0x70}, {}, {}, {0}, QString(), {none, true}},
      {"a closed port refuses the write; the write stays open",
       Fault::PortClosed, typed, {Op::Write}, {Outcome::of(Outcome::LineLost, kPortClosed)},
       {"msg:" + kPortClosed, "line lost"}, {}, {}, {}, {1}, text::Writing, {none, true}},
  };

  // Records the three signals specific to tax rates; the message, write state and outcome entries
  // in the expected lists do not come from here. The lambdas hold rig and events by reference, so
  // both must outlive the connections.
  const auto listen = [](ExchangeRig& rig, TaxRatesExchange& ex, QStringList& events) {
    QObject::connect(&ex, &TaxRatesExchange::ratesRead, [&events] { events << "rates"; });
    QObject::connect(&ex, &TaxRatesExchange::fractionsRead, [&rig, &events](bool on) {
      // The register state has the setting by the time it is shown.
      EXPECT_EQ(rig.state.fractionsSetting, on);
      // arg() turns the bool into 1 or 0, which gives the "fractions:1" and "fractions:0" of the
      // table.
      events << QString("fractions:%1").arg(on);
    });
    QObject::connect(&ex, &TaxRatesExchange::articleTransferOpened, [&events] { events << "articles"; });
  };
  const auto expectRead = [](const TaxRatesExchange& ex, const Read& want) {
    const TaxRateInfo& got = ex.lastRead();
    EXPECT_EQ(got.counts, want.counts);
    EXPECT_EQ(got.rateTexts, want.texts);
    EXPECT_EQ(got.fractions, want.fractions);
    EXPECT_EQ(got.counter, want.counter);
    // Two empty optionals compare equal, so the case before any change passes only if no moment
    // was decoded.
    EXPECT_EQ(got.changedAt, want.changedAt);
  };
  for (const Case& c : cases)
    runChain<TaxRatesExchange>(c, {.arrange = [&c](ExchangeRig& rig) { c.own.stored(rig.reg); },
                                   .listen = listen,
                                   .expectRead = expectRead,
                                   .expect = [&c](ExchangeRig& rig, const TaxRatesExchange&) {
                                     // Runs for failed chains too, so an exchange that altered the
                                     // setting without a successful read would be caught.
                                     EXPECT_EQ(rig.state.fractionsSetting, c.own.fractionsSetting);
                                   }});
}

}  // namespace
