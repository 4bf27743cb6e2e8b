#include "link/linkengine.h"

#include "link/texttable.h"
#include "params/win1251.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

namespace orvo {

LinkEngine::LinkEngine(LinkView& view, Messenger& messenger, RegisterState& state,
                       QObject* parent)
    : QObject(parent), view_(view), messenger_(messenger), state_(state) {
  for (QTimer* t : {&Timer, &RecTimer, &TransTimer, &LateTimer}) t->setTimerType(Qt::PreciseTimer);
  Timer.setObjectName("Timer");
  RecTimer.setObjectName("RecTimer");
  TransTimer.setObjectName("TransTimer");
  Timer.setInterval(5000);
  RecTimer.setInterval(500);
  TransTimer.setInterval(500);
  LateTimer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, &LinkEngine::TimerTimer);
  connect(&RecTimer, &QTimer::timeout, this, &LinkEngine::RecTimerTimer);
  connect(&TransTimer, &QTimer::timeout, this, &LinkEngine::TransTimerTimer);
  connect(&LateTimer, &QTimer::timeout, this, &LinkEngine::LateTimerTimer);
}

void LinkEngine::setPort(SerialPort* port) {
  if (port_) {
    disconnect(port_, &SerialPort::rxChar, this, &LinkEngine::ComPortRxChar);
    disconnect(port_, &SerialPort::lost, this, &LinkEngine::portLost);
  }
  port_ = port;
  carried_.clear();  // bytes read from the last port
  if (port_) {
    connect(port_, &SerialPort::rxChar, this, &LinkEngine::ComPortRxChar);
    connect(port_, &SerialPort::lost, this, &LinkEngine::portLost);
  }
}

bool LinkEngine::setHandler(Code code, Handler handler) {
  const std::uint8_t c = byteOf(code);
  const bool response = std::any_of(kResponseCodes.begin(), kResponseCodes.end(),
                                    [c](const CodeEntry& e) { return e.code == c; });
  if (!response || handlers_[c] || !handler) {
    qCritical("LinkEngine: handler for code 0x%02X refused (%s)", c,
              !response ? "not a response code" : !handler ? "empty" : "already registered");
    return false;
  }
  handlers_[c] = std::move(handler);
  return true;
}

LinkSnapshot LinkEngine::snapshot() const {
  LinkSnapshot s;
  s.TxBuffer = TxBuffer;
  s.RxBuffer = RxBuffer;
  s.RxCount = RxCount;
  s.RequestPending = RequestPending;
  s.RetryCount = RetryCount;
  s.CancelRequested = CancelRequested;
  s.lateAnswerCode = lateAnswerCode_;
  s.timerActive = Timer.isActive();
  s.timerRemaining = Timer.remainingTime();
  s.recTimerActive = RecTimer.isActive();
  s.transTimerActive = TransTimer.isActive();
  s.transTimerRemaining = TransTimer.remainingTime();
  return s;
}

void LinkEngine::claim(const QObject* owner) {
  const QObject* previous = owner_;
  owner_ = owner;
  if (previous && previous != owner) emit requestEnded(previous, Outcome::of(Outcome::Cancelled));
}

void LinkEngine::release(const QObject* owner) {
  if (owner_ == owner) owner_ = nullptr;
}

void LinkEngine::endRequest(const Outcome& outcome) {
  if (owner_) emit requestEnded(owner_, outcome);
}

// The line ended under the port, which has closed itself and whose message
// the window shows: what waited is given up at once, as on a close by the
// user, with no no-response dialog after it for the same loss.
void LinkEngine::portLost(const PortError& error) {
  giveUpAll(Outcome::lineLost(error));
}

void LinkEngine::resetRx() {
  RxBuffer.fill(0);
  RxCount = 0;
}

void LinkEngine::clearTx() { TxBuffer.fill(0); }

