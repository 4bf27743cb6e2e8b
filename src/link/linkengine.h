#pragma once
#include "link/frame.h"
#include "link/linkview.h"
#include "link/messenger.h"
#include "link/outcome.h"
#include "link/registerstate.h"
#include "link/serialport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

namespace orvo {

// What the engine holds at one moment, for tests and the fuzz oracle.
struct LinkSnapshot {
  FrameBuffer TxBuffer{};
  FrameBuffer RxBuffer{};
  int RxCount = 0;
  bool RequestPending = false;
  int RetryCount = 0;
  bool CancelRequested = false;
  int lateAnswerCode = -1;        // the cancelled request's code while its late answer is awaited
  bool timerActive = false;       // time-out of an armed request
  int timerRemaining = -1;        // ms, -1 when stopped
  bool recTimerActive = false;    // receive lamp
  bool transTimerActive = false;  // transmit lamp
  int transTimerRemaining = -1;
};

// Sends command frames, times out and resends armed requests, gathers the
// received bytes and hands every complete frame of an accepted shape to the
// one handler registered for its code.
//
// Request life cycle: the exchange that starts an operation claims the link.
// When the link ends that operation without its answer (an armed request
// given up, the cancel button, the port closed by the user, a port that
// refused the bytes, a line that ended, or another operation claiming the
// link) the engine emits requestEnded for that owner once per event; the
// owner ends its operation with that outcome. The window's dialogs and
// texts are shown as before, whoever owns the request.
class LinkEngine : public QObject {
  Q_OBJECT
 public:
  // A response handler gets the frame's payload (its L bytes).
  using Handler = std::function<void(const QByteArray& payload)>;

  LinkEngine(LinkView& view, Messenger& messenger, RegisterState& state,
             QObject* parent = nullptr);

  void setPort(SerialPort* port);
  SerialPort* port() const { return port_; }
  bool portOpen() const { return port_ && port_->isOpen(); }

  // One handler per response code: a second one for the same code is a
  // wiring fault, refused with a critical message (the first one stays).
  // Only codes of the response table can have one.
  bool setHandler(Code code, Handler handler);
  // Frees the code for another handler (an exchange that goes away).
  void removeHandler(Code code) { handlers_[byteOf(code)] = nullptr; }

  LinkSnapshot snapshot() const;

  void resetRx();
  void clearTx();
  // Start-up: no request waiting, no retry counted, no cancel pending, an
  // empty receive buffer.
  void resetLink();
  // Clears TxBuffer and builds one frame in it; returns its length. A frame
  // whose length is not the one the code table gives for its code is a
  // fault: the buffer is left clear, a critical message is logged and 0 is
  // returned, which both send operations refuse.
  int build(Code code, QByteArrayView payload = {});

  // Both return false when nothing went out: the port refused the bytes
  // (the user has then seen the port's message and the owner's operation
  // ends as line lost) or the length is 0. The caller then runs none of
  // its remaining steps.
  bool SendArmed(int length, int retryStart);
  bool SendOnce(int length);

  // The receive event. Besides the port's announcements it runs once after
  // every dispatched frame if bytes are waiting then, or if the read that
  // brought the frame held more bytes after it: the port does not announce
  // what came while a handler ran (see SerialPort).
  void ComPortRxChar(int count);
  void TimerTimer();
  void RecTimerTimer();
  void TransTimerTimer();
  // The time in which a cancelled request's late answer can still come has
  // run out: a frame of its code is an answer again.
  void LateTimerTimer();
  void btnOtkazClick();

  // Read command pattern: true when the request went out.
  bool readCommand(Code code, QByteArrayView payload = {});
  // The opening steps every write shares: reset the receive buffer, then
  // false outside service mode (nothing shown).
  bool writeAllowed();
  // The status line and the progress bar of a write that goes ahead.
  void showWriting(int startProgress);
  // Write command pattern, steps before building the frame: writeAllowed,
  // then showWriting.
  bool beginWrite(int startProgress);
  // Write command pattern, the closing steps.
  void endWrite();
  // Common opening of a response handler: request done, time-out stopped,
  // progress bar full.
  void beginResponse();
  // Request done and time-out stopped; the received bytes are no longer counted.
  void stopRequest();
  // Common closing: progress bar empty, optionally the service-mode status, buffer reset.
  void endResponse(bool serviceStatus = true);
  // Lights the transmit lamp and arms its timer, as an armed send does.
  void lightTransmit();

  // Makes `owner` the operation the link's failures end. A different
  // operation that held the link is told it was superseded (Cancelled).
  void claim(const QObject* owner);
  // The operation of `owner` has ended: the link is held by none.
  void release(const QObject* owner);
  // The user closed the port: the waiting request is given up at once, as
  // a cancel gives it up, and the operation that claimed the link ends as
  // Cancelled. No answer can come for it any more, so none is waited for
  // or discarded: a cancel still pending is dropped with it.
  void portClosed();
  const QObject* owner() const { return owner_; }

  // How many response handlers are running now, one inside another: 1 inside
  // a handler, 0 in the event loop. A receive never nests, so it stays at most 1.
  int dispatchDepth() const { return dispatchDepth_; }

  LinkView& view() { return view_; }
  Messenger& messenger() { return messenger_; }
  RegisterState& state() { return state_; }

 signals:
  // The operation of `owner` ended without its answer.
  void requestEnded(const QObject* owner, const orvo::Outcome& outcome);

 private:
  static void arm(QTimer& timer);
  bool writeTx(int length);
  // Handles a complete frame at the start of the buffer; `unstored` is the
  // end of the read that did not fit in the buffer.
  void dispatch(QByteArrayView unstored);
  // Shows the printable ones of the bytes on the status line.
  void showText(QByteArrayView bytes);
  void endLateAnswerWindow();
  void takeWaitingLater();

  void endRequest(const Outcome& outcome);
  void portLost(const PortError& error);
  // No answer can come any more: nothing waits, the view's transfer signs
  // are cleared when something ran, and the owner ends with `outcome`.
  void giveUpAll(const Outcome& outcome);

  // Link state.
  FrameBuffer TxBuffer{};
  FrameBuffer RxBuffer{};
  int RxCount = 0;
  bool RequestPending = false;
  int RetryCount = 0;
  bool CancelRequested = false;
  QTimer Timer;       // time-out of an armed request, 5000 ms
  QTimer RecTimer;    // turns the receive lamp off, 500 ms
  QTimer TransTimer;  // turns the transmit lamp off, 500 ms
  // A cancel throws away its request's late answer, and only that: until
  // the next frame goes out every received byte (CancelRequested), after it
  // the first frame of the cancelled request's code, while LateTimer runs.
  QTimer LateTimer;
  int lastSentCode_ = -1;
  int lateAnswerCode_ = -1;

  LinkView& view_;
  Messenger& messenger_;
  RegisterState& state_;
  QPointer<SerialPort> port_;
  std::array<Handler, 256> handlers_{};
  int dispatchDepth_ = 0;
  bool waitingReadQueued_ = false;
  // Bytes read after a dispatched frame, not yet taken by a receive.
  QByteArray carried_;
  QPointer<const QObject> owner_;
};

}  // namespace orvo
