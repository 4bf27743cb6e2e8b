// Opening the real QtSerialPort on regsim's pseudo-terminal: the driver is
// asked for low latency after the open, and a lock file left by another
// user's program makes the device busy, not forbidden.

#include "serial/qtserialport.h"
#include "link/texttable.h"
#include "recording.h"
#include "regsimprocess.h"
#include "ui/mainform.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo {
namespace {

#ifdef Q_OS_LINUX

class SerialOpen : public ::testing::Test {
 public:
  void SetUp() override {
    const QString program = qEnvironmentVariable("REGSIM");
    ASSERT_FALSE(program.isEmpty());
    sim_ = std::make_unique<testing::RegsimProcess>(program, QStringList{});
    path_ = sim_->path();
    ASSERT_TRUE(path_.startsWith("/dev/")) << path_.toStdString();
  }
  // The device behind the descriptor the driver was asked about.
  static QString deviceOf(int fd) {
    char name[256] = {};
    return ::ttyname_r(fd, name, sizeof name) == 0 ? QString::fromLocal8Bit(name) : QString();
  }

  std::unique_ptr<testing::RegsimProcess> sim_;
  QString path_;
};

struct Asked {
  int fd;
  unsigned long request;
  int result, error;
  int flags;
};

// The pseudo-terminal's own driver has no serial settings: asked once,
// refused, nothing more asked and the open succeeds.
TEST_F(SerialOpen, PseudoTerminalRefusesLowLatencySilently) {
  QList<Asked> asked;
  QtSerialPort port(57600);
  port.setDriverCall([&](int fd, unsigned long request, void* arg) {
    errno = 0;
    const int result = ::ioctl(fd, request, arg);
    asked.append({fd, request, result, errno, static_cast<serial_struct*>(arg)->flags});
    return result;
  });
  port.setPortName(path_);
  EXPECT_TRUE(port.open().ok());
  EXPECT_TRUE(port.isOpen());
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].request, TIOCGSERIAL);
  EXPECT_EQ(deviceOf(asked[0].fd), path_);
  EXPECT_EQ(asked[0].result, -1);
  EXPECT_TRUE(asked[0].error == ENOTTY || asked[0].error == EINVAL) << asked[0].error;
}

// A driver that has the setting, on the open device, is asked to set it.
TEST_F(SerialOpen, DriverWithSerialSettingsIsAskedForLowLatency) {
  QList<Asked> asked;
  QtSerialPort port(57600);
  port.setDriverCall([&](int fd, unsigned long request, void* arg) {
    auto* s = static_cast<serial_struct*>(arg);
    if (request == TIOCGSERIAL) {
      *s = serial_struct{};
      s->type = PORT_16550A;
      s->flags = ASYNC_SKIP_TEST;
    }
    asked.append({fd, request, 0, 0, s->flags});
    return 0;
  });
  port.setPortName(path_);
  EXPECT_TRUE(port.open().ok());
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].request, TIOCGSERIAL);
  EXPECT_EQ(asked[1].request, TIOCSSERIAL);
  EXPECT_EQ(asked[1].flags, ASYNC_SKIP_TEST | ASYNC_LOW_LATENCY);
  EXPECT_EQ(deviceOf(asked[1].fd), path_);
  // A failed open asks nothing.
  asked.clear();
  QtSerialPort missing(57600);
  missing.setDriverCall([&](int fd, unsigned long request, void*) {
    asked.append({fd, request, 0, 0, 0});
    return 0;
  });
  missing.setPortName("/dev/orvo-no-such-port");
  EXPECT_FALSE(missing.open().ok());
  EXPECT_TRUE(asked.isEmpty());
}

