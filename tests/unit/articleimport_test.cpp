/*
 * Feeds small hand-written article files, as raw bytes, to the encoding guess and to the importer,
 * and compares what comes back. An import ends in one of two ways here: no fault and a full set of
 * kArticleCount rows, or a fault with its kind, row, column and offending text and no rows at all.
 * The helpers build the bytes in either encoding, and tables of cases go through check(), which
 * holds both halves of that rule. Tests that look at other results, such as the encoding read or
 * the suggested separator, call importArticles themselves.
 */
#include "catalogue/articleimport.h"
#include "params/win1251.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

using F = ArticleImportFault;

// Takes the bytes as the compiler stored them, so the Cyrillic literals are UTF-8 only while the
// execution character set is UTF-8. The copy ends at the first NUL, so test data cannot hold one.
QByteArray utf8(const char* text) { return QByteArray(text); }
// Line ends included, which toWin1251 refuses in a field.
QByteArray win1251(const QString& text) {
  // Encodes the pieces between line feeds and puts CR LF after each, so a bare line feed also
  // comes out as CR LF. The text needs a Windows-1251 form throughout, since toWin1251's result is
  // dereferenced directly.
  QByteArray out;
  for (const QString& part : text.split(u'\n')) out += *toWin1251(QString(part).remove(u'\r')) + "\r\n";
  // The loop ends the last piece with a CR LF that the text did not have. "A\r\n" splits into "A"
  // and "", which gives "A\r\n\r\n", and taking two bytes off leaves "A\r\n" again.
  return out.chopped(2);
}

// Bytes count as UTF-8 when they are valid UTF-8 and hold a multi-byte character or a byte-order
// mark. Plain ASCII reads the same either way and is expected as Windows-1251, and so are
// malformed sequences such as a lead byte with nothing after it.
TEST(ArticleImport, GuessesTheEncoding) {
  const struct {
    const char* what;
    QByteArray bytes;
    ArticleEncoding encoding;
  } cases[] = {
      {"Cyrillic in UTF-8", utf8("1,\"Хлеб бели\",\"\",1,45.5,\"А\"\r\n"), ArticleEncoding::Utf8},
      {"a byte-order mark, all ASCII", utf8("\xEF\xBB\xBF" "1,\"Bread\",\"\",1,45.5,\"A\"\r\n"), ArticleEncoding::Utf8},
      {"Cyrillic in Windows-1251", win1251("1,\"Хлеб бели\",\"\",1,45.5,\"А\"\r\n"), ArticleEncoding::Windows1251},
      // Windows-1251 Cyrillic that happens to pair up as UTF-8 in one place
      // and not in another is still no UTF-8.
      {"Windows-1251 with a valid pair", win1251("\"Рђ Хлеб\"") , ArticleEncoding::Windows1251},
      {"plain ASCII", utf8("1,\"Bread\",\"\",1,45.5,\"A\"\r\n"), ArticleEncoding::Windows1251},
      {"empty", {}, ArticleEncoding::Windows1251},
      {"an overlong form", utf8("\xC0\xAF"), ArticleEncoding::Windows1251},
      {"a surrogate", utf8("\xED\xA0\x80"), ArticleEncoding::Windows1251},
      {"a sequence cut short", utf8("A\xD0"), ArticleEncoding::Windows1251},
      {"four bytes", utf8("\xF0\x9F\x98\x80"), ArticleEncoding::Utf8},
  };
  for (const auto& c : cases) EXPECT_EQ(guessArticleEncoding(c.bytes), c.encoding) << c.what;
}

// One input for the importer with the fault expected from it. The defaults suit a result that
// points at no place, as for a good file or an empty one: row 0 and empty strings. Otherwise rows
// count from 1.
struct Case {
  const char* what;
  QByteArray bytes;
  ArticleEncoding encoding;
  F::Kind kind;
  int row = 0;
  QString column = {};
  QString text = {};
};

