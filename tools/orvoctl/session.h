#pragma once
#include "interrupt.h"
#include "output.h"
#include "terminal.h"

#include "link/linkengine.h"
#include "link/linkview.h"
#include "link/messenger.h"
#include "link/registerstate.h"
#include "profile/profilerunner.h"
#include "session/registersession.h"

#include <QObject>
#include <functional>
#include <memory>

class QEventLoop;

namespace orvo {
struct IdentityInfo;
}  // namespace orvo

namespace orvo::ctl {

struct SessionOptions {
  QString port;
  std::uint16_t model = kModelOrdin;
  // Answers yes to the restore's questions without asking.
  bool yes = false;
};

// One service session with one register: the register session the window
// uses too, driven one operation at a time. Each call returns when its
// operation has ended. A Ctrl-C gives the running request
// up as the window's cancel button does; `close` then leaves service mode
// and closes the port.
class Session : public QObject, private LinkView, private Messenger {
  Q_OBJECT
 public:
  Session(const Output& out, SessionOptions options, QObject* parent = nullptr);
  ~Session() override;

  // Opens the port; an exit status, ExitDone when open.
  int open();
  // Enters service mode with the model check and reads the identity, as
  // the window's first two steps; an exit status.
  int enter();
  // Reads the tax rates, without their changes-left message, for the
  // register's price unit, which article prices are read and written in;
  // an exit status.
  int learnPriceUnit();
  // Leaves service mode when it was entered and closes the port. Returns
  // `status`, or ExitInterrupted after a Ctrl-C.
  int close(int status);

  // Runs one operation of an exchange to its outcome.
  Outcome run(Exchange& exchange, const std::function<void()>& start);
  // Runs one profile run to its result.
  ProfileRunResult runProfile(const std::function<void()>& start);

  // The exit status an outcome stands for.
  int statusOf(const Outcome& outcome) const;
  // Says why an operation did not end well, once; a refused value is
  // named (nameField) as the area's plain values name it.
  void report(const Outcome& outcome, bool nameField = true);
  // Says a text once: the same text twice in a row is said once.
  void report(const QString& text);

  bool interrupted() const { return interrupts_.count() > 0; }
  bool limited() const;
  const IdentityInfo& identity() const;
  std::uint16_t registerModel() const;

  ProfileExchanges exchanges() const { return register_.exchanges(); }
  ProfileRunner& runner() { return register_.runner(); }
  ArticlesExchange& articles() { return register_.articles(); }
  LinkEngine& engine() { return register_.engine(); }
  ProgressBar& progress() { return progress_; }

 private:
  // LinkView: nothing of the window's status line is shown; the cancel
  // button's state decides how a Ctrl-C gives a request up.
  void setStatus(const QString& text) override { status_ = text; }
  QString status() const override { return status_; }
  void setProgress(int) override {}
  void setReceiveLed(bool) override {}
  void setTransmitLed(bool) override {}
  void setCancelVisible(bool visible) override { cancelShown_ = visible; }
  bool cancelShown() const override { return cancelShown_; }
  // Messenger: the window's error dialogs become messages on standard
  // error, a port's error in this program's words; its questions are
  // asked on the terminal.
  void show(const QString& title, const QString& text) override;
  void showPortError(const QString& title, const PortError& error) override;
  bool ask(const QString& title, const QString& text) override;

  void onInterrupt(int count);
  // Runs the event loop until done() holds or ms have passed (-1: no
  // limit); false when the time ran out.
  bool waitFor(const std::function<bool()>& done, int ms);
  // Runs start and waits for sender's signal, whose argument it returns;
  // after a Ctrl-C nothing starts and givenUp stands for the result.
  template <class Result, class Sender>
  Result awaitResult(Sender& sender, void (Sender::*signal)(const Result&), const std::function<void()>& start,
                     Result givenUp);
  void wake();

  const Output& out_;
  SessionOptions options_;
  QString status_;
  bool cancelShown_ = false;
  QString lastShown_;
  Question question_;
  ProgressBar progress_;
  InterruptWatcher interrupts_;
  QEventLoop* loop_ = nullptr;

  RegisterSession register_;
};

}  // namespace orvo::ctl
