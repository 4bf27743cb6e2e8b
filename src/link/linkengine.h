#pragma once
#include "link/frame.h"
#include "link/linkview.h"
#include "link/messenger.h"
#include "link/registerstate.h"
#include "link/serialport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

namespace orvo {

// Sends command frames, times out and resends armed requests, gathers the
// received bytes and hands every complete frame of an accepted shape to the
// one handler registered for its code.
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

  void setHandler(std::uint8_t code, Handler handler);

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

  void resetRx();
  void clearTx();
  // Clears TxBuffer and builds one frame in it; returns its length.
  int build(std::uint8_t code, QByteArrayView payload = {});

  // Both return false when the port refused the bytes; the user has then
  // seen the port's message and the caller runs none of its remaining steps.
  bool SendArmed(int length, int retryStart);
  bool SendOnce(int length);

  // The receive event. Besides the port's announcements it runs once after
  // every dispatched frame if bytes are waiting then: the port does not
  // announce what came while a handler ran (see SerialPort).
  void ComPortRxChar(int count);
  void TimerTimer();
  void RecTimerTimer();
  void TransTimerTimer();
  void btnOtkazClick();

  // Read command pattern: true when the request went out.
  bool readCommand(std::uint8_t code, QByteArrayView payload = {});
  // Write command pattern, steps before building the frame: false outside
  // service mode (nothing shown). Sets the status line and the progress bar.
  bool beginWrite(int startProgress);
  // Write command pattern, the closing steps.
  void endWrite();
  // Common opening of a response handler: request done, time-out stopped,
  // progress bar full.
  void beginResponse();
  void stopRequest();
  // Common closing: progress bar empty, optionally the service-mode status, buffer reset.
  void endResponse(bool serviceStatus = true);
  // Lights the transmit lamp and arms its timer, as an armed send does.
  void lightTransmit();

  // How many response handlers are running now, one inside another: 1 inside
  // a handler, 0 in the event loop. A receive never nests, so it stays at most 1.
  int dispatchDepth() const { return dispatchDepth_; }

  LinkView& view() { return view_; }
  Messenger& messenger() { return messenger_; }
  RegisterState& state() { return state_; }

 private:
  static void arm(QTimer& timer);
  bool writeTx(int length);
  void dispatch();
  void takeWaitingLater();

  LinkView& view_;
  Messenger& messenger_;
  RegisterState& state_;
  QPointer<SerialPort> port_;
  std::array<Handler, 256> handlers_{};
  int dispatchDepth_ = 0;
  bool waitingReadQueued_ = false;
};

}  // namespace orvo
