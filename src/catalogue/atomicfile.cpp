#include "catalogue/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo {

QString leftOverPattern(const QString& fileName) {
  return QStringLiteral(".") + fileName + QStringLiteral(".orvo-save-*");
}

#ifdef Q_OS_LINUX

namespace {

// The system's message for errno; its number into code when asked for.
QString systemError(int* code) {
  const int error = errno;
  if (code) *code = error;
  return QString::fromLocal8Bit(std::strerror(error));
}

// write() may take fewer bytes than offered or be interrupted by a signal, so the loop goes on
// from where it stopped. The sync comes before the file gets its name; otherwise a power cut could
// leave the name on incomplete data.
bool writeAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= n;
  }
  return ::fsync(fd) == 0;
}

QString randomTempName(const QString& fileName) {
  QString out = QStringLiteral(".") + fileName + QStringLiteral(".orvo-save-");
  static const char chars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int i = 0; i < 8; ++i) out += QChar(chars[QRandomGenerator::global()->bounded(36)]);
  return out;
}

}  // namespace

QString replaceFile(const QString& path, const QByteArray& bytes, FileAccess access, int* systemCode) {
  const bool ownerOnly = access == FileAccess::OwnerOnly;
  const mode_t createMode = ownerOnly ? (S_IRUSR | S_IWUSR) : 0666;
  const QFileInfo info(path);
  QDir dir = info.absoluteDir();
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  const QByteArray folder = QFile::encodeName(dir.absolutePath());

  // Left-overs of an earlier save of this file that was killed half-way.
  for (const QString& name : dir.entryList({leftOverPattern(info.fileName())}, QDir::Files | QDir::Hidden | QDir::System))
    dir.remove(name);

  struct stat old {};
  const bool existed = ::stat(target.constData(), &old) == 0;

  // An unnamed file where the file system has them; a named hidden one
  // otherwise (FAT memory sticks).
  bool unnamed = true;
  QByteArray tempPath;
  int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
  if (fd < 0) {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return systemError(systemCode);
    unnamed = false;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      tempPath = QFile::encodeName(dir.filePath(randomTempName(info.fileName())));
      fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
      if (fd < 0 && errno != EEXIST) return systemError(systemCode);
    }
    if (fd < 0) return systemError(systemCode);
  }
  auto fail = [&] {
    const QString error = systemError(systemCode);
    ::close(fd);
    if (!tempPath.isEmpty()) ::unlink(tempPath.constData());
    return error;
  };
  // Created with at most 0600 already; this makes it exactly 0600 whatever
  // the umask took away (a folder without modes, FAT, keeps its own).
  if (ownerOnly)
    ::fchmod(fd, S_IRUSR | S_IWUSR);
  else if (existed)
    ::fchmod(fd, old.st_mode & 07777);
  if (!writeAll(fd, bytes)) return fail();

  if (unnamed) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    // No file yet: linked straight under its name, nothing in between.
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
      ::close(fd);
      return {};
    }
    if (errno != EEXIST) return fail();
    for (int attempt = 0; tempPath.isEmpty() && attempt < 100; ++attempt) {
      const QByteArray name = QFile::encodeName(dir.filePath(randomTempName(info.fileName())));
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        tempPath = name;
      else if (errno != EEXIST)
        return fail();
    }
    if (tempPath.isEmpty()) return fail();
  }
  if (::rename(tempPath.constData(), target.constData()) != 0) return fail();
  ::close(fd);
  return {};
}

#else

QString replaceFile(const QString& path, const QByteArray& bytes, FileAccess access, int* systemCode) {
  QSaveFile out(path);
  const bool opened = out.open(QIODevice::WriteOnly);
  if (opened && access == FileAccess::OwnerOnly)
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  if (systemCode) *systemCode = 0;
  if (!opened || out.write(bytes) != bytes.size() || !out.commit()) {
    const QString error = out.errorString();
    out.cancelWriting();
    return error;
  }
  return {};
}

#endif

}  // namespace orvo
