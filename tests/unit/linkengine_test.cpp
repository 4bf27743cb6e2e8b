#include "link/linkengine.h"
#include "link/memoryport.h"
#include "link/texttable.h"
#include "recording.h"
#include "ui/dialogunit.h"

#include <QPushButton>
#include <QTimer>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
using orvo::testing::RecordingMessenger;
using orvo::testing::RecordingView;

namespace {

class Link : public ::testing::Test {
 protected:
  void SetUp() override {
    MemoryPort::connectPair(tool, far);
    tool.setRecordWrites(true);
    tool.open();
    far.open();
    engine.setPort(&tool);
    state.serviceModeActive = true;
    engine.setHandler(Code::ReadTaxRates, [this](const QByteArray& payload) {
      engine.beginResponse();
      payloads.append(payload);
      engine.endResponse();
    });
  }
  // Bytes from the register, as one read. Each frame handled from it takes
  // one more turn of the event loop.
  void deliver(const QByteArray& bytes) {
    far.write(bytes);
    for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
  }
  void deliverHex(const char* hex) { deliver(QByteArray::fromHex(hex)); }
  QByteArray sentAndClear() {
    const QByteArray out = tool.written();
    tool.clearWritten();
    far.read(1 << 20);
    return out;
  }
  bool txAllZero() const {
    for (auto b : engine.snapshot().TxBuffer)
      if (b) return false;
    return true;
  }