void check(const std::vector<Case>& cases, QChar sep = u',') {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The true lets prices carry decimals and u'.' is their decimal sign. Both are fixed here, so
    // a test for whole units has to call importArticles itself.
    const ArticleImport got = importArticles(c.bytes, sep, c.encoding, true, u'.');
    EXPECT_EQ(got.fault.kind, c.kind);
    EXPECT_EQ(got.fault.row, c.row);
    EXPECT_EQ(got.fault.column, c.column);
    EXPECT_EQ(got.fault.text, c.text);
    // A good file yields kArticleCount rows however few lines it has, while a fault leaves none,
    // not even the good rows ahead of it.
    EXPECT_EQ(got.rows.size(), c.kind == F::None ? size_t(kArticleCount) : 0u);
  }
}

// The last line gets its CR LF too, so an empty entry in the list is a real empty line and not
// just the end of the file.
QByteArray lines(const QList<QByteArray>& each) {
  QByteArray out;
  for (const QByteArray& l : each) out += l + "\r\n";
  return out;
}

// A good file of `rows` lines, line n replaced by `line`.
QByteArray fileWith(int rows, int n, const QByteArray& line) {
  // Lines count from 1, so n = 0 replaces nothing and gives a file that is good throughout. The
  // tax letter is the single byte 0xC0, which is А in Windows-1251 and cannot occur in valid
  // UTF-8, so a remaining good line settles the encoding guess.
  QList<QByteArray> all;
  for (int r = 1; r <= rows; ++r)
    all.append(r == n ? line
                      : QByteArray::number(r) + ",\"A" + QByteArray::number(r) + "\",\"" +
                            QByteArray::number(8600000000000 + r) + "\",1,1.5,\"\xC0\"");
  return lines(all);
}

// Ђ is the byte 0x80 in Windows-1251 and the bytes 0xD0 0x82 in UTF-8, so the tax letter tells the
// two readings apart just as the name does. The case with a mark also leaves out the final line
// end, and neither may get in the way.
TEST(ArticleImport, TakesUtf8AndWindows1251Alike) {
  const QString name = QStringLiteral("Хлеб бели");
  const struct {
    const char* what;
    QByteArray bytes;
    ArticleEncoding given, read;
  } cases[] = {
      {"UTF-8 guessed", utf8("1,\"Хлеб бели\",\"\",1,45.5,\"Ђ\"\r\n"), ArticleEncoding::Guess, ArticleEncoding::Utf8},
      {"UTF-8 with a mark", utf8("\xEF\xBB\xBF" "1,\"Хлеб бели\",\"\",1,45.5,\"Ђ\""), ArticleEncoding::Guess,
       ArticleEncoding::Utf8},
      {"UTF-8 given", utf8("1,\"Хлеб бели\",\"\",1,45.5,\"Ђ\"\r\n"), ArticleEncoding::Utf8, ArticleEncoding::Utf8},
      {"Windows-1251 guessed", win1251("1,\"Хлеб бели\",\"\",1,45.5,\"Ђ\"\r\n"), ArticleEncoding::Guess,
       ArticleEncoding::Windows1251},
      {"Windows-1251 given", win1251("1,\"Хлеб бели\",\"\",1,45.5,\"Ђ\"\r\n"), ArticleEncoding::Windows1251,
       ArticleEncoding::Windows1251},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ArticleImport got = importArticles(c.bytes, u',', c.given, true, u'.');
    // Has to stop the test on failure: after a fault the rows are empty, and the indexing below
    // would run past their end.
    ASSERT_TRUE(got.ok()) << int(got.fault.kind) << " row " << got.fault.row;
    EXPECT_EQ(got.encoding, c.read);
    ASSERT_EQ(got.rows.size(), size_t(kArticleCount));
    EXPECT_EQ(got.rows[0].name, name);
    EXPECT_EQ(got.rows[0].taxLetter, QStringLiteral("Ђ"));
    // The rows the file does not have are the window's start-up rows.
    EXPECT_EQ(got.rows[1], (ArticleRow{"", "", "1", "0.00", QStringLiteral("А")}));
  }
}

