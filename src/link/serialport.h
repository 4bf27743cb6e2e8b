#pragma once
#include "link/porterror.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace orvo {

// What the tool needs from a serial port.
//
// Announcing: rxChar (the count of bytes waiting, at least 1) is emitted from
// the event loop when new bytes have come, never from inside write() and
// never from inside a slot of rxChar that is still running. So bytes that
// come while such a slot runs a nested event loop (a response handler showing
// a modal dialog) are not announced, neither then nor when the slot returns;
// they wait in the input until read. This is how QSerialPort's readyRead
// behaves. A caller that runs a handler from rxChar reads what is waiting
// after the handler has returned; the next new bytes announce all that waits.
//
// Ending: a port whose line ends under it (device gone, read or resource
// error) closes itself and emits lost() once, with the message for the error
// that ended the line.
class SerialPort : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~SerialPort() override = default;

  virtual void setPortName(const QString& name) = 0;
  virtual QString portName() const = 0;
  // Opens with the port's fixed settings and an empty input: bytes that came
  // while the port was closed are not read. Returns no error (ok()) on
  // success, otherwise what failed.
  virtual PortError open() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Puts all bytes on the line in one operation. No error on success,
  // otherwise a WriteFailed error.
  virtual PortError write(const QByteArray& bytes) = 0;
  // The bytes already waiting, up to max.
  virtual QByteArray read(qint64 max) = 0;
  virtual qint64 bytesWaiting() const = 0;

 signals:
  void rxChar(int count);
  // The line ended; the port has closed itself. Carries the error that
  // ended it (LineEnded).
  void lost(const orvo::PortError& error);
};

}  // namespace orvo
