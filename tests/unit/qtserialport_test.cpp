// What the QSerialPort implementation makes of a failed open, and what it
// asks a serial driver after an open.
#include "serial/qtserialport.h"
#include "link/texttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

using namespace orvo;

namespace {

// For a PermissionError the expected number depends on deviceUsable alone, not on the saved errno:
// EEXIST gives EBUSY when the device can be used and EACCES when it cannot. A missing device is
// ENOENT even with a saved errno of 0. Another error passes its errno through, and 0 becomes EIO
// so that a failed open never reports success.
TEST(OpenError, NumberFromQtsErrorTheErrnoAndTheDeviceRights) {
  struct Case {
    const char* what;
    QSerialPort::SerialPortError error;
    int savedErrno;
    bool deviceUsable;
    int expected;
  };
  const Case cases[] = {
      // Another user's lock file: Qt's attempt to take it over leaves EACCES.
      {"foreign lock file", QSerialPort::PermissionError, EACCES, true, EBUSY},
      {"lock file held", QSerialPort::PermissionError, EEXIST, true, EBUSY},
      {"lock check left ENOENT", QSerialPort::PermissionError, ENOENT, true, EBUSY},
      {"exclusive open", QSerialPort::PermissionError, EBUSY, true, EBUSY},
      {"no rights", QSerialPort::PermissionError, EACCES, false, EACCES},
      {"no rights and a lock file", QSerialPort::PermissionError, EEXIST, false, EACCES},
      {"missing", QSerialPort::DeviceNotFoundError, ENOENT, false, ENOENT},
      {"missing, stale errno", QSerialPort::DeviceNotFoundError, 0, false, ENOENT},
      {"other error keeps errno", QSerialPort::OpenError, ENXIO, true, ENXIO},
      {"other error without errno", QSerialPort::UnknownError, 0, true, EIO},
  };
  for (const Case& c : cases)
    EXPECT_EQ(openErrorNumber(c.error, c.savedErrno, c.deviceUsable), c.expected) << c.what;
}

TEST(OpenError, StatusTextForTheSystemErrorNumber) {
  const QString dev = QStringLiteral("/dev/ttyUSB0");
  const std::pair<PortError, QString> cases[] = {
      {{PortError::OpenFailed, 13, dev}, text::PortNoAccess.arg(dev)},
      {{PortError::OpenFailed, 16, dev}, text::PortBusy.arg(dev)},
      {{PortError::OpenFailed, 2, dev}, text::PortMissing.arg(dev)},
      {{PortError::OpenFailed, 5, dev}, text::PortNotOpened.arg(dev)},
      {{PortError::OpenFailed, 130, dev}, text::PortNotOpened.arg(dev)},
      {{PortError::SettingsFailed, 25, dev}, text::PortNotOpened.arg(dev)},
      {{PortError::OpenFailed, 0, dev}, text::PortNotOpened.arg(dev)},
  };
  for (const auto& [error, expected] : cases)
    EXPECT_EQ(openFailureStatus(error, dev), expected) << portErrorText(error).toStdString();
  // The permission text names the device, the group and the command to join it.
  const QString noAccess = openFailureStatus({PortError::OpenFailed, 13, dev}, dev);
  EXPECT_TRUE(noAccess.contains(dev));
  EXPECT_TRUE(noAccess.contains("sudo usermod -aG dialout $USER"));
}

// COM1 to COM4 count from one and the ttyS devices from zero, so com4 becomes /dev/ttyS3, in
// either letter case. COM5 is outside that range and just gets the /dev/ prefix. Blanks around a
// name are dropped, and a name that already holds a slash keeps its path.
TEST(PortName, BareNamesAreDevicesInDev) {
  const std::pair<const char*, const char*> cases[] = {
      {"COM1", "/dev/ttyS0"}, {"com4", "/dev/ttyS3"}, {" COM2 ", "/dev/ttyS1"},
      {"ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyACM0", "/dev/ttyACM0"}, {" /dev/pts/3 ", "/dev/pts/3"},
      {"./ttyX", "./ttyX"}, {"COM5", "/dev/COM5"},
  };
  for (const auto& [name, device] : cases) EXPECT_EQ(deviceForPortName(name), device) << name;
}

#ifdef Q_OS_LINUX
// A driver as the seam sees it: what it answers to TIOCGSERIAL and
// TIOCSSERIAL, and every call made.
struct FakeDriver {
  int getErrno = 0;  // 0: answered
  int flags = 0;
  // Not 0: TIOCSSERIAL is refused with this errno.
  int setErrno = 0;
  struct Call {
    unsigned long request;
    serial_struct serial;
  };
  // Holds the requests in the order made, refused ones included, each with a copy of the struct.
  QList<Call> calls;

