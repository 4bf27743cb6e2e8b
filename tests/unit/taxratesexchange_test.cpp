// The tax rate chains on plain values against the simulated register,
// without a window, under a comma locale.

#include "exchange/taxratesexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace orvo;
using orvo::testing::ExchangeRig;
using orvo::testing::OutcomeSpy;

namespace {

enum class Op { Read, Write };
enum class Fault { None, NotInServiceMode, NoAnswer, CableCut, PortClosed };

const QString kPortClosed = QStringLiteral("WriteFile function failed (win error code: 9)");
const QString kCableCut = QStringLiteral("The device was removed or the line was closed");
constexpr std::uint16_t kNotSet = kRateNotSet;
using Counts = std::array<std::uint16_t, kTaxGroups>;

struct Read {
  Counts counts;
  std::array<QString, kTaxGroups> texts;
  bool fractions;
  std::uint8_t counter;
  std::optional<QDateTime> changedAt;
};

struct Case {
  const char* name;
  Fault fault;
  std::function<void(SimRegister&)> stored;  // the register's rates before the case
  TaxRateValues written;
  std::vector<Op> ops;
  std::vector<Outcome> outcomes;  // one per operation, in order
  // Signals, messages and outcomes in the order they came.
  QStringList events;
  QList<quint8> received;  // frames the register got
  QByteArray sentPayload;  // the write frame's payload, when one went out
  std::optional<Read> read;
  bool fractionsSetting;   // the register state's decimals setting afterwards
  QList<int> progress;
  QString status;
};

QString left(int n) { return "msg:" + remainingChangesMessage(std::uint8_t(kRateChangesAllowed - n)); }

class CommaLocale {
 public:
  CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  ~CommaLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

TEST(TaxRatesExchange, Chains) {
  CommaLocale comma;
  const QDateTime june7(QDate(2005, 6, 7), QTime(14, 30));
  auto storedRates = [june7](std::uint8_t counter, bool fractions) {
    return [=](SimRegister& r) {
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
  const QByteArray typedPayload = QByteArray::fromHex(
      "d007" "5203" "5203" "0f27" "ffff" "ffff" "0000" "e803" "ffff"
      "33" "070605" "333333333333333333" "0e1e" "09" "c0c3c480c5c6c84aca");
  const TaxRateValues refusedRates{{"20", "-1", "", "", "", "", "100", "", ""}, true, june7.date(),
                                   june7.time()};
  const auto none = [](SimRegister&) {};
  const QString done = "done";
  const QStringList answered = {"rates", "fractions:0", "write:1", left(1), "articles", done};

  const std::vector<Case> cases = {
      {"read: rates as shown, the decimals setting taken, one change left",
       Fault::None, storedRates(29, false), {}, {Op::Read}, {Outcome::done()},
       answered, {0x70}, {}, Read{storedCounts, storedTexts, false, 29, june7}, false, {16, 0},
       text::InServiceMode},
      {"read with no change left: the write stays closed",
       Fault::None, storedRates(30, true), {}, {Op::Read}, {Outcome::done()},
       {"rates", "fractions:1", "write:0", left(0), "articles", done}, {0x70}, {},
       Read{storedCounts, storedTexts, true, 30, june7}, true, {16, 0}, text::InServiceMode},
      {"read before any change: thirty left, no moment of change",
       Fault::None, storedRates(kNoRateChangeYet, false), {}, {Op::Read}, {Outcome::done()},
       {"rates", "fractions:0", "write:1", left(30), "articles", done}, {0x70}, {},
       Read{storedCounts, storedTexts, false, kNoRateChangeYet, std::nullopt}, false, {16, 0},
       text::InServiceMode},
      {"write, then the read gives back what was written",
       Fault::None, none, typed, {Op::Write, Op::Read}, {Outcome::done(), Outcome::done()},
       {"write:0", done, "rates", "fractions:0", "write:1", left(29), "articles", done}, {0x75, 0x70},
       typedPayload,
       Read{{2000, 850, 850, 9999, kNotSet, kNotSet, 0, 1000, kNotSet},
            {"20", "8,5", "8,5", "99,99", "**,**", "**,**", "0", "10", "**,**"}, false, 1, june7},
       false, {1, 0, 16, 0}, text::InServiceMode},
      {"a negative rate and one of 100 %: refused, the first named",
       Fault::None, none, refusedRates, {Op::Write},
       {Outcome::refused("rates.2", text::DataErrorCancelled)},
       {"msg:" + text::DataErrorCancelled, "write:0", "refused"}, {}, {}, {}, true, {1, 0},
       text::InServiceMode},
      {"read outside service mode",
       Fault::NotInServiceMode, none, {}, {Op::Read}, {Outcome::of(Outcome::NotInServiceMode)},
       {"msg:" + text::NotInServiceMode, "not in service mode"}, {}, {}, {}, true, {}, QString()},
      {"write outside service mode: nothing shown, the write stays open",
       Fault::NotInServiceMode, none, typed, {Op::Write}, {Outcome::of(Outcome::NotInServiceMode)},
       {"not in service mode"}, {}, {}, {}, true, {}, QString()},
      {"no answer: three resends, then given up",
       Fault::NoAnswer, none, {}, {Op::Read}, {Outcome::of(Outcome::NoAnswer)},
       {"msg:" + text::NoResponse, "no answer"}, {0x70, 0x70, 0x70, 0x70}, {}, {}, true, {},
       text::Reading},
      {"the cable is pulled while the read waits",
       Fault::CableCut, none, {}, {Op::Read}, {Outcome::of(Outcome::LineLost, kCableCut)},
       {"line lost"}, {0x70}, {}, {}, true, {}, text::Reading},
      {"a closed port refuses the write; the write stays open",
       Fault::PortClosed, none, typed, {Op::Write}, {Outcome::of(Outcome::LineLost, kPortClosed)},
       {"msg:" + kPortClosed, "line lost"}, {}, {}, {}, true, {1}, text::Writing},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig rig;
    c.stored(rig.reg);
    TaxRatesExchange exchange(rig.engine);
    QStringList events;
    rig.messenger.onShow = [&] { events << "msg:" + rig.messenger.messages.last().text; };
    QObject::connect(&exchange, &TaxRatesExchange::ratesRead, [&] { events << "rates"; });
    QObject::connect(&exchange, &TaxRatesExchange::fractionsRead, [&](bool on) {
      // The register state has the setting by the time it is shown.
      EXPECT_EQ(rig.state.fractionsSetting, on);
      events << QString("fractions:%1").arg(on);
    });
    QObject::connect(&exchange, &TaxRatesExchange::writeEnabled,
                     [&](bool on) { events << QString("write:%1").arg(on); });
    QObject::connect(&exchange, &TaxRatesExchange::articleTransferOpened, [&] { events << "articles"; });
    QObject::connect(&exchange, &TaxRatesExchange::finished,
                     [&](const Outcome& o) { events << outcomeName(o.kind); });
    OutcomeSpy spy(exchange);
    SimLinkOptions line;
    switch (c.fault) {
      case Fault::None: break;
      case Fault::NotInServiceMode: rig.state.serviceModeActive = false; break;
      case Fault::NoAnswer: line.dropAnswers = 100; break;
      case Fault::CableCut: line.closeAfterFrames = 1; break;
      case Fault::PortClosed: rig.tool.close(); break;
    }
    rig.sim.setOptions(line);

    for (size_t i = 0; i < c.ops.size(); ++i) {
      if (c.ops[i] == Op::Read) exchange.read();
      else exchange.write(c.written);
      if (c.fault == Fault::NoAnswer) {
        for (int t = 0; t < 4; ++t) {
          rig.settle();
          rig.engine.TimerTimer();
        }
      }
      const std::optional<Outcome> o = spy.wait();
      ASSERT_TRUE(o.has_value());
      EXPECT_EQ(*o, c.outcomes[i]) << outcomeName(o->kind) << " " << o->field.toStdString();
    }
    rig.settle();

    EXPECT_EQ(spy.outcomes.size(), qsizetype(c.ops.size()));  // exactly one outcome each
    EXPECT_EQ(events.join(" | "), c.events.join(" | "));
    EXPECT_EQ(rig.receivedCodes(), c.received);
    if (!c.sentPayload.isEmpty()) {
      EXPECT_EQ(rig.received.first().second.toHex(), c.sentPayload.toHex());
    }
    if (c.read) {
      const TaxRateInfo& got = exchange.lastRead();
      EXPECT_EQ(got.counts, c.read->counts);
      EXPECT_EQ(got.rateTexts, c.read->texts);
      EXPECT_EQ(got.fractions, c.read->fractions);
      EXPECT_EQ(got.counter, c.read->counter);
      EXPECT_EQ(got.changedAt, c.read->changedAt);
    }
    EXPECT_EQ(rig.state.fractionsSetting, c.fractionsSetting);
    EXPECT_EQ(rig.view.progressHistory, c.progress);
    EXPECT_EQ(rig.view.statusText, c.status);
    if (c.outcomes.back().kind == Outcome::Refused) {
      // A refused frame never waits in the buffer for a resend.
      const LinkSnapshot s = rig.engine.snapshot();
      EXPECT_TRUE(std::all_of(s.TxBuffer.begin(), s.TxBuffer.end(), [](auto b) { return b == 0; }));
    }
  }
}

}  // namespace
