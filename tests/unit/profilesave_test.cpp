#include "profile/profilefile.h"
#include "fileio.h"

#include "link/texttable.h"
#include "printers.h"
#include "profilefixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

using namespace orvo;
namespace t = orvo::text::profile;

namespace {

using orvo::testing::readFile;
using orvo::testing::everything;
using orvo::testing::writeFile;
mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(07777);
}

// Sets the process's umask for the scope of a test.
struct Umask {
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  mode_t old;
};

TEST(ProfileSave, SavedFileLoadsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profil.json");
  const RegisterProfile p = fullProfile();
  ASSERT_EQ(saveProfile(path, p), "");
  EXPECT_EQ(readFile(path), profileToJson(p));
  const ProfileRead read = loadProfile(path);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(*read.profile, p);
  EXPECT_EQ(everything(dir), QStringList{"profil.json"});
}

// A file with passwords is its owner's alone from its first moment: even
// with no umask to narrow it, and over a file others could read.
TEST(ProfileSave, FileWithPasswordsIsOwnerOnly) {
  const Umask open(0);
  QTemporaryDir dir;
  const QString fresh = dir.filePath("new.json");
  ASSERT_EQ(saveProfile(fresh, fullProfile()), "");
  EXPECT_EQ(modeOf(fresh), mode_t(0600));

  const QString shared = dir.filePath("shared.json");
  writeFile(shared, "old");
  ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther | QFile::WriteOther));
  ASSERT_EQ(modeOf(shared), mode_t(0646));
  ASSERT_EQ(saveProfile(shared, fullProfile()), "");
  EXPECT_EQ(modeOf(shared), mode_t(0600));

  // Without passwords the file is an ordinary one, as the umask gives it.
  RegisterProfile plain = fullProfile();
  plain.passwordsIncluded = false;
  const QString open666 = dir.filePath("plain.json");
  ASSERT_EQ(saveProfile(open666, plain), "");
  EXPECT_EQ(modeOf(open666), mode_t(0666));
}

// The disk fills half-way through the save: the old file stays whole and
// nothing is left beside it.
TEST(ProfileSave, FailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profil.json");
  writeFile(path, "OLD PROFILE");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;  // the profile with its articles is some 300 KB
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString error = saveProfile(path, fullProfile());
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, qt_error_string(EFBIG));
  EXPECT_EQ(readFile(path), "OLD PROFILE");
  EXPECT_EQ(everything(dir), QStringList{"profil.json"});
}

TEST(ProfileLoad, FilesThatAreNoProfileFileAreRefused) {
  QTemporaryDir dir;

  // 100 MB, sparse: refused by its size, before any of it is read.
  const QString huge = dir.filePath("huge.json");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(100LL * 1024 * 1024));
  }
  ProfileRead read = loadProfile(huge);
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.error, t::FileTooLarge.arg(4));
  QFile::remove(huge);

  // One byte over the limit is refused, the limit itself is read.
  const QString over = dir.filePath("over.json");
  writeFile(over, QByteArray(kMaxProfileBytes + 1, ' '));
  EXPECT_EQ(loadProfile(over).error, t::FileTooLarge.arg(4));
  writeFile(over, QByteArray(kMaxProfileBytes, ' '));
  EXPECT_TRUE(loadProfile(over).error.startsWith(QString(t::NotJson).section(u'(', 0, 0)));
  QFile::remove(over);

  read = loadProfile(dir.path());
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.error, t::NotRegularFile);

  const QString fifo = dir.filePath("pipe.json");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  read = loadProfile(fifo);  // no writer: returns at once instead of waiting
  EXPECT_EQ(read.error, t::NotRegularFile);

  read = loadProfile(dir.filePath("missing.json"));
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.error, qt_error_string(ENOENT));
}

}  // namespace
