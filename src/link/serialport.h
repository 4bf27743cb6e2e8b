#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

namespace orvo {

// What the tool needs from a serial port. Received bytes are announced by
// rxChar (count of waiting bytes, at least 1) from the event loop, never from
// inside write().
class SerialPort : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~SerialPort() override = default;

  virtual void setPortName(const QString& name) = 0;
  virtual QString portName() const = 0;
  // Opens with the port's fixed settings. Returns an empty text on success,
  // otherwise the failure message shown to the user.
  virtual QString open() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Puts all bytes on the line in one operation. Empty text on success,
  // otherwise the failure message.
  virtual QString write(const QByteArray& bytes) = 0;
  // The bytes already waiting, up to max.
  virtual QByteArray read(qint64 max) = 0;
  virtual qint64 bytesWaiting() const = 0;

 signals:
  void rxChar(int count);
  // The device went away; the port has closed itself. Carries its message.
  void lost(const QString& message);
};

}  // namespace orvo
