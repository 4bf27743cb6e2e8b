// The identity read and the fiscalization on the exchange alone, against
// the simulated register on the in-memory line.

#include "exchange/identityexchange.h"
#include "exchange/servicemodeexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "params/clock.h"
#include "printers.h"

#include <functional>

using namespace orvo;
using namespace orvo::testing;

namespace {

// One played scenario: the state to start from, the operations, and all that must be seen
// afterwards.
struct Case {
  const char* name;
  // r: read, w: fiscalize, g: fiscalize with the values gathered when
  // they are taken; in this order.
  const char* ops;
  // May be empty, in which case the loop skips it and the rig keeps its starting state.
  std::function<void(ExchangeRig&)> setup;
  Line line;
  QString taxNumber;  // typed for the fiscalization
  // What follows: each signal and outcome with the progress bar's value at
  // that moment, the last outcome, the frames the register got, the texts
  // of the messages, the last identity read and the clock's bound.
  QStringList events;
  Outcome last;
  QList<quint8> received;
  QStringList messages;
  // Empty when no identity may have been read. The session must then report identityRead as false,
  // and the decoded values are not compared.
  std::optional<IdentityInfo> read;
  // A default QDateTime means that the clock's lower bound must still be unset. Only the completed
  // fiscalization expects a value.
  QDateTime bound;
};

// The register serial is derived as the first eight characters of fm, so AB1234567890 gives
// AB123456.
IdentityInfo info(const QString& fm, const QString& tax, bool fiscalized, std::optional<QDateTime> at = {}) {
  return {fm, fm.left(8), tax, fiscalized, at};
}

TEST(IdentityExchange, ReadFiscalizeAndOutcomes) {
  const QString pib = QString::fromUtf8("ПИБ:");
  const QString typedTax = QString::fromUtf8("ПИБ:123456789");
  const QDate date(2004, 3, 5);
  const QTime time(9, 7, 45);
  // The read after the fiscalization must give 09:07:00, while the clock's bound keeps the typed
  // 09:07:45, so that case expects two different moments.
  const QDateTime stored = wallClock(date, QTime(9, 7));  // seconds are not sent
  auto fiscalized = [](ExchangeRig& r) {
    r.reg.fiscalized = true;
    r.reg.taxNumber = QString::fromUtf8("ПИБ:77");
    r.reg.commissioned = wallClock(QDate(2006, 1, 10), QTime(8, 0));
  };
  auto outside = [](ExchangeRig& r) { r.state.serviceModeActive = false; };
  // Makes the messenger answer no to the fiscalization question. As "gathered" is missing from
  // that case's events, the values must not be fetched before the user agrees.
  auto declines = [](ExchangeRig& r) { r.messenger.answer = false; };
  const QString question = text::FiscalizeQuestion;
  // The question comes before the values are checked, so a refused tax number expects both the
  // question and the data error among the messages, yet no frame. Outside service mode not even
  // the question is asked.
  const QList<Case> cases = {
      {"read, not fiscalized", "r", {}, Line::Fine, {}, {"identity@16", "groups open@0", "done@0"}, Outcome::done(),
       {0x20}, {}, info("AB1234567890", pib, false), {}},
      {"read, fiscalized, with the stored moment", "r", fiscalized, Line::Fine, {},
       {"identity@16", "groups open, fiscalized@0", "done@0"}, Outcome::done(), {0x20}, {},
       info("AB1234567890", QString::fromUtf8("ПИБ:77"), true, wallClock(QDate(2006, 1, 10), QTime(8, 0))), {}},
      {"fiscalize, then the read gives back what was written", "gr", {}, Line::Fine, typedTax,
       {"gathered@16", "sent@16", "done@0", "identity@16", "groups open, fiscalized@0", "done@0"}, Outcome::done(), {0x25, 0x20},
       {question}, info("AB1234567890", typedTax, true, stored), wallClock(date, time)},
      {"fiscalization declined", "g", declines, Line::Fine, typedTax, {"cancelled@0"},
       Outcome::of(Outcome::Cancelled), {}, {question}, {}, {}},
      {"bare prefix refused", "w", {}, Line::Fine, pib, {"refused@0"},
       Outcome::refused("identity.taxnumber", text::DataError), {}, {question, text::DataError}, {}, {}},
      {"Latin prefix refused", "w", {}, Line::Fine, "PIB:123", {"refused@0"},
       Outcome::refused("identity.taxnumber", text::DataError), {}, {question, text::DataError}, {}, {}},
      {"read outside service mode", "r", outside, Line::Fine, {}, {"not in service mode@0"},
       Outcome::of(Outcome::NotInServiceMode), {}, {text::NotInServiceMode}, {}, {}},
      {"fiscalize outside service mode asks nothing", "w", outside, Line::Fine, typedTax, {"not in service mode@0"},
       Outcome::of(Outcome::NotInServiceMode), {}, {}, {}, {}},
      {"read never answered", "r", {}, Line::Silent, {}, {"no answer@0"}, Outcome::of(Outcome::NoAnswer),
       {0x20, 0x20, 0x20, 0x20}, {text::NoResponse}, {}, {}},
      {"cable pulled while the read waits", "r", {}, Line::PulledCable, {}, {"line lost@0"},
       Outcome::of(Outcome::LineLost, kCableOut), {0x20}, {}, {}, {}},
      {"fiscalize on a closed port", "w", {}, Line::ClosedPort, typedTax, {"line lost@16"},
       Outcome::of(Outcome::LineLost, kPortClosed), {}, {question, kPortClosed}, {}, {}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig rig;
    ServiceModeExchange service(rig.engine);
    // The exchange works with the service object, which is declared first and so is destroyed
    // after it.
    IdentityExchange ex(rig.engine, service);
    if (c.setup) c.setup(rig);
    breakLine(rig, c.line);

    QStringList events;
    // Connections to a plain lambda run directly when the signal is emitted, so the progress value
    // recorded is the one at that very moment. The events list therefore also fixes the order of
    // signals and outcomes.
    auto at = [&](const QString& what) { events << what + "@" + QString::number(rig.view.progress); };
    QObject::connect(&ex, &IdentityExchange::identityRead, [&](const IdentityInfo&) { at("identity"); });
    QObject::connect(&ex, &IdentityExchange::fiscalizationSent, [&] { at("sent"); });
    // A successful read must reach the service session too. Its change has to arrive after
    // identityRead and before the outcome, as in "identity@16", "groups open@0", "done@0".
    QObject::connect(&service, &ServiceModeExchange::changed, [&](LinkEvent e, const ServiceSession& s) {
      EXPECT_EQ(e, LinkEvent::IdentityRead);
      at(s.fiscalized ? "groups open, fiscalized" : "groups open");
    });
    QObject::connect(&ex, &Exchange::finished, [&](const Outcome& o) {
      at(QString::fromLatin1(outcomeName(o.kind)));
    });
    OutcomeSpy spy(ex);

    // Both serials match those the simulated register reports, so only the tax number varies
    // between the fiscalization cases.
    const Fiscalization values{"AB123456", "AB1234567890", date, time, c.taxNumber};
    // The letter w passes finished values, while g passes a function that logs "gathered" when it
    // is called, which shows at what point the exchange asks for them.
    playOps(rig, spy, c.ops, c.line, [&](char op) {
      if (op == 'r')
        ex.read();
      else if (op == 'w')
        ex.fiscalize(values);
      else
        ex.fiscalize([&] {
          at("gathered");
          return values;
        });
    });

    expectSeen(rig, ex, events, c);
    EXPECT_EQ(rig.state.clockLowerBound, c.bound);
    // Nothing refused or declined waits in the buffer for a resend.
    if (c.last.kind == Outcome::Refused || c.last.kind == Outcome::Cancelled) {
      // A length of 0 means that the scan for a resend finds no non-zero byte in the transmit
      // buffer, so a later time-out has nothing to send.
      EXPECT_EQ(retransmitLength(rig.engine.snapshot().TxBuffer), 0);
    }
    EXPECT_EQ(service.session().identityRead, c.read.has_value());
    if (c.read) {
      // The fields are compared one by one, so a failure names the value that differs. The service
      // session must agree with the read on whether the register is fiscalized.
      const IdentityInfo& r = ex.lastRead();
      EXPECT_EQ(r.fmSerial, c.read->fmSerial);
      EXPECT_EQ(r.registerSerial, c.read->registerSerial);
      EXPECT_EQ(r.taxNumber, c.read->taxNumber);
      EXPECT_EQ(r.fiscalized, c.read->fiscalized);
      EXPECT_EQ(r.commissioned, c.read->commissioned);
      EXPECT_EQ(service.session().fiscalized, c.read->fiscalized);
      EXPECT_EQ(rig.view.statusText, text::InServiceMode);
    }
    // The register got the fiscalization as built from the values.
    if (c.received.contains(0x25)) {
      // The position is looked up in the expected frames and used on the recorded ones, where
      // second holds the payload. In the "gr" case 0x25 comes first, so the index is 0.
      const QByteArray p = rig.received[c.received.indexOf(0x25)].second;
      EXPECT_EQ(p, encodeFiscalization("AB123456", "AB1234567890", date, time, c.taxNumber).payload);
      // Bytes 40 to 56 are the 16 characters of the moment and one zero. The zero is added as a
      // character, since appending "\0" as a string would add nothing.
      EXPECT_EQ(p.mid(40, 17), QByteArray("05.03.2004 09:07") + '\0');
    }
  }
}

}  // namespace
