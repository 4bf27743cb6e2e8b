#include "session.h"

#include "words.h"

#include "exchange/identityexchange.h"
#include "exchange/servicemodeexchange.h"
#include "exchange/taxratesexchange.h"
#include "link/texttable.h"
#include "serial/qtserialport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace orvo::ctl {

namespace {
// A register that answers takes some milliseconds to leave service mode;
// the link's own time-out is 5 s with three resends.
constexpr int kLeaveMs = 6000;
// After a Ctrl-C or a register that stopped answering, leaving is tried
// briefly: the program is to end within a second.
constexpr int kLeaveQuicklyMs = 500;
// How long the answer to a request given up may take to come (and be
// discarded) before service mode is left.
constexpr int kDiscardMs = 150;
}  // namespace

Session::Session(const Output& out, SessionOptions options, QObject* parent)
    : QObject(parent),
      out_(out),
      options_(std::move(options)),
      // --quiet leaves only the errors on standard error, no bar either.
      progress_(stderr, !out.quiet && ::isatty(STDERR_FILENO) == 1),
      register_(static_cast<LinkView&>(*this), static_cast<Messenger&>(*this)) {
  register_.state().modelId = options_.model;
  register_.engine().resetLink();
  connect(&interrupts_, &InterruptWatcher::interrupted, this, &Session::onInterrupt);
  connect(&register_, &RegisterSession::portLost, this, [this](const PortError& e) { report(portErrorWords(e)); });
}

Session::~Session() = default;

bool Session::limited() const { return register_.serviceMode().session().phase == ServiceSession::Limited; }
const IdentityInfo& Session::identity() const { return register_.identity().lastRead(); }
std::uint16_t Session::registerModel() const {
  const std::uint16_t m = register_.serviceMode().session().registerModel;
  return m ? m : register_.state().modelId;
}

int Session::open() {
  const PortError error = register_.openPort(options_.port);
  if (!error.ok()) {
    out_.error(portErrorWords(error, deviceForPortName(options_.port)));
    return ExitNoAnswer;
  }
  return ExitDone;
}

int Session::enter() {
  Outcome o = run(register_.serviceMode(), [this] { register_.serviceMode().enter(); });
  if (!o.ok()) {
    // Its refusals name the register's state, no value.
    report(o, false);
    return statusOf(o);
  }
  o = run(register_.identity(), [this] { register_.identity().read(); });
  if (!o.ok()) {
    report(o);
    return statusOf(o);
  }
  return ExitDone;
}

int Session::learnPriceUnit() {
  TaxRatesExchange& rates = register_.taxRates();
  const Outcome o = run(rates, [&rates] { rates.read(TaxRatesExchange::ChangesLeft::NotShown); });
  if (!o.ok()) {
    report(o);
    return statusOf(o);
  }
  return ExitDone;
}

int Session::close(int status) {
  progress_.finish();
  if (register_.portOpen()) {
    if (interrupted()) {
      // The answer to the request given up is discarded when it comes;
      // a leave sent before it would lose its own answer in its place.
      waitFor([this] { return !engine().snapshot().CancelRequested; }, kDiscardMs);
      engine().resetLink();
    }
    if (register_.state().serviceModeActive) {
      const bool quickly = interrupted() || status == ExitNoAnswer;
      std::optional<Outcome> left;
      auto c = connect(&register_.serviceMode(), &Exchange::finished, this, [&](const Outcome& o) {
        left = o;
        wake();
      });
      register_.serviceMode().leave();
      if (!waitFor([&] { return left.has_value(); }, quickly ? kLeaveQuicklyMs : kLeaveMs)) {
        engine().portClosed();
        out_.note(Orvoctl::tr("The register did not confirm leaving service mode."));
      } else if (!left->ok() && status == ExitDone) {
        report(*left);
        status = statusOf(*left);
      }
      disconnect(c);
    }
    register_.closePort();
  }
  return interrupted() ? int(ExitInterrupted) : status;
}

