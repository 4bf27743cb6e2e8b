#pragma once
#include "link/frame.h"
#include "link/linkengine.h"
#include "link/outcome.h"

#include <QObject>
#include <QTimer>

namespace orvo {

// The base of every area's exchange: the area's read and write chains on
// plain values, with no widget. An exchange registers its response handlers
// with the engine, shows progress and status through the engine's view and
// messages through its messenger, exactly as the window always has, and ends
// every operation it starts with one Outcome (finished is emitted once).
//
// Handlers run for every frame of their code, whether or not an operation
// of this exchange is running: the register may answer late or unasked, and
// the window has always taken such answers. Only the outcome is tied to a
// running operation.
class Exchange : public QObject {
  Q_OBJECT
 public:
  explicit Exchange(LinkEngine& engine, QObject* parent = nullptr);

  bool busy() const { return busy_; }
  // The outcome of the last operation that ended.
  const Outcome& lastOutcome() const { return last_; }
  LinkEngine& engine() { return engine_; }
  // Write frames the running or last operation sent, counted by the write
  // chains (articles, cashiers, logo), whose frames go out one by one; a
  // write of one frame sends all or nothing. Tells a write the line cut off
  // half way from one that never began.
  int framesSent() const { return framesSent_; }

  // The request wait's time-out event (see awaitRequest); tests call it
  // instead of waiting.
  void requestWaitTimeout();

 signals:
  void finished(const orvo::Outcome& outcome);

 protected:
  // Starts an operation and claims the link for it. One still running on
  // this exchange ends as Cancelled first.
  void begin();
  // Ends the running operation; does nothing when none runs.
  void finish(const Outcome& outcome);
  void finishDone() { finish(Outcome::done()); }

  // begin, then the read command pattern. False when nothing went out; the
  // operation has then ended (not in service mode, or line lost).
  bool startRead(Code code, QByteArrayView payload = {});
  // begin, then the write pattern's opening: false outside service mode,
  // with the operation ended as NotInServiceMode and nothing shown.
  bool startWrite();

  void handle(Code code, LinkEngine::Handler handler);

  // The engine's sends, counted in framesSent when the frame went out.
  bool sendOnce(int length) { return counted(engine_.SendOnce(length)); }
  bool sendArmed(int length, int retryStart) { return counted(engine_.SendArmed(length, retryStart)); }

  // A write chain whose next frame goes out when the register asks for it
  // (sent once, so the link has no time-out of its own for it): when the
  // register has not asked within the link's time-out, the operation ends
  // as NoAnswer. Nothing is shown; the window never showed anything there.
  // Each call restarts the wait; the end of the operation stops it.
  void awaitRequest();
  // The register has asked: the wait started by awaitRequest is over.
  void requestCame() { requestWait_.stop(); }

  LinkEngine& engine_;

 private:
  bool counted(bool sent) {
    if (sent) ++framesSent_;
    return sent;
  }

  bool busy_ = false;
  int framesSent_ = 0;
  Outcome last_;
  QTimer requestWait_;
};

}  // namespace orvo
