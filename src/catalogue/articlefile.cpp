#include "catalogue/articlefile.h"

#include "catalogue/atomicfile.h"
#include "catalogue/regularfile.h"

#include "params/decimal.h"
#include "params/taxletters.h"
#include "params/win1251.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvo {

QChar listSeparator() { return decimalSeparator() == u',' ? QChar(u';') : QChar(u','); }

QString ExtractCsvField(const QString& line, int n, QChar sep) {
  QString result;
  int field = 1;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size() && field <= n && n >= 1; ++i) {
    const QChar c = line[i];
    if (c == u'"') quoted = !quoted;
    if (c == sep && !quoted)
      ++field;
    else if (field == n)
      result.append(c);
  }
  if (!result.isEmpty() && result.front() == u'"' && result.back() == u'"')
    result = result.size() == 1 ? QString() : result.mid(1, result.size() - 2);
  if (result.size() >= 2) result.replace(QStringLiteral("\"\""), QStringLiteral("\""));
  return result;
}

namespace {

QString quoted(const QString& cell) {
  QString out = cell;
  out.replace(u'"', QStringLiteral("\"\""));
  return u'"' + out + u'"';
}

// A field the file writes bare unless the load could not read it back so.
QString bareUnlessNeeded(const QString& cell, QChar sep) {
  return cell.contains(sep) || cell.contains(u'"') ? quoted(cell) : cell;
}

}  // namespace

ArticleFileBytes serialiseArticles(const ArticleTable& table, QChar sep) {
  ArticleFileBytes out;
  // A TAB separates as well as a printable character: no cell can hold one.
  const auto sepByte = sep == u'\t' ? std::optional<QByteArray>("\t") : toWin1251(QString(sep));
  if (!sepByte) {  // the separator itself has no Windows-1251 byte
    out.badRow = 1;
    return out;
  }
  out.bytes.reserve(kArticleCount * 24);
  for (int r = 1; r <= kArticleCount; ++r) {
    for (int c = 0; c < kArticleColumns; ++c) {
      const QString cell = table.cell(c, r);
      const bool alwaysQuoted = c == ColName || c == ColBarcode || c == ColTax;
      const auto bytes = toWin1251(alwaysQuoted ? quoted(cell) : bareUnlessNeeded(cell, sep));
      if (!bytes) {  // no Windows-1251 form, or a control character
        out.bytes.clear();
        out.badRow = r;
        out.badColumn = c;
        return out;
      }
      if (c > 0) out.bytes += *sepByte;
      out.bytes += *bytes;
    }
    out.bytes += "\r\n";
  }
  return out;
}

QVector<QString> splitArticleLines(const QString& text, int maxLines) {
  QVector<QString> lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  while (start < n && lines.size() < maxLines) {
    qsizetype i = start;
    while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
    lines.append(text.mid(start, i - start));
    if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return lines;
}

int articleFieldCount(const QString& line, QChar sep) {
  int fields = 1;
  bool quoted = false;
  for (QChar c : line) {
    if (c == u'"') quoted = !quoted;
    else if (c == sep && !quoted) ++fields;
  }
  return fields;
}

ParsedArticles parseArticles(const QByteArray& bytes, QChar sep) { return parseArticleText(fromWin1251(bytes), sep); }

ParsedArticles parseArticleText(const QString& text, QChar sep) {
  ParsedArticles out;
  const QVector<QString> lines = splitArticleLines(text, kArticleCount);
  out.rows.reserve(lines.size());
  for (const QString& line : lines) {
    ArticleCells row;
    for (int k = 1; k <= kArticleColumns; ++k) row[k - 1] = ExtractCsvField(line, k, sep);
    QString& tax = row[ColTax];
    if (!tax.isEmpty() && tax.front() >= u'0' && tax.front() <= u'8') {
      bool digitsOnly = true;
      for (QChar ch : tax) digitsOnly = digitsOnly && ch >= u'0' && ch <= u'9';
      const auto value = digitsOnly ? parseInteger(tax) : std::nullopt;
      if (!value) {
        out.errorLine = int(out.rows.size()) + 1;
        out.errorField = tax;
        out.rows.clear();
        out.error = invalidIntegerMessage(tax);
        return out;
      }
      // A number of 9 or more names no letter; the text stays as read.
      if (*value <= 8) tax = taxLetter(*value);
    }
    out.rows.append(row);
  }
  return out;
}

namespace {
// Whether anything but line ends follows: in the rest of a chunk, or in
// what the device still holds (read up to the first such byte).
bool holdsMoreThanLineEnds(QByteArray rest, QIODevice& in) {
  for (;;) {
    for (char c : rest)
      if (c != '\r' && c != '\n') return true;
    rest = in.read(64 * 1024);
    if (rest.isEmpty()) return false;
  }
}
}  // namespace

ArticleLines readArticleLines(QIODevice& in) {
  ArticleLines out;
  int lines = 0;
  int lineLength = 0;
  bool afterCr = false;
  while (lines < kArticleCount) {
    const QByteArray chunk = in.read(64 * 1024);
    if (chunk.isEmpty()) {
      if (!in.atEnd()) return {ArticleReadStatus::ReadError, {}};  // nothing read before the end
      break;
    }
    qsizetype cut = chunk.size();
    for (qsizetype i = 0; i < chunk.size(); ++i) {
      const char c = chunk[i];
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;  // the second half of CR LF
      }
      afterCr = c == '\r';
      if (c != '\r' && c != '\n') {
        if (++lineLength > kMaxArticleLineBytes) return {ArticleReadStatus::NotArticleFile, {}};
        continue;
      }
      lineLength = 0;
      if (++lines == kArticleCount) {
        cut = i + 1;
        break;
      }
    }
    out.bytes += chunk.left(cut);
    if (lines == kArticleCount) out.more = holdsMoreThanLineEnds(chunk.mid(cut), in);
  }
  return out;
}