void LinkEngine::resetLink() {
  RequestPending = false;
  RetryCount = 0;
  CancelRequested = false;
  endLateAnswerWindow();
  resetRx();
  carried_.clear();
}

int LinkEngine::build(Code code, QByteArrayView payload) {
  const std::uint8_t c = byteOf(code);
  const int expected = commandFrameBytes(c);
  if (expected == 0 || payload.size() + 4 != expected) {
    clearTx();
    qCritical("LinkEngine: frame 0x%02X of %d bytes refused, the code table gives %d", c,
              int(payload.size() + 4), expected);
    return 0;
  }
  return buildFrame(TxBuffer, c, payload);
}

// A running timer keeps its period; only a stopped one starts anew.
void LinkEngine::arm(QTimer& timer) {
  if (!timer.isActive()) timer.start();
}

bool LinkEngine::writeTx(int length) {
  if (length <= 0) return false;  // a refused build: nothing goes out
  // A new transfer starts with no cancel pending: of the cancelled request
  // only its late answer is still thrown away when it comes.
  const int code = TxBuffer[1];
  if (CancelRequested) {
    CancelRequested = false;
    // The cancelled request is the one sent last; its answer is still
    // awaited while the late-answer window runs.
    lateAnswerCode_ = LateTimer.isActive() ? lastSentCode_ : -1;
  }
  lastSentCode_ = code;
  const QByteArray bytes(reinterpret_cast<const char*>(TxBuffer.data()), length);
  const PortError error = port_ ? port_->write(bytes) : PortError{PortError::WriteFailed, EBADF, {}};
  if (error.ok()) return true;
  messenger_.showPortError(text::TitleError, error);
  endRequest(Outcome::lineLost(error));
  return false;
}

bool LinkEngine::SendArmed(int length, int retryStart) {
  if (length <= 0) return false;
  RequestPending = true;
  arm(Timer);
  lightTransmit();
  RetryCount = retryStart;
  return writeTx(length);
}

bool LinkEngine::SendOnce(int length) {
  if (length <= 0) return false;
  // A frame sent once is never sent again: the wait of a request before it
  // ends here, or its time-out would resend this frame instead.
  Timer.stop();
  RequestPending = false;
  RetryCount = 0;
  return writeTx(length);
}

void LinkEngine::lightTransmit() {
  view_.setTransmitLed(true);
  arm(TransTimer);
}

void LinkEngine::ComPortRxChar(int count) {
  if (!port_) return;
  // While a response handler runs (its modal dialog runs a nested event
  // loop) the next receive waits; the bytes are taken once it has returned.
  if (dispatchDepth_ > 0) return;
  view_.setReceiveLed(true);
  arm(RecTimer);

  // What a handled frame left behind in its read comes first, then what
  // the port holds now.
  QByteArray bytes = std::exchange(carried_, QByteArray());
  bytes += port_->read(std::max<qint64>(count, port_->bytesWaiting()));
  qsizetype stored = 0;
  // Nothing is stored past offset 259.
  for (; stored < bytes.size() && RxCount < kBufferSize; ++stored)
    RxBuffer[RxCount++] = std::uint8_t(bytes[stored]);
  if (RxCount == 0) return;

  // Bytes that cannot start a frame (text, line noise, a false start byte)
  // give way to the first later start byte from which a frame can still
  // read; they are shown as text. With no such start byte a buffer that
  // does not begin with one is all text.
  int skip = resyncOffset(RxBuffer, RxCount);
  if (skip > 0) {
    QByteArray dropped;
    do {
      dropped.append(reinterpret_cast<const char*>(RxBuffer.data()), skip);
      std::copy(RxBuffer.begin() + skip, RxBuffer.begin() + RxCount, RxBuffer.begin());
      std::fill(RxBuffer.begin() + RxCount - skip, RxBuffer.begin() + RxCount, std::uint8_t(0));
      RxCount -= skip;
      // The room made takes what did not fit.
      for (; stored < bytes.size() && RxCount < kBufferSize; ++stored)
        RxBuffer[RxCount++] = std::uint8_t(bytes[stored]);
      skip = resyncOffset(RxBuffer, RxCount);
    } while (skip > 0);
    showText(dropped);
  }
  if (RxBuffer[0] != kFrameStart) {
    showText(QByteArray(reinterpret_cast<const char*>(RxBuffer.data()), RxCount));
    resetRx();
  }

  if (CancelRequested) {
    view_.setStatus(QString());
    CancelRequested = false;
    endLateAnswerWindow();
    resetRx();
  }

  dispatch(QByteArrayView(bytes).sliced(stored));

  if (RxCount > 1 && RxCount > RxBuffer[2] + 4) resetRx();
}

