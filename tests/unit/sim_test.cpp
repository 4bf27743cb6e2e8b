/*
 * Exercises a simulated register at three levels: its answers to single commands, the link that
 * cuts a byte stream into frames for it, and a demo port that offers both as one serial port. The
 * first tests call handle() directly and compare answer frames or decoded payloads. The later ones
 * write raw bytes and let the event loop carry them through the link to the register and back, so
 * they have to wait before looking at an answer. The register keeps its mode and data between
 * commands, so most commands need service mode entered first.
 */
#include "link/frame.h"
#include "link/memoryport.h"
#include "params/articlerecord.h"
#include "params/identity.h"
#include "params/moment.h"
#include "params/taxrates.h"
#include "sim/demoport.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QList<QByteArray> frames(std::initializer_list<const char*> texts) {
  QList<QByteArray> out;
  for (const char* t : texts) out << hex(t);
  return out;
}

TEST(SimRegister, ServiceModeAnswers) {
  // The second byte of the answer carries the result: 00 and fd (notZeroed) enter service mode, f5
  // (refuse) does not, and refuse wins when both flags are set. The payload is 0211 for
  // kModelOrdin and 0321 for kModelTarvel.
  struct Case { std::uint16_t model; bool refuse, notZeroed; const char* answer; bool entered; };
  const std::vector<Case> cases = {
      {kModelOrdin, false, false, "5f00020211 0d", true},
      {kModelTarvel, false, false, "5f00020321 0d", true},  // own model, whatever was asked
      {kModelOrdin, false, true, "5ffd020211 0d", true},
      {kModelTarvel, true, false, "5ff5020321 0d", false},
      {kModelOrdin, true, true, "5ff5020211 0d", false}};
  for (const auto& c : cases) {
    SimRegister reg;
    reg.modelId = c.model;
    reg.refuse = c.refuse;
    reg.notZeroed = c.notZeroed;
    EXPECT_EQ(reg.handle(0x00, hex("0211")), frames({c.answer})) << c.answer;
    EXPECT_EQ(reg.inServiceMode, c.entered) << c.answer;
  }
}

TEST(SimRegister, OutsideServiceModeOnlyEnterAndLeaveAnswer) {
  SimRegister reg;
  for (std::uint8_t code : {0x20, 0x70, 0x80, 0x85}) EXPECT_TRUE(reg.handle(code, hex("0001")).isEmpty()) << int(code);
  EXPECT_EQ(reg.handle(0x10, {}), frames({"5f10000d"}));
  reg.handle(0x00, hex("0211"));
  EXPECT_EQ(reg.handle(0x20, {}).size(), 1);
  // Leaving is answered alike inside and outside the mode, so the flag and the silent 0x20
  // afterwards are what show that it ended.
  EXPECT_EQ(reg.handle(0x10, {}), frames({"5f10000d"}));
  EXPECT_FALSE(reg.inServiceMode);
  EXPECT_TRUE(reg.handle(0x20, {}).isEmpty());
}

// A frame is start byte, code, length, payload and end byte. The cast keeps a length above 127
// from turning negative where char is signed.
QByteArray payloadOf(const QByteArray& frame) { return frame.mid(3, std::uint8_t(frame[2])); }

TEST(SimRegister, FiscalizesOnlyOnce) {
  SimRegister reg;
  reg.inServiceMode = true;
  auto before = decodeIdentity(payloadOf(reg.handle(0x20, {}).at(0)));
  EXPECT_FALSE(before.fiscalized);
  EXPECT_EQ(before.taxNumber, QStringLiteral("ПИБ:"));

  const auto first = encodeFiscalization("AB123456", "AB1234567890", QDate(2004, 3, 5), QTime(9, 7),
                                         QStringLiteral("ПИБ:101"));
  // An accepted write and a refused one are both silent, so the 0x20 read further down is what
  // tells them apart.
  EXPECT_TRUE(reg.handle(0x25, first.payload).isEmpty());
  const auto second = encodeFiscalization("AB123456", "AB1234567890", QDate(2010, 1, 1), QTime(1, 1),
                                          QStringLiteral("ПИБ:999"));
  EXPECT_TRUE(reg.handle(0x25, second.payload).isEmpty());

  const auto after = decodeIdentity(payloadOf(reg.handle(0x20, {}).at(0)));
  EXPECT_TRUE(after.fiscalized);
  EXPECT_EQ(after.taxNumber, QStringLiteral("ПИБ:101"));
  EXPECT_EQ(after.commissioned, wallClock(QDate(2004, 3, 5), QTime(9, 7)));
  EXPECT_EQ(after.fmSerial, QStringLiteral("AB1234567890"));
}

