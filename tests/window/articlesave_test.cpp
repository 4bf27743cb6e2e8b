#include "link/texttable.h"
#include "printers.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// This process's own mount table, so that small file systems can be
// mounted for a test without touching the machine's. Only for a user
// allowed to mount (root here); elsewhere the cases that need it are skipped.
bool privateMounts() {
  static const bool ok = [] {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return ok;
}

bool mountTmpfs(const QString& at, const char* options, unsigned long flags = 0) {
  return ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", flags, options) == 0;
}

// A failed save says why, in the system's words for the error that stopped
// it; the old file stays, no success is reported and nothing is left behind.
class FailedSave : public WindowTest {
 public:
  void TearDown() override {
    for (const QString& m : mounted) ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
    WindowTest::TearDown();
  }
  QString save(const QString& path) {
    files.savePath = path;
    messenger.messages.clear();
    click("btnAFSave");
    EXPECT_EQ(messenger.messages.size(), 1);
    if (messenger.messages.isEmpty()) return {};
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    return messenger.messages[0].text;
  }
  QString mountPoint(const char* name) {
    const QString at = dir.filePath(QString::fromLatin1(name));
    QDir().mkpath(at);
    return at;
  }
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }
  QTemporaryDir dir;
  QStringList mounted;
};

TEST_F(FailedSave, NoSpaceLeftOnAFullDisk) {
  if (!privateMounts()) GTEST_SKIP() << "needs a private mount table (run as root)";
  const QString disk = mountPoint("disk");
  ASSERT_TRUE(mountTmpfs(disk, "size=64k")) << std::strerror(errno);
  mounted << disk;
  writeFile(disk + "/ART_.CSV", "OLD");
  EXPECT_EQ(save(disk + "/ART_.CSV"), qt_error_string(ENOSPC));
  EXPECT_EQ(readFile(disk + "/ART_.CSV"), "OLD");
  EXPECT_EQ(QDir(disk).entryList(QDir::Files), QStringList({"ART_.CSV"}));
}

// A device is written as it is, never replaced by a file: /dev/full has
// no room at all.
TEST_F(FailedSave, NoSpaceLeftOnADevice) {
  QString device = "/dev/full";
  const QString own = dir.filePath("full");
  if (::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0) device = own;
  EXPECT_EQ(save(device), qt_error_string(ENOSPC));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced";
}

TEST_F(FailedSave, ReadOnlyPlace) {
  if (!privateMounts()) GTEST_SKIP() << "needs a private mount table (run as root)";
  const QString disk = mountPoint("cd");
  ASSERT_TRUE(mountTmpfs(disk, "size=64k")) << std::strerror(errno);
  mounted << disk;
  writeFile(disk + "/ART_.CSV", "OLD");
  ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  EXPECT_EQ(save(disk + "/ART_.CSV"), qt_error_string(EROFS));
  EXPECT_EQ(save(disk + "/NEW.CSV"), qt_error_string(EROFS));
  EXPECT_EQ(readFile(disk + "/ART_.CSV"), "OLD");
}

// A folder the user may not write into. Root may write anywhere, so as
// root the save runs as the unprivileged user "nobody" for the moment.
TEST_F(FailedSave, NoPermission) {
  const QString locked = mountPoint("locked");
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
  // And a file the user may not write, in a folder where anyone may.
  const QString open = mountPoint("open");
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
  writeFile(open + "/ART_.CSV", "OLD");
  ASSERT_EQ(::chmod(QFile::encodeName(open + "/ART_.CSV").constData(), 0444), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::seteuid(65534), 0);
  }
  const QString intoFolder = save(locked + "/ART_.CSV");
  const QString overFile = save(open + "/ART_.CSV");
  if (root) {
    ASSERT_EQ(::seteuid(0), 0);
  }
  EXPECT_EQ(intoFolder, qt_error_string(EACCES));
  EXPECT_TRUE(QDir(locked).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(overFile, qt_error_string(EACCES));
  EXPECT_EQ(readFile(open + "/ART_.CSV"), "OLD");
}

}  // namespace
