/*
 * Writes results to stdout and messages to stderr, and keeps the first stdout failure in
 * outError_, which silences later output until finish() hands it back.
 */
#include "output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>

namespace orvo::ctl {

void Output::error(const QString& text) const {
  std::fprintf(stderr, "orvoctl: %s\n", qPrintable(text));
  std::fflush(stderr);
}

void Output::note(const QString& text) const {
  if (!quiet) error(text);
}

void Output::line(const QString& text) const { put(text.toLocal8Bit() + '\n'); }

void Output::put(const QByteArray& bytes) const {
  if (outError_) return;  // what follows a lost part is no use to a reader
  // Cleared so that an errno left by an earlier call is not blamed on this write; a short write
  // that sets none counts as EIO.
  errno = 0;
  if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
    outError_ = errno ? errno : EIO;
}

int Output::finish() const {
  errno = 0;
  // fwrite may only have filled the buffer, so a full disk can show up as late as this flush.
  if (std::fflush(stdout) != 0 && !outError_) outError_ = errno ? errno : EIO;
  if (std::ferror(stdout) && !outError_) outError_ = EIO;
  return outError_;
}

void Output::document(const QJsonValue& value) const {
  QByteArray bytes;
  if (value.isObject()) bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
  else bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
  raw(bytes);
}

void Output::raw(const QByteArray& bytes) const {
  put(bytes.endsWith('\n') ? bytes : bytes + '\n');
  if (!outError_ && std::fflush(stdout) != 0) outError_ = errno ? errno : EIO;
}

QStringList alignedLines(const std::vector<std::pair<QString, QString>>& rows) {
  qsizetype width = 0;
  for (const auto& r : rows) width = qMax(width, r.first.size());
  QStringList lines;
  // Keys "a" and "abc" give width 3, so both values start after 5 characters.
  for (const auto& r : rows) lines.append(r.first.leftJustified(width + 2) + r.second);
  return lines;
}

}  // namespace orvo::ctl