template <class Result, class Sender>
Result Session::awaitResult(Sender& sender, void (Sender::*signal)(const Result&), const std::function<void()>& start,
                            Result givenUp) {
  std::optional<Result> got;
  auto c = connect(&sender, signal, this, [&](const Result& r) {
    got = r;
    wake();
  });
  if (interrupted()) got = std::move(givenUp);
  else start();
  waitFor([&] { return got.has_value(); }, -1);
  disconnect(c);
  return *got;
}

Outcome Session::run(Exchange& exchange, const std::function<void()>& start) {
  return awaitResult(exchange, &Exchange::finished, start, Outcome::of(Outcome::Cancelled));
}

ProfileRunResult Session::runProfile(const std::function<void()>& start) {
  ProfileRunResult givenUp;
  givenUp.failure = Outcome::of(Outcome::Cancelled);
  return awaitResult(runner(), &ProfileRunner::finished, start, givenUp);
}

int Session::statusOf(const Outcome& o) const {
  switch (o.kind) {
    case Outcome::Done: return ExitDone;
    case Outcome::Refused:
    case Outcome::NotInServiceMode: return ExitRefused;
    case Outcome::NoAnswer:
    case Outcome::LineLost: return ExitNoAnswer;
    case Outcome::Cancelled: return interrupted() ? int(ExitInterrupted) : int(ExitNoAnswer);
  }
  return ExitNoAnswer;
}

void Session::report(const Outcome& o, bool nameField) {
  if (o.ok()) return;
  if (o.kind == Outcome::Cancelled && interrupted()) return report(Orvoctl::tr("Interrupted."));
  QString text = outcomeWords(o);
  const bool named = nameField && o.kind == Outcome::Refused && !o.field.isEmpty();
  // Said already, as the window's dialog would have shown it; where the
  // window marks the value at fault, the value is named.
  if (text == lastShown_) {
    if (named) out_.error(Orvoctl::tr("The value at fault: %1").arg(o.field));
    return;
  }
  if (named) text = QStringLiteral("%1 (%2)").arg(text, o.field);
  report(text);
}

void Session::report(const QString& text) {
  if (text == lastShown_) return;
  lastShown_ = text;
  out_.error(text);
}

void Session::show(const QString& title, const QString& text) {
  // Information (a write went well, how many rate changes remain) is what
  // the outcome says anyway; errors and warnings are said at once.
  if (title == text::TitleInformation) return;
  progress_.finish();
  report(text);
}

void Session::showPortError(const QString&, const PortError& error) {
  progress_.finish();
  report(portErrorWords(error));
}

bool Session::ask(const QString&, const QString& text) {
  if (options_.yes) return true;
  progress_.finish();
  if (!question_.canAsk()) {
    out_.error(text);
    out_.error(Orvoctl::tr("There is no terminal to answer on: not written. Give --yes to write without asking."));
    return false;
  }
  return question_.ask(text, interrupts_.fd());
}

void Session::onInterrupt(int count) {
  if (count > 1) {
    // A second Ctrl-C does not wait for the register any more.
    if (SerialPort* port = register_.port()) port->close();
    std::_Exit(ExitInterrupted);
  }
  // As the cancel button gives a request up; anything else that waits on
  // the link (a write sent once, the service-mode commands) is given up as
  // a closing port gives it up.
  if (cancelShown_) engine().btnOtkazClick();
  else engine().portClosed();
  wake();
}

void Session::wake() {
  if (loop_) loop_->quit();
}

bool Session::waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  QTimer poll;  // rechecks done() for conditions no signal announces
  poll.setInterval(5);
  while (!done()) {
    const qint64 left = ms < 0 ? -1 : ms - clock.elapsed();
    if (ms >= 0 && left <= 0) return false;
    QEventLoop loop;
    QEventLoop* outer = loop_;
    loop_ = &loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&poll, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (left > 0) deadline.start(int(left));
    poll.start();
    loop.exec();
    poll.stop();
    loop_ = outer;
  }
  return true;
}

}  // namespace orvo::ctl
