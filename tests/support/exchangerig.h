#pragma once
// An exchange's world without a window: the link engine on one end of an
// in-memory line, the simulated register on the other, the view and the
// messenger recorded. The register starts in service mode, as after a
// granted enter command. Below it, the line faults the exchange tables
// set up and drive alike.
#include "link/linkengine.h"
#include "link/memoryport.h"
#include "link/registerstate.h"
#include "recording.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <optional>

namespace orvo::testing {

// Collects the outcomes an exchange reports; connect it before starting the
// operation, since some end inside the call that starts them.
class OutcomeSpy {
 public:
  template <class E>
  explicit OutcomeSpy(E& exchange) {
    QObject::connect(&exchange, &E::finished, &guard_, [this](const Outcome& o) { outcomes.append(o); });
  }
  // Runs the event loop until the next outcome (nullopt when the time is
  // up). Time-outs are not waited for: a test that needs one calls
  // engine.TimerTimer() itself.
  std::optional<Outcome> wait(int ms = 3000) {
    const qsizetype want = taken_ + 1;
    (void)QTest::qWaitFor([&] { return outcomes.size() >= want; }, ms);
    if (outcomes.size() < want) return std::nullopt;
    return outcomes[taken_++];
  }
  QList<Outcome> outcomes;

 private:
  QObject guard_;
  qsizetype taken_ = 0;
};

struct ExchangeRig {
  RecordingView view;
  RecordingMessenger messenger;
  RegisterState state;
  LinkEngine engine{view, messenger, state};
  SimRegister reg;
  MemoryPort tool;
  MemoryPort far;
  SimLink sim{reg};
  // Every frame the register received, in order: code and payload.
  QList<QPair<quint8, QByteArray>> received;

  ExchangeRig() {
    MemoryPort::connectPair(tool, far);
    sim.attach(far);
    tool.open();
    tool.setRecordWrites(true);
    engine.setPort(&tool);
    state.serviceModeActive = true;
    reg.inServiceMode = true;
    QObject::connect(&sim, &SimLink::frameReceived,
                     [this](quint8 code, const QByteArray& p) { received.append({code, p}); });
  }

  // Lets the line run until nothing moves for a moment.
  void settle(int quietMs = 30) {
    qsizetype before = -1;
    while (before != tool.written().size() + received.size()) {
      before = tool.written().size() + received.size();
      QTest::qWait(quietMs);
    }
  }

  QList<quint8> receivedCodes() const {
    QList<quint8> codes;
    for (const auto& f : received) codes.append(f.first);
    return codes;
  }
};

// The operations a table starts, in its order.
enum class Op { Read, Write, None };

// Arrangements of the rig and line faults the exchange tables share.
inline void silentRegister(ExchangeRig& rig) {
  SimLinkOptions o;
  o.dropAnswers = 1000;
  rig.sim.setOptions(o);
}
inline void outOfServiceMode(ExchangeRig& rig) { rig.state.serviceModeActive = false; }
inline void closedPort(ExchangeRig& rig) { rig.tool.close(); }
// The three resends, then the time-out that gives up.
inline void fourTimeOuts(ExchangeRig& rig) {
  for (int k = 0; k < 4; ++k) {
    rig.engine.TimerTimer();
    rig.settle();
  }
}
inline void pulledCable(ExchangeRig& rig) { rig.far.pullCable(); }
// Makes an arrangement of the rig alone fit an arrange column, whatever
// else that column hands over.
template <class F>
auto onRig(F f) {
  return [f](ExchangeRig& rig, auto&&...) { f(rig); };
}

// What the line reports when the port is closed or the cable is pulled.
inline const QString kPortClosed = QStringLiteral("WriteFile function failed (win error code: 9)");
inline const QString kCableOut = QStringLiteral("The device was removed or the line was closed");

// The line as the clock, identity and service-mode tables name it. Silent,
// PulledCable and Answered drop the register's own answers; what comes
// instead on Answered is the case's to send.
enum class Line { Fine, Silent, PulledCable, ClosedPort, Answered };

// Before the operation.
inline void breakLine(ExchangeRig& rig, Line line) {
  if (line == Line::Silent || line == Line::PulledCable || line == Line::Answered) {
    SimLinkOptions o;
    o.dropAnswers = 100;
    rig.sim.setOptions(o);
  }
  if (line == Line::ClosedPort) rig.tool.close();
}

// After the operation has started: the line runs; a silent register lets
// the time-outs resend until the engine gives up, or the cable is pulled.
inline void driveLine(ExchangeRig& rig, Line line) {
  rig.settle();
  if (line == Line::Silent)
    for (int i = 0; i < 4 && rig.engine.snapshot().timerActive; ++i) {
      rig.engine.TimerTimer();
      rig.settle();
    }
  if (line == Line::PulledCable) rig.far.pullCable();
}

// Starts the operations of ops in turn, each with start(letter), drives the
// line after each and waits for its outcome before the next.
template <class Start>
void playOps(ExchangeRig& rig, OutcomeSpy& spy, const char* ops, Line line, Start start) {
  for (const char* op = ops; *op; ++op) {
    start(*op);
    driveLine(rig, line);
    ASSERT_TRUE(spy.wait().has_value()) << "no outcome for '" << *op << "'";
  }
}

// What a case of the clock or identity table has seen at its end: the
// events noted, the last outcome, the frames the register got and the
// texts of the messages shown, in order.
template <class Ex, class Case>
void expectSeen(const ExchangeRig& rig, const Ex& ex, const QStringList& events, const Case& c) {
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(ex.lastOutcome(), c.last) << outcomeName(ex.lastOutcome().kind);
  EXPECT_EQ(rig.receivedCodes(), c.received);
  QStringList messages;
  for (const auto& m : rig.messenger.messages) messages << m.text;
  EXPECT_EQ(messages, c.messages);
}

}  // namespace orvo::testing
