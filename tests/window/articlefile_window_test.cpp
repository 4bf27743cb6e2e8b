#include "catalogue/articletable.h"
#include "link/texttable.h"
#include "printers.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <sstream>

#include <sys/stat.h>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

using Table = QList<QStringList>;

// The first row where two tables differ, for a readable failure.
std::string firstDifference(const Table& got, const Table& want) {
  if (got.size() != want.size()) return "row counts differ";
  for (int r = 0; r < got.size(); ++r)
    if (got[r] != want[r]) {
      std::ostringstream os;
      os << "row " << r + 1 << ": got ";
      PrintTo(got[r].join(u'|'), &os);
      os << " want ";
      PrintTo(want[r].join(u'|'), &os);
      return os.str();
    }
  return {};
}

// The article file through the window's buttons, under the point locale
// (list separator ",") or the comma locale (list separator ";").
class ArticleFiles : public WindowTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    if (GetParam()) {
      rebuildUnderCommaLocale();
    }
    files.savePath = files.openPath = dir.filePath("ART_.CSV");
  }
  ArticleTable& table() { return form->articles().table(); }
  Table snapshot() {
    Table rows;
    for (int r = 1; r <= 3000; ++r) {
      QStringList row;
      for (int c = 0; c < 6; ++c) row << table().cell(c, r);
      rows << row;
    }
    return rows;
  }
  void put(const Table& rows) {
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 6; ++c) table().setCell(c, r + 1, rows[r][c]);
  }
  // Saves through the window, scrambles the table, loads the file back.
  Table saveAndLoad() {
    messenger.messages.clear();
    click("btnAFSave");
    EXPECT_EQ(messenger.messages.size(), 1);
    if (!messenger.messages.isEmpty()) {
      EXPECT_EQ(messenger.messages[0].text, text::WrittenOk);
    }
    for (int r = 1; r <= 3000; ++r)
      for (int c = 0; c < 6; ++c) table().setCell(c, r, "?");
    messenger.messages.clear();
    click("btnAFLoad");
    EXPECT_TRUE(messenger.messages.isEmpty());
    return snapshot();
  }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QChar sep() const { return GetParam() ? u';' : u','; }
  QChar decimal() const { return GetParam() ? u',' : u'.'; }
  QTemporaryDir dir;
};

// Cells holding the list separator, the decimal separator or double quotes
// in any column come back as they were, the price and the department included.
TEST_P(ArticleFiles, SaveThenLoadKeepsCellsWithSeparatorsAndQuotes) {
  const QString s(sep()), d(decimal());
  const Table rows = {
      {"1", "A" + s + "B", "\"", "1", "0" + s + "5", "А"},                // price with the list separator
      {"2", "\"Q\"", "x\"\"y", "1" + s + "2", "12" + d + "50", "J"},
      {"3", "", "", "\"", "\"5\"", ""},                                   // quoted-looking cells
      {"4" + s + "4", s, s + s, "", "1\"2" + s + "3", "12"},              // a number field with the separator
      {"\"5\"", "\"\"", "\"", "\" ", " \"", "\"7\""},
      {"6", "x", "y", " 3 ", "1" + s + "5" + s + "0", "09"},
      {"", "", "", "", "", ""},
  };
  put(rows);
  const Table before = snapshot();
  EXPECT_EQ(firstDifference(saveAndLoad(), before), "");
}

// The same for random tables drawn from the characters that matter to the
// file's field rules.
TEST_P(ArticleFiles, SaveThenLoadKeepsRandomTables) {
  QRandomGenerator random(20261222);
  const QString alphabet = QStringLiteral("\"\";;,,.. aZ0197ЖЂ") + sep();
  auto text = [&](int maxLength) {
    QString out;
    const int n = random.bounded(maxLength + 1);
    for (int i = 0; i < n; ++i) out += alphabet[random.bounded(int(alphabet.size()))];
    return out;
  };
  // What a tax cell can hold: a load turns any other text starting with a
  // digit 0-8 into a letter or refuses the file.
  const QStringList taxCells = {"А", "J", "", "г", "x" + QString(sep()) + "y", "\"", "12", "09", " 7", "Ж\"", "\"7\""};
  for (int round = 0; round < 3; ++round) {
    for (int r = 1; r <= 3000; ++r) {
      for (int c = 0; c < 5; ++c) table().setCell(c, r, text(c == ColName ? 40 : 8));
      table().setCell(ColTax, r, taxCells[random.bounded(int(taxCells.size()))]);
    }
    const Table before = snapshot();
    ASSERT_EQ(firstDifference(saveAndLoad(), before), "") << "round " << round;
  }
}

