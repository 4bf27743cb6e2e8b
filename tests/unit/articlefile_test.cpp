#include "catalogue/articlefile.h"
#include "params/win1251.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLocale>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

TEST(ExtractCsvField, QuoteRules) {
  struct Case {
    QString line;
    int n;
    QString field;
  };
  const Case cases[] = {
      {"5;\"\";\"\";1;0,00;\"А\"", 1, "5"},
      {"5;\"\";\"\";1;0,00;\"А\"", 2, ""},
      {"5;\"\";\"\";1;0,00;\"А\"", 5, "0,00"},
      {"5;\"\";\"\";1;0,00;\"А\"", 6, "А"},
      {"5;\"\";\"\";1;0,00;\"А\"", 7, ""},  // beyond the end of the line
      {"a;b", 0, ""},
      {"a;b", -1, ""},
      {"", 1, ""},
      {"\"A\"\"B\";x", 1, "A\"B"},        // doubled quote inside a quoted field
      {"\"A;B\";x", 1, "A;B"},            // separator inside quotes is text
      {"\"A;B\";x", 2, "x"},
      {"1\"2;3;4\";5", 1, "1\"2;3;4\""},  // a quote in an unquoted field opens quoting
      {"1\"2;3;4\";5", 2, "5"},
      {"\"", 1, ""},                      // a lone quote becomes empty
      {"\"\"", 1, ""},
      {"\"\"\"", 1, "\""},
      {"\"\"\"\"", 1, "\""},
      {"a\"\"b", 1, "a\"b"},              // pairs are halved in unquoted fields too
      {" \"x\" ", 1, " \"x\" "},          // quotes not at both ends stay
      {";;", 3, ""},
      {"a;;c", 3, "c"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtractCsvField(c.line, c.n, u';'), c.field) << c.line.toStdString() << " #" << c.n;
  EXPECT_EQ(ExtractCsvField("a;b,c", 2, u','), "c");
  EXPECT_EQ(ExtractCsvField("a;b,c", 1, u','), "a;b");
}

TEST(ListSeparator, FollowsTheDecimalSeparator) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
  EXPECT_EQ(decimalSeparator(), u',');
  EXPECT_EQ(listSeparator(), u';');
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(decimalSeparator(), u'.');
  EXPECT_EQ(listSeparator(), u',');
  QLocale::setDefault(saved);
}

class ArticleFile : public ::testing::Test {
 protected:
  void SetUp() override { table.fillStartup(u','); }
  QList<QByteArray> lines(const QByteArray& bytes) {
    QList<QByteArray> out = bytes.split('\n');
    EXPECT_TRUE(out.last().isEmpty());  // the last line ends in CR LF too
    out.removeLast();
    return out;
  }
  ArticleTable table;
};

TEST_F(ArticleFile, ByteExamples) {
  table.setCell(1, 12, "AB");
  table.setCell(2, 12, "123");
  table.setCell(3, 12, "3");
  table.setCell(4, 12, "89,99");
  table.setCell(5, 12, "Г");
  const ArticleFileBytes f = serialiseArticles(table, u';');
  ASSERT_TRUE(f.ok());
  const QList<QByteArray> l = lines(f.bytes);
  ASSERT_EQ(l.size(), 3000);
  EXPECT_EQ(l[4] + '\n', hex("353B22223B22223B313B302C30303B22C0220D0A"));
  EXPECT_EQ(l[11] + '\n', hex("31323B224142223B22313233223B333B38392C39393B22C3220D0A"));
}

TEST_F(ArticleFile, UntouchedTableGives3000DefaultLines) {
  const QList<QByteArray> l = lines(serialiseArticles(table, u';').bytes);
  ASSERT_EQ(l.size(), 3000);
  for (int r = 1; r <= 3000; ++r)
    ASSERT_EQ(l[r - 1], QByteArray::number(r) + ";\"\";\"\";1;0,00;\"\xC0\"\r") << r;
}

// The number, the department and the price are written bare, as the byte
// examples show, unless they hold the separator or a double quote.
TEST_F(ArticleFile, BareFieldsAreQuotedOnlyWhenTheLoadNeedsIt) {
  table.setCell(0, 1, "1;2");
  table.setCell(3, 1, "\"3");
  table.setCell(4, 1, "0,5");
  EXPECT_EQ(lines(serialiseArticles(table, u';').bytes)[0], "\"1;2\";\"\";\"\";\"\"\"3\";0,5;\"\xC0\"\r");
  EXPECT_EQ(lines(serialiseArticles(table, u',').bytes)[0], "1;2,\"\",\"\",\"\"\"3\",\"0,5\",\"\xC0\"\r");
}

TEST_F(ArticleFile, QuotesInsideQuotedFieldsAreDoubled) {
  table.setCell(1, 1, "A\"B");
  table.setCell(2, 1, "\"");
  table.setCell(5, 1, "");
  EXPECT_EQ(lines(serialiseArticles(table, u';').bytes)[0], "1;\"A\"\"B\";\"\"\"\";1;0,00;\"\"\r");
}

