#pragma once
#include "catalogue/articlefile.h"
#include "params/articlerecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <vector>

namespace orvo {

// An article file as a stock system or a spreadsheet writes it, taken whole
// for a write to the register from a script. The window's own load and
// write keep their rules; this reading refuses what they would cut, pack or
// send only in part, so that a bad file changes nothing in the register.

// The text encoding of an article file.
enum class ArticleEncoding { Guess, Windows1251, Utf8 };

// Guess: a UTF-8 byte-order mark, or text that is valid UTF-8 and holds at
// least one multi-byte sequence, is UTF-8 (Windows-1251 Cyrillic text is
// practically never valid UTF-8); anything else is Windows-1251.
ArticleEncoding guessArticleEncoding(QByteArrayView bytes);

// What stops a file from being written, the first one met: the faults of
// the file as a whole first (its encoding, its first line, a sixth field
// that is no number), then row by row from the first: a short line, then
// the columns in the order name, bar code, department, price, tax letter.
struct ArticleImportFault {
  enum Kind {
    None,
    Empty,        // no line at all
    NotUtf8,      // row: the line holding the first byte that is no UTF-8
    Separator,    // fields: what the first line splits into; suggested: a
                  // separator that splits it into six, or null
    TaxNumber,    // a sixth field starting with 0-8 that is no whole number
    FieldCount,   // fields: other than six (0 for an empty line): fewer
                  // leave the tax letter empty, more shift a price typed
                  // with the separator's comma into the next columns
    TooManyLines, // row: the first line past the register's 3000 articles,
                  // which a write would leave out (readArticleFile's more)
    Character,    // a character the register cannot take (no Windows-1251
                  // byte, or a control character): text is that character
    NameTooLong,  // more than kArticleNameBytes characters
    Barcode,      // not 0 to kArticleBarcodeChars digits
    Refused,      // the article write's own check refused the column
  };
  Kind kind = None;
  int row = 0;        // the file's line, which is the article's number
  QString column;     // "name", "barcode", "department", "price" or "tax"
  QString text;       // the cell as read
  int fields = 0;
  QChar suggested;
};

struct ArticleImport {
  // Articles 1 to 3000: the file's rows, then the window's start-up rows.
  std::vector<ArticleRow> rows;
  ArticleEncoding encoding = ArticleEncoding::Windows1251;  // as read
  ArticleImportFault fault;
  bool ok() const { return fault.kind == ArticleImportFault::None; }
};

// Reads the file's bytes (as readArticleFile gives them) in the encoding
// given or guessed, splits them with sep and checks every one of the 3000
// rows as the article write will: articlePayload with fractions and the
// decimal separator decimalSep, and beyond it what the record holds exactly
// (barcodeHeldExactly, nameHeldExactly). Rows are empty on a fault.
ArticleImport importArticles(const QByteArray& bytes, QChar sep, ArticleEncoding encoding, bool fractions,
                             QChar decimalSep);

}  // namespace orvo