  RecordingView view;
  RecordingMessenger messenger;
  RegisterState state;
  LinkEngine engine{view, messenger, state};
  MemoryPort tool, far;
  QList<QByteArray> payloads;
};

TEST_F(Link, ReadAnsweredAtOnce) {
  ASSERT_TRUE(engine.readCommand(Code::ReadTaxRates));
  EXPECT_EQ(view.statusText, text::Reading);
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
  EXPECT_TRUE(engine.snapshot().timerActive);
  EXPECT_TRUE(view.txLed);
  view.progressHistory.clear();
  deliverHex("5f7002d0070d");
  ASSERT_EQ(payloads.size(), 1);
  EXPECT_EQ(payloads[0], QByteArray::fromHex("d007"));
  EXPECT_FALSE(engine.snapshot().timerActive);
  EXPECT_FALSE(engine.snapshot().RequestPending);
  EXPECT_EQ(view.progressHistory, (QList<int>{16, 0}));
  EXPECT_EQ(view.statusText, text::InServiceMode);
  EXPECT_EQ(engine.snapshot().RxCount, 0);
  EXPECT_TRUE(view.rxLed);
}

TEST_F(Link, ReadOutsideServiceModeIsRefused) {
  state.serviceModeActive = false;
  EXPECT_FALSE(engine.readCommand(Code::ReadTaxRates));
  EXPECT_TRUE(sentAndClear().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
}

TEST_F(Link, UnansweredReadIsSentFourTimesThenGivenUp) {
  engine.readCommand(Code::ReadTaxRates);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d")) << i;
    engine.TimerTimer();
    EXPECT_TRUE(engine.snapshot().timerActive);
    EXPECT_TRUE(messenger.messages.isEmpty());
  }
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
  view.statusText = "kept";
  engine.TimerTimer();
  EXPECT_TRUE(sentAndClear().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  EXPECT_TRUE(txAllZero());
  EXPECT_FALSE(engine.snapshot().timerActive);
  EXPECT_EQ(view.statusText, "kept");
}

TEST_F(Link, RetryStartThreeIsNeverResent) {
  engine.build(Code::EnterService, QByteArray::fromHex("0211"));
  engine.SendArmed(6, 3);
  sentAndClear();
  engine.TimerTimer();
  EXPECT_TRUE(sentAndClear().isEmpty());
  EXPECT_EQ(messenger.messages.size(), 1);
}

TEST_F(Link, AReadAfterALongWriteResendsItsOwnFourBytes) {
  engine.build(Code::WriteMerchant, QByteArray(95, 'A'));
  engine.SendOnce(99);
  engine.readCommand(Code::ReadTaxRates);
  sentAndClear();
  engine.TimerTimer();
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
}

// A frame sent once goes out once: a write sent while a read waits ends
// that wait (no resend of either, no no-response dialog later), and a late
// answer to the read is still taken.
TEST_F(Link, AWriteWhileAReadWaitsIsNeverResent) {
  struct Write {
    Code code;
    int payload;
  } writes[] = {
      {Code::Fiscalize, 76},   {Code::WriteMerchant, 95}, {Code::WriteMessages, 80},
      {Code::WriteLogo, 194},  {Code::WriteClock, 5},     {Code::WriteTaxRates, 43},
      {Code::WriteArticle, 52}, {Code::WriteCashier, 32}, {Code::WriteDepartments, 240},
      {Code::WriteCurrencies, 69},
  };
  struct Read {
    const char* what;
    Code code;
    QByteArray payload;
  } reads[] = {
      {"tax-rate read", Code::ReadTaxRates, {}},
      {"article chain's request", Code::ReadArticle, QByteArray::fromHex("0005")},
  };
  for (const Read& r : reads) {
    for (const Write& w : writes) {
      const std::string what = std::string(r.what) + ", write " + std::to_string(int(w.code));
      engine.resetLink();
      payloads.clear();
      messenger.messages.clear();
      ASSERT_TRUE(engine.readCommand(r.code, r.payload)) << what;
      engine.TimerTimer();  // the read was resent once before the write
      sentAndClear();
      const QByteArray payload(w.payload, '\x33');
      ASSERT_TRUE(engine.SendOnce(engine.build(w.code, payload))) << what;
      EXPECT_EQ(sentAndClear(), frameBytes(byteOf(w.code), payload)) << what;
      EXPECT_FALSE(engine.snapshot().timerActive) << what;
      EXPECT_FALSE(engine.snapshot().RequestPending) << what;
      for (int i = 0; i < 4; ++i) engine.TimerTimer();
      EXPECT_TRUE(sentAndClear().isEmpty()) << what;
      EXPECT_TRUE(messenger.messages.isEmpty()) << what;
      if (r.code == Code::ReadTaxRates) {
        deliver(frameBytes(0x70, "late"));
        EXPECT_EQ(payloads, QList<QByteArray>{"late"}) << what;
      }
    }
  }
  // A read after the write is armed as ever.
  engine.readCommand(Code::ReadTaxRates);
  sentAndClear();
  engine.TimerTimer();
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
}

// Line noise around an answer: a false start byte, a start byte with a
// length, stray text. It costs at most one resend, none when the answer
// itself came whole.
TEST_F(Link, NoiseAroundAnAnswerCostsAtMostOneResend) {
  const QByteArray answer = QByteArray::fromHex("5f7002d0070d");
  struct Case {
    const char* what;
    QList<QByteArray> reads;  // before the first resend
    int resends;
  } cases[] = {
      {"a lone start byte, then the answer", {"\x5f", answer}, 0},
      {"a lone start byte in the answer's read", {"\x5f" + answer}, 0},
      {"a start byte and a length byte", {QByteArray::fromHex("5f09"), answer}, 0},
      {"a start byte, then the answer in pieces", {"\x5f", answer.left(2), answer.mid(2)}, 0},
      {"text in front, same read", {"AB" + answer}, 0},
      {"text in front, the answer split", {"AB" + answer.left(3), answer.mid(3)}, 0},
      {"a false frame start with the answer's own code", {QByteArray::fromHex("5f70"), answer}, 1},
      {"a frame with a wrong end byte in front", {QByteArray::fromHex("5f7001aa00") + answer}, 0},
      {"noise inside the answer", {answer.left(3) + "\x5f" + answer.mid(3)}, 1},
      {"the answer's start lost", {answer.mid(1)}, 1},
      {"noise after the answer", {answer + "\x5f\x09"}, 0},
  };
  for (const Case& c : cases) {
    engine.resetLink();
    payloads.clear();
    messenger.messages.clear();
    engine.readCommand(Code::ReadTaxRates);
    sentAndClear();
    for (const QByteArray& read : c.reads) deliver(read);
    int resends = 0;
    while (payloads.isEmpty() && resends < 3) {
      engine.TimerTimer();
      ASSERT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d")) << c.what;
      ++resends;
      deliver(answer);
    }
    EXPECT_EQ(payloads, QList<QByteArray>{QByteArray::fromHex("d007")}) << c.what;
    EXPECT_EQ(resends, c.resends) << c.what;
    EXPECT_TRUE(messenger.messages.isEmpty()) << c.what;
  }
}

TEST_F(Link, ResponseSplitOverSeveralEventsIsDispatchedOnce) {
  engine.readCommand(Code::ReadTaxRates);
  QByteArray frame = frameBytes(0x70, QByteArray(95, '\x0d'));
  ASSERT_EQ(frame.size(), 99);
  deliver(frame.left(1));
  deliver(frame.mid(1, 50));
  EXPECT_TRUE(payloads.isEmpty());
  deliver(frame.mid(51));
  EXPECT_EQ(payloads.size(), 1);
}

TEST_F(Link, TextThatIsNoFrameGoesToTheStatusLine) {
  deliverHex("41420d");
  EXPECT_EQ(view.statusText, "AB");
  EXPECT_EQ(engine.snapshot().RxCount, 0);
  // Stray bytes before a frame in the same event are shown; the frame is taken.
  view.statusHistory.clear();
  deliver(QByteArray("x") + frameBytes(0x70, "ab"));
  EXPECT_EQ(payloads, QList<QByteArray>{"ab"});
  EXPECT_EQ(view.statusHistory, (QStringList{"x", text::InServiceMode}));
  EXPECT_EQ(engine.snapshot().RxCount, 0);
  // Windows-1251 bytes are shown as their letters.
  deliverHex("c0e1");
  EXPECT_EQ(view.statusText, QString::fromUtf8("Аб"));
}

// What one read holds besides a frame: a frame at its start is handled and
// the rest is the start of the next receive; anything else keeps the rules
// for text, cancel and over-length.
TEST_F(Link, AFrameAndMoreBytesInOneRead) {
  const QByteArray a = frameBytes(0x70, "ab");
  const QByteArray b = frameBytes(0x70, "cde");
  const QByteArray longest = frameBytes(0x70, QByteArray(255, '\x0d'));
  struct Case {
    const char* what;
    QList<QByteArray> reads;
    bool cancelFirst;
    QList<QByteArray> handled;
    QString status;
    int rxCount;
  } cases[] = {
      {"frame + text", {a + "OK 1\r\n"}, false, {"ab"}, "OK 1", 0},
      {"frame + frame", {a + b}, false, {"ab", "cde"}, text::InServiceMode, 0},
      {"frame + frame + text", {b + a + "z"}, false, {"cde", "ab"}, "z", 0},
      {"frame + the start of a frame", {a + b.left(3)}, false, {"ab"}, text::InServiceMode, 3},
      {"... completed by the next read", {a + b.left(3), b.mid(3)}, false, {"ab", "cde"},
       text::InServiceMode, 0},
      {"longest frame + frame, past the buffer's end", {longest + b}, false,
       {QByteArray(255, '\x0d'), "cde"}, text::InServiceMode, 0},
      {"text + frame: the text shown, the frame taken", {"x" + a}, false, {"ab"}, text::InServiceMode, 0},
      {"text + a frame's start", {"x" + b.left(4)}, false, {}, "x", 4},
      {"length byte past what came", {QByteArray::fromHex("5f7004610d")}, false, {}, "before", 5},
      {"... then the rest of it", {QByteArray::fromHex("5f7004610d"), QByteArray::fromHex("62630d")},
       false, {"a\rbc"}, text::InServiceMode, 0},
      {"unknown code + frame: the frame taken", {QByteArray::fromHex("5f11000d") + a}, false, {"ab"},
       text::InServiceMode, 0},
      {"wrong end byte + frame: the frame taken", {QByteArray::fromHex("5f7001aa00") + a}, false, {"ab"},
       text::InServiceMode, 0},
      {"unknown code alone: kept for the over-length step", {QByteArray::fromHex("5f11000d")}, false, {},
       "before", 4},
      {"text + a false start + the longest frame, past the buffer's end", {"AB\x5f" + longest}, false,
       {QByteArray(255, '\x0d')}, text::InServiceMode, 0},
      {"cancel pending: all of the read goes", {a + b}, true, {}, "", 0},
  };
  for (const Case& c : cases) {
    engine.resetLink();
    payloads.clear();
    view.statusText = "before";
    if (c.cancelFirst) {
      engine.readCommand(Code::ReadTaxRates);
      engine.btnOtkazClick();
      view.statusText = "before";
    }
    for (const QByteArray& read : c.reads) deliver(read);
    EXPECT_EQ(payloads, c.handled) << c.what;
    EXPECT_EQ(view.statusText.toStdString(), c.status.toStdString()) << c.what;
    EXPECT_EQ(engine.snapshot().RxCount, c.rxCount) << c.what;
    EXPECT_EQ(tool.bytesWaiting(), 0) << c.what;
  }
}

TEST_F(Link, OverlongAndUnacceptedFrames) {
  // A wrong end byte waits until one more byte makes it over-long.
  deliverHex("5f7001aa00");
  EXPECT_EQ(engine.snapshot().RxCount, 5);
  deliverHex("00");
  EXPECT_EQ(engine.snapshot().RxCount, 0);
  // An unknown code stays until the next byte.
  deliverHex("5f11000d");
  EXPECT_EQ(engine.snapshot().RxCount, 4);
  deliverHex("00");
  EXPECT_EQ(engine.snapshot().RxCount, 0);
  // The longest frame fills 259 bytes and is dispatched.
  deliver(frameBytes(0x70, QByteArray(255, '\x5f')));
  ASSERT_EQ(payloads.size(), 1);
  EXPECT_EQ(payloads[0].size(), 255);
}

TEST_F(Link, AnyByteSequenceKeepsTheBufferInBounds) {
  auto* rng = QRandomGenerator::global();
  int dispatched = 0;
  engine.setHandler(Code::Identity, [&](const QByteArray&) {
    ++dispatched;
    engine.beginResponse();
    engine.endResponse();
  });
  for (int round = 0; round < 3000; ++round) {
    QByteArray chunk(int(rng->bounded(1, 400)), '\0');
    for (char& c : chunk) {
      const quint32 r = rng->bounded(10);
      c = r < 3 ? '\x5f' : r < 5 ? '\x0d' : char(rng->bounded(256));
    }
    deliver(chunk);
    ASSERT_GE(engine.snapshot().RxCount, 0);
    ASSERT_LE(engine.snapshot().RxCount, kBufferSize);
  }
  // The engine still works afterwards.
  engine.resetRx();
  payloads.clear();
  deliver(frameBytes(0x70, "ok"));
  EXPECT_EQ(payloads.size(), 1);
}

TEST_F(Link, CancelDiscardsTheNextAnswer) {
  engine.readCommand(Code::ReadTaxRates);
  view.cancelVisible = true;
  engine.btnOtkazClick();
  EXPECT_FALSE(view.cancelVisible);
  EXPECT_FALSE(engine.snapshot().timerActive);
  EXPECT_FALSE(engine.snapshot().RequestPending);
  view.statusText = "busy";
  deliver(frameBytes(0x70, "ab"));
  EXPECT_TRUE(payloads.isEmpty());
  EXPECT_TRUE(view.statusText.isEmpty());
  EXPECT_FALSE(engine.snapshot().CancelRequested);
}

TEST_F(Link, RequestAfterCancelLosesItsFirstAnswerAndIsResent) {
  engine.readCommand(Code::ReadTaxRates);
  engine.btnOtkazClick();
  engine.readCommand(Code::ReadTaxRates);
  sentAndClear();
  deliver(frameBytes(0x70, "1"));
  EXPECT_TRUE(payloads.isEmpty());
  engine.TimerTimer();
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
  deliver(frameBytes(0x70, "2"));
  ASSERT_EQ(payloads.size(), 1);
  EXPECT_EQ(payloads[0], "2");
}

// A cancel with nothing to cancel (no request waits, no chain shows the
// cancel button), such as a press landing just after a chain ended, is
// dropped: it must not swallow the next command's first answer.
TEST_F(Link, CancelWithNothingRunningIsDropped) {
  engine.btnOtkazClick();
  EXPECT_FALSE(engine.snapshot().CancelRequested);
  engine.readCommand(Code::ReadTaxRates);
  deliver(frameBytes(0x70, "1"));
  ASSERT_EQ(payloads.size(), 1);
  // A chain step sent once (no request waits) still takes the cancel while
  // the chain shows its button.
  view.cancelVisible = true;
  engine.btnOtkazClick();
  EXPECT_TRUE(engine.snapshot().CancelRequested);
  deliver(frameBytes(0x70, "2"));
  EXPECT_EQ(payloads.size(), 1);
}

// A cancel throws away the late answer of the request it cancelled, and
// only that: the next transfer starts with no cancel pending.
TEST_F(Link, ACancelOutlivesNoOtherRequest) {
  QList<QByteArray> acks;
  engine.setHandler(Code::WriteArticle, [&](const QByteArray& p) {
    engine.stopRequest();
    acks.append(p);
    engine.resetRx();
  });
  const QByteArray ack = frameBytes(0x85, QByteArray::fromHex("0002"));
  const QByteArray late = frameBytes(0x70, "late");
  struct Case {
    const char* what;
    bool windowOver;         // the cancelled request's time-out would have run out
    QList<QByteArray> reads;  // after the article write went out
    QList<QByteArray> acks;
    QList<QByteArray> answers;
    int stillAwaited;  // the code whose late answer may still come
  } cases[] = {
      {"the write's answer is taken", false, {ack}, {QByteArray::fromHex("0002")}, {}, 0x70},
      {"the late answer, then the write's", false, {late, ack}, {QByteArray::fromHex("0002")}, {}, -1},
      {"both in one read", false, {late + ack}, {QByteArray::fromHex("0002")}, {}, -1},
      {"after the cancelled request's time-out, its code is an answer again", true, {late, ack},
       {QByteArray::fromHex("0002")}, {"late"}, -1},
  };
  for (const Case& c : cases) {
    engine.resetLink();
    acks.clear();
    payloads.clear();
    engine.readCommand(Code::ReadTaxRates);
    view.cancelVisible = true;
    engine.btnOtkazClick();
    if (c.windowOver) engine.LateTimerTimer();
    ASSERT_TRUE(engine.SendOnce(engine.build(Code::WriteArticle, QByteArray(52, '\x01')))) << c.what;
    EXPECT_FALSE(engine.snapshot().CancelRequested) << c.what;
    for (const QByteArray& read : c.reads) deliver(read);
    EXPECT_EQ(acks, c.acks) << c.what;
    EXPECT_EQ(payloads, c.answers) << c.what;
    EXPECT_EQ(engine.snapshot().lateAnswerCode, c.stillAwaited) << c.what;
  }
  // A request armed after a cancel times out and is resent as any other.
  engine.readCommand(Code::ReadArticle, QByteArray::fromHex("0001"));
  engine.btnOtkazClick();
  engine.readCommand(Code::ReadTaxRates);
  sentAndClear();
  engine.TimerTimer();
  EXPECT_EQ(sentAndClear(), QByteArray::fromHex("5f70000d"));
  EXPECT_FALSE(engine.snapshot().CancelRequested);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Link, ClosedPortGivesUpAndWritesFail) {
  engine.readCommand(Code::ReadTaxRates);
  tool.close();
  engine.TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  // A write to the closed port shows the port's failure.
  EXPECT_FALSE(engine.readCommand(Code::ReadTaxRates));
  ASSERT_EQ(messenger.messages.size(), 2);
  EXPECT_TRUE(messenger.messages[1].text.startsWith("WriteFile function failed (win error code: "));
}

TEST_F(Link, ArmingARunningTimerKeepsItsPeriod) {
  engine.readCommand(Code::ReadTaxRates);
  QTest::qWait(120);
  const int timerLeft = engine.snapshot().timerRemaining;
  const int lampLeft = engine.snapshot().transTimerRemaining;
  engine.readCommand(Code::ReadTaxRates);
  EXPECT_LE(engine.snapshot().timerRemaining, timerLeft);
  EXPECT_LE(engine.snapshot().transTimerRemaining, lampLeft);
  // Stopping and arming again does restart it.
  engine.stopRequest();
  engine.readCommand(Code::ReadTaxRates);
  EXPECT_GT(engine.snapshot().timerRemaining, timerLeft);
  engine.RecTimerTimer();
  engine.TransTimerTimer();
  EXPECT_FALSE(view.txLed);
  EXPECT_FALSE(engine.snapshot().transTimerActive);
}

TEST_F(Link, BytesArrivingWhileAHandlersDialogIsOpenAreTakenAfterIt) {
  // A response handler shows a real modal dialog, whose event loop runs
  // while the next answer arrives, or the next answer came in the same read
  // as the first; either way it waits for the handler to return, and is
  // then read although the port does not announce it again.
  TDialog dialog;
  DialogMessenger dialogs(dialog);
  for (const bool sameRead : {false, true}) {
    payloads.clear();
    int depth = 0, maxDepth = 0;
    engine.removeHandler(Code::ReadTaxRates);
    engine.setHandler(Code::ReadTaxRates, [&](const QByteArray& payload) {
      maxDepth = std::max(maxDepth, ++depth);
      engine.beginResponse();
      payloads.append(payload);
      if (payloads.size() == 1) {
        if (!sameRead) QTimer::singleShot(50, [&] { far.write(frameBytes(0x70, "second")); });
        QTimer::singleShot(150, [&] { dialog.Button1->click(); });
        dialogs.show(text::TitleAttention, QString::fromLatin1(payload));
        EXPECT_EQ(payloads.size(), 1) << sameRead;  // not dispatched inside the dialog
      }
      engine.endResponse();
      --depth;
    });
    deliver(frameBytes(0x70, "first") + (sameRead ? frameBytes(0x70, "second") : QByteArray()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return payloads.size() == 2; }, 1000)) << sameRead;
    ASSERT_EQ(payloads.size(), 2) << sameRead;
    EXPECT_EQ(payloads[1], "second") << sameRead;
    EXPECT_EQ(maxDepth, 1) << sameRead;
    EXPECT_EQ(tool.bytesWaiting(), 0) << sameRead;
  }
}

// The engine's own guards: one handler per response code, and no frame
// whose length differs from the one the code table gives for its code.
TEST_F(Link, RefusesASecondHandlerAndFramesOfTheWrongLength) {
  int first = 0, second = 0;
  EXPECT_TRUE(engine.setHandler(Code::Identity, [&](const QByteArray&) { ++first; }));
  EXPECT_FALSE(engine.setHandler(Code::Identity, [&](const QByteArray&) { ++second; }));
  EXPECT_FALSE(engine.setHandler(Code::Fiscalize, [&](const QByteArray&) {}));
  deliver(frameBytes(0x20, "x"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  struct Case {
    Code code;
    QByteArray payload;
    int length;  // 0: refused
  } cases[] = {
      {Code::ReadTaxRates, {}, 4},
      {Code::ReadTaxRates, "x", 0},
      {Code::ReadArticle, QByteArray(2, '\1'), 6},
      {Code::ReadArticle, QByteArray(1, '\1'), 0},
      {Code::WriteDepartments, QByteArray(240, 'a'), 244},
      {Code::WriteDepartments, QByteArray(255, 'a'), 0},
      {Code::LogoPrintOn, {}, 0},  // sent by the register only
  };
  for (const Case& c : cases) {
    engine.build(Code::ReadTaxRates);
      EXPECT_EQ(engine.build(c.code, c.payload), c.length) << int(c.code);
    if (c.length == 0) {
      EXPECT_TRUE(txAllZero());
      EXPECT_FALSE(engine.SendOnce(0));
      EXPECT_FALSE(engine.SendArmed(0, 0));
      EXPECT_FALSE(engine.snapshot().RequestPending);
    }
  }
  EXPECT_TRUE(sentAndClear().isEmpty());
}

// Each way the link ends a request reaches the operation that claimed it,
// once, with its outcome; an operation that did not claim it hears nothing.
TEST_F(Link, EndsTheClaimedRequestWithItsOutcome) {
  QObject owner, other;
  QList<QPair<const QObject*, Outcome>> ended;
  QObject::connect(&engine, &LinkEngine::requestEnded,
                   [&](const QObject* o, const Outcome& out) { ended.append({o, out}); });
  struct Case {
    const char* what;
    std::function<void()> run;
    Outcome::Kind kind;
  } cases[] = {
      {"given up", [&] { engine.readCommand(Code::ReadTaxRates); for (int i = 0; i < 4; ++i) engine.TimerTimer(); },
       Outcome::NoAnswer},
      {"cancel pressed", [&] { engine.readCommand(Code::ReadTaxRates); engine.btnOtkazClick(); },
       Outcome::Cancelled},
      {"port closed", [&] { engine.readCommand(Code::ReadTaxRates); tool.close(); engine.TimerTimer(); },
       Outcome::LineLost},
      {"port refused the bytes", [&] { tool.close(); engine.readCommand(Code::ReadTaxRates); },
       Outcome::LineLost},
      {"line ended", [&] { far.pullCable(); QCoreApplication::processEvents(); }, Outcome::LineLost},
      {"another operation", [&] { engine.claim(&other); }, Outcome::Cancelled},
  };
  for (const Case& c : cases) {
    tool.open();
    far.open();
    MemoryPort::connectPair(tool, far);
    engine.setPort(&tool);
    engine.resetLink();
    engine.claim(&owner);
    ended.clear();
    c.run();
    ASSERT_EQ(ended.size(), 1) << c.what;
    EXPECT_EQ(ended[0].first, &owner) << c.what;
    EXPECT_EQ(ended[0].second.kind, c.kind) << c.what;
    engine.claim(nullptr);
    sentAndClear();
  }
  // An answer that comes ends nothing: the operation decides its own end.
  engine.claim(&owner);
  ended.clear();
  engine.readCommand(Code::ReadTaxRates);
  deliver(frameBytes(0x70, "r"));
  EXPECT_TRUE(ended.isEmpty());
}

}  // namespace