TEST_F(ArticleFile, CellWithoutWindows1251FormIsRefused) {
  table.setCell(1, 17, "KAFA \u0101");
  const ArticleFileBytes f = serialiseArticles(table, u';');
  EXPECT_FALSE(f.ok());
  EXPECT_EQ(f.badRow, 17);
  EXPECT_EQ(f.badColumn, 1);
  EXPECT_TRUE(f.bytes.isEmpty());
}

// A control character in any cell would break its line (a line end) or put a
// byte into the file that no field rule reads back: the save refuses it.
TEST_F(ArticleFile, CellWithAControlCharacterIsRefused) {
  for (int c = 0; c < 6; ++c) {
    ArticleTable t;
    t.fillStartup(u',');
    t.setCell(c, 2999, c % 2 ? "8601\r\n" : "86\t01");
    const ArticleFileBytes f = serialiseArticles(t, u';');
    EXPECT_FALSE(f.ok()) << c;
    EXPECT_EQ(f.badRow, 2999) << c;
    EXPECT_EQ(f.badColumn, c);
    EXPECT_TRUE(f.bytes.isEmpty());
  }
}

TEST_F(ArticleFile, RoundTripUnderBothSeparators) {
  const QString names[] = {"A;B", "A,B", "\"Q\"", "x\"\"y", "; \" ,", "КАФА љ", " ", "\"", ""};
  for (QChar sep : {QChar(u';'), QChar(u','), QChar(u'\t')}) {
    ArticleTable t;
    t.fillStartup(sep == u';' ? u',' : u'.');
    for (int k = 0; k < 9; ++k) {
      const int r = 1 + k * 300;
      t.setCell(1, r, names[k]);
      t.setCell(2, r, names[(k + 1) % 9]);
      t.setCell(3, r, "12");
      t.setCell(4, r, sep == u';' ? "89,99" : "89.99");
      t.setCell(5, r, k % 2 ? "Ђ" : "ж");
    }
    const ParsedArticles p = parseArticles(serialiseArticles(t, sep).bytes, sep);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    ASSERT_EQ(p.rows.size(), 3000);
    for (int r = 1; r <= 3000; ++r)
      for (int c = 0; c < 6; ++c)
        ASSERT_EQ(p.rows[r - 1][c], t.cell(c, r)) << "sep " << int(sep.unicode()) << " row " << r << " col " << c;
  }
}

TEST(ArticleFileParse, LinesBecomeRowsByPosition) {
  const ParsedArticles p = parseArticles(
      "77;\"A\";\"1\";2;3,00;\"\xC3\"\r\n"
      "\r\n"
      "3;\"C\"\r\n"
      "4;\"D\";\"\";1;0,00;\"\"\r\n"
      "5;\"E\";\"\";1;0,00;\"\xE3\"",  // last line without CR LF; small letter kept
      u';');
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.rows.size(), 5);
  const ArticleCells first{"77", "A", "1", "2", "3,00", "Г"};
  EXPECT_EQ(p.rows[0], first);
  EXPECT_EQ(p.rows[1], ArticleCells{});  // an empty line empties all six cells
  const ArticleCells third{"3", "C", "", "", "", ""};
  EXPECT_EQ(p.rows[2], third);
  EXPECT_EQ(p.rows[3][5], "");  // a sixth field of two double quotes
  EXPECT_EQ(p.rows[4][5], "г");
}

TEST(ArticleFileParse, LineCounts) {
  auto file = [](int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += QByteArray::number(i) + ";\"N\";\"\";1;0,00;\"\xC0\"\r\n";
    return b;
  };
  EXPECT_EQ(parseArticles(file(10), u';').rows.size(), 10);
  EXPECT_EQ(parseArticles(file(3005), u';').rows.size(), 3000);
  EXPECT_EQ(parseArticles(file(3005) + "1;2;3;4;5;1x\r\n", u';').rows.size(), 3000);  // ignored lines
  EXPECT_EQ(parseArticles("", u';').rows.size(), 0);
  EXPECT_EQ(parseArticles("a\nb\rc", u';').rows.size(), 3);
}

TEST(ArticleFileParse, SixthFieldDigits) {
  struct Case {
    QByteArray field;
    QString cell;
  };
  const Case cases[] = {
      {"7", "J"}, {"0", "А"}, {"8", "К"}, {"\"3\"", "Ђ"}, {"007", "J"},
      {"9", "9"}, {"-1", "-1"}, {" 7", " 7"}, {"12", "12"}, {"09", "09"},
      {"\xC0", "А"}, {"x", "x"}, {"", ""},
  };
  for (const Case& c : cases) {
    const ParsedArticles p = parseArticles("1;\"\";\"\";1;0,00;" + c.field + "\r\n", u';');
    ASSERT_TRUE(p.ok()) << c.field.toStdString();
    EXPECT_EQ(p.rows[0][5], c.cell) << c.field.toStdString();
  }
}

