#include "words.h"

#include "language.h"
#include "output.h"

#include "link/texttable.h"
#include "profile/profile.h"
#include "profile/profilerunner.h"
#include "serial/qtserialport.h"

#include <cerrno>

namespace orvo::ctl {

namespace {

// The system errors a user of this program meets, in the C library's
// English words; their Serbian is in orvoctl_sr.ts.
struct SystemText {
  int code;
  const char* english;
};
constexpr SystemText kSystemTexts[] = {
    {EPERM, QT_TRANSLATE_NOOP("Orvoctl", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("Orvoctl", "No such file or directory")},
    {EINTR, QT_TRANSLATE_NOOP("Orvoctl", "Interrupted system call")},
    {EIO, QT_TRANSLATE_NOOP("Orvoctl", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("Orvoctl", "No such device or address")},
    {EBADF, QT_TRANSLATE_NOOP("Orvoctl", "Bad file descriptor")},
    {EAGAIN, QT_TRANSLATE_NOOP("Orvoctl", "Resource temporarily unavailable")},
    {ENOMEM, QT_TRANSLATE_NOOP("Orvoctl", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("Orvoctl", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("Orvoctl", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("Orvoctl", "File exists")},
    {ENODEV, QT_TRANSLATE_NOOP("Orvoctl", "No such device")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Orvoctl", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("Orvoctl", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("Orvoctl", "Invalid argument")},
    {EMFILE, QT_TRANSLATE_NOOP("Orvoctl", "Too many open files")},
    {ENOTTY, QT_TRANSLATE_NOOP("Orvoctl", "Inappropriate ioctl for device")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Orvoctl", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("Orvoctl", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("Orvoctl", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("Orvoctl", "Read-only file system")},
    {EPIPE, QT_TRANSLATE_NOOP("Orvoctl", "Broken pipe")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Orvoctl", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("Orvoctl", "Too many levels of symbolic links")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("Orvoctl", "Connection timed out")},
    {EDQUOT, QT_TRANSLATE_NOOP("Orvoctl", "Disk quota exceeded")},
};

// Qt's own texts that reach this program's messages (a command line it
// cannot parse, a profile that is no JSON) are translated in Qt's contexts
// in the core's qtbase_sr.ts, which the window shares.

}  // namespace

QString systemError(int code) {
  for (const SystemText& t : kSystemTexts)
    if (t.code == code) return Orvoctl::tr(t.english);
  return serbian() ? Orvoctl::tr("system error %1").arg(code) : qt_error_string(code);
}

QString fileErrorWords(int code, const QString& message) { return code ? systemError(code) : message; }

QString portErrorWords(const PortError& e, const QString& device) {
  const QString dev = e.device.isEmpty() ? device : e.device;
  switch (e.kind) {
    case PortError::None: return {};
    case PortError::OpenFailed:
    case PortError::SettingsFailed:
      // What went wrong with which device; the window's dialog text beside
      // it would only repeat it in Windows words.
      switch (e.code) {
        case ENOTTY: return Orvoctl::tr("%1 is not a serial port.").arg(dev);
        case EACCES:
        case EBUSY:
        case ENOENT: return openFailureStatus(e, dev);
        default: return Orvoctl::tr("Cannot open port %1: %2.").arg(dev, systemError(e.code));
      }
    case PortError::WriteFailed: return Orvoctl::tr("Writing to the port failed: %1.").arg(systemError(e.code));
    case PortError::LineEnded: return e.code != 0 ? systemError(e.code) : portErrorText(e);
  }
  return {};
}

QString outcomeWords(const Outcome& o) { return o.port.ok() ? outcomeText(o) : portErrorWords(o.port); }

QString areaReason(const AreaResult& a) { return a.outcome.port.ok() ? a.reason : portErrorWords(a.outcome.port); }

QString runReason(const ProfileRunResult& r) {
  if (r.failedArea && !r.failure.port.ok())
    return text::profile::RunAreaFailed.arg(areaTitle(*r.failedArea), portErrorWords(r.failure.port));
  return r.reason;
}

}  // namespace orvo::ctl