TEST(SimRegister, TaxRateWritesCountUpToThirty) {
  SimRegister reg;
  reg.inServiceMode = true;
  // Cells are percentages, stored as hundredths: "20" becomes 2000 and "8.5" becomes 850. An empty
  // cell becomes kRateNotSet, which is not the same as "0".
  const std::array<QString, kTaxGroups> cells = {"20", "8.5", "", "", "", "", "", "", "0"};
  const auto write = encodeTaxRates(cells, u'.', false, QDate(2005, 6, 7), QTime(14, 30));
  ASSERT_TRUE(write.valid);

  EXPECT_TRUE(reg.handle(0x75, write.payload).isEmpty());
  auto info = decodeTaxRates(payloadOf(reg.handle(0x70, {}).at(0)), u'.');
  EXPECT_EQ(info.counter, 1);  // 0xFF (none yet) -> 1
  EXPECT_EQ(info.rateTexts[1], QStringLiteral("8.5"));
  EXPECT_EQ(info.counts[2], kRateNotSet);
  EXPECT_FALSE(info.fractions);
  EXPECT_EQ(info.changedAt, wallClock(QDate(2005, 6, 7), QTime(14, 30)));

  // Starting from 29 makes the next write the thirtieth change, the last one taken.
  reg.rateChanges = 29;
  reg.handle(0x75, write.payload);
  EXPECT_EQ(reg.rateChanges, 30);
  const auto refused = encodeTaxRates({"1", "1", "1", "1", "1", "1", "1", "1", "1"}, u'.', true,
                                      QDate(2006, 1, 1), QTime(0, 0));
  // This write is refused silently: counts[0] stays 2000 from "20", where the "1" sent here would
  // have made it 100.
  reg.handle(0x75, refused.payload);
  info = decodeTaxRates(payloadOf(reg.handle(0x70, {}).at(0)), u'.');
  EXPECT_EQ(info.counter, 30);
  EXPECT_EQ(info.counts[0], 2000);
  EXPECT_FALSE(rateWriteAllowed(info.counter));
}

TEST(SimRegister, ArticlesStoreAndAnswer) {
  SimRegister reg;
  reg.inServiceMode = true;
  const auto sent = articlePayload(5, ArticleRow{"Kafa", "123", "2", "150", "J"}, false, u',');
  ASSERT_TRUE(sent.valid);
  // The answer names the number after the one written, high byte first: 5 gives 0006, and 3000
  // gives 0bb9, which is 3001.
  EXPECT_EQ(reg.handle(0x85, sent.payload), frames({"5f8502 0006 0d"}));
  const auto back = reg.handle(0x80, hex("0005"));
  ASSERT_EQ(back.size(), 1);
  EXPECT_EQ(payloadOf(back[0]), sent.payload);

  const auto last = articlePayload(3000, ArticleRow{}, true, u'.');  // invalid row, bytes still built
  EXPECT_EQ(reg.handle(0x85, last.payload), frames({"5f8502 0bb9 0d"}));

  // Numbers outside 1 to 3000 (here 0, 3001 and 65535) are answered as 3001 with an empty row, not
  // with silence.
  for (const char* n : {"0000", "0bb9", "ffff"}) {
    const auto out = reg.handle(0x80, hex(n));
    ASSERT_EQ(out.size(), 1);
    const auto r = decodeArticle(payloadOf(out[0]), true, u'.');
    EXPECT_EQ(r.number, 3001) << n;
    EXPECT_EQ(r.row.name, QString());
    EXPECT_EQ(r.row.barcode, QString());
  }
  // A number within the range that was never written comes back as itself with an empty row.
  const auto empty = decodeArticle(payloadOf(reg.handle(0x80, hex("0001")).at(0)), true, u'.');
  EXPECT_EQ(empty.number, 1);
  EXPECT_EQ(empty.row.name, QString());
}