  // The returned function captures this, so the driver must outlive it. It refuses as ioctl does,
  // with -1 and the reason in errno.
  DriverCall call() {
    return [this](int fd, unsigned long request, void* arg) {
      EXPECT_EQ(fd, 7);
      auto* s = static_cast<serial_struct*>(arg);
      // The settings are filled in only for a request that succeeds. Their values are not zero, so
      // a caller that sent back a fresh struct instead of the one it was given would be noticed.
      if (request == TIOCGSERIAL && getErrno == 0) {
        *s = serial_struct{};
        s->type = PORT_16550A;
        s->line = 3;
        s->flags = flags;
        s->xmit_fifo_size = 64;
        s->close_delay = 50;
        s->closing_wait = 3000;
      }
      // Recorded after the fill and before the refusal, so a read's entry shows the answer and a
      // refused write still counts as asked.
      calls.append({request, *s});
      const int refusal = request == TIOCGSERIAL ? getErrno : setErrno;
      if (refusal != 0) {
        errno = refusal;
        return -1;
      }
      return 0;
    };
  }
};

TEST(LowLatency, AskedOfTheDriverAndARefusalIsSilent) {
  struct Case {
    const char* what;
    int getErrno, flags, setErrno;
    bool set;  // TIOCSSERIAL asked
    bool result;
  };
  const Case cases[] = {
      {"USB adapter", 0, ASYNC_SKIP_TEST, 0, true, true},
      {"already low latency", 0, ASYNC_LOW_LATENCY | ASYNC_SKIP_TEST, 0, false, true},
      {"pseudo-terminal: no serial settings", ENOTTY, 0, 0, false, false},
      {"driver without them", EINVAL, 0, 0, false, false},
      {"setting refused", 0, 0, EPERM, true, false},
      {"setting not supported", 0, 0, EINVAL, true, false},
      {"setting unknown", 0, 0, ENOTTY, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDriver driver{c.getErrno, c.flags, c.setErrno, {}};
    EXPECT_EQ(requestLowLatency(7, driver.call()), c.result);
    ASSERT_EQ(driver.calls.size(), c.set ? 2 : 1);
    EXPECT_EQ(driver.calls[0].request, TIOCGSERIAL);
    if (!c.set) continue;
    const serial_struct& s = driver.calls[1].serial;
    EXPECT_EQ(driver.calls[1].request, TIOCSSERIAL);
    // Only the flag is added; the rest goes back as the driver gave it.
    EXPECT_EQ(s.flags, c.flags | ASYNC_LOW_LATENCY);
    EXPECT_EQ(s.type, PORT_16550A);
    EXPECT_EQ(s.line, 3);
    EXPECT_EQ(s.xmit_fifo_size, 64);
    EXPECT_EQ(s.close_delay, 50);
    EXPECT_EQ(s.closing_wait, 3000);
  }
}
#endif

#ifdef Q_OS_LINUX
// A sysfs tty class folder and udev database as the kernel and udev lay them
// out: class entries are links into the device tree, a port with hardware
// behind it has a "device" link to its parent, whose "driver" link names the
// driver.
class FakeSys {
 public:
  FakeSys() {
    QDir(dir_.path()).mkpath("class/tty");
    QDir(dir_.path()).mkpath("udev");
  }
  QString classDir() const { return dir_.path() + "/class/tty"; }
  QString udevDir() const { return dir_.path() + "/udev"; }

  // A tty device at devices/<devPath>; parent and driver as sysfs links.
  void add(const QString& devPath, const QString& parent = {}, const QString& driver = {}, int major = 4,
           int minor = 64) {
    const QString real = dir_.path() + "/devices/" + devPath;
    QDir(dir_.path()).mkpath(real);
    const QString name = devPath.section('/', -1);
    write(real + "/uevent", QStringLiteral("MAJOR=%1\nMINOR=%2\nDEVNAME=%3\n").arg(major).arg(minor).arg(name).toLatin1());
    link("../../devices/" + devPath, classDir() + "/" + name);
    if (parent.isEmpty()) return;
    const QString parentDir = dir_.path() + "/devices/" + parent;
    QDir(dir_.path()).mkpath(parentDir);
    link(parentDir, real + "/device");
    if (!driver.isEmpty() && !QFileInfo(parentDir + "/driver").isSymLink()) {
      QDir(dir_.path()).mkpath(dir_.path() + "/bus/drivers/" + driver);
      link(dir_.path() + "/bus/drivers/" + driver, parentDir + "/driver");
    }
  }
  void udevRecord(int major, int minor, const QByteArray& lines) {
    write(udevDir() + QStringLiteral("/c%1:%2").arg(major).arg(minor), lines);
  }

 private:
  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
  }
  static void link(const QString& target, const QString& at) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
  }
  QTemporaryDir dir_;
};

