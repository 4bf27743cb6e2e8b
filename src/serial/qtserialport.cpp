#include "serial/qtserialport.h"

#include "link/texttable.h"

#include <QFile>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <dirent.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <climits>
#include <cstdlib>
#endif

namespace orvo {

namespace {

constexpr qint64 kInputQueue = 16384;

// Whether this user may read and write the device, as the system judges it
// for the program's own rights.
bool mayUseDevice(const QString& device) {
#ifdef Q_OS_UNIX
  return ::faccessat(AT_FDCWD, QFile::encodeName(device).constData(), R_OK | W_OK, AT_EACCESS) == 0;
#else
  Q_UNUSED(device);
  return true;
#endif
}

// The system error that ended the line. Qt's own error for a read or
// resource error keeps whatever errno an earlier call left (a read that met
// the end of the line sets none), so the device itself is asked: a line
// that hung up or went away fails every further call with the system error
// that ended it.
int lineEndError(const QSerialPort& port) {
#ifdef Q_OS_UNIX
  const int fd = int(port.handle());
  termios settings{};
  errno = 0;
  if (::tcgetattr(fd, &settings) != 0 && errno != 0) return errno;
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 0) > 0 && (p.revents & POLLNVAL)) return EBADF;
  // Still answering, but reads end: the far end hung up.
  return EIO;
#else
  Q_UNUSED(port);
  return EIO;
#endif
}

}  // namespace

int openErrorNumber(QSerialPort::SerialPortError error, int savedErrno, bool deviceUsable) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError: return ENOENT;
    case QSerialPort::PermissionError: return deviceUsable ? EBUSY : EACCES;
    default: return savedErrno != 0 ? savedErrno : EIO;
  }
}

QString openFailureStatus(const PortError& error, const QString& device) {
  switch (error.code) {
#ifdef Q_OS_LINUX
    case EACCES: return text::PortNoAccess.arg(device);
#endif
    case EBUSY: return text::PortBusy.arg(device);
    case ENOENT: return text::PortMissing.arg(device);
    default: return text::PortNotOpened.arg(device);
  }
}

bool requestLowLatency(int fd, const DriverCall& call) {
#ifdef Q_OS_LINUX
  serial_struct serial{};
  if (call(fd, TIOCGSERIAL, &serial) != 0) return false;
  if (serial.flags & ASYNC_LOW_LATENCY) return true;
  // Everything else goes back as the driver gave it.
  serial.flags |= ASYNC_LOW_LATENCY;
  return call(fd, TIOCSSERIAL, &serial) == 0;
#else
  Q_UNUSED(fd);
  Q_UNUSED(call);
  return false;
#endif
}

QString deviceForPortName(const QString& name) {
  static const QStringList com = {"COM1", "COM2", "COM3", "COM4"};
  const int index = com.indexOf(name.trimmed().toUpper());
  if (index >= 0) {
#ifdef Q_OS_WIN
    return com.at(index);
#else
    return QStringLiteral("/dev/ttyS%1").arg(index);
#endif
  }
#ifdef Q_OS_UNIX
  // A bare name is a device in /dev, as QSerialPort takes it.
  const QString device = name.trimmed();
  if (!device.isEmpty() && !device.startsWith('/') && !device.startsWith("./") && !device.startsWith("../"))
    return QStringLiteral("/dev/") + device;
  return device;
#else
  return name.trimmed();
#endif
}

#ifdef Q_OS_LINUX
namespace {

QByteArray readSmallFile(const QByteArray& path) {
  QByteArray out;
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, n);
  }
  ::close(fd);
  return out;
}

// The value of "KEY=value" on a line of its own, without the prefix given.
QByteArray lineValue(const QByteArray& text, const QByteArray& prefix) {
  qsizetype at = text.startsWith(prefix) ? 0 : text.indexOf('\n' + prefix);
  if (at < 0) return {};
  if (text.at(at) == '\n') ++at;
  at += prefix.size();
  qsizetype end = text.indexOf('\n', at);
  if (end < 0) end = text.size();
  return text.mid(at, end - at);
}