void LinkEngine::showText(QByteArrayView bytes) {
  QByteArray printable;
  for (char c : bytes)
    if (std::uint8_t(c) > 0x1F) printable.append(c);
  view_.setStatus(fromWin1251(printable));
}

// A frame at the start of the buffer is handled whatever follows it in the
// same read (a USB adapter hands over in one transfer all that came within
// its latency time: an answer and the text sent right behind it, or two
// answers). The bytes after it, those past the buffer's end included, are
// held as if still waiting in the port and taken by the receive that runs
// after every dispatch, from the event loop once the handler has returned:
// one handler at a time, never one inside another's modal dialog, and the
// bytes meet the text, cancel and over-length steps as a read of their own
// would. A frame that is not dispatched is left to the over-length reset.

void LinkEngine::dispatch(QByteArrayView unstored) {
  if (RxCount < 4 || RxBuffer[0] != kFrameStart) return;
  const std::uint8_t code = RxBuffer[1];
  const int length = RxBuffer[2];
  const int frameBytes = length + 4;
  if (RxCount < frameBytes || !isCompleteFrame(RxBuffer, frameBytes)) return;
  if (!isAcceptedResponse(code, length)) return;
  const bool late = code == lateAnswerCode_;
  if (!late && !handlers_[code]) return;
  QByteArray after(reinterpret_cast<const char*>(RxBuffer.data()) + frameBytes, RxCount - frameBytes);
  after += unstored;
  if (late) {
    // The late answer of a cancelled request: thrown away, as the cancel
    // would have thrown it away had it come before the next transfer.
    endLateAnswerWindow();
    resetRx();
  } else {
    // The handler sees the frame alone, as if it had come by itself.
    std::fill(RxBuffer.begin() + frameBytes, RxBuffer.begin() + RxCount, std::uint8_t(0));
    RxCount = frameBytes;
    const QByteArray payload(reinterpret_cast<const char*>(RxBuffer.data()) + 3, length);
    ++dispatchDepth_;
    handlers_[code](payload);
    --dispatchDepth_;
  }
  // Nothing is read while a handler runs, so nothing was carried meanwhile.
  carried_.prepend(after);
  // The port does not announce bytes that came while the handler ran, so
  // whatever waits now is taken as the next receive event. With nothing
  // waiting there is nothing to take: what comes later is announced.
  if (!carried_.isEmpty() || (portOpen() && port_->bytesWaiting() > 0)) takeWaitingLater();
}

void LinkEngine::takeWaitingLater() {
  if (waitingReadQueued_) return;
  waitingReadQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        waitingReadQueued_ = false;
        if (!portOpen()) {
          carried_.clear();  // a closed port has dropped its input, this with it
          return;
        }
        const qint64 waiting = carried_.size() + port_->bytesWaiting();
        if (waiting > 0) ComPortRxChar(int(std::min<qint64>(waiting, INT_MAX)));
      },
      Qt::QueuedConnection);
}