// The untouched table keeps the file's plain form: no quotes around the
// number, the department and the price.
TEST_P(ArticleFiles, PlainCellsAreWrittenWithoutQuotes) {
  click("btnAFSave");
  QFile f(files.savePath);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray first = f.readLine();
  const QByteArray expected = GetParam() ? QByteArray("1;\"\";\"\";1;0,00;\"\xC0\"\r\n")
                                         : QByteArray("1,\"\",\"\",1,0.00,\"\xC0\"\r\n");
  EXPECT_EQ(first, expected);
}

// A file that holds a control character in a cell loads as it is; saving
// that table is refused at that cell, and the old file stays.
TEST_P(ArticleFiles, SavingACellWithAControlCharacterIsRefusedAtThatCell) {
  const QByteArray s = QString(sep()).toLatin1();
  files.openPath = writeFile("tab.csv", "1" + s + "\"A\"" + s + "\"\"" + s + "1" + s + "0" + s + "\"\xC0\"\r\n" +
                                            "2" + s + "\"KAFA\tESPRESSO\"" + s + "\"\"" + s + "1" + s + "0" + s + "\"\xC0\"\r\n");
  click("btnAFLoad");
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(table().cell(ColName, 2), "KAFA\tESPRESSO");
  const QString old = writeFile("old.csv", "OLD");
  files.savePath = old;
  click("btnAFSave");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text, text::DataError);
  EXPECT_EQ(form->articles().grid()->currentIndex(), table().index(2, ColName));
  QFile f(old);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "OLD");
  // The editor shows the name without it, so a correction mends the row.
  EXPECT_EQ(form->articles().edtArticleName->text(), "KAFAESPRESSO");
  messenger.messages.clear();
  click("btnACor");
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(table().cell(ColName, 2), "KAFAESPRESSO");
  click("btnAFSave");
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::WrittenOk);
}

// The load reads no more than a bounded line and only regular files; a
// refused file changes nothing and says so.
TEST_P(ArticleFiles, LoadRefusesWhatIsNoArticleFile) {
  const QByteArray s = QString(sep()).toLatin1();
  const QByteArray line = "1" + s + "\"NEW\"" + s + "\"\"" + s + "1" + s + "0" + s + "\"\xC0\"\r\n";
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
  struct Case {
    const char* what;
    QString path;
  };
  const Case cases[] = {
      {"a line without end", writeFile("long.csv", QByteArray(1 << 20, 'x'))},
      {"one over-long line among good ones",
       writeFile("mid.csv", line.repeated(1500) + QByteArray(5000, 'y') + "\r\n" + line.repeated(1499))},
      {"a device without end", "/dev/zero"},
      {"a pipe that nobody writes", dir.filePath("fifo")},
      {"a folder", dir.path()},
  };
  table().setCell(ColName, 1, "OLD");
  const Table before = snapshot();
  for (const Case& c : cases) {
    messenger.messages.clear();
    files.openPath = c.path;
    QElapsedTimer t;
    t.start();
    click("btnAFLoad");
    EXPECT_LT(t.elapsed(), 2000) << c.what;
    ASSERT_EQ(messenger.messages.size(), 1) << c.what;
    EXPECT_EQ(messenger.messages[0].title, text::TitleError) << c.what;
    EXPECT_EQ(messenger.messages[0].text, text::DataError) << c.what;
    EXPECT_EQ(firstDifference(snapshot(), before), "") << c.what;
  }
  // A line far longer than any article line, but within the bound, reads.
  messenger.messages.clear();
  files.openPath = writeFile("wide.csv", "1" + s + "\"" + QByteArray(3000, 'N') + "\"\r\n");
  click("btnAFLoad");
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(table().cell(ColName, 1), QString(3000, u'N'));
}

INSTANTIATE_TEST_SUITE_P(Locales, ArticleFiles, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CommaLocale" : "PointLocale"; });

}  // namespace