QString udevName(const QByteArray& database, const char* key) {
  return QString::fromLatin1(lineValue(database, QByteArray("E:") + key + '=')).replace('_', ' ');
}

// Ports without a parent device that are still serial ports: Bluetooth's
// rfcomm0 to rfcomm255, the tty0tty null modem and the USB gadget port.
bool serialWithoutParent(const QString& name) {
  if (name.startsWith(QLatin1String("rfcomm"))) {
    bool ok = false;
    const int number = QStringView(name).mid(6).toInt(&ok);
    return ok && number >= 0 && number <= 255;
  }
  return name.startsWith(QLatin1String("tnt")) || name.startsWith(QLatin1String("ttyGS"));
}

}  // namespace
#endif

bool isRealSerial8250Port(const QString& device) {
#ifdef Q_OS_LINUX
  const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct serial{};
  const bool real = ::ioctl(fd, TIOCGSERIAL, &serial) == 0 && serial.type != PORT_UNKNOWN;
  ::close(fd);
  return real;
#else
  Q_UNUSED(device);
  return false;
#endif
}

std::optional<QList<SystemPort>> systemSerialPorts(const QString& ttyClassDir, const QString& udevDataDir,
                                                   const PortProbe& isReal8250Port) {
#ifdef Q_OS_LINUX
  const QByteArray dir = QFile::encodeName(ttyClassDir);
  DIR* listing = ::opendir(dir.constData());
  if (!listing) return std::nullopt;
  std::vector<std::pair<QByteArray, SystemPort>> found;  // by device path
  bool any = false;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..") continue;
    any = true;
    const QByteArray path = dir + '/' + name;
    struct stat parent{};
    const bool hasParent = ::stat((path + "/device").constData(), &parent) == 0;
    if (!hasParent && !serialWithoutParent(QString::fromLatin1(name))) continue;
    char real[PATH_MAX];
    if (!::realpath(path.constData(), real)) continue;
    const QByteArray devPath(real);
    const QByteArray uevent = readSmallFile(devPath + "/uevent");
    SystemPort port;
    // udev's name for a device: its folder's name, a "!" standing for "/".
    port.name = QString::fromLatin1(devPath.mid(devPath.lastIndexOf('/') + 1)).replace('!', '/');
    const QByteArray node = lineValue(uevent, "DEVNAME=");
    if (!node.isEmpty()) port.device = QStringLiteral("/dev/") + QString::fromLatin1(node);
    if (hasParent) {
      char driver[PATH_MAX];
      const ssize_t n = ::readlink((devPath + "/device/driver").constData(), driver, sizeof driver - 1);
      const QByteArray driverName = n > 0 ? QByteArray(driver, n).mid(QByteArray(driver, n).lastIndexOf('/') + 1)
                                          : QByteArray();
      if (driverName == "serial8250" && !isReal8250Port(port.device)) continue;
      const QByteArray major = lineValue(uevent, "MAJOR="), minor = lineValue(uevent, "MINOR=");
      if (!major.isEmpty() && !minor.isEmpty()) {
        const QByteArray database =
            readSmallFile(QFile::encodeName(udevDataDir) + "/c" + major + ':' + minor);
        port.model = udevName(database, "ID_MODEL");
        port.vendor = udevName(database, "ID_VENDOR");
      }
    }
    found.emplace_back(devPath, port);
  }
  ::closedir(listing);
  if (!any) return std::nullopt;
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<SystemPort> out;
  for (auto& [devPath, port] : found) out.append(std::move(port));
  return out;
#else
  Q_UNUSED(ttyClassDir);
  Q_UNUSED(udevDataDir);
  Q_UNUSED(isReal8250Port);
  return std::nullopt;
#endif
}

