#include "catalogue/articleimport.h"

#include "catalogue/articletable.h"
#include "params/win1251.h"

#include <cstdint>

namespace orvo {

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);

struct Utf8Scan {
  qsizetype firstBad = -1;  // offset of the first byte that is no UTF-8
  bool multiByte = false;
};

// A strict reading of UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.
Utf8Scan scanUtf8(QByteArrayView b) {
  Utf8Scan out;
  const qsizetype n = b.size();
  for (qsizetype i = 0; i < n;) {
    const std::uint8_t c = std::uint8_t(b[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) more = 1;
    else if (c == 0xE0) more = 2, lo = 0xA0;
    else if (c == 0xED) more = 2, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) more = 2;
    else if (c == 0xF0) more = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) more = 3;
    else if (c == 0xF4) more = 3, hi = 0x8F;
    else {
      out.firstBad = i;
      return out;
    }
    for (int k = 1; k <= more; ++k) {
      const std::uint8_t next = i + k < n ? std::uint8_t(b[i + k]) : 0;
      const bool fits = k == 1 ? next >= lo && next <= hi : next >= 0x80 && next <= 0xBF;
      if (!fits) {
        out.firstBad = i;
        return out;
      }
    }
    out.multiByte = true;
    i += 1 + more;
  }
  return out;
}

// The line (from 1) that holds byte `at`, lines ending as splitArticleLines
// ends them.
int lineOfByte(QByteArrayView b, qsizetype at) {
  int line = 1;
  for (qsizetype i = 0; i < at && i < b.size(); ++i) {
    if (b[i] == '\n') ++line;
    else if (b[i] == '\r' && !(i + 1 < b.size() && b[i + 1] == '\n')) ++line;
  }
  return line;
}

ArticleImportFault fault(ArticleImportFault::Kind kind, int row = 0, const QString& column = {},
                         const QString& text = {}) {
  ArticleImportFault f;
  f.kind = kind;
  f.row = row;
  f.column = column;
  f.text = text;
  return f;
}

ArticleImport faulty(ArticleImportFault fault, ArticleEncoding encoding) {
  ArticleImport out;
  out.encoding = encoding;
  out.fault = std::move(fault);
  return out;
}

// The first character of text that no register field can take (both
// halves of a character beyond U+FFFF); empty when there is none.
QString badCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, length);
    if (!fitsWin1251(c)) return c;
    i += length - 1;
  }
  return {};
}

}  // namespace

ArticleEncoding guessArticleEncoding(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf8Mark)) return ArticleEncoding::Utf8;
  const Utf8Scan scan = scanUtf8(bytes);
  return scan.firstBad < 0 && scan.multiByte ? ArticleEncoding::Utf8 : ArticleEncoding::Windows1251;
}

ArticleImport importArticles(const QByteArray& bytes, QChar sep, ArticleEncoding encoding, bool fractions,
                             QChar decimalSep) {
  using F = ArticleImportFault;
  const ArticleEncoding enc = encoding == ArticleEncoding::Guess ? guessArticleEncoding(bytes) : encoding;
  QString text;
  if (enc == ArticleEncoding::Utf8) {
    const QByteArrayView body = bytes.startsWith(kUtf8Mark) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    if (const Utf8Scan scan = scanUtf8(body); scan.firstBad >= 0)
      return faulty(fault(F::NotUtf8, lineOfByte(body, scan.firstBad)), enc);
    text = QString::fromUtf8(body);
  } else {
    text = fromWin1251(bytes);
  }

  const QVector<QString> fileLines = splitArticleLines(text, kArticleCount);
  if (fileLines.isEmpty()) return faulty(fault(F::Empty), enc);
  if (const int fields = articleFieldCount(fileLines.front(), sep); fields != kArticleColumns) {
    F f = fault(F::Separator);
    f.fields = fields;
    for (QChar other : {QChar(u';'), QChar(u','), QChar(u'\t'), QChar(u'|')})
      if (other != sep && articleFieldCount(fileLines.front(), other) == kArticleColumns) {
        f.suggested = other;
        break;
      }
    return faulty(f, enc);
  }

  const ParsedArticles parsed = parseArticleText(text, sep);
  if (!parsed.ok()) {
    return faulty(fault(F::TaxNumber, parsed.errorLine, QStringLiteral("tax"), parsed.errorField), enc);
  }

  // As the window loads a file into its table: the file's rows replace the
  // start-up rows.
  ArticleTable table;
  table.fillStartup(decimalSep);
  table.replaceRows(1, parsed.rows);
  ArticleImport out;
  out.encoding = enc;
  out.rows.reserve(kArticleCount);
  for (int n = 1; n <= kArticleCount; ++n) {
    if (n <= fileLines.size()) {
      if (const int fields = articleFieldCount(fileLines[n - 1], sep); fields != kArticleColumns) {
        F f = fault(F::FieldCount, n);
        f.fields = fileLines[n - 1].isEmpty() ? 0 : fields;
        return faulty(f, enc);
      }
    }
    ArticleRow row = table.row(n);
    // A row the file does not hold keeps its start-up values, its price zero
    // in the register's unit (the start-up "0.00" has decimals a register
    // keeping whole units refuses).
    if (n > parsed.rows.size() && !fractions) row.price = QStringLiteral("0");
    const std::pair<const char*, const QString*> columns[] = {{"name", &row.name},
                                                              {"barcode", &row.barcode},
                                                              {"department", &row.department},
                                                              {"price", &row.price},
                                                              {"tax", &row.taxLetter}};
    for (const auto& [column, cell] : columns)
      if (const QString c = badCharacter(*cell); !c.isEmpty())
        return faulty(fault(F::Character, n, QString::fromLatin1(column), c), enc);
    if (!nameHeldExactly(row.name)) return faulty(fault(F::NameTooLong, n, QStringLiteral("name"), row.name), enc);
    if (!barcodeHeldExactly(row.barcode)) return faulty(fault(F::Barcode, n, QStringLiteral("barcode"), row.barcode), enc);
    // The write's own check, as it will run when the register asks for
    // this row; a price that is no number at all is refused as the price.
    const ArticlePayload p = articlePayload(n, row, fractions, decimalSep);
    if (!p.valid || !p.platformError.isEmpty()) {
      const QString column = p.valid ? QStringLiteral("price") : p.fault;
      const QString* cell = column == u"department" ? &row.department
                            : column == u"price"    ? &row.price
                            : column == u"tax"      ? &row.taxLetter
                            : column == u"name"     ? &row.name
                                                    : &row.barcode;
      return faulty(fault(F::Refused, n, column, *cell), enc);
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}

}  // namespace orvo
