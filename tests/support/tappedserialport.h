#pragma once
#include "link/serialport.h"
#include "serial/qtserialport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvo::testing {

// The real QtSerialPort with every block the tool put on the line kept, in
// order (the engine writes each frame in one call), and the bytes moved each
// way counted (paced, they give a run's line time). It adds nothing else:
// announcements and the end of the line are the real port's own, forwarded
// as they come, so the SerialPort contract is exactly QtSerialPort's.
class TappedSerialPort : public SerialPort {
 public:
  explicit TappedSerialPort(qint32 baudRate) : real_(baudRate) {
    connect(&real_, &SerialPort::rxChar, this, &SerialPort::rxChar);
    connect(&real_, &SerialPort::lost, this, &SerialPort::lost);
  }

  void setPortName(const QString& name) override { real_.setPortName(name); }
  QString portName() const override { return real_.portName(); }
  PortError open() override { return real_.open(); }
  void close() override { real_.close(); }
  bool isOpen() const override { return real_.isOpen(); }
  // Only what the port took is kept.
  PortError write(const QByteArray& bytes) override {
    const PortError error = real_.write(bytes);
    if (error.ok()) {
      written_.append(bytes);
      bytesSent += bytes.size();
    }
    return error;
  }
  QByteArray read(qint64 max) override {
    QByteArray bytes = real_.read(max);
    bytesReceived += bytes.size();
    return bytes;
  }
  qint64 bytesWaiting() const override { return real_.bytesWaiting(); }

  // The frames written since the last call, as hex.
  QStringList takeWritten() {
    QStringList out;
    for (const QByteArray& frame : written_) out << QString::fromLatin1(frame.toHex());
    written_.clear();
    return out;
  }

  qint64 bytesSent = 0, bytesReceived = 0;

 private:
  QtSerialPort real_;
  QList<QByteArray> written_;
};

}  // namespace orvo::testing
