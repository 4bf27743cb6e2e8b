// What the QSerialPort implementation makes of a failed open.
#include "serial/qtserialport.h"

#include <cerrno>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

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

TEST(PortName, BareNamesAreDevicesInDev) {
  const std::pair<const char*, const char*> cases[] = {
      {"COM1", "/dev/ttyS0"}, {"com4", "/dev/ttyS3"}, {" COM2 ", "/dev/ttyS1"},
      {"ttyUSB0", "/dev/ttyUSB0"}, {"/dev/ttyACM0", "/dev/ttyACM0"}, {" /dev/pts/3 ", "/dev/pts/3"},
      {"./ttyX", "./ttyX"}, {"COM5", "/dev/COM5"},
  };
  for (const auto& [name, device] : cases) EXPECT_EQ(deviceForPortName(name), device) << name;
}

}  // namespace