// The real window with its own ports: a device held by another program is
// reported busy beside the port's message, for the register port and for the
// bar-code port, and opens once it is free.
TEST_F(SerialOpen, WindowSaysTheHeldDeviceIsBusy) {
  testing::RecordingMessenger messenger;
  QString statusAtDialog;
  MainFormSeams seams;
  seams.messenger = &messenger;
  TMainForm form(seams);
  form.show();
  messenger.onShow = [&] { statusAtDialog = form.Status->text(); };
  for (QComboBox* box : {form.CB_ComPort, form.cbBCCom}) {
    box->lineEdit()->setText(path_);
    QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  }
  const QString busy = "Ne mogu da otvorim com port (win error code: 16)";
  {
    QtSerialPort holder(57600);
    holder.setPortName(path_);
    ASSERT_TRUE(holder.open().ok());
    form.btnCOM->click();
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].text, busy);
    EXPECT_EQ(statusAtDialog, text::PortBusy.arg(path_));
    EXPECT_EQ(form.btnCOM->text(), text::OpenPort);
  }
  form.btnCOM->click();
  EXPECT_EQ(form.btnCOM->text(), text::ClosePort);
  EXPECT_EQ(form.Status->text(), QString());
  // The register link holds it now.
  statusAtDialog.clear();
  form.btnBCCom->click();
  ASSERT_EQ(messenger.messages.size(), 2);
  EXPECT_EQ(messenger.messages[1].text, busy);
  EXPECT_EQ(statusAtDialog, text::PortBusy.arg(path_));
  EXPECT_EQ(form.btnBCCom->text(), text::OpenPort);
}

// Runs as another user for the scope: the effective ids only, so that they
// can be taken back.
class AsUser {
 public:
  AsUser(uid_t uid, gid_t gid) {
    ok_ = ::setegid(gid) == 0 && ::seteuid(uid) == 0;
  }
  ~AsUser() {
    [[maybe_unused]] const int u = ::seteuid(0);
    [[maybe_unused]] const int g = ::setegid(0);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The lock file another user's program left for the device (a killed
// "sudo orvo", say), whether the process it names is gone or still there, in
// Qt's form or the older one of ten digits: the device is held, EBUSY (16),
// though taking the lock file over fails for want of rights. The lock file
// stays as it was. Needs root, to leave a lock file as another user.
TEST_F(SerialOpen, AnotherUsersLockFileIsBusy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to leave a lock file as another user";
  const QString lockDir = QStringLiteral("/var/lock");
  ASSERT_TRUE(QFileInfo(lockDir).isDir() && QFileInfo(lockDir).isWritable());
  const QString lockPath = lockDir + "/LCK.." + path_.mid(5).replace('/', '_');
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);
  const uid_t nobody = 65534;
  const QString host = QSysInfo::machineHostName();
  const QString regsimPid = QString::number(sim_->process().processId());

  struct Case {
    const char* what;
    QString content;
    mode_t mode;
  };
  const Case cases[] = {
      {"process gone", "4194999\norvo\n" + host + "\n", 0644},
      {"process alive", regsimPid + "\nregsim\n" + host + "\n", 0644},
      {"ten-digit form", regsimPid.rightJustified(10, ' ') + "\n", 0644},
      {"unreadable", regsimPid + "\nregsim\n" + host + "\n", 0600},
  };
  struct Remove {
    QString path;
    ~Remove() {
      QFile::remove(path);
      QFile::remove(path + ".rmlock");
    }
  } remove{lockPath};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      QFile lock(lockPath);
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
      lock.write(c.content.toLatin1());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), c.mode), 0);
    QString error;
    bool open = true;
    {
      AsUser user(nobody, nobody);
      ASSERT_TRUE(user.ok());
      QtSerialPort port(57600);
      port.setPortName(path_);
      error = portErrorText(port.open());
      open = port.isOpen();
    }
    EXPECT_EQ(error.toStdString(), "Ne mogu da otvorim com port (win error code: 16)");
    EXPECT_FALSE(open);
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(lock.readAll()), c.content);
  }
  // Without the lock file the same user opens the device.
  QFile::remove(lockPath);
  AsUser user(nobody, nobody);
  ASSERT_TRUE(user.ok());
  QtSerialPort port(57600);
  port.setPortName(path_);
  EXPECT_TRUE(port.open().ok());
}

#endif

}  // namespace
}  // namespace orvo
