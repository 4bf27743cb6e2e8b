#pragma once
#include "params/decimal.h"
#include "catalogue/articletable.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QIODevice>
#include <QVector>

namespace orvo {

// The locale's list separator: Qt has none, so the semicolon where the
// decimal separator is the comma and the comma everywhere else.
QChar listSeparator();

// Field n (from 1) of one article-file line, with sep as the field
// separator. Double quotes flip the quote state wherever they stand; a
// field wrapped in quotes loses them and doubled quotes inside become one.
QString ExtractCsvField(const QString& line, int n, QChar sep);
// The same with the locale's list separator.
inline QString ExtractCsvField(const QString& line, int n) { return ExtractCsvField(line, n, listSeparator()); }

// Rows 1 to 3000 as article-file bytes: Windows-1251, CR LF after every line.
// The name, the bar code and the tax letter are always quoted; the number,
// the department and the price only when they hold the separator or a double
// quote (a price "0,5" under a comma list separator), so that the load's
// field rules read every cell back as it was.
struct ArticleFileBytes {
  QByteArray bytes;
  // When a cell has no Windows-1251 form or holds a control character (a
  // line end would split its line): its row and column (bytes empty).
  int badRow = 0;
  int badColumn = 0;
  bool ok() const { return badRow == 0; }
};
ArticleFileBytes serialiseArticles(const ArticleTable& table, QChar sep);

// Article-file bytes read back into rows, one per line, at most 3000 (later
// lines are ignored). A sixth field beginning with 0-8 must be a whole
// number; 0-8 become tax letters, larger numbers stay as read.
struct ParsedArticles {
  QVector<ArticleCells> rows;
  QString error;  // the invalid-integer message; rows are then empty
  int errorLine = 0;  // with an error: the line (from 1) and its sixth field
  QString errorField;
  bool ok() const { return error.isEmpty(); }
};
ParsedArticles parseArticles(const QByteArray& bytes, QChar sep);
// The same for text already decoded from the file's bytes.
ParsedArticles parseArticleText(const QString& text, QChar sep);

// Lines of a text file: CR LF, a lone LF or a lone CR ends a line; the end
// of the file ends the last line unless it is empty. At most maxLines.
QVector<QString> splitArticleLines(const QString& text, int maxLines);

// How many fields a line splits into by ExtractCsvField's rules: one more
// than the separators outside double quotes.
int articleFieldCount(const QString& line, QChar sep);

// Longest line the load reads (without its line end): a real article line
// is some 100 bytes. With at most 3000 lines read, a load reads at most
// about 12 MB, whatever file was picked.
inline constexpr int kMaxArticleLineBytes = 4096;

enum class ArticleReadStatus { Ok, ReadError, NotArticleFile };

struct ArticleLines {
  ArticleReadStatus status = ArticleReadStatus::Ok;
  QByteArray bytes;  // Ok: up to the end of the 3000th line
  bool more = false;  // Ok: something other than line ends follows that line
};
// Reads up to the end of the 3000th line (CR LF, LF or CR), so a huge file
// picked by mistake is never read whole. A line longer than
// kMaxArticleLineBytes makes it no article file.
ArticleLines readArticleLines(QIODevice& in);

struct ArticleFileRead {
  ArticleReadStatus status = ArticleReadStatus::Ok;
  QByteArray bytes;
  QString systemError;  // ReadError: the system's message
  bool more = false;    // Ok: the file goes on past its 3000th line
  int systemCode = 0;   // ReadError: the system's error number, 0 for none
};
// Opens and reads an article file for the load. Only a regular file is
// read: a device, a pipe or a folder is no article file (and opening a
// pipe or a serial device could wait or disturb it).
ArticleFileRead readArticleFile(const QString& path);

// Writes the file bytes as path. A regular file (or a new one) is replaced
// only once the new one is complete; a device is written in place, never
// replaced by a file. Empty on success, else the system's message for the
// error that stopped it (no space left, permission denied, read-only file
// system); with systemCode, also the system's error number (0 for none).
QString writeArticleFile(const QString& path, const QByteArray& bytes, int* systemCode = nullptr);

}  // namespace orvo
