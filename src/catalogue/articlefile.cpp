#include "catalogue/articlefile.h"

#include "params/decimal.h"
#include "params/taxletters.h"
#include "params/win1251.h"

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

}  // namespace

ArticleFileBytes serialiseArticles(const ArticleTable& table, QChar sep) {
  ArticleFileBytes out;
  const auto sepByte = toWin1251(QString(sep));
  if (!sepByte) {  // the separator itself has no Windows-1251 byte
    out.badRow = 1;
    return out;
  }
  out.bytes.reserve(kArticleCount * 24);
  for (int r = 1; r <= kArticleCount; ++r) {
    for (int c = 0; c < kArticleColumns; ++c) {
      const QString cell = table.cell(c, r);
      // Quoted are the fields the file always quotes.
      const auto bytes = toWin1251(c == ColName || c == ColBarcode || c == ColTax ? quoted(cell) : cell);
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

namespace {

// Lines of a text file: CR LF, a lone LF or a lone CR ends a line; the end
// of the file ends the last line unless it is empty.
QVector<QString> splitLines(const QString& text, int maxLines) {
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

}  // namespace

ParsedArticles parseArticles(const QByteArray& bytes, QChar sep) {
  ParsedArticles out;
  const QVector<QString> lines = splitLines(fromWin1251(bytes), kArticleCount);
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

std::optional<QByteArray> readArticleLines(QIODevice& in) {
  QByteArray out;
  int lines = 0;
  bool afterCr = false;
  while (lines < kArticleCount) {
    const QByteArray chunk = in.read(64 * 1024);
    if (chunk.isEmpty()) {
      if (!in.atEnd()) return std::nullopt;  // nothing read before the end: a read error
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
      if ((c == '\r' || c == '\n') && ++lines == kArticleCount) {
        cut = i + 1;
        break;
      }
    }
    out += chunk.left(cut);
  }
  return out;
}

}  // namespace orvo
