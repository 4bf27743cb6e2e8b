#pragma once
// A table-driven run of an exchange whose read and whose write are one
// frame each, on the exchange rig: the operations of one case in order,
// what happens to the line while the last one waits, and what the window
// would see on the way.
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>
#include <optional>

namespace orvo::testing {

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

}  // namespace orvo::testing
