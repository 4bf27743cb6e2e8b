#pragma once
#include <QCoreApplication>
#include <QJsonValue>
#include <QString>
#include <utility>
#include <vector>

namespace orvo::ctl {

// The translation context of every text of this program.
struct Orvoctl {
  Q_DECLARE_TR_FUNCTIONS(Orvoctl)
};

// Exit statuses, as --help lists them.
enum Exit : int {
  ExitDone = 0,
  ExitDiffers = 1,
  ExitUsage = 2,
  ExitRefused = 3,
  ExitNoAnswer = 4,
  ExitInterrupted = 130,
};

// Results go to standard output, as text or as one JSON document;
// messages go to standard error, prefixed with the program's name, and
// --quiet keeps all but the errors back.
class Output {
 public:
  bool json = false;
  bool quiet = false;

  void error(const QString& text) const;
  void note(const QString& text) const;
  // Text results: one line each.
  void line(const QString& text) const;
  void document(const QJsonValue& value) const;
  // A UTF-8 document written as it is (a profile file's text).
  void raw(const QByteArray& bytes) const;

  // Flushes standard output: the errno of the first write to it that
  // failed (a full disk, a closed pipe), 0 when everything went out.
  int finish() const;

 private:
  void put(const QByteArray& bytes) const;
  mutable int outError_ = 0;
};

// Lines "key  value", the keys padded to one column.
QStringList alignedLines(const std::vector<std::pair<QString, QString>>& rows);

}  // namespace orvo::ctl
