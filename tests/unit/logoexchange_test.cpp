// The logo chains without a window: the exchange on the in-memory line
// against the simulated register.

#include "exchange/logoexchange.h"
#include "link/frame.h"
#include "numberedchain.h"

#include <QTimer>

#include <vector>

using namespace orvo;
using namespace orvo::testing;

namespace {

// Two hex digits make one byte, so "5f5501030d" becomes the five bytes 5f 55 01 03 0d.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The logo a write sends. Its slanted line runs from (0,0) over (7,3) and (14,7) to (91,45),
// fourteen dots spread over the picture, so a block that is left out or lands in the wrong place
// changes what the register ends up holding.
LogoData written(bool print) {
  LogoData out;
  out.print = print;
  out.bitmap.setDot(95, 47, true);  // the last byte of block 2
  for (int x = 0; x < kLogoWidth; x += 7) out.bitmap.setDot(x, x / 2, true);
  return out;
}

// The logo handed to setStanding(). Its single dot at (1,1) is not set by written(), so a block
// sent from the wrong one of the two logos fails the comparison with the register.
LogoData standing() {
  LogoData out;
  out.bitmap.setDot(1, 1, true);
  out.print = true;
  return out;
}

// One row of the table below. An empty progress list means the bar is not checked, while an empty
// switched list is compared too and so demands that no print switch was reported.
struct Case {
  const char* name;
  Op op;
  std::function<void(ExchangeRig&, LogoExchange&, LogoData&)> setup;  // before the operation
  std::function<void(ExchangeRig&)> drive;                            // right after it started
  std::optional<Outcome::Kind> outcome;                               // none: no operation ends
  QList<int> blocks;         // the block number of each frame the register got
  QString message = {};      // the one dialog shown, empty for none
  QList<int> progress = {};  // the progress bar's values, when they matter
  QList<bool> switched = {}; // print switch frames reported
};

// The register's frames, each taken before the next comes.
auto answer(std::initializer_list<const char*> frames) {
  // The frames are copied into a list the lambda owns, because an initializer_list is only valid
  // during the call. The pointers may be kept, since they point at string literals.
  return [list = QList<const char*>(frames)](ExchangeRig& rig) {
    for (const char* f : list) {
      rig.settle();
      rig.far.write(hex(f));
    }
  };
}

// Runs each case on a chain of its own and works out the expected end state from the blocks that
// crossed the line, so a row lists only block numbers and not pictures.
TEST(LogoExchange, Chains) {
  // In the answers typed as hex the fourth byte asks for a block: 0x11 and 0x12 have the low four
  // bits 1 and 2, so blocks 1 and 2 follow. A request for block 3 lies past the last block, 2, and
  // ends the write as done after block 0 alone.
  const std::vector<Case> cases = {
      {"read: three blocks, printing on", Op::Read,
       [](ExchangeRig& rig, LogoExchange&, LogoData&) { rig.reg.logo.print = true; }, none, Outcome::Done,
       {0, 1, 2}, {}, {5, 10, 15, 0}},
      {"write: three blocks, printing on, read back equal", Op::Write, none, none, Outcome::Done, {0, 1, 2}, {},
       {1, 10, 0}},
      {"write: printing off", Op::Write, [](ExchangeRig&, LogoExchange&, LogoData& d) { d.print = false; }, none,
       Outcome::Done, {0, 1, 2}, {}, {1, 10, 0}},
      {"write: the values of the press, not the logo standing", Op::Write,
       [](ExchangeRig&, LogoExchange& ex, LogoData&) { ex.setStanding(standing); }, none, Outcome::Done,
       {0, 1, 2}},
      {"write: the register asks for block 3, nothing more is sent", Op::Write, silent, answer({"5f5501030d"}),
       Outcome::Done, {0}, {}, {1, 0}},
      {"write: only the low four bits name the block", Op::Write, silent, answer({"5f5501110d", "5f5501120d"}),
       Outcome::Done, {0, 1, 2}, {}, {1, 10, 0}},
      {"read outside service mode", Op::Read, onRig(outOfServiceMode), none, Outcome::NotInServiceMode, {},
       text::NotInServiceMode},
      {"write outside service mode says nothing", Op::Write, onRig(outOfServiceMode), none,
       Outcome::NotInServiceMode, {}, {}},
      {"read unanswered: resent three times, then given up", Op::Read, silent, timeOuts, Outcome::NoAnswer,
       {0, 0, 0, 0}, text::NoResponse},
      {"write unanswered: ends without an answer once the wait runs out, nothing shown", Op::Write,
       [](ExchangeRig& rig, LogoExchange& ex, LogoData&) {
         silentRegister(rig);
         // Setup runs before the write starts, so the time-out is queued: it fires once the event
         // loop turns, when there is a write waiting for a request.
         QTimer::singleShot(0, &ex, [&ex] { ex.requestWaitTimeout(); });
       },
       timeOuts, Outcome::NoAnswer, {0}, {}, {1}},
      {"read: line closed at the request for block 1", Op::Read, closeAfter(2), none, Outcome::LineLost, {0, 1}},
      {"write: line closed at block 1", Op::Write, closeAfter(2), none, Outcome::LineLost, {0, 1}},
      {"read: cable pulled before the answer", Op::Read, none, pulledCable, Outcome::LineLost, {0}},
      {"write on a closed port", Op::Write, onRig(closedPort), none, Outcome::LineLost, {}, kPortClosed},
      {"read cancelled: the answer is discarded", Op::Read, none, [](ExchangeRig& rig) { rig.engine.btnOtkazClick(); },
       Outcome::Cancelled, {0}},
      {"request before any write, nothing standing: dropped", Op::None, none, answer({"5f5501010d"}), std::nullopt, {}},
      {"request before any write: answered from the logo standing, the register goes on", Op::None,
       [](ExchangeRig&, LogoExchange& ex, LogoData&) { ex.setStanding(standing); }, answer({"5f5501010d"}),
       std::nullopt, {1, 2}, {}, {10, 0}},
      {"the register switches printing on and off", Op::None, none, answer({"5fc5000d", "5fc0000d"}), std::nullopt, {},
       {}, {16, 0, 16, 0}, {true, false}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new register, line and exchange for each case, so that no standing logo or last read is
    // carried over.
    NumberedChain<LogoExchange> chain(0x50, 0x55);
    ExchangeRig& rig = chain.rig;
    LogoExchange& ex = chain.ex;
    QList<int> painted;
    QList<LogoData> reported;
    QList<bool> switched;
    QObject::connect(&ex, &LogoExchange::blockRead, [&](const LogoBlock& b) { painted << b.block; });
    QObject::connect(&ex, &LogoExchange::logoRead, [&](const LogoData& d) { reported << d; });
    QObject::connect(&ex, &LogoExchange::printSwitched, [&](bool on) { switched << on; });
    // Setup may still change these values, as the case with printing off does, and the write
    // lambda below sends them as setup left them.
    LogoData values = written(true);
    c.setup(rig, ex, values);
    // Taken after setup, which may alter the register's own logo, and before the run, so it is the
    // right base for the blocks that do not arrive.
    const LogoData before{rig.reg.logo.bitmap, rig.reg.logo.print};
    chain.run(c.op, [&] { ex.write(values.bitmap, values.print); }, c.drive);

    chain.expectEnd(c.op, c.outcome, c.blocks, c.message);
    if (!c.progress.isEmpty()) {
      EXPECT_EQ(rig.view.progressHistory, c.progress);
    }
    EXPECT_EQ(switched, c.switched);

    const bool done = c.outcome == Outcome::Done;
    const LogoData held{rig.reg.logo.bitmap, rig.reg.logo.print};
    // When the line is lost, the last block requested is the one that got no answer: frames {0, 1}
    // mean one block came, {0} means none. An unanswered read lists {0, 0, 0, 0}, but these are
    // resends of one request, so it counts as zero.
    if (c.op == Op::Read) {
      // Each block is reported as it arrives; the whole logo at the end.
      const int came = done ? kLogoBlocks : c.outcome == Outcome::LineLost ? int(c.blocks.size()) - 1 : 0;
      QList<int> expectedBlocks;
      // Starts as an empty logo with the default print flag, which is what lastRead() must equal
      // when no block came.
      LogoData expected;
      for (int b = 0; b < came; ++b) {
        expectedBlocks << b;
        expected.bitmap.setBlock(b, held.bitmap.block(b));
        expected.print = held.print;
      }
      EXPECT_EQ(painted, expectedBlocks);
      EXPECT_TRUE(ex.lastRead() == expected);
      // An assertion, because reported[0] is read next; a read that did not finish must not report
      // a logo at all.
      ASSERT_EQ(reported.size(), done ? 1 : 0);
      if (done) {
        EXPECT_TRUE(reported[0] == held);
        EXPECT_TRUE(held.print);
      }
    }
    // This also covers the cases without an operation, where the register asks by itself and is
    // answered from the standing logo. Only a write takes its blocks from the values passed to it.
    if (c.op != Op::Read) {
      // The register holds the blocks that reached it, the rest as before;
      // every block carries the print flag.
      const LogoData& from = c.op == Op::Write ? values : standing();
      // A frame sent as the line closed did not reach the register, so {0, 1} leaves one block
      // taken. On a closed port the list is empty, this gives -1, and the loop below does not run.
      const int took = c.outcome == Outcome::LineLost ? int(c.blocks.size()) - 1 : int(c.blocks.size());
      LogoData expected = before;
      for (int i = 0; i < took; ++i) {
        const int b = c.blocks[i];
        expected.bitmap.setBlock(b, from.bitmap.block(b));
        expected.print = from.print;
      }
      EXPECT_TRUE(held == expected);
      // The first payload byte is the block number, so encoding that block again from the expected
      // source must give the same bytes.
      for (const auto& [code, payload] : rig.received) {
        EXPECT_EQ(payload, encodeLogoRecord(std::uint8_t(payload.at(0)), from.bitmap, from.print));
      }
    }
    // Only a write that sent all three blocks can be compared whole. Resetting the options first
    // lets a register that was silenced by its case answer the read.
    if (done && c.op == Op::Write && c.blocks.size() == kLogoBlocks) {
      rig.sim.setOptions({});
      chain.readBack();
      EXPECT_TRUE(ex.lastRead() == values);
    }
  }
}

}  // namespace
