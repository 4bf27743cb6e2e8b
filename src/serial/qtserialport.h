#pragma once
#include "link/serialport.h"

#include <QList>
#include <QSerialPort>
#include <functional>
#include <optional>

namespace orvo {

// A port the system offers: the name shown in a port box and, for ports the
// system reports, their description.
struct PortChoice {
  QString name;
  QString description;
};

// COM1 to COM4, then the ports the system reports (USB adapters and the
// like) that are not already among the four.
QList<PortChoice> availablePortChoices();

// A serial device the system reports: its name, its device node and udev's
// model and vendor names for it (underscores shown as blanks).
struct SystemPort {
  QString name;
  QString device;
  QString model;
  QString vendor;
};

// Whether a device of the 8250 driver is a real port: the driver registers
// its ports whether or not the hardware exists.
using PortProbe = std::function<bool(const QString& device)>;

// The system's answer: the device opens and its driver knows the UART type.
bool isRealSerial8250Port(const QString& device);

// The serial devices of a sysfs tty class folder (/sys/class/tty), with the
// names udev's database folder (/run/udev/data) holds for them: the entries
// that have a parent device (a "device" link), a Bluetooth, null-modem or
// gadget port without one, and of the 8250 driver's ports only those the
// probe accepts; in the order of their device paths. Only the serial entries
// are read further, so this costs a few file reads per port, not a walk
// through every terminal the system has. Same list as Qt's udev look-up.
// Nothing when the folder cannot be read or holds no entries.
std::optional<QList<SystemPort>> systemSerialPorts(const QString& ttyClassDir, const QString& udevDataDir,
                                    const PortProbe& isReal8250Port);

// The device a port name stands for: COM1 to COM4 are the platform's first
// four serial devices; any other name is taken as the system's own (on Unix
// a bare name such as "ttyUSB0" is the device in /dev).
QString deviceForPortName(const QString& name);

// The system error number for a failed open, from Qt's error, the errno the
// open left and whether this user may read and write the device. Qt reports
// a held device and a device the user may not use alike, as a permission
// error, and its lock-file check leaves the errno of whatever it met last:
// taking over another user's stale lock file ends in EACCES although the
// device itself is open to the user. So a permission error on a device the
// user may use is the device being held, EBUSY (16); only a device the user
// may not use is EACCES (13).
int openErrorNumber(QSerialPort::SerialPortError error, int savedErrno, bool deviceUsable);

// The status-line text for a port that would not open: what its system
// error number means, naming the device.
QString openFailureStatus(const PortError& error, const QString& device);

// One call to the driver of an open device, as ioctl(2) makes it: -1 with
// errno set when refused.
using DriverCall = std::function<int(int fd, unsigned long request, void* arg)>;

// Asks the driver of the open device for low latency, so that a USB serial
// adapter hands over what it has received at once instead of when its latency
// timer runs out (16 ms by default). True when the device has it afterwards.
// A driver without the setting (a pseudo-terminal) or one that refuses it is
// left as it is, silently. Linux only; elsewhere nothing is asked.
bool requestLowLatency(int fd, const DriverCall& call);

// A serial port over QSerialPort with fixed settings: 8 data bits, no
// parity, one stop bit, no flow control, DTR and RTS off.
class QtSerialPort : public SerialPort {
  Q_OBJECT
 public:
  explicit QtSerialPort(qint32 baudRate, QObject* parent = nullptr);
  ~QtSerialPort() override;

  void setPortName(const QString& name) override { name_ = name; }
  QString portName() const override { return name_; }
  PortError open() override;
  void close() override;
  bool isOpen() const override { return port_.isOpen(); }
  PortError write(const QByteArray& bytes) override;
  QByteArray read(qint64 max) override { return port_.read(max); }
  qint64 bytesWaiting() const override { return port_.bytesAvailable(); }

  // The driver calls made after an open; ioctl(2) unless a test replaces it.
  void setDriverCall(DriverCall call) { driverCall_ = std::move(call); }

 private:
  void onError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  QString name_ = QStringLiteral("COM1");
  qint32 baudRate_;
  DriverCall driverCall_;
};

}  // namespace orvo
