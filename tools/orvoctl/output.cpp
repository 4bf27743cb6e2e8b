/*
 * Writes results to stdout and messages to stderr through C stdio, so redirected results stay free
 * of messages; note() goes through error(), and document() hands its bytes to raw().
 */
#include "output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace orvo::ctl {

void Output::error(const QString& text) const {
  std::fprintf(stderr, "orvoctl: %s\n", qPrintable(text));
  std::fflush(stderr);
}

void Output::note(const QString& text) const {
  if (!quiet) error(text);
}

void Output::line(const QString& text) const {
  std::fprintf(stdout, "%s\n", qPrintable(text));
}

void Output::document(const QJsonValue& value) const {
  QByteArray bytes;
  // A root that is neither object nor array prints as an empty array.
  if (value.isObject()) bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
  else bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
  raw(bytes);
}

void Output::raw(const QByteArray& bytes) const {
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
  if (!bytes.endsWith('\n')) std::fputc('\n', stdout);
  std::fflush(stdout);
}

QStringList alignedLines(const std::vector<std::pair<QString, QString>>& rows) {
  qsizetype width = 0;
  for (const auto& r : rows) width = qMax(width, r.first.size());
  QStringList lines;
  // Keys "id" and "model" give width 5, so both values start at column 7.
  for (const auto& r : rows) lines.append(r.first.leftJustified(width + 2) + r.second);
  return lines;
}

}  // namespace orvo::ctl