TEST(ArticleImport, RefusesTheFileAsAWhole) {
  check({
      {"no line", {}, ArticleEncoding::Guess, F::Empty},
      {"a mark alone", utf8("\xEF\xBB\xBF"), ArticleEncoding::Guess, F::Empty},
      {"Windows-1251 given as UTF-8", lines({"1,\"A\",\"\",1,1,\"\xC0\"", win1251("2,\"Хлеб\",\"\",1,1,\"А\"")}),
       ArticleEncoding::Utf8, F::NotUtf8, 1},
      {"UTF-8 broken on line 3",
       lines({utf8("1,\"Хлеб\",\"\",1,1,\"А\""), utf8("2,\"B\",\"\",1,1,\"А\""), "3,\"\xD0\",\"\",1,1,\"\xC0\""}),
       ArticleEncoding::Utf8, F::NotUtf8, 3},
      {"a sixth field that is no number", lines({"1,\"A\",\"\",1,1,\"\xC0\"", "2,\"B\",\"\",1,1,\"3x\""}),
       ArticleEncoding::Guess, F::TaxNumber, 2, "tax", "3x"},
      // A UTF-8 file's character that Windows-1251 has no byte for.
      {"an empty line", lines({"1,\"A\",\"\",1,1,\"\xC0\"", ""}), ArticleEncoding::Guess, F::FieldCount, 2},
      {"a line of five fields", lines({"1,\"A\",\"\",1,1,\"\xC0\"", "2,\"B\",\"\",1,1"}), ArticleEncoding::Guess,
       F::FieldCount, 2},
      {"a line of seven fields: a price typed with the separator's comma",
       lines({"1,\"A\",\"\",1,1,\"\xC0\"", "2,\"B\",\"\",1,1,5,\"\xC0\""}), ArticleEncoding::Guess, F::FieldCount, 2},
      {"a character outside Windows-1251", lines({utf8("1,\"A\",\"\",1,1,\"А\""), utf8("2,\"Kafa ✓\",\"\",1,1,\"А\"")}),
       ArticleEncoding::Guess, F::Character, 2, "name", QStringLiteral("✓")},
      {"a character beyond U+FFFF", lines({utf8("1,\"Kafa \xF0\x9F\x98\x80\",\"\",1,1,\"А\"")}), ArticleEncoding::Guess,
       F::Character, 1, "name", QStringLiteral("\U0001F600")},
      {"a control character", lines({"1,\"A\tB\",\"\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Character, 1,
       "name", "\t"},
  });
}

TEST(ArticleImport, TellsAWrongSeparator) {
  const struct {
    const char* what;
    QByteArray first;
    QChar sep;
    int fields;
    QChar suggested;
  } cases[] = {
      {"semicolons read with a comma", "1;\"A\";\"\";1;1,5;\"\xC0\"", u',', 2, u';'},
      {"commas read with a semicolon", "1,\"A\",\"\",1,1.5,\"\xC0\"", u';', 1, u','},
      {"tabs read with a comma", "1\t\"A, B\"\t\"\"\t1\t1.5\t\"\xC0\"", u',', 1, u'\t'},
      {"no separator splits it", "1,\"A\",\"\",1", u',', 4, QChar()},
      {"an empty first line", "", u',', 1, QChar()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second line is well formed with commas in each case, yet the fault must come from the
    // first line.
    const ArticleImport got = importArticles(lines({c.first, "2,\"B\",\"\",1,1,\"\xC0\""}), c.sep,
                                             ArticleEncoding::Guess, true, u'.');
    EXPECT_EQ(got.fault.kind, F::Separator);
    EXPECT_EQ(got.fault.fields, c.fields);
    EXPECT_EQ(got.fault.suggested, c.suggested);
  }
}

TEST(ArticleImport, BarCodesAndNamesAreHeldExactlyOrRefused) {
  // Sits exactly on the limit: 36 characters pass, and one more is refused with the whole name in
  // the fault's text.
  const QByteArray name36(36, 'N');
  // A bar code is digits or nothing, and anything else is refused rather than tidied up. 8.60E+12
  // no longer holds the digits it was made from, so no repair could give the right code.
  check({
      {"a spreadsheet's number", lines({"1,\"A\",\"8.60E+12\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Barcode, 1,
       "barcode", "8.60E+12"},
      {"dashes", lines({"1,\"A\",\"860-0000-00001-7\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Barcode, 1,
       "barcode", "860-0000-00001-7"},
      {"letters", lines({"1,\"A\",\"abc\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Barcode, 1, "barcode", "abc"},
      {"18 digits", lines({"1,\"A\",\"123456789012345678\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Barcode, 1,
       "barcode", "123456789012345678"},
      {"a blank", lines({"1,\"A\",\" 123\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::Barcode, 1, "barcode", " 123"},
      {"14 digits and leading zeros", lines({"1,\"A\",\"00012345678901\",1,1,\"\xC0\""}), ArticleEncoding::Guess,
       F::None},
      {"no bar code", lines({"1,\"A\",\"\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::None},
      {"36 characters", lines({"1,\"" + name36 + "\",\"\",1,1,\"\xC0\""}), ArticleEncoding::Guess, F::None},
      {"37 characters", lines({"1,\"A\",\"\",1,1,\"\xC0\"", "2,\"" + name36 + "X\",\"\",1,1,\"\xC0\""}),
       ArticleEncoding::Guess, F::NameTooLong, 2, "name", QString::fromLatin1(name36 + "X")},
      {"37 Cyrillic letters in UTF-8", lines({"1,\"" + QString(37, QChar(u'Ж')).toUtf8() + "\",\"\",1,1,\"" + QStringLiteral("А").toUtf8() + "\""}),
       ArticleEncoding::Guess, F::NameTooLong, 1, "name", QString(37, QChar(u'Ж'))},
  });
}

// Every row is checked by the write's own rules (articlePayload) before
// anything is sent: a bad row late in the file refuses the whole file.
TEST(ArticleImport, EveryRowByTheWritesOwnRules) {
  // check() also expects no rows, so the 1999 good lines ahead of the bad row 2000 must not come
  // through.
  check({
      {"a bad tax letter in row 2000", fileWith(3000, 2000, "2000,\"A\",\"1\",1,1,\"Q\""),
       ArticleEncoding::Guess, F::Refused, 2000, "tax", "Q"},
      {"the last row", fileWith(3000, 3000, "3000,\"A\",\"1\",10,1,\"\xC0\""), ArticleEncoding::Guess,
       F::Refused, 3000, "department", "10"},
      {"a price finer than hundredths", fileWith(20, 17, "17,\"A\",\"1\",1,17.555,\"\xC0\""),
       ArticleEncoding::Guess, F::Refused, 17, "price", "17.555"},
      {"a negative price", fileWith(3, 2, "2,\"A\",\"1\",1,-5,\"\xC0\""), ArticleEncoding::Guess, F::Refused, 2,
       "price", "-5"},
      {"an empty price", fileWith(3, 3, "3,\"A\",\"1\",1,,\"\xC0\""), ArticleEncoding::Guess, F::Refused, 3,
       "price", ""},
      {"a tax digit past the letters", fileWith(3, 1, "1,\"A\",\"1\",1,1,\"9\""), ArticleEncoding::Guess,
       F::Refused, 1, "tax", "9"},
      {"a good file of 3000 rows", fileWith(3000, 0, {}), ArticleEncoding::Guess, F::None},
      {"a tax digit is its letter", fileWith(3, 2, "2,\"A\",\"1\",1,1,7"), ArticleEncoding::Guess, F::None},
  });
  // With whole units only, a price with decimals is the write's refusal too.
  const ArticleImport whole = importArticles(lines({"1,\"A\",\"\",1,12.50,\"\xC0\""}), u',', ArticleEncoding::Guess,
                                             false, u'.');
  // The rows of fileWith pass with a price of 1.5 because check() hands over true where this call
  // has false, so that argument alone makes the decimals a refusal.
  EXPECT_EQ(whole.fault.kind, F::Refused);
  EXPECT_EQ(whole.fault.column, "price");
}

}  // namespace
