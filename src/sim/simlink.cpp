/*
 * Carries bytes between a port and the simulated register. What arrives is held back to the line's
 * speed, cut into frames and handed to the register; its answers return through a second pacer,
 * delayed, dropped or mixed with junk as the options ask. A pacer queues chunks with their arrival
 * times and arms one timer for the front one. Once the frame limit closes the line, both
 * directions stay shut until resetCounters.
 */
#include "sim/simlink.h"

#include "link/frame.h"
#include "link/memoryport.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace orvo {

namespace {
// Whether a complete frame starts at offset `at` of the input.
bool frameAt(const QByteArray& in, qsizetype at) {
  // Four bytes are a frame without payload: start, code, length and end. A length byte of 2 makes
  // six, with the end byte expected at offset 5.
  if (in.size() - at < 4 || std::uint8_t(in[at]) != kFrameStart) return false;
  const qsizetype len = std::uint8_t(in[at + 2]) + 4;
  return in.size() - at >= len && std::uint8_t(in[at + len - 1]) == kFrameEnd;
}
}  // namespace

LinePacer::LinePacer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &LinePacer::release);
  clock_.start();
#ifdef Q_OS_LINUX
  timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (timerFd_ >= 0) {
    timerNotifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
    connect(timerNotifier_, &QSocketNotifier::activated, this, [this] {
      std::uint64_t expirations = 0;
      // Reading clears the expiry; left unread, the notifier would fire over and over.
      if (::read(timerFd_, &expirations, sizeof expirations) < 0) return;
      release();
    });
  }
#endif
}

LinePacer::~LinePacer() {
#ifdef Q_OS_LINUX
  if (timerFd_ >= 0) ::close(timerFd_);
#endif
}

void LinePacer::push(const QByteArray& bytes) {
  if (baud_ <= 0) {
    emit through(bytes);
    return;
  }
  const qint64 now = clock_.nsecsElapsed();
  const qint64 start = std::max(now, lineFreeNs_);
  // Ten bits a byte, start and stop bits included, counted from when the line is free: 12 bytes at
  // 57600 baud take 2083333 ns, and a chunk pushed meanwhile waits behind them.
  lineFreeNs_ = start + qint64(bytes.size()) * 10 * 1'000'000'000LL / baud_;
  chunks_.append({bytes, lineFreeNs_});
  schedule();
}

void LinePacer::clear() {
  chunks_.clear();
  timer_.stop();
  lineFreeNs_ = 0;
#ifdef Q_OS_LINUX
  if (timerFd_ >= 0) {
    const itimerspec off{};
    timerfd_settime(timerFd_, 0, &off, nullptr);
  }
#endif
}

