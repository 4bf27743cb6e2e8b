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
  if (value.isObject()) bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
  else bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
  raw(bytes);
}

void Output::raw(const QByteArray& bytes) const {
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
  if (!bytes.endsWith('\n')) std::fputc('\n', stdout);
  std::fflush(stdout);
}

namespace {

// A reader of well-formed JSON text that keeps the order of the keys,
// which QJsonDocument does not.
class Flattener {
 public:
  explicit Flattener(const QString& text) : s_(text) {}

  bool run(std::vector<std::pair<QString, QString>>& out) {
    out_ = &out;
    if (!value(QString())) return false;
    skip();
    return at_ == s_.size();
  }

 private:
  void skip() {
    while (at_ < s_.size() && s_[at_].isSpace()) ++at_;
  }
  bool eat(QChar c) {
    skip();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool string(QString& into) {
    if (!eat(QLatin1Char('"'))) return false;
    const qsizetype start = at_ - 1;
    for (; at_ < s_.size(); ++at_) {
      if (s_[at_] == QLatin1Char('\\')) {
        ++at_;
      } else if (s_[at_] == QLatin1Char('"')) {
        ++at_;
        // The JSON reader undoes the escapes.
        const QString quoted = QStringLiteral("[") + s_.mid(start, at_ - start) + QStringLiteral("]");
        const QJsonArray one = QJsonDocument::fromJson(quoted.toUtf8()).array();
        if (one.size() != 1) return false;
        into = one.at(0).toString();
        return true;
      }
    }
    return false;
  }
  bool value(const QString& path) {
    skip();
    if (at_ >= s_.size()) return false;
    const QChar c = s_[at_];
    if (c == QLatin1Char('{')) {
      ++at_;
      if (eat(QLatin1Char('}'))) return true;
      do {
        QString key;
        if (!string(key) || !eat(QLatin1Char(':'))) return false;
        if (!value(path.isEmpty() ? key : path + QLatin1Char('.') + key)) return false;
      } while (eat(QLatin1Char(',')));
      return eat(QLatin1Char('}'));
    }
    if (c == QLatin1Char('[')) {
      ++at_;
      if (eat(QLatin1Char(']'))) return true;
      int k = 0;
      do {
        if (!value(path + QStringLiteral("[%1]").arg(k++))) return false;
      } while (eat(QLatin1Char(',')));
      return eat(QLatin1Char(']'));
    }
    if (c == QLatin1Char('"')) {
      QString text;
      if (!string(text)) return false;
      out_->emplace_back(path, text);
      return true;
    }
    const qsizetype start = at_;
    while (at_ < s_.size() && !s_[at_].isSpace() && s_[at_] != QLatin1Char(',') && s_[at_] != QLatin1Char('}') &&
           s_[at_] != QLatin1Char(']'))
      ++at_;
    if (at_ == start) return false;
    out_->emplace_back(path, s_.mid(start, at_ - start));
    return true;
  }

  QString s_;
  qsizetype at_ = 0;
  std::vector<std::pair<QString, QString>>* out_ = nullptr;
};

}  // namespace

std::vector<std::pair<QString, QString>> flattenJson(const QByteArray& json) {
  std::vector<std::pair<QString, QString>> out;
  Flattener f(QString::fromUtf8(json));
  if (!f.run(out)) out.clear();
  return out;
}

QStringList alignedLines(const std::vector<std::pair<QString, QString>>& rows) {
  qsizetype width = 0;
  for (const auto& r : rows) width = qMax(width, r.first.size());
  QStringList lines;
  for (const auto& r : rows) lines.append(r.first.leftJustified(width + 2) + r.second);
  return lines;
}

}  // namespace orvo::ctl
