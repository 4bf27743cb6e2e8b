#pragma once
// A chain of numbered frames on the exchange rig, as the cashier and logo
// tables run it: one operation started, the line driven, and what both
// tables check alike at the end. The first payload byte of each frame the
// register gets is its number: the cashier entry, the logo block.
#include "exchangerig.h"
#include "link/texttable.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orvo::testing {

// Setup and drive columns that touch the rig alone, whatever else the
// column hands over.
inline constexpr auto none = [](ExchangeRig&, auto&&...) {};
inline const auto silent = onRig(silentRegister);
// The register closes the line at the frames-th frame it gets, unanswered.
inline auto closeAfter(int frames) {
  return [frames](ExchangeRig& rig, auto&&...) {
    SimLinkOptions o;
    o.closeAfterFrames = frames;
    rig.sim.setOptions(o);
  };
}
// The three resends and the give-up, one after another without letting
// the line run between them.
inline void timeOuts(ExchangeRig& rig) {
  for (int i = 0; i < 4; ++i) rig.engine.TimerTimer();
}

template <class Ex>
struct NumberedChain {
  NumberedChain(quint8 readCode, quint8 writeCode) : readCode(readCode), writeCode(writeCode) {
    QObject::connect(&ex, &Exchange::finished, [this] { sentAtEnd = rig.tool.written().size(); });
  }

  // Starts the operation (Op::None starts nothing), then drives the line
  // and lets it settle.
  void run(Op op, const std::function<void()>& write, const std::function<void(ExchangeRig&)>& drive) {
    if (op == Op::Read) ex.read();
    if (op == Op::Write) write();
    drive(rig);
    rig.settle();
  }

  // What both tables check once the line has settled: the one outcome, or
  // none and the operation still running; nothing sent after the outcome;
  // the frame codes and numbers; the one dialog shown, or none; and a chain
  // that ended done or refused leaves the line quiet in service mode.
  void expectEnd(Op op, std::optional<Outcome::Kind> kind, const QList<int>& numbers, const QString& message) {
    if (kind) {
      outcome = spy.wait(0);
      ASSERT_TRUE(outcome.has_value());
      EXPECT_STREQ(outcomeName(outcome->kind), outcomeName(*kind));
      if (outcome->kind == Outcome::LineLost) {
        EXPECT_FALSE(outcome->reason.isEmpty());
      }
      EXPECT_FALSE(ex.busy());
      EXPECT_EQ(sentAtEnd, rig.tool.written().size());
    } else {
      EXPECT_EQ(ex.busy(), op != Op::None);
    }
    EXPECT_EQ(spy.outcomes.size(), kind ? 1 : 0);

    QList<int> got;
    for (const auto& [code, payload] : rig.received) {
      EXPECT_EQ(code, op == Op::Read ? readCode : writeCode);
      got << std::uint8_t(payload.at(0));
    }
    EXPECT_EQ(got, numbers);
    if (message.isEmpty()) {
      EXPECT_TRUE(rig.messenger.messages.isEmpty());
    } else {
      ASSERT_EQ(rig.messenger.messages.size(), 1);
      EXPECT_EQ(rig.messenger.messages[0].title, text::TitleError);
      EXPECT_EQ(rig.messenger.messages[0].text, message);
    }
    if (kind == Outcome::Done || kind == Outcome::Refused) {
      EXPECT_EQ(rig.view.statusText, text::InServiceMode);
      EXPECT_FALSE(rig.engine.snapshot().RequestPending);
      EXPECT_FALSE(rig.engine.snapshot().timerActive);
    }
  }

  // After a complete write: the read that follows ends done; the caller
  // compares what it read.
  void readBack() {
    ex.read();
    const auto back = spy.wait();
    ASSERT_TRUE(back.has_value());
    EXPECT_STREQ(outcomeName(back->kind), "done");
  }

  const quint8 readCode, writeCode;  // of the frames a read and a write send
  ExchangeRig rig;
  Ex ex{rig.engine};
  OutcomeSpy spy{ex};
  qsizetype sentAtEnd = -1;       // what the tool had written when the outcome came
  std::optional<Outcome> outcome;  // taken by expectEnd
};

}  // namespace orvo::testing
