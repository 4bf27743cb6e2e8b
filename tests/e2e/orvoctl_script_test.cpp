// orvoctl as a nightly script meets it: article files as stock systems and
// spreadsheets write them, refused whole before anything goes to the line;
// a UTF-8 export written with its names intact; a line lost in the middle
// of a write; standard output that cannot be written; a port that would
// not open.

#include "fileio.h"
#include "heldterminal.h"
#include "orvoctlrun.h"
#include "regsimprocess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

using orvo::testing::articleFile;
using orvo::testing::HeldTerminal;
using orvo::testing::readFile;
using orvo::testing::regsim;
using orvo::testing::RegsimProcess;
using orvo::testing::run;
using orvo::testing::shown;
using orvo::testing::writeFile;

QByteArray utf8(const QString& text) { return text.toUtf8(); }

// articleFile(3000) with line n replaced (its line end kept).
QByteArray withLine(int n, const QByteArray& line) {
  QList<QByteArray> lines = articleFile(3000).split('\n');
  lines[n - 1] = line + '\r';
  return lines.join('\n');
}

// Every file a write refuses ends with exit 2 before anything goes to the
// line, saying where and why; the register is never entered.
TEST(OrvoctlArticleFile, BadFilesExitTwoWithNothingSent) {
  HeldTerminal line;
  ASSERT_FALSE(line.path().isEmpty());
  QTemporaryDir dir;
  const QString a = QStringLiteral("А");  // the first tax letter
  const struct {
    const char* what;
    QByteArray bytes;
    QStringList options;
    QStringList err;
  } cases[] = {
      {"a character Windows-1251 has not, in UTF-8",
       utf8("1,\"Kafa ☕\",\"\",1,1.5,\"" + a + "\"\r\n2,\"Хлеб\",\"\",1,1.5,\"" + a + "\"\r\n"),
       {},
       {"line 1: the name holds the character \"☕\" (U+2615)"}},
      {"a bar code a spreadsheet made a number", withLine(5, "5,\"ART 5\",\"8.60E+12\",5,5.5,\"\xC0\""), {},
       {"line 5: the bar code \"8.60E+12\" is not 0 to 14 digits", "drops leading zeros"}},
      {"a bar code with dashes", withLine(6, "6,\"ART 6\",\"860-0000-00001-7\",6,6.5,\"\xC0\""), {},
       {"line 6: the bar code \"860-0000-00001-7\""}},
      {"a bar code of letters", withLine(7, "7,\"ART 7\",\"abc\",7,7.5,\"\xC0\""), {},
       {"line 7: the bar code \"abc\""}},
      {"a bar code of 18 digits", withLine(8, "8,\"ART 8\",\"123456789012345678\",8,8.5,\"\xC0\""), {},
       {"line 8: the bar code \"123456789012345678\""}},
      {"a name of 37 characters", withLine(2, "2,\"" + QByteArray(37, 'N') + "\",\"1\",2,2.5,\"\xC0\""), {},
       {"line 2: the name \"NNNNN", "has 37 characters, and the register holds at most 36"}},
      {"a bad tax letter in line 2000", withLine(2000, "2000,\"ART 2000\",\"102000\",0,2000.5,\"Q\""), {},
       {"line 2000: the tax letter \"Q\" is refused: one of " + QStringLiteral("А Г Д Ђ Е Ж И J К")}},
      {"a price finer than hundredths", withLine(17, "17,\"ART 17\",\"100017\",7,17.555,\"\xC0\""), {},
       {"line 17: the price \"17.555\" is refused"}},
      {"semicolons where commas separate", articleFile(3).replace(',', ';'), {},
       {"the first line splits into 1 field(s) at the separator \",\"", "give --separator ';'"}},
      {"tabs where commas separate", articleFile(3).replace(',', '\t'), {}, {"give --separator tab"}},
      {"a price typed with the separator's comma", withLine(5, "5,\"ART 5\",\"5\",5,1,5,\"\xC3\""), {},
       {"line 5: the line has 7 field(s)"}},
      {"a line past the 3000th", articleFile(3000) + "3001,\"ART 3001\",\"\",1,1,\"\xC0\"\r\n", {},
       {"line 3001: the register holds 3000 articles"}},
      {"an empty file", {}, {}, {"holds no article line"}},
      {"an empty line at the end", articleFile(3) + "\r\n", {}, {"line 4: the line is empty"}},
      {"Windows-1251 said to be UTF-8", withLine(3, "3,\"\xD5\xEB\xE5\xE1\",\"3\",3,3.5,\"\xC0\""),
       {"--encoding", "utf-8"}, {"line 1: this line is not UTF-8 text"}},
      {"an encoding that is none", articleFile(3), {"--encoding", "latin1"}, {"--encoding latin1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath("prices.csv");
    writeFile(path, c.bytes);
    const orvo::testing::Ran r = run(QStringList{"--port", line.path(), "articles", "write", path} + c.options);
    EXPECT_EQ(r.exit, 2) << shown(r);
    for (const QString& piece : c.err) EXPECT_TRUE(r.err.contains(piece)) << piece.toStdString() << "\n" << shown(r);
    if (c.options.isEmpty()) {
      EXPECT_TRUE(r.err.contains("Nothing was written into the register.")) << shown(r);
    }
    EXPECT_EQ(line.sent().toHex().toStdString(), "");
  }
}

// A stock system's UTF-8 export, with a byte-order mark or without, with tax
// letters or digits, goes in with its names as they are; the file read back
// is the window's Windows-1251 unless UTF-8 is asked for. A bad row late in
// a later file changes nothing.
TEST(OrvoctlArticleFile, Utf8ExportsGoInWithTheirNames) {
  RegsimProcess sim(regsim(), {});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString port = sim.path();
  QTemporaryDir dir;
  const QString in = dir.filePath("export.csv");
  const QString back = dir.filePath("back.csv");
  const QString names[] = {QStringLiteral("Хлеб бели"), QStringLiteral("Млеко 2,8% „Имлек“"),
                           QStringLiteral("Ђевреци Љубичица")};
  const struct {
    const char* what;
    QByteArray mark;
    QString tax;  // of the second line
  } cases[] = {
      {"without a mark, tax letters", {}, QStringLiteral("Ђ")},
      {"with a mark, tax digits", "\xEF\xBB\xBF", QStringLiteral("3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QString text = QStringLiteral("1,\"%1\",\"8600000000017\",1,45.5,\"А\"\r\n").arg(names[0]);
    text += QStringLiteral("2,\"%1\",\"0012\",2,119.99,\"%2\"\n").arg(QString(names[1]).replace("\"", "\"\""), c.tax);
    text += QStringLiteral("3,\"%1\",\"\",0,0,\"Г\"\n").arg(names[2]);
    writeFile(in, c.mark + text.toUtf8());
    orvo::testing::Ran r = run({"--port", port, "articles", "write", in});
    ASSERT_EQ(r.exit, 0) << shown(r);

    r = run({"--port", port, "articles", "read", back});
    ASSERT_EQ(r.exit, 0) << shown(r);
    const QByteArray win = readFile(back);
    EXPECT_TRUE(win.startsWith("1,\"\xD5\xEB\xE5\xE1 \xE1\xE5\xEB\xE8\",\"8600000000017\",1,45.5,\"\xC0\"\r\n"))
        << win.left(120).toHex().toStdString();
    r = run({"--port", port, "--encoding", "utf-8", "articles", "read", back});
    ASSERT_EQ(r.exit, 0) << shown(r);
    const QString got = QString::fromUtf8(readFile(back));
    EXPECT_TRUE(got.startsWith(QStringLiteral("1,\"Хлеб бели\",\"8600000000017\",1,45.5,\"А\"\r\n"
                                              "2,\"Млеко 2,8% „Имлек“\",\"0012\",2,119.99,\"Ђ\"\r\n"
                                              "3,\"Ђевреци Љубичица\",\"\",0,0,\"Г\"\r\n")))
        << got.left(200).toStdString();
    // What the window's Windows-1251 file would hold, in UTF-8 bytes.
    EXPECT_EQ(got.count("\r\n"), 3000);
  }

  // Rows 1 to 1999 of this file differ from the register's, and row 2000
  // is refused: none of them goes in.
  const QByteArray before = readFile(back);
  writeFile(in, withLine(2000, "2000,\"ART 2000\",\"102000\",0,2000.5,\"Q\""));
  orvo::testing::Ran r = run({"--port", port, "articles", "write", in});
  EXPECT_EQ(r.exit, 2) << shown(r);
  r = run({"--port", port, "--encoding", "utf-8", "articles", "read", back});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(readFile(back), before);
}

// A register that keeps whole units gets and gives its prices in them: the
// article commands read its decimals setting first.
TEST(OrvoctlArticleFile, PricesGoInTheRegistersOwnUnit) {
  RegsimProcess sim(regsim(), {"--whole-units", "--numbered-articles"});
  ASSERT_FALSE(sim.path().isEmpty());
  QTemporaryDir dir;
  const QString back = dir.filePath("back.csv");
  orvo::testing::Ran r = run({"--port", sim.path(), "articles", "read", back});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(readFile(back).startsWith("1,\"ART 1\",\"1\",1,1,")) << readFile(back).left(60).toStdString();

  const QString in = dir.filePath("prices.csv");
  writeFile(in, "1,\"Hleb\",\"\",1,45,\"\xC0\"\r\n");
  r = run({"--port", sim.path(), "articles", "write", in});
  ASSERT_EQ(r.exit, 0) << shown(r);
  r = run({"--port", sim.path(), "articles", "read", back});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(readFile(back).startsWith("1,\"Hleb\",\"\",1,45,")) << readFile(back).left(60).toStdString();

  // A price finer than the register's unit is refused before anything is written.
  const QByteArray before = readFile(back);
  writeFile(in, "1,\"Hleb\",\"\",1,45,\"\xC0\"\r\n2,\"ART 2\",\"2\",2,45.5,\"\xC0\"\r\n");
  r = run({"--port", sim.path(), "articles", "write", in});
  EXPECT_EQ(r.exit, 2) << shown(r);
  r = run({"--port", sim.path(), "articles", "read", back});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(readFile(back), before);
}

// The line lost in the middle of a write: the register asked for article 38
// and never answered again, so articles 1 to 37 are in it.
TEST(OrvoctlArticleFile, ALineLostDuringTheWriteSaysHowFarItGot) {
  // Frame 1 enters service mode, frame 2 reads the identity, frame 3 the
  // tax rates for the price unit, frames 4 on carry the articles: regsim
  // takes article 37 as frame 40 and closes the line on article 38.
  RegsimProcess sim(regsim(), {"--close-after", "41"});
  ASSERT_FALSE(sim.path().isEmpty());
  QTemporaryDir dir;
  const QString in = dir.filePath("prices.csv");
  writeFile(in, articleFile(3000));
  const orvo::testing::Ran r = run({"--port", sim.path(), "articles", "write", in});
  EXPECT_EQ(r.exit, 4) << shown(r);
  EXPECT_TRUE(r.err.contains("Articles 1 to 37 written, 38 to 3000 not.")) << shown(r);
}

// A result that cannot be written is an error with a message, whatever the
// register did: a full disk, a reader that went away.
TEST(OrvoctlOutput, AFailedStandardOutputIsAnError) {
  const QStringList commands[] = {
      {"--port", "DEMO", "--json", "read", "merchant"},
      {"--port", "DEMO", "read", "departments"},
      {"--json", "ports"},
      {"--help"},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.join(' ').toStdString());
    {
      const orvo::testing::Ran r = run(args, orvo::testing::environment(), 30000,
                                       [](QProcess& p) { p.setStandardOutputFile("/dev/full"); });
      EXPECT_EQ(r.exit, 2) << shown(r);
      EXPECT_TRUE(r.err.contains("Standard output could not be written: No space left on device.")) << shown(r);
    }
    {
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      ::close(fds[0]);  // nobody reads
      const int writer = fds[1];
      const orvo::testing::Ran r = run(args, orvo::testing::environment(), 30000, [writer](QProcess& p) {
        p.setChildProcessModifier([writer] { ::dup2(writer, STDOUT_FILENO); });
      });
      ::close(writer);
      EXPECT_EQ(r.exit, 2) << shown(r);
      EXPECT_TRUE(r.err.contains("Standard output could not be written: Broken pipe.")) << shown(r);
    }
  }
}

// A port that would not open is told in the program's own words, never
// the window's dialog text in Windows words.
TEST(OrvoctlPort, OwnWordsForAPortThatWouldNotOpen) {
  QTemporaryDir dir;
  const QString file = dir.filePath("notes.txt");
  writeFile(file, "a plain file\n");
  const struct {
    QString port;
    QString err;
  } cases[] = {
      {"/dev/null", "/dev/null is not a serial port."},
      {"/dev/orvo-none", "Port /dev/orvo-none does not exist."},
      {file, file + " is not a serial port."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port.toStdString());
    const orvo::testing::Ran r = run({"--port", c.port, "identity"});
    EXPECT_EQ(r.exit, 4) << shown(r);
    EXPECT_TRUE(r.err.contains(c.err)) << shown(r);
    EXPECT_EQ(r.err.count('\n'), 1) << shown(r);
    EXPECT_FALSE(r.err.contains("win error code") || r.err.contains("Ne mogu")) << shown(r);
  }
}

}  // namespace
