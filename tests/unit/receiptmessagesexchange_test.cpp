// The receipt message chains on plain values against the simulated register,
// without a window.

#include "exchange/receiptmessagesexchange.h"
#include "exchangecase.h"

using namespace orvo;
using namespace orvo::testing;

namespace {

// The write frame's payload for line 1 = AB, the other lines empty, flags on, off, off, off.
QByteArray abOnly() {
  // The payload is 80 zero bytes with two parts laid over them: the four texts share the first 76
  // bytes, and the four flags take one byte each from offset 76. As the first line is on and the
  // others off, 0xCC means on and 0x33 off. The zeros left after "AB" are part of what is
  // expected, so stale bytes behind a short text would show.
  QByteArray p(80, '\0');
  p.replace(0, 2, "AB");
  p.replace(76, 4, "\xCC\x33\x33\x33");
  return p;
}

TEST(ReceiptMessagesExchange, Chains) {
  const MessageLines unprinted{{{"FIRST", false}, {"SECOND", false}, {"THIRD", false}, {"FOURTH", false}}};
  // Only the third text is at fault, with 19 characters. The refusal must name it
  // "messages.3.text", counting lines from 1, and the case lists no command as sent, so one bad
  // line holds back the three good ones as well.
  const MessageLines tooLong{{{"A", true}, {"B", true}, {QString(19, 'C'), true}, {"D", true}}};
  // The expected lines are decoded from the simulator's own default record rather than spelled out
  // here, so a change to that record needs no change in this test.
  const MessageLines demo = decodeMessages(SimMessages::defaultRecord());
  const QString done = "done", refused = "refused";
  // Commands are listed once per frame sent: 0x40 for a read, 0x45 for a write. Without an answer
  // the read's 0x40 stands four times, the first try and three resends, while a pulled cable
  // leaves just one because nothing is resent on a lost line.
  const std::vector<ChainCase<MessageLines>> cases = {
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
      {"the cable is pulled while the read waits: given up at once, the progress and status cleared",
       Fault::CableCut, {}, {Op::Read}, {Outcome::of(Outcome::LineLost, kCableOut)},
       {"line lost"}, {0x40}, {}, {}, {0}, QString()},
      {"a closed port refuses the write",
       Fault::PortClosed, unprinted, {Op::Write}, {Outcome::of(Outcome::LineLost, kPortClosed)},
       {"msg:" + kPortClosed, "line lost"}, {}, {}, {}, {16}, text::Writing},
  };

  // The signal is recorded in the same list as the other events, so the cases check its place as
  // well: "lines" has to come before "done".
  const auto listen = [](ExchangeRig&, ReceiptMessagesExchange& ex, QStringList& events) {
    QObject::connect(&ex, &ReceiptMessagesExchange::linesRead, [&events] { events << "lines"; });
  };
  for (const auto& c : cases) runChain<ReceiptMessagesExchange>(c, {.listen = listen});
}

}  // namespace