void LinePacer::schedule() {
  if (chunks_.isEmpty()) return;
  // Never zero: a timerfd set to zero is disarmed, and an overdue chunk would stay queued.
  const qint64 waitNs = std::max<qint64>(1000, chunks_.front().arrivesNs - clock_.nsecsElapsed());
#ifdef Q_OS_LINUX
  if (timerFd_ >= 0) {
    itimerspec when{};
    when.it_value.tv_sec = time_t(waitNs / 1'000'000'000LL);
    when.it_value.tv_nsec = long(waitNs % 1'000'000'000LL);
    timerfd_settime(timerFd_, 0, &when, nullptr);
    return;
  }
#endif
  timer_.start(int((waitNs + 500'000) / 1'000'000));
}

// A chunk leaves the queue before it is emitted, and the queue is looked at afresh after each one,
// since a receiver may clear it, as happens when a frame closes the line.
void LinePacer::release() {
  // With the millisecond timer a chunk may go at the nearest millisecond.
  const qint64 now = clock_.nsecsElapsed() + (timerFd_ >= 0 ? 0 : 500'000);
  while (!chunks_.isEmpty() && chunks_.front().arrivesNs <= now) emit through(chunks_.takeFirst().bytes);
  schedule();
}

SimLink::SimLink(SimRegister& reg, QObject* parent) : QObject(parent), reg_(reg) {
  connect(&inPacer_, &LinePacer::through, this, [this](const QByteArray& bytes) {
    if (closed_) return;
    input_.append(bytes);
    takeFrames();
  });
  connect(&outPacer_, &LinePacer::through, this, [this](const QByteArray& bytes) {
    if (!closed_) emit output(bytes);
  });
}

void SimLink::resetCounters() {
  framesReceived_ = 0;
  answersSeen_ = 0;
  junkSent_ = false;
  closed_ = false;
  input_.clear();
  inPacer_.clear();
  outPacer_.clear();
}

void SimLink::receive(QByteArrayView bytes) {
  if (closed_) return;
  inPacer_.setBaud(options_.baud);
  inPacer_.push(bytes.toByteArray());
}

void SimLink::takeFrames() {
  while (!input_.isEmpty() && !closed_) {
    // Resynchronise on a start byte.
    const qsizetype start = input_.indexOf(char(kFrameStart));
    if (start < 0) {
      input_.clear();
      return;
    }
    input_.remove(0, start);
    if (!frameAt(input_, 0)) {
      // Below three bytes the length is still unknown; with a length byte of 5, nine bytes are
      // needed before the end byte can be judged.
      const bool waiting = input_.size() < 3 || input_.size() < std::uint8_t(input_[2]) + 4;
      if (!waiting) {  // enough bytes, but no end byte where the length says: not a frame
        // Only the start byte goes, so that a frame beginning inside the rest is still found.
        input_.remove(0, 1);
        continue;
      }
      // A start byte in junk may announce a length that never comes; a
      // complete frame later in the input wins over it.
      qsizetype later = -1;
      for (qsizetype i = 1; i < input_.size() && later < 0; ++i)
        if (frameAt(input_, i)) later = i;
      if (later < 0) return;  // wait for more bytes
      input_.remove(0, later);
    }
    const qsizetype len = std::uint8_t(input_[2]) + 4;
    const std::uint8_t code = std::uint8_t(input_[1]);
    const QByteArray payload = input_.mid(3, len - 4);
    input_.remove(0, len);
    answer(code, payload);
  }
}

namespace {
// How long apart junk sent on its own goes ahead of its answer.
constexpr int kJunkLeadMs = 50;
}  // namespace

void SimLink::answer(std::uint8_t code, const QByteArray& payload) {
  ++framesReceived_;
  emit frameReceived(code, payload);
  // With a limit of 3 the third frame is still counted and reported, but the register does not see
  // it.
  if (options_.closeAfterFrames > 0 && framesReceived_ >= options_.closeAfterFrames) {
    closed_ = true;
    input_.clear();
    inPacer_.clear();
    outPacer_.clear();
    emit lineClosed();
    return;
  }
  for (const QByteArray& frame : reg_.handle(code, payload)) {
    const int number = ++answersSeen_;
    // Dropped answers count too: dropAnswers 2 loses the first two since the last reset,
    // dropAnswerAt 5 the fifth.
    if (number <= options_.dropAnswers || number == options_.dropAnswerAt) continue;
    QByteArray bytes;
    const bool junkHere = options_.junkAt > 0 ? number == options_.junkAt
                                              : options_.junkBeforeEachAnswer || !junkSent_;
    if (!options_.junk.isEmpty() && junkHere) {
      bytes = options_.junk;
      junkSent_ = true;
    }
    int delay = options_.answerDelayMs;
    if (options_.junkApart && !bytes.isEmpty()) {
      // The junk alone first, so that it reaches the tool in a read of its own.
      const QByteArray junk = std::exchange(bytes, QByteArray());
      QTimer::singleShot(delay, this, [this, junk] { send(junk); });
      delay += kJunkLeadMs;
    }
    bytes += frame;
    bytes += options_.textAfterAnswer;
    // Even without a delay the answer goes through the event loop, so it does not leave inside the
    // call that delivered the request.
    if (delay > 0)
      QTimer::singleShot(delay, this, [this, bytes] { send(bytes); });
    else
      QMetaObject::invokeMethod(this, [this, bytes] { send(bytes); }, Qt::QueuedConnection);
  }
}

void SimLink::send(const QByteArray& bytes) {
  // A delayed answer can come due after the line has closed.
  if (closed_) return;
  outPacer_.setBaud(options_.baud);
  outPacer_.push(bytes);
}

void SimLink::attach(MemoryPort& port) {
  if (!port.isOpen()) port.open();
  connect(&port, &SerialPort::rxChar, this, [this, &port] { receive(port.read(port.bytesWaiting())); });
  connect(this, &SimLink::output, &port, [&port](const QByteArray& bytes) { port.write(bytes); });
  connect(this, &SimLink::lineClosed, &port, [&port] {
    port.pullCable();
    port.close();
  });
}

}  // namespace orvo
