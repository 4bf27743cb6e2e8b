#include "catalogue/regularfile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo {

#ifdef Q_OS_UNIX

RegularFileOpen openRegularFile(const QString& path, QFile& in, QString& error, int& code) {
  code = 0;
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) {
    code = errno;
    error = qt_error_string(code);
    return RegularFileOpen::Failed;
  }
  if (!S_ISREG(st.st_mode)) return RegularFileOpen::NotRegular;
  const int fd = ::open(name.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    code = errno;
    error = qt_error_string(code);
    return RegularFileOpen::Failed;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return RegularFileOpen::NotRegular;
  }
  if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    error = in.errorString();
    return RegularFileOpen::Failed;
  }
  return RegularFileOpen::Opened;
}

#else

// Elsewhere Qt's own files: the same kinds of path are told apart by
// QFileInfo, and the system's message comes from QFile.
RegularFileOpen openRegularFile(const QString& path, QFile& in, QString& error, int& code) {
  code = 0;
  if (const QFileInfo info(path); info.exists() && !info.isFile()) return RegularFileOpen::NotRegular;
  in.setFileName(path);
  if (!in.open(QIODevice::ReadOnly)) {
    error = in.errorString();
    return RegularFileOpen::Failed;
  }
  return RegularFileOpen::Opened;
}

#endif

}  // namespace orvo