void LinkEngine::TimerTimer() {
  Timer.stop();
  if (!RequestPending) return;
  // A cancel is never pending here: it clears RequestPending, and the next
  // armed send clears the cancel.
  if (RetryCount > 2 || !portOpen()) {
    const Outcome outcome = !portOpen() ? Outcome::of(Outcome::LineLost) : Outcome::of(Outcome::NoAnswer);
    RetryCount = 0;
    clearTx();
    view_.setCancelVisible(false);
    messenger_.show(text::TitleError, text::NoResponse);
    endRequest(outcome);
    return;
  }
  ++RetryCount;
  // The resend starts from an empty receive buffer: whatever a false start
  // or a broken answer left there would swallow the answer to come.
  resetRx();
  const int length = retransmitLength(TxBuffer);
  if (!writeTx(length)) return;
  arm(Timer);
}

void LinkEngine::RecTimerTimer() {
  view_.setReceiveLed(false);
  RecTimer.stop();
}

void LinkEngine::TransTimerTimer() {
  view_.setTransmitLed(false);
  TransTimer.stop();
}

void LinkEngine::LateTimerTimer() { endLateAnswerWindow(); }

void LinkEngine::endLateAnswerWindow() {
  LateTimer.stop();
  lateAnswerCode_ = -1;
}

void LinkEngine::btnOtkazClick() {
  // Nothing to cancel: no request waits and no chain shows the button (a
  // press that lands just after a chain ended). Kept, it would swallow the
  // first answer of whatever command comes next.
  if (!RequestPending && !view_.cancelShown()) return;
  // The cancelled request's answer may still come until its time-out would
  // have run out; a frame sent once (a chain's step) waits a whole period.
  const int remaining = Timer.isActive() ? Timer.remainingTime() : Timer.interval();
  Timer.stop();
  RequestPending = false;
  CancelRequested = true;
  lateAnswerCode_ = -1;
  LateTimer.start(std::max(remaining, 0));
  view_.setCancelVisible(false);
  // The answer that would continue the chain will be discarded: the
  // operation ends here.
  endRequest(Outcome::of(Outcome::Cancelled));
}

void LinkEngine::portClosed() { giveUpAll(Outcome::of(Outcome::Cancelled)); }

void LinkEngine::giveUpAll(const Outcome& outcome) {
  // Something ran when a request waited, a cancel waited for its answer, a
  // chain showed its cancel button or an operation still held the link (a
  // chain between frames sent once); a close while idle leaves the view.
  const bool running = RequestPending || CancelRequested || view_.cancelShown() || owner_;
  Timer.stop();
  RequestPending = false;
  RetryCount = 0;
  CancelRequested = false;
  endLateAnswerWindow();
  clearTx();
  resetRx();
  carried_.clear();
  if (running) {
    view_.setCancelVisible(false);
    view_.setProgress(0);
    view_.setStatus(QString());
  }
  endRequest(outcome);
}

bool LinkEngine::readCommand(Code code, QByteArrayView payload) {
  resetRx();
  if (!state_.serviceModeActive) {
    messenger_.show(text::TitleError, text::NotInServiceMode);
    return false;
  }
  view_.setStatus(text::Reading);
  const int length = build(code, payload);
  return SendArmed(length, 0);
}

bool LinkEngine::writeAllowed() {
  resetRx();
  return state_.serviceModeActive;
}

void LinkEngine::showWriting(int startProgress) {
  view_.setStatus(text::Writing);
  view_.setProgress(startProgress);
}

bool LinkEngine::beginWrite(int startProgress) {
  if (!writeAllowed()) return false;
  showWriting(startProgress);
  return true;
}

void LinkEngine::endWrite() {
  view_.setProgress(0);
  view_.setStatus(text::InServiceMode);
}

void LinkEngine::stopRequest() {
  RequestPending = false;
  Timer.stop();
  RxCount = 0;
}

void LinkEngine::beginResponse() {
  stopRequest();
  view_.setProgress(16);
}

void LinkEngine::endResponse(bool serviceStatus) {
  view_.setProgress(0);
  if (serviceStatus) view_.setStatus(text::InServiceMode);
  resetRx();
}

}  // namespace orvo
