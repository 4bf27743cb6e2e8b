#pragma once
#include "link/serialport.h"

#include <QPointer>

namespace orvo {

// One end of an in-memory serial line. Bytes written on one end wait in the
// other end's input and are announced there through the event loop, so a
// chain of exchanges never recurses inside write(). It keeps the announcing
// rule of SerialPort exactly as QSerialPort does, so that tests run under it.
class MemoryPort : public SerialPort {
  Q_OBJECT
 public:
  explicit MemoryPort(QObject* parent = nullptr);
  ~MemoryPort() override;

  // Joins two ends into one line.
  static void connectPair(MemoryPort& a, MemoryPort& b);

  void setPortName(const QString& name) override { name_ = name; }
  QString portName() const override { return name_; }
  PortError open() override;
  void close() override;
  bool isOpen() const override { return open_; }
  PortError write(const QByteArray& bytes) override;
  QByteArray read(qint64 max) override;
  qint64 bytesWaiting() const override { return input_.size(); }

  // The far end: drops the line as a pulled cable would. This end then
  // reports lost() (LineEnded, with no system error) and closes.
  void pullCable();
  // The error the next open() returns, none for success.
  void setOpenFailure(const PortError& error) { openFailure_ = error; }
  // What this end has written, kept for tests only once they ask for it: a
  // line that runs for a whole session (the demo port) keeps nothing it has
  // already handed over.
  void setRecordWrites(bool on) { recordWrites_ = on; }
  const QByteArray& written() const { return written_; }
  void clearWritten() { written_.clear(); }

 private:
  void deliver(const QByteArray& bytes);
  void announce();

  QString name_;
  PortError openFailure_;
  bool open_ = false;
  bool announcePending_ = false;
  bool announcing_ = false;
  bool recordWrites_ = false;
  QByteArray input_;
  QByteArray written_;
  QPointer<MemoryPort> peer_;
};

}  // namespace orvo
