#pragma once
// Table-driven runs of an exchange whose read and whose write are one
// frame each, on the exchange rig: the operations of one case in order,
// what happens to the line on the way, and what the window would see.
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace orvo::testing {

// A run checked by its events, each with the progress bar at that moment,
// the last outcome and the messages shown.
template <class Values>
struct ExchangeCase {
  const char* what;
  const char* ops;  // 'r' read, 'w' write, in order
  std::function<void(ExchangeRig&, Values&)> arrange;  // the rig and the values to write
  std::function<void(ExchangeRig&)> during;            // after the last operation has started
  // What the window is told, each with the progress bar at that moment:
  // "read" (the values read), "enable" (the write button), an outcome.
  QStringList events;
  QString field;            // of the last outcome
  QString reason;           // a text the last outcome's reason holds
  QList<quint8> received;   // command codes the register got
  QStringList messages;     // texts the shown messages hold, in order
  QList<int> progress;      // every value the progress bar took
  QString status;           // the status line at the end
  std::optional<Values> read;  // lastRead() at the end
};

template <class Ex, class Values>
void runCase(const ExchangeCase<Values>& c, Values values, void (Ex::*readSignal)(const Values&)) {
  SCOPED_TRACE(c.what);
  const QLocale locale;
  ExchangeRig rig;
  Ex exchange(rig.engine);
  if (c.arrange) c.arrange(rig, values);
  QStringList events;
  const auto log = [&](const QString& what) { events << what + "@" + QString::number(rig.view.progress); };
  QObject::connect(&exchange, readSignal, [&] { log("read"); });
  QObject::connect(&exchange, &Ex::writeEnabled, [&] { log("enable"); });
  QObject::connect(&exchange, &Ex::finished, [&](const Outcome& o) { log(outcomeName(o.kind)); });

  for (const char* op = c.ops; *op; ++op) {
    if (*op == 'r')
      exchange.read();
    else
      exchange.write(values);
    rig.settle();
  }
  if (c.during) {
    c.during(rig);
    rig.settle();
  }

  EXPECT_EQ(events, c.events);
  const Outcome& last = exchange.lastOutcome();
  EXPECT_EQ(last.field, c.field);
  EXPECT_TRUE(last.reason.contains(c.reason)) << last.reason.toStdString();
  EXPECT_EQ(rig.receivedCodes(), c.received);
  QStringList shown;
  for (const auto& m : rig.messenger.messages) {
    shown << m.text;
    EXPECT_EQ(m.title, text::TitleError);
  }
  ASSERT_EQ(shown.size(), c.messages.size()) << shown.join(" | ").toStdString();
  for (int k = 0; k < shown.size(); ++k) EXPECT_TRUE(shown[k].contains(c.messages[k])) << shown[k].toStdString();
  if (last.kind == Outcome::Refused) {
    EXPECT_EQ(last.reason, shown.last());  // the dialog's own words
    EXPECT_EQ(retransmitLength(rig.engine.snapshot().TxBuffer), 0);  // nothing left to resend
  }
  EXPECT_EQ(rig.view.progressHistory, c.progress);
  EXPECT_EQ(rig.view.statusText, c.status);
  EXPECT_EQ(exchange.lastRead(), c.read);
  QLocale::setDefault(locale);
}

// A run in which every operation is checked by the outcome it ends with,
// and the events keep the shown messages in their place among the signals.
enum class Fault { None, NotInServiceMode, NoAnswer, CableCut, PortClosed };

struct NoOwn {};

template <class Values, class Read = Values, class Own = NoOwn>
struct ChainCase {
  const char* name;
  Fault fault;
  Values written;
  std::vector<Op> ops;
  std::vector<Outcome> outcomes;  // one per operation, in order
  // Signals, messages ("msg:" and the text) and outcomes in the order they
  // came; "write:1" and "write:0" for the write button.
  QStringList events;
  QList<quint8> received;  // frames the register got
  QByteArray sentPayload;  // the write frame's payload, when one went out
  std::optional<Read> read;
  QList<int> progress;
  QString status;
  Own own = {};  // what a table adds of its own, for its hooks
};

// What a table adds to the run: each hook may be left out.
template <class Ex, class Read>
struct ChainHooks {
  std::function<void(ExchangeRig&)> arrange = {};                    // before the exchange is built
  std::function<void(ExchangeRig&, Ex&, QStringList&)> listen = {};  // its own signals, into the events
  // Compares lastRead() with the case's read, when the case has one.
  std::function<void(const Ex&, const Read&)> expectRead = [](const Ex& ex, const Read& r) {
    EXPECT_EQ(ex.lastRead(), r);
  };
  std::function<void(ExchangeRig&, const Ex&)> expect = {};          // its own checks at the end
};

template <class Ex, class Values, class Read, class Own>
void runChain(const ChainCase<Values, Read, Own>& c, const ChainHooks<Ex, Read>& hooks = {}) {
  SCOPED_TRACE(c.name);
  ExchangeRig rig;
  if (hooks.arrange) hooks.arrange(rig);
  Ex exchange(rig.engine);
  QStringList events;
  rig.messenger.onShow = [&] { events << "msg:" + rig.messenger.messages.last().text; };
  QObject::connect(&exchange, &Ex::writeEnabled, [&](bool on) { events << QString("write:%1").arg(on); });
  if (hooks.listen) hooks.listen(rig, exchange, events);
  QObject::connect(&exchange, &Ex::finished, [&](const Outcome& o) { events << outcomeName(o.kind); });
  OutcomeSpy spy(exchange);
  SimLinkOptions line;
  switch (c.fault) {
    case Fault::None: break;
    case Fault::NotInServiceMode: outOfServiceMode(rig); break;
    case Fault::NoAnswer: line.dropAnswers = 100; break;
    case Fault::CableCut: line.closeAfterFrames = 1; break;
    case Fault::PortClosed: closedPort(rig); break;
  }
  rig.sim.setOptions(line);

  ASSERT_EQ(c.outcomes.size(), c.ops.size()) << "the table names one outcome per operation";
  for (size_t i = 0; i < c.ops.size(); ++i) {
    if (c.ops[i] == Op::Read) exchange.read();
    if (c.ops[i] == Op::Write) exchange.write(c.written);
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
    ASSERT_FALSE(rig.received.isEmpty());
    EXPECT_EQ(rig.received.first().second.toHex(), c.sentPayload.toHex());
  }
  if (c.read) hooks.expectRead(exchange, *c.read);
  if (hooks.expect) hooks.expect(rig, exchange);
  EXPECT_EQ(rig.view.progressHistory, c.progress);
  EXPECT_EQ(rig.view.statusText, c.status);
  if (c.outcomes.back().kind == Outcome::Refused) {
    // A refused frame never waits in the buffer for a resend.
    const LinkSnapshot s = rig.engine.snapshot();
    EXPECT_TRUE(std::all_of(s.TxBuffer.begin(), s.TxBuffer.end(), [](auto b) { return b == 0; }));
  }
}

}  // namespace orvo::testing
