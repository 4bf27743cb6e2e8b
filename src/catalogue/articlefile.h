#pragma once
#include "params/decimal.h"
#include "catalogue/articletable.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QIODevice>
#include <QVector>
#include <optional>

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
  bool ok() const { return error.isEmpty(); }
};
ParsedArticles parseArticles(const QByteArray& bytes, QChar sep);

// Reads a file up to the end of its 3000th line (CR LF, LF or CR), so a huge
// file picked by mistake is never read whole. No value on a read error.
std::optional<QByteArray> readArticleLines(QIODevice& in);

}  // namespace orvo
