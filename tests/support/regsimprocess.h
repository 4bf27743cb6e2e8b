#pragma once
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvo::testing {

// regsim started with the given options and stopped with the object;
// path() is the pseudo-terminal it serves, empty when it did not start.
class RegsimProcess {
 public:
  RegsimProcess(const QString& program, const QStringList& args) {
    proc_.start(program, args);
    if (!proc_.waitForStarted(5000)) return;
    QElapsedTimer t;
    t.start();
    while (!proc_.canReadLine() && t.elapsed() < 5000) proc_.waitForReadyRead(100);
    path_ = QString::fromLocal8Bit(proc_.readLine()).trimmed();
  }
  ~RegsimProcess() {
    if (proc_.state() == QProcess::NotRunning) return;
    proc_.terminate();
    if (!proc_.waitForFinished(3000)) {
      proc_.kill();
      proc_.waitForFinished(3000);
    }
  }
  RegsimProcess(const RegsimProcess&) = delete;
  RegsimProcess& operator=(const RegsimProcess&) = delete;

  QString path() const { return path_; }
  QProcess& process() { return proc_; }

 private:
  QProcess proc_;
  QString path_;
};

}  // namespace orvo::testing