namespace {

ArticleFileRead readOpenFile(QFile& in) {
  ArticleLines lines = readArticleLines(in);
  if (lines.status == ArticleReadStatus::Ok && in.error() != QFileDevice::NoError)
    lines.status = ArticleReadStatus::ReadError;
  return {lines.status, std::move(lines.bytes),
          lines.status == ArticleReadStatus::ReadError ? in.errorString() : QString(), lines.more};
}

}  // namespace

ArticleFileRead readArticleFile(const QString& path) {
  QFile in;
  QString error;
  int code = 0;
  switch (openRegularFile(path, in, error, code)) {
    case RegularFileOpen::NotRegular: return {ArticleReadStatus::NotArticleFile, {}, {}};
    case RegularFileOpen::Failed: return {ArticleReadStatus::ReadError, {}, error, false, code};
    case RegularFileOpen::Opened: break;
  }
  return readOpenFile(in);
}

// On Unix the system's own calls, so that no open waits (for a pipe's
// reader, a device's carrier).
#ifdef Q_OS_UNIX

namespace {

// The system's message for an error number; the number into code when asked for.
QString systemMessage(int error, int* code) {
  if (code) *code = error;
  return qt_error_string(error);
}

// Writes into an existing device as it is: a device cannot be replaced by
// a finished file, and replacing its node would destroy it.
QString writeInPlace(const QByteArray& name, const QByteArray& bytes, int* code) {
  // Not waiting at the open for a reader of a pipe; blocking afterwards.
  const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return systemMessage(errno, code);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      return systemMessage(error, code);
    }
    done += n;
  }
  if (::close(fd) != 0 && errno != EINTR) return systemMessage(errno, code);
  return {};
}

}  // namespace

QString writeArticleFile(const QString& path, const QByteArray& bytes, int* systemCode) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::stat(name.constData(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return writeInPlace(name, bytes, systemCode);
    // An existing file the user may not write is not replaced; the system
    // says why (no permission, a read-only file system).
    if (S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
      return systemMessage(errno, systemCode);
  }
  // Written beside the old file and put in its place only when complete;
  // a save stopped half-way leaves the old file.
  return replaceFile(path, bytes, FileAccess::Keep, systemCode);
}

#else

// Elsewhere Qt's own files: the same kinds of path are told apart by
// QFileInfo, and the system's message comes from QFile.
QString writeArticleFile(const QString& path, const QByteArray& bytes, int* systemCode) {
  if (systemCode) *systemCode = 0;
  const QFileInfo info(path);
  if (info.exists() && !info.isFile() && !info.isDir()) {
    // A device, written in place.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size())
      return out.errorString();
    out.close();
    return out.error() == QFileDevice::NoError ? QString() : out.errorString();
  }
  if (info.isFile()) {
    // An existing file the user may not write is not replaced; opened to
    // append, nothing is changed, and a refusal carries the system's message.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return probe.errorString();
  }
  return replaceFile(path, bytes);
}

#endif

}  // namespace orvo