// A memory line with the simulated register on its far end.
struct Line {
  // The register is declared before the link because members are built in this order and the link
  // is initialised from it. Tests may change reg later and the link sees the change.
  SimRegister reg;
  MemoryPort tool, far;
  SimLink link{reg};
  QByteArray got;
  Line() {
    MemoryPort::connectPair(tool, far);
    tool.open();
    link.attach(far);
    // Takes whatever is waiting at each signal, so an answer in pieces is joined in got. The
    // lambda holds this, so a Line must stay where it was built.
    QObject::connect(&tool, &SerialPort::rxChar, [this] { got += tool.read(tool.bytesWaiting()); });
  }
  // Runs the event loop until at least this many bytes are in got, or the time is up. Surplus
  // bytes do not fail it, so callers compare got afterwards.
  bool waitFor(qsizetype bytes, int ms = 2000) {
    return QTest::qWaitFor([&] { return got.size() >= bytes; }, ms);
  }
};

// Lets a test change the fields it cares about and leaves the others at their defaults.
template <typename F>
SimLinkOptions options(F set) {
  SimLinkOptions o;
  set(o);
  return o;
}

const QByteArray kEnter = QByteArray::fromHex("5f000202110d");
// For a default register the granted answer has the same bytes as the request. kLeave likewise
// serves as its own answer.
const QByteArray kGranted = QByteArray::fromHex("5f000202110d");
const QByteArray kLeave = QByteArray::fromHex("5f10000d");

TEST(SimLink, ResynchronisesOnJunkAndSplitFrames) {
  Line line;
  // Junk, a start byte announcing a length that never comes, then the real
  // frame delivered in pieces.
  for (const char* piece : {"0d0d", "5f20ff01", "5f00", "02", "0211", "0d"}) line.tool.write(hex(piece));
  // Length ff claims 255 bytes, but seven follow, the real frame among them. The link has to give
  // up that start byte and search again in what it already holds.
  ASSERT_TRUE(line.waitFor(6));
  EXPECT_EQ(line.got, kGranted);
  line.got.clear();
  // A start byte whose end byte is wrong is skipped; two frames in one write both answer.
  line.tool.write(hex("5f1000ff") + kLeave + kEnter);
  ASSERT_TRUE(line.waitFor(10));
  EXPECT_EQ(line.got, kLeave + kGranted);
  // One frame from the first part and two from the second; the broken starts are not counted.
  EXPECT_EQ(line.link.framesReceived(), 3);
}

TEST(SimLink, AnswersThroughTheEventLoopNotInsideWrite) {
  Line line;
  QByteArray direct;
  QObject::connect(&line.link, &SimLink::output, [&](const QByteArray& b) { direct += b; });
  line.link.receive(kEnter);
  // Nothing may come out before receive() returns, so the sender is not called back in the middle
  // of its own call.
  EXPECT_TRUE(direct.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !direct.isEmpty(); }, 1000));
  EXPECT_EQ(direct, kGranted);
}

TEST(SimLink, DelayDropAndJunk) {
  {
    Line line;
    line.link.setOptions(options([](SimLinkOptions& o) { o.answerDelayMs = 150; }));
    QElapsedTimer t;
    t.start();
    line.tool.write(kEnter);
    ASSERT_TRUE(line.waitFor(6));
    // Ten milliseconds under the set delay, to allow for timer slack.
    EXPECT_GE(t.elapsed(), 140);
  }
  {
    Line line;
    line.link.setOptions(options([](SimLinkOptions& o) { o.dropAnswers = 2; }));
    for (int i = 0; i < 3; ++i) line.tool.write(kEnter);
    ASSERT_TRUE(line.waitFor(6));
    // waitFor returns at six bytes, so this pause gives a surplus answer time to show itself.
    QTest::qWait(50);
    EXPECT_EQ(line.got, kGranted);  // only the third answer
  }
  for (bool each : {true, false}) {
    Line line;
    line.link.setOptions(options([each](SimLinkOptions& o) {
      // The junk holds both a start byte and an end byte. With the flag off it comes once, ahead
      // of the first answer: 3 + 6 + 4 = 13 bytes, against 16 with it on.
      o.junk = hex("5f0d00");
      o.junkBeforeEachAnswer = each;
    }));
    line.tool.write(kEnter + kLeave);
    const QByteArray expected = each ? hex("5f0d00") + kGranted + hex("5f0d00") + kLeave
                                     : hex("5f0d00") + kGranted + kLeave;
    ASSERT_TRUE(line.waitFor(expected.size()));
    QTest::qWait(20);
    EXPECT_EQ(line.got.toHex(' '), expected.toHex(' ')) << each;
  }
}

