#pragma once
#include "sim/simregister.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace orvo {

class MemoryPort;

// Lets bytes through as a serial line of the given rate would carry them
// (10 bits a byte): each chunk arrives whole when its last byte would, one
// chunk after another. On Linux a timerfd wakes it to the microsecond, so
// no lag builds up over thousands of exchanges; elsewhere a millisecond
// timer does, rounded to the nearest millisecond.
class LinePacer : public QObject {
  Q_OBJECT
 public:
  explicit LinePacer(QObject* parent = nullptr);
  ~LinePacer() override;
  void setBaud(int baud) { baud_ = baud; }
  void push(const QByteArray& bytes);
  void clear();

 signals:
  void through(const QByteArray& bytes);

 private:
  void release();
  void schedule();

  struct Chunk {
    QByteArray bytes;
    qint64 arrivesNs;
  };
  int baud_ = 0;
  QList<Chunk> chunks_;
  qint64 lineFreeNs_ = 0;
  QTimer timer_;
  QElapsedTimer clock_;
  int timerFd_ = -1;
  QSocketNotifier* timerNotifier_ = nullptr;
};

struct SimLinkOptions {
  int answerDelayMs = 0;        // 0: answer through the event loop at once
  int dropAnswers = 0;          // the first K answer frames are never sent
  QByteArray junk;              // written before an answer frame
  bool junkBeforeEachAnswer = true;  // false: only before the first answer
  int junkAt = 0;               // >0: the junk goes only before the N-th answer
  bool junkApart = false;       // the junk in a write of its own, shortly before its answer
  int dropAnswerAt = 0;         // >0: the N-th answer frame is never sent
  QByteArray textAfterAnswer;   // written right behind each answer frame, in the same write
  int closeAfterFrames = 0;     // >0: the N-th received frame closes the line unanswered
  int baud = 0;                 // >0: both directions paced at 10 bits per byte
};

// The register's end of the line: gathers received bytes into frames,
// passes each to the register and sends its answers through output().
class SimLink : public QObject {
  Q_OBJECT
 public:
  explicit SimLink(SimRegister& reg, QObject* parent = nullptr);

  SimRegister& reg() { return reg_; }
  void setOptions(const SimLinkOptions& options) { options_ = options; }
  const SimLinkOptions& options() const { return options_; }
  // Starts counting frames, answers and junk afresh (a new session).
  void resetCounters();
  int framesReceived() const { return framesReceived_; }
  bool closed() const { return closed_; }

  // Feeds bytes as they arrive from the line.
  void receive(QByteArrayView bytes);

  // Serves the register on this end of a memory line: opens it, reads what
  // arrives, writes the answers, and pulls the cable on close-after.
  void attach(MemoryPort& port);

 signals:
  void output(const QByteArray& bytes);
  void frameReceived(quint8 code, const QByteArray& payload);
  void lineClosed();

 private:
  void takeFrames();
  void answer(std::uint8_t code, const QByteArray& payload);
  void send(const QByteArray& bytes);

  SimRegister& reg_;
  SimLinkOptions options_;
  QByteArray input_;
  int framesReceived_ = 0;
  int answersSeen_ = 0;
  bool junkSent_ = false;
  bool closed_ = false;
  // Paced output.
  // With a baud rate both directions of the line are paced.
  LinePacer inPacer_;
  LinePacer outPacer_;
};

}  // namespace orvo