QList<PortChoice> availablePortChoices() {
  QList<PortChoice> out;
  QStringList devices;
  for (const char* n : {"COM1", "COM2", "COM3", "COM4"}) {
    out.append({QString::fromLatin1(n), QString()});
    devices.append(deviceForPortName(QString::fromLatin1(n)));
  }
  // Qt's own look-up asks udev about every terminal the system has, a few
  // thousand file opens: the cheap one first, Qt's where there is no sysfs.
#ifdef Q_OS_LINUX
  std::optional<QList<SystemPort>> ports =
      systemSerialPorts(QStringLiteral("/sys/class/tty"), QStringLiteral("/run/udev/data"), isRealSerial8250Port);
#else
  std::optional<QList<SystemPort>> ports;
#endif
  if (!ports) {
    ports.emplace();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
      ports->append({info.portName(), info.systemLocation(), info.description(), info.manufacturer()});
  }
  for (const SystemPort& port : *ports) {
    if (devices.contains(port.device) || devices.contains(port.name)) continue;
    QString description = port.model;
    if (!port.vendor.isEmpty()) description += (description.isEmpty() ? "" : ", ") + port.vendor;
    description += (description.isEmpty() ? "" : " - ") + port.device;
    out.append({port.name, description});
  }
  return out;
}

QtSerialPort::QtSerialPort(qint32 baudRate, QObject* parent)
    : SerialPort(parent), baudRate_(baudRate) {
  connect(&port_, &QSerialPort::readyRead, this, [this] {
    const qint64 n = port_.bytesAvailable();
    if (n > 0) emit rxChar(int(std::min<qint64>(n, INT_MAX)));
  });
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
#ifdef Q_OS_LINUX
  driverCall_ = [](int fd, unsigned long request, void* arg) { return ::ioctl(fd, request, arg); };
#endif
}

QtSerialPort::~QtSerialPort() { close(); }

PortError QtSerialPort::open() {
  if (port_.isOpen()) return {};
  const QString device = deviceForPortName(name_);
  port_.setPortName(device);
  port_.setReadBufferSize(kInputQueue);
  errno = 0;
  if (!port_.open(QIODevice::ReadWrite)) {
    const int code = openErrorNumber(port_.error(), errno, mayUseDevice(device));
    return {PortError::OpenFailed, code, device};
  }
  errno = 0;
  const bool ok = port_.setBaudRate(baudRate_) && port_.setDataBits(QSerialPort::Data8) &&
                  port_.setParity(QSerialPort::NoParity) &&
                  port_.setStopBits(QSerialPort::OneStop) &&
                  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!ok) {
    const int code = errno != 0 ? errno : EINVAL;
    port_.close();
    return {PortError::SettingsFailed, code, device};
  }
  // A pseudo-terminal has no modem lines: failing to drop DTR and RTS there
  // is not an open failure.
  port_.setDataTerminalReady(false);
  port_.setRequestToSend(false);
  // What the device held from before the open (a register's answer to a
  // request given up when the port was closed) answers nothing now.
  port_.clear(QSerialPort::Input);
#ifdef Q_OS_LINUX
  if (driverCall_) requestLowLatency(int(port_.handle()), driverCall_);
#endif
  port_.clearError();
  return {};
}

void QtSerialPort::close() {
  if (port_.isOpen()) port_.close();
}

PortError QtSerialPort::write(const QByteArray& bytes) {
  const QString device = port_.portName();
  if (!port_.isOpen() || port_.write(bytes) != bytes.size()) {
    const int code = port_.isOpen() ? (errno != 0 ? errno : EIO) : EBADF;
    return {PortError::WriteFailed, code, device};
  }
  // The bytes are taken when the driver has them; a line that does not take
  // them in 1000 ms plus 100 ms a byte has failed.
  port_.flush();
  if (port_.bytesToWrite() > 0 && !port_.waitForBytesWritten(1000 + 100 * int(bytes.size())))
    return {PortError::WriteFailed, port_.isOpen() ? ETIMEDOUT : EBADF, device};
  return {};
}

// When the device goes away Qt reports read or resource errors again and
// again while the port stays open; close at the first one.
void QtSerialPort::onError(QSerialPort::SerialPortError error) {
  if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError &&
      error != QSerialPort::WriteError)
    return;
  if (!port_.isOpen()) return;
  const PortError ended{PortError::LineEnded, lineEndError(port_), port_.portName()};
  port_.close();
  port_.clearError();
  emit lost(ended);
}

}  // namespace orvo