TEST(SimLink, CloseAfterPullsTheCable) {
  Line line;
  line.link.setOptions(options([](SimLinkOptions& o) { o.closeAfterFrames = 2; }));
  QSignalSpy lost(&line.tool, &SerialPort::lost);
  line.tool.write(kEnter);
  ASSERT_TRUE(line.waitFor(6));
  line.tool.write(kLeave);
  // wait() counts only signals that arrive while it runs, so this relies on the line being closed
  // from the event loop and not inside write().
  ASSERT_TRUE(lost.wait(1000));
  EXPECT_FALSE(line.tool.isOpen());
  EXPECT_TRUE(line.link.closed());
  EXPECT_EQ(line.got, kGranted);  // the second frame went unanswered
}

TEST(SimLink, PacesAtTheBaudRate) {
  Line line;
  line.link.setOptions(options([](SimLinkOptions& o) { o.baud = 9600; }));  // 960 bytes a second
  QSignalSpy chunks(&line.link, &SimLink::output);
  line.reg.inServiceMode = true;
  QElapsedTimer t;
  t.start();
  line.tool.write(hex("5f20000d"));  // 4 + 81 bytes: about 88 ms on the line
  ASSERT_TRUE(line.waitFor(81));
  // The bytes take 85 / 960 s, about 88 ms, at ten bits a byte; the lower bound leaves room for
  // timer slack.
  EXPECT_GE(t.elapsed(), 75);
  EXPECT_EQ(chunks.count(), 1);  // the answer arrives whole, when its last byte would
  EXPECT_EQ(line.got.size(), 81);
}

// The demo line holds only bytes not yet taken by either side: a long
// session does not grow it.
TEST(DemoPort, HoldsOnlyWhatIsNotYetConsumed) {
  DemoPort port;
  ASSERT_TRUE(port.open().ok());
  qint64 got = 0;
  QObject::connect(&port, &SerialPort::rxChar, [&] { got += port.read(port.bytesWaiting()).size(); });
  port.write(kEnter);
  // Compares for equality, so a surplus byte makes this or a later round time out. Service mode
  // must be entered first, or the 0x20 reads below would go unanswered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return got == 6; }, 1000));
  for (int i = 1; i <= 20; ++i) {
    port.write(hex("5f20000d"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return got == 6 + 81 * i; }, 1000)) << i;
  }
  EXPECT_EQ(port.heldBytes(), 0);
  port.write(hex("5f20000d"));
  EXPECT_EQ(port.heldBytes(), 4);  // written, not yet taken by the register
}

TEST(DemoPort, ServesTheRegisterAndSurvivesReopen) {
  DemoPort port;
  EXPECT_EQ(port.portName(), QStringLiteral("DEMO"));
  EXPECT_FALSE(port.isOpen());
  ASSERT_TRUE(port.open().ok());
  QByteArray got;
  QObject::connect(&port, &SerialPort::rxChar, [&] { got += port.read(port.bytesWaiting()); });
  port.write(kEnter);
  ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() >= 6; }, 1000));
  EXPECT_EQ(got, kGranted);
  port.close();
  EXPECT_FALSE(port.write(kLeave).ok());  // a closed port refuses to write
  ASSERT_TRUE(port.open().ok());
  got.clear();
  port.write(hex("5f20000d"));  // still in service mode: the register kept its state
  ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() >= 81; }, 1000));
  EXPECT_EQ(std::uint8_t(got[1]), 0x20);

  port.link().setOptions(options([](SimLinkOptions& o) { o.closeAfterFrames = 1; }));
  // Two frames have gone through by now, so the count starts over for the limit of one to apply to
  // the kLeave below.
  port.link().resetCounters();
  QSignalSpy lost(&port, &SerialPort::lost);
  port.write(kLeave);
  ASSERT_TRUE(lost.wait(1000));
  EXPECT_FALSE(port.isOpen());
}

}  // namespace
