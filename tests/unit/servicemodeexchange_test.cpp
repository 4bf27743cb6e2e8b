// Entering and leaving service mode on the exchange alone, against the
// simulated register on the in-memory line.

#include "exchange/servicemodeexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "printers.h"

#include <vector>

using namespace orvo;
using namespace orvo::testing;

namespace {

// Toggle leaves the choice to the exchange: on a fresh session it must send the enter frame, after
// a granted enter the leave frame.
enum class Press { Enter, Leave, Toggle, EnterTwice, Nothing };

// Only title and text are compared. The defaulted equality lets whole message lists be checked
// with one EXPECT_EQ.
struct Msg {
  QString title, text;
  friend bool operator==(const Msg&, const Msg&) = default;
};

struct Case {
  const char* name;
  // The model the tool asks for, and the one the register reports. The two differ in the
  // wrong-model cases.
  std::uint16_t chosen, regModel;
  bool refuse, notZeroed;
  bool enteredBefore;   // a granted enter ran first
  bool identityBefore;  // and an identity answer was taken
  Press press;
  Line line;
  QByteArray inject;  // what the register sends instead on Line::Answered
  // What follows.
  QList<Outcome> outcomes;
  // Changes reported after the press; those of a preparatory enter are cleared first.
  std::vector<LinkEvent> events;
  QList<Msg> messages;
  ServiceSession::Phase phase;
  bool identityAfter;
  // The model the session learnt from an enter answer. It stays 0 when no such answer came, as in
  // the silent and pulled-cable cases.
  std::uint16_t registerModel;
  QString status;
  QByteArray sent;  // every byte the tool wrote
};

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
// Used only to label a failed outcome comparison.
std::string name(const Outcome& o) { return std::string(outcomeName(o.kind)) + " " + o.field.toStdString(); }

TEST(ServiceModeExchange, EnterLeaveAndTheSession) {
  using P = ServiceSession;
  const Outcome done = Outcome::done();
  const Outcome wrongModel = Outcome::refused("model", text::WrongModel);
  const Msg wrongModelMsg{text::TitleError, text::WrongModel};
  // Each frame is 5f, command, payload length, payload, 0d. The enter frames carry the chosen
  // model as two bytes, high byte first; leave is command 10 with length 00.
  const QByteArray enterOrdin = hex("5f000202110d"), enterTarvel = hex("5f000203210d"), leave = hex("5f10000d");
  // Resends differ by command. A silent line gets a single enter frame, so the press ends Outside
  // after one time-out. An unanswered leave is written four times, the first plus three resends,
  // and the session stays Entered because nothing confirmed the exit.
  const QList<Case> cases = {
      {"granted to the chosen model", kModelOrdin, kModelOrdin, false, false, false, false, Press::Toggle,
       Line::Fine, {}, {done}, {LinkEvent::Entered}, {}, P::Entered, false, kModelOrdin, text::InServiceMode,
       enterOrdin},
      {"granted to another model", kModelTarvel, kModelOrdin, false, false, false, false, Press::Toggle,
       Line::Fine, {}, {wrongModel}, {}, {wrongModelMsg}, P::Outside, false, kModelOrdin, text::InServiceMode,
       enterTarvel},
      {"not zeroed: limited", kModelOrdin, kModelOrdin, false, true, false, false, Press::Enter, Line::Fine, {},
       {done}, {LinkEvent::Limited}, {{text::TitleAttention, text::NotZeroed}}, P::Limited, false, kModelOrdin,
       "", enterOrdin},
      {"not zeroed, another model", kModelTarvel, kModelOrdin, false, true, false, false, Press::Enter,
       Line::Fine, {}, {wrongModel}, {}, {wrongModelMsg}, P::Outside, false, kModelOrdin, "", enterTarvel},
      {"refused, the chosen model: try again", kModelTarvel, kModelTarvel, true, false, false, false,
       Press::Enter, Line::Fine, {}, {Outcome::refused("service", text::TryAgain)}, {},
       {{text::TitleError, text::TryAgain}}, P::Outside, false, kModelTarvel, "", enterTarvel},
      {"refused, another model", kModelOrdin, kModelTarvel, true, false, false, false, Press::Enter, Line::Fine,
       {}, {wrongModel}, {}, {wrongModelMsg}, P::Outside, false, kModelTarvel, "", enterOrdin},
      {"enter unanswered: one time-out, no resend", kModelOrdin, kModelOrdin, false, false, false, false,
       Press::Enter, Line::Silent, {}, {Outcome::of(Outcome::NoAnswer)}, {}, {{text::TitleError, text::NoResponse}},
       P::Outside, false, 0, "", enterOrdin},
      {"pressed twice: the second press takes over", kModelOrdin, kModelOrdin, false, false, false, false,
       Press::EnterTwice, Line::Silent, {}, {Outcome::of(Outcome::Cancelled), Outcome::of(Outcome::NoAnswer)}, {},
       {{text::TitleError, text::NoResponse}}, P::Outside, false, 0, "", enterOrdin + enterOrdin},
      {"cable pulled while the enter waits", kModelOrdin, kModelOrdin, false, false, false, false, Press::Enter,
       Line::PulledCable, {}, {Outcome::of(Outcome::LineLost, kCableOut)}, {}, {}, P::Outside, false, 0, "",
       enterOrdin},
      {"enter on a closed port", kModelOrdin, kModelOrdin, false, false, false, false, Press::Enter,
       Line::ClosedPort, {}, {Outcome::of(Outcome::LineLost, kPortClosed)}, {}, {{text::TitleError, kPortClosed}},
       P::Outside, false, 0, "", {}},
      {"leave after the identity read closes the groups", kModelOrdin, kModelOrdin, false, false, true, true,
       Press::Toggle, Line::Fine, {}, {done}, {LinkEvent::Left}, {}, P::Left, false, kModelOrdin,
       text::NotInServiceMode, leave},
      {"leave unanswered: three resends", kModelOrdin, kModelOrdin, false, false, true, false, Press::Leave,
       Line::Silent, {}, {Outcome::of(Outcome::NoAnswer)}, {}, {{text::TitleError, text::NoResponse}}, P::Entered,
       false, kModelOrdin, text::InServiceMode, leave + leave + leave + leave},
      {"a left answer nobody asked for", kModelOrdin, kModelOrdin, false, false, false, false, Press::Nothing,
       Line::Answered, leave, {}, {LinkEvent::Left}, {}, P::Left, false, 0, text::NotInServiceMode, {}},
      {"an enter answered with left", kModelOrdin, kModelOrdin, false, false, false, false, Press::Enter,
       Line::Answered, leave, {Outcome::refused("service", text::NotInServiceMode)}, {LinkEvent::Left}, {},
       P::Left, false, 0, text::NotInServiceMode, enterOrdin},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case keeps models, faults and written bytes from reaching the next one.
    ExchangeRig rig;
    // Tool and register must agree that they start outside service mode, otherwise the first
    // toggle would not mean enter.
    rig.state.serviceModeActive = false;
    rig.reg.inServiceMode = false;
    ServiceModeExchange ex(rig.engine);
    // Connected before any press, so the spy also records the outcome of the preparatory enter.
    OutcomeSpy spy(ex);
    std::vector<LinkEvent> events;
    QObject::connect(&ex, &ServiceModeExchange::changed, [&](LinkEvent e, const ServiceSession& s) {
      events.push_back(e);
      // The session must already hold its new state when the signal goes out, since listeners may
      // read either copy.
      EXPECT_EQ(s, ex.session());  // reported as kept
    });
    // The preparatory enter runs with the rig's own models and a working line, before the case's
    // refusals and faults are applied.
    if (c.enteredBefore) {
      ex.enter();
      ASSERT_EQ(spy.wait(), done);
      // Hands the identity result straight to the exchange, so no identity frame is put on the
      // line.
      if (c.identityBefore) ex.identityTaken(true);
      ASSERT_EQ(ex.session().identityRead, c.identityBefore);
      // Settling first lets late signals arrive before the clearing; otherwise they would count as
      // results of the press.
      rig.settle();
      events.clear();
      rig.messenger.messages.clear();
      rig.tool.clearWritten();
    }
    // The spy is not cleared, so its present size marks where the outcomes of this press begin.
    const qsizetype before = spy.outcomes.size();
    // Set only now, so that refuse and notZeroed act on the tested press and not on the enter that
    // prepared it.
    rig.state.modelId = c.chosen;
    rig.reg.modelId = c.regModel;
    rig.reg.refuse = c.refuse;
    rig.reg.notZeroed = c.notZeroed;
    // The fault has to be in place before the first byte is written; driveLine then plays it out
    // after the press.
    breakLine(rig, c.line);

    switch (c.press) {
      case Press::Enter: ex.enter(); break;
      case Press::Leave: ex.leave(); break;
      case Press::Toggle: ex.toggle(); break;
      // Both calls run without the event loop in between, so the first enter is still waiting when
      // the second replaces it. That gives Cancelled, then NoAnswer, and two enter frames.
      case Press::EnterTwice: ex.enter(); ex.enter(); break;
      case Press::Nothing: break;
    }
    driveLine(rig, c.line);
    // Written from the far end after the press, so an enter is already waiting for it. With
    // Press::Nothing the same bytes arrive unrequested.
    if (c.line == Line::Answered) rig.far.write(c.inject);
    rig.settle();

    const QList<Outcome> outcomes = spy.outcomes.mid(before);
    // Must stop here on a mismatch, because the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(outcomes.size(), c.outcomes.size());
    for (qsizetype i = 0; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i], c.outcomes[i]) << name(outcomes[i]);
    EXPECT_EQ(events, c.events);
    QList<Msg> messages;
    for (const auto& m : rig.messenger.messages) messages.append({m.title, m.text});
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(ex.session().phase, c.phase);
    // The flag shared with the rest of the tool has to follow the session in every phase.
    EXPECT_EQ(rig.state.serviceModeActive, ex.session().active());
    EXPECT_EQ(ex.session().identityRead, c.identityAfter);
    EXPECT_EQ(ex.session().registerModel, c.registerModel);
    EXPECT_EQ(rig.view.statusText, c.status);
    EXPECT_EQ(rig.view.progress, 0);
    EXPECT_EQ(rig.tool.written(), c.sent);
    // Whatever the ending, the exchange must be free for the next command.
    EXPECT_FALSE(ex.busy());
  }
}

}  // namespace
