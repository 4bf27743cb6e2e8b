// What the QSerialPort implementation makes of a failed open, and what it
// asks a serial driver after an open.
#include "serial/qtserialport.h"
#include "link/texttable.h"

#include <QList>
#include <cerrno>
#include <gtest/gtest.h>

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

// The number is taken out of the message text, and 13, 16 and 2 each have a text of their own. The
// row with 130 guards against matching only its first digits, which would turn it into the text
// for 13. A message without a number falls back to the general text.
TEST(OpenError, StatusTextForTheNumberInTheMessage) {
  const QString dev = QStringLiteral("/dev/ttyUSB0");
  const std::pair<QString, QString> cases[] = {
      {"Ne mogu da otvorim com port (win error code: 13)", text::PortNoAccess.arg(dev)},
      {"Ne mogu da otvorim com port (win error code: 16)", text::PortBusy.arg(dev)},
      {"Ne mogu da otvorim com port (win error code: 2)", text::PortMissing.arg(dev)},
      {"Ne mogu da otvorim com port (win error code: 5)", text::PortNotOpened.arg(dev)},
      {"Ne mogu da otvorim com port (win error code: 130)", text::PortNotOpened.arg(dev)},
      {"SetCommState function failed (win error code: 25)", text::PortNotOpened.arg(dev)},
      {"Ne mogu da otvorim com port", text::PortNotOpened.arg(dev)},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(openFailureStatus(message, dev), expected) << message.toStdString();
  // The permission text names the device, the group and the command to join it.
  const QString noAccess = openFailureStatus("Ne mogu da otvorim com port (win error code: 13)", dev);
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

// A flag that is already set counts as success without a second request. A refusal of either
// request gives only false, and when the settings cannot be read no write is tried.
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
    // The initialisers follow the order of the fields: getErrno, flags, setErrno, calls.
    FakeDriver driver{c.getErrno, c.flags, c.setErrno, {}};
    EXPECT_EQ(requestLowLatency(7, driver.call()), c.result);
    // Must stop the test on a mismatch, because calls[0] and calls[1] are indexed below.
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

}  // namespace
