// Reading and setting the register's clock on the exchange alone, against
// the simulated register on the in-memory line.

#include "exchange/clockexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <functional>

using namespace orvo;
using namespace orvo::testing;

namespace {

// One row of the table: the state to start from, the operations to play and what must be seen
// afterwards. An expectation left as {} means nothing seen: no frames, no messages, an invalid
// date-time.
struct Case {
  const char* name;
  const char* ops;  // r: read, w: write the moment, in this order
  // Runs after the register is prepared and before the line is broken, so it can change the state
  // the exchange starts from.
  std::function<void(ExchangeRig&)> setup;
  Line line;
  QDateTime moment;  // to write
  // What follows: each signal and outcome with the progress bar's value at
  // that moment, the last outcome, the frames the register got, the texts
  // of the messages, the clock last read, the bound afterwards and the
  // payload of the setting the register got.
  QStringList events;
  Outcome last;
  QList<quint8> received;
  QStringList messages;
  QDateTime read;
  QDateTime bound;
  QByteArray written;
};

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) { return wallClock(QDate(y, mo, d), QTime(h, mi, s)); }

TEST(ClockExchange, ReadWriteAndTheBound) {
  const QDateTime bound = at(2007, 12, 25, 13, 45);
  // Puts the bound into the state before any read. The row for the year 2100 goes without it, so
  // its refusal comes from the year range and not from the bound.
  auto bounded = [bound](ExchangeRig& r) { r.state.clockLowerBound = bound; };
  auto outside = [](ExchangeRig& r) { r.state.serviceModeActive = false; };
  const Outcome refused = Outcome::refused("clock", text::DataErrorCancelled);
  const QByteArray none;
  // Refusals and the service mode check come before the line is used, so those rows expect no
  // frames. An unanswered read is sent four times, while a pulled cable ends it after one. A write
  // on a closed port leaves the progress bar at 16.
  const QList<Case> cases = {
      {"read shows the clock and takes the bound", "r", {}, Line::Fine, {}, {"clock, bound as before@16", "done@0"},
       Outcome::done(), {0x60}, {}, at(2007, 12, 25, 13, 45), bound, none},
      {"write, then the read gives back what was written", "wr", {}, Line::Fine, at(2024, 3, 5, 9, 7, 30),
       {"done@0", "clock, bound as before@16", "done@0"}, Outcome::done(), {0x65, 0x60}, {}, at(2024, 3, 5, 9, 7),
       bound, QByteArray::fromHex("0503240907")},
      {"the bound itself is refused", "w", bounded, Line::Fine, bound, {"refused@0"}, refused, {},
       {text::DataErrorCancelled}, {}, bound, none},
      {"a second past the bound is taken", "w", bounded, Line::Fine, at(2007, 12, 25, 13, 45, 1), {"done@0"},
       Outcome::done(), {0x65}, {}, {}, bound, QByteArray::fromHex("2512071345")},
      {"a year past 2099 is refused", "w", {}, Line::Fine, at(2100, 1, 1, 0, 0), {"refused@0"}, refused, {},
       {text::DataErrorCancelled}, {}, {}, none},
      {"read outside service mode", "r", outside, Line::Fine, {}, {"not in service mode@0"},
       Outcome::of(Outcome::NotInServiceMode), {}, {text::NotInServiceMode}, {}, {}, none},
      {"write outside service mode shows nothing", "w", outside, Line::Fine, at(2024, 3, 5, 9, 7),
       {"not in service mode@0"}, Outcome::of(Outcome::NotInServiceMode), {}, {}, {}, {}, none},
      {"read never answered keeps the bound", "r", bounded, Line::Silent, {}, {"no answer@0"},
       Outcome::of(Outcome::NoAnswer), {0x60, 0x60, 0x60, 0x60}, {text::NoResponse}, {}, bound, none},
      {"cable pulled while the read waits", "r", {}, Line::PulledCable, {}, {"line lost@0"},
       Outcome::of(Outcome::LineLost, kCableOut), {0x60}, {}, {}, {}, none},
      {"write on a closed port", "w", {}, Line::ClosedPort, at(2024, 3, 5, 9, 7), {"line lost@16"},
       Outcome::of(Outcome::LineLost, kPortClosed), {}, {kPortClosed}, {}, {}, none},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig rig;
    // The answer does not carry the 20 seconds, so a read must give 13:45:00.
    rig.reg.clock.standAt(at(2007, 12, 25, 13, 45, 20));
    rig.reg.clock.lowerBound = bound;
    ClockExchange ex(rig.engine);
    if (c.setup) c.setup(rig);
    breakLine(rig, c.line);

    QStringList events;
    auto note = [&](const QString& what) { events << what + "@" + QString::number(rig.view.progress); };
    // Taken after the setup, so a bound put there counts as the one before.
    const QDateTime boundBefore = rig.state.clockLowerBound;
    // The rows that get an answer start without a bound, so storing the answer's bound ahead of
    // this signal would change the noted text to "clock, bound taken" and fail them.
    QObject::connect(&ex, &ClockExchange::clockRead, [&](const ClockInfo&) {
      // The answer is shown before its bound is taken.
      note(rig.state.clockLowerBound == boundBefore ? "clock, bound as before" : "clock, bound taken");
    });
    QObject::connect(&ex, &Exchange::finished, [&](const Outcome& o) { note(QString::fromLatin1(outcomeName(o.kind))); });
    OutcomeSpy spy(ex);

    playOps(rig, spy, c.ops, c.line, [&](char op) {
      if (op == 'r')
        ex.read();
      else
        ex.write(c.moment);
    });

    expectSeen(rig, ex, events, c);
    // Without an answer lastRead holds no clock, and the invalid date-time stands in for it.
    EXPECT_EQ(ex.lastRead().clock.value_or(QDateTime()), c.read);
    EXPECT_EQ(rig.state.clockLowerBound, c.bound);
    if (c.read.isValid()) {
      EXPECT_EQ(rig.view.statusText, text::InServiceMode);
    }
    // The position of 0x65 among the expected frames picks its payload from the received ones; in
    // the write-then-read row that is index 0, ahead of the read's 0x60.
    if (c.received.contains(0x65)) {
      EXPECT_EQ(rig.received[c.received.indexOf(0x65)].second, c.written);
    }
  }
}

}  // namespace
