#pragma once
#include <QObject>

class QSocketNotifier;

namespace orvo::ctl {

// Turns SIGINT and SIGTERM into a signal of the event loop: the handler
// only writes a byte into a pipe, and the pipe's notifier emits
// `interrupted` from the loop, where it is safe to give a request up and
// leave service mode. One watcher per process.
class InterruptWatcher : public QObject {
  Q_OBJECT
 public:
  explicit InterruptWatcher(QObject* parent = nullptr);
  ~InterruptWatcher() override;

  // How many interrupts have come so far.
  int count() const { return count_; }
  // Readable once an interrupt has come and until the event loop has
  // taken it: for a wait outside the loop, such as a question's answer.
  int fd() const;

 signals:
  void interrupted(int count);

 private:
  void take();

  QSocketNotifier* notifier_ = nullptr;
  int count_ = 0;
};

}  // namespace orvo::ctl