TEST(ArticleFileParse, SixthFieldThatIsNoWholeNumberFailsTheLoad) {
  for (QByteArray bad : {"1x", "7 ", "3.0", "89999999999"}) {
    const ParsedArticles p = parseArticles("1;\"\";\"\";1;0,00;\"\xC0\"\r\n2;\"\";\"\";1;0,00;" + bad + "\r\n", u';');
    EXPECT_FALSE(p.ok()) << bad.toStdString();
    EXPECT_TRUE(p.rows.isEmpty());
    EXPECT_TRUE(p.error.contains("'" + QString::fromLatin1(bad) + "'")) << p.error.toStdString();
  }
}

TEST(ArticleFileParse, SeparatorMismatchesSplitWrongly) {
  // Saved with the semicolon, read with the comma: split at commas only.
  const ParsedArticles p = parseArticles("5;\"AB\";\"\";1;0,00;\"\xC0\"\r\n", u',');
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.rows[0][0], "5;\"AB\";\";1;0");  // the pair "" is halved
  EXPECT_EQ(p.rows[0][1], "00;\"А\"");
  // List separator equal to the decimal separator: the price splits and
  // the tax letter shifts.
  const ParsedArticles q = parseArticles("5,\"AB\",\"\",1,0,50,\"\xC0\"\r\n", u',');
  ASSERT_TRUE(q.ok());
  EXPECT_EQ(q.rows[0][4], "0");
  EXPECT_EQ(q.rows[0][5], "50");
}

}  // namespace

// Only what the load can use is read: up to the end of the 3000th line.
TEST(ArticleFileRead, StopsAfterTheLastUsableLine) {
  QByteArray file;
  for (int i = 1; i <= 3005; ++i) {
    const char* end = i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
    file += QByteArray::number(i).leftJustified(40, 'x') + end;  // crosses read-chunk borders
  }
  QBuffer in(&file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const auto read = orvo::readArticleLines(in);
  ASSERT_EQ(read.status, orvo::ArticleReadStatus::Ok);
  EXPECT_TRUE(read.bytes.endsWith(QByteArray("3000").leftJustified(40, 'x') + "\r"));  // its end mark ends the read
  const auto parsed = orvo::parseArticles(read.bytes, u';');
  EXPECT_EQ(parsed.rows.size(), 3000);
  EXPECT_TRUE(read.more);  // a write from a script refuses what it would leave out

  QByteArray shortFile("1;\"A\"\r\n2;\"B\"");
  QBuffer small(&shortFile);
  ASSERT_TRUE(small.open(QIODevice::ReadOnly));
  EXPECT_EQ(orvo::readArticleLines(small).bytes, shortFile);
  EXPECT_FALSE(orvo::readArticleLines(small).more);

  // 3000 lines with empty lines behind them hold nothing more.
  QByteArray full = file.left(file.indexOf(QByteArray("3001").leftJustified(40, 'x'))) + "\r\n\n\r";
  QBuffer trailing(&full);
  ASSERT_TRUE(trailing.open(QIODevice::ReadOnly));
  EXPECT_FALSE(orvo::readArticleLines(trailing).more);
}

// No line may be longer than the bound, wherever it stands; a line of
// exactly the bound reads, and lines after the 3000th are never looked at.
TEST(ArticleFileRead, BoundsEveryLine) {
  using orvo::ArticleReadStatus;
  const int max = orvo::kMaxArticleLineBytes;
  struct Case {
    const char* what;
    QByteArray file;
    ArticleReadStatus status;
  };
  const QByteArray line = "1;\"A\"\r\n";
  const Case cases[] = {
      {"longest line", QByteArray(max, 'x') + "\r\n", ArticleReadStatus::Ok},
      {"longest last line", line + QByteArray(max, 'x'), ArticleReadStatus::Ok},
      {"one byte more", QByteArray(max + 1, 'x') + "\r\n", ArticleReadStatus::NotArticleFile},
      {"no line end at all", QByteArray(200000, 'x'), ArticleReadStatus::NotArticleFile},
      {"long line after others", line.repeated(2999) + QByteArray(max + 1, 'x'), ArticleReadStatus::NotArticleFile},
      {"long line after the 3000th", line.repeated(3000) + QByteArray(max + 1, 'x'), ArticleReadStatus::Ok},
      {"two longest lines", QByteArray(max, 'x') + "\r\n" + QByteArray(max, 'y') + "\n",
       ArticleReadStatus::Ok},
  };
  for (const Case& c : cases) {
    QByteArray file = c.file;
    QBuffer in(&file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(orvo::readArticleLines(in).status, c.status) << c.what;
  }
}
