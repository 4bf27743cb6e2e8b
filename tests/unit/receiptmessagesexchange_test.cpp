// The receipt message chains on plain values against the simulated register,
// without a window.

#include "exchange/receiptmessagesexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct Case {
  const char* name;
  Fault fault;
  MessageLines written;
  std::vector<Op> ops;
  std::vector<Outcome> outcomes;  // one per operation, in order
  // Signals, messages and outcomes in the order they came.
  QStringList events;
  QList<quint8> received;          // frames the register got
  QByteArray sentPayload;          // the write frame's payload, when one went out
  std::optional<MessageLines> read;
  QList<int> progress;
  QString status;
};

// The write frame's payload for line 1 = AB, the other lines empty, flags on, off, off, off.
QByteArray abOnly() {
  QByteArray p(80, '\0');
  p.replace(0, 2, "AB");
  p.replace(76, 4, "\xCC\x33\x33\x33");
  return p;
}

TEST(ReceiptMessagesExchange, Chains) {
  const MessageLines unprinted{{{"FIRST", false}, {"SECOND", false}, {"THIRD", false}, {"FOURTH", false}}};
  const MessageLines tooLong{{{"A", true}, {"B", true}, {QString(19, 'C'), true}, {"D", true}}};
  const MessageLines demo = decodeMessages(SimMessages::defaultRecord());
  const QString done = "done", refused = "refused";
  const std::vector<Case> cases = {
      {"read shows the register's lines",
       Fault::None, {}, {Op::Read}, {Outcome::done()},
       {"write:1", "lines", done}, {0x40}, {}, demo, {16, 0}, text::InServiceMode},
      {"write: texts and flags at their offsets",
       Fault::None, {{{"AB", true}, {"", false}, {"", false}, {"", false}}}, {Op::Write}, {Outcome::done()},
       {done}, {0x45}, abOnly(), {}, {16, 0}, text::InServiceMode},
      {"unprinted lines still send their texts; the read gives back what was written",
       Fault::None, unprinted, {Op::Write, Op::Read}, {Outcome::done(), Outcome::done()},
       {done, "write:1", "lines", done}, {0x45, 0x40}, {}, unprinted, {16, 0, 16, 0}, text::InServiceMode},
      {"a text too long for its field refuses the write, named by its line",
       Fault::None, tooLong, {Op::Write}, {Outcome::refused("messages.3.text", text::DataError)},
       {"msg:" + text::DataError, refused}, {}, {}, {}, {16, 0}, text::InServiceMode},
      {"read outside service mode",
       Fault::NotInServiceMode, {}, {Op::Read}, {Outcome::of(Outcome::NotInServiceMode)},
       {"msg:" + text::NotInServiceMode, "not in service mode"}, {}, {}, {}, {}, QString()},
      {"write outside service mode: nothing shown",
       Fault::NotInServiceMode, unprinted, {Op::Write}, {Outcome::of(Outcome::NotInServiceMode)},
       {"not in service mode"}, {}, {}, {}, {}, QString()},
      {"no answer: three resends, then given up",
       Fault::NoAnswer, {}, {Op::Read}, {Outcome::of(Outcome::NoAnswer)},
       {"msg:" + text::NoResponse, "no answer"}, {0x40, 0x40, 0x40, 0x40}, {}, {}, {}, text::Reading},
      {"the cable is pulled while the read waits",
       Fault::CableCut, {}, {Op::Read}, {Outcome::of(Outcome::LineLost, kCableCut)},
       {"line lost"}, {0x40}, {}, {}, {}, text::Reading},
      {"a closed port refuses the write",
       Fault::PortClosed, unprinted, {Op::Write}, {Outcome::of(Outcome::LineLost, kPortClosed)},
       {"msg:" + kPortClosed, "line lost"}, {}, {}, {}, {16}, text::Writing},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig rig;
    ReceiptMessagesExchange exchange(rig.engine);
    QStringList events;
    rig.messenger.onShow = [&] { events << "msg:" + rig.messenger.messages.last().text; };
    QObject::connect(&exchange, &ReceiptMessagesExchange::writeEnabled,
                     [&](bool on) { events << QString("write:%1").arg(on); });
    QObject::connect(&exchange, &ReceiptMessagesExchange::linesRead, [&] { events << "lines"; });
    QObject::connect(&exchange, &ReceiptMessagesExchange::finished,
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
      EXPECT_EQ(exchange.lastRead(), *c.read);
    }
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
