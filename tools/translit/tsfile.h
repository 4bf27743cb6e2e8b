#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvo::ts {

// What a translation source file (.ts) holds for lrelease: per context each
// message's source, its disambiguation, its translation (one text, or the
// numerus forms) and whether it is finished. Locations and comments for the
// translator are not kept.
struct Message {
  QString source;
  QString comment;
  // "" for a finished translation, else "unfinished", "vanished" or "obsolete".
  QString type;
  bool numerus = false;
  QStringList translations;

  // Still among the program's texts: neither vanished nor obsolete.
  bool live() const { return type != QLatin1String("vanished") && type != QLatin1String("obsolete"); }
};

struct Context {
  QString name;
  QList<Message> messages;
};

struct File {
  QString language;
  QString sourceLanguage;
  QList<Context> contexts;
};

// The file at `path`, or nullopt with what went wrong in `error`.
std::optional<File> read(const QString& path, QString* error);
// Writes `file` to `path` as lupdate lays one out; false with `error` set
// when it cannot.
bool write(const File& file, const QString& path, QString* error);

}  // namespace orvo::ts