QString listed(const QList<SystemPort>& ports) {
  QStringList out;
  for (const SystemPort& p : ports) out << p.name + " " + p.device + " [" + p.model + "|" + p.vendor + "]";
  return out.join('\n');
}

// Which entries are serial ports, in the order of their device paths (udev's
// order, not the names'), with the names udev keeps for them.
TEST(SystemPorts, SerialEntriesInDevicePathOrderWithUdevNames) {
  FakeSys sys;
  sys.add("virtual/tty/tty0");                  // a console: no parent
  sys.add("virtual/tty/ptmx");
  sys.add("virtual/tty/rfcomm0");               // Bluetooth, no parent: a port
  sys.add("virtual/tty/rfcomm256");             // out of rfcomm's range
  sys.add("virtual/tty/rfcommX");
  sys.add("virtual/tty/tnt0");                  // null modem
  sys.add("virtual/tty/ttyGS0");                // USB gadget
  sys.add("pnp0/00:04/tty/ttyS0", "pnp0/00:04", "serial", 4, 64);
  sys.add("platform/serial8250/tty/ttyS1", "platform/serial8250", "serial8250", 4, 65);
  sys.add("platform/serial8250/tty/ttyS2", "platform/serial8250", "serial8250", 4, 66);
  // By path the adapter on usb 1-1 comes first although its name sorts last.
  sys.add("pci0000:00/usb1/1-2/1-2:1.0/tty/ttyACM0", "pci0000:00/usb1/1-2/1-2:1.0", "cdc_acm", 166, 0);
  sys.add("pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0", "pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0", "ftdi_sio",
          188, 0);
  sys.udevRecord(188, 0, "S:serial/by-id/usb-FTDI\nE:ID_MODEL=FT232R_USB_UART\nE:ID_VENDOR=FTDI\nE:ID_VENDOR_ID=0403\n");
  sys.udevRecord(166, 0, "E:ID_VENDOR=Arduino__www.arduino.cc_\n");
  QStringList probed;
  const auto ports = systemSerialPorts(sys.classDir(), sys.udevDir(), [&](const QString& device) {
    probed << device;
    return device == "/dev/ttyS1";
  });
  ASSERT_TRUE(ports.has_value());
  EXPECT_EQ(listed(*ports).toStdString(),
            "ttyUSB0 /dev/ttyUSB0 [FT232R USB UART|FTDI]\n"
            "ttyACM0 /dev/ttyACM0 [|Arduino  www.arduino.cc ]\n"
            "ttyS1 /dev/ttyS1 [|]\n"
            "ttyS0 /dev/ttyS0 [|]\n"
            "rfcomm0 /dev/rfcomm0 [|]\n"
            "tnt0 /dev/tnt0 [|]\n"
            "ttyGS0 /dev/ttyGS0 [|]");
  // Only the 8250 driver's ports are opened to see whether they are real.
  probed.sort();
  EXPECT_EQ(probed, QStringList({"/dev/ttyS1", "/dev/ttyS2"}));

  EXPECT_FALSE(systemSerialPorts(sys.udevDir() + "/none", sys.udevDir(), nullptr).has_value());
  const QTemporaryDir empty;
  EXPECT_FALSE(systemSerialPorts(empty.path(), sys.udevDir(), nullptr).has_value()) << "no entries";
}

// On this machine, the same ports, in the same order and with the same
// descriptions, as Qt's own look-up through udev.
TEST(SystemPorts, SameAsQtsLookUpOnThisSystem) {
  QStringList qt;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    qt << info.portName() + " " + info.systemLocation() + " [" + info.description() + "|" + info.manufacturer() + "]";
  const auto ours = systemSerialPorts("/sys/class/tty", "/run/udev/data", isRealSerial8250Port);
  ASSERT_TRUE(ours.has_value());
  EXPECT_EQ(listed(*ours).toStdString(), qt.join('\n').toStdString());
}
#endif

}  // namespace
