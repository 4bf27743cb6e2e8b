/*
 * Drives the article panel as an operator would, by editing fields, choosing rows and clicking
 * buttons, and then checks the table, the messages and the files on disk. The fixture builds the
 * panel inside a group box and replaces the file dialogs and message boxes with objects that
 * return prepared paths and record what was shown. Corrections go from the editor fields to the
 * current row, and changing the row goes the other way. Whole-table snapshots show that a refused
 * correction or load changes no cell, and the file tests check that a failed save leaves the old
 * file as it was.
 */
#include "ui/articlepanel.h"
#include "ui/filechooser.h"
#include "link/registerstate.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace orvo;

namespace {

// Answers the file dialogs with prepared paths and keeps each proposed name for saving and
// opening. An empty path stands for a cancelled dialog.
class ScriptedFiles : public FileChooser {
 public:
  QString saveFileName(const QString& proposed) override {
    proposals.append(proposed);
    return save;
  }
  QString openFileName(const QString& proposed) override {
    proposals.append(proposed);
    return open;
  }
  QString pdfFileName(const QString&) override { return {}; }
  QString profileFileName(const QString&, bool) override { return {}; }
  QString save, open;
  QStringList proposals;
};

// A panel in its group, started as the window starts it, in a locale with
// the comma as decimal separator unless a test picks another.
class Panel : public ::testing::Test {
 protected:
  // The default locale is set before the panel is built, because the start-up price text and the
  // price check depend on its decimal separator. The serial number is passed as a function, so a
  // test can change it after the panel exists.
  explicit Panel(const QLocale& locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia))
      : locale_((QLocale::setDefault(locale), QLocale())),
        panel(&group, messages, files, reg, nullptr, nullptr, [this] { return serial; }) {
    // The same size is the frame in which the placement test expects every control.
    group.resize(524, 313);
    // The window's start-up steps for the article group.
    panel.startup();
    panel.selectEditorDefaults();
    panel.setSearchCaptions();
    group.setFont(QFont("Arial", 8));  // the window's base font
  }
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  ~Panel() override { QLocale::setDefault(QLocale::c()); }

  // The file is closed when the function returns, so the content is complete before the panel
  // opens the path.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  static QByteArray readFile(const QString& path) {
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }
  // Copies all cells, including the header row, so that a change anywhere in the table is noticed.
  QList<QStringList> snapshot() {
    QList<QStringList> rows;
    for (int r = 0; r <= 3000; ++r) {
      QStringList row;
      for (int c = 0; c < 6; ++c) row << panel.table().cell(c, r);
      rows << row;
    }
    return rows;
  }
  // Earlier messages are dropped first, so the count afterwards belongs to this one correction.
  void correct(const QString& price) {
    messages.messages.clear();
    panel.edtAPrice->setText(price);
    panel.btnACor->click();
  }

  // Members are built in the order of declaration, so this one must stay ahead of the panel for
  // the locale to be set in time. The group, messages, files and register state also precede the
  // panel, which receives them in its constructor.
  QLocale locale_;
  QTemporaryDir dir;
  QString serial;
  QGroupBox group;
  orvo::testing::RecordingMessenger messages;
  ScriptedFiles files;
  RegisterState reg;
  ArticlePanel panel;
};

TEST_F(Panel, StartupEditorAndGrid) {
  EXPECT_EQ(panel.edtArticleName->text(), "");
  EXPECT_EQ(panel.edtBarkod->text(), "");
  EXPECT_EQ(panel.edtAPrice->text(), "0,00");
  // The editor starts with its own defaults and not with a copy of row 1: the unit box shows 0
  // while the cell holds 1.
  EXPECT_EQ(panel.cbAStand->currentText(), "0");
  EXPECT_EQ(panel.table().cell(3, 1), "1");
  EXPECT_EQ(panel.cbATG->currentText(), "А");
  QStringList letters;
  for (int i = 0; i < panel.cbATG->count(); ++i) letters << panel.cbATG->itemText(i);
  // The order matters, because a position in this list is also the digit that selects the letter.
  // The entry at position 7 is the Latin J.
  EXPECT_EQ(letters, QStringList({"А", "Г", "Д", "Ђ", "Е", "Ж", "И", "J", "К"}));
  EXPECT_FALSE(panel.cbATG->isEditable());
  ASSERT_EQ(panel.cbAStand->count(), 10);
  EXPECT_EQ(panel.cbAStand->itemText(9), "9");
  EXPECT_TRUE(panel.cbAStand->isEditable());
  EXPECT_EQ(panel.grid()->currentIndex(), panel.table().index(1, 1));
  EXPECT_EQ(panel.currentRow(), 1);

  QTableView* g = panel.grid();
  EXPECT_EQ(g->objectName(), "sgArticles");
  // The captions are shown by the view's header, so the header row inside the table is hidden.
  EXPECT_TRUE(g->isRowHidden(0));
  const int widths[] = {30, 128, 84, 33, 88, 16};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g->columnWidth(c), widths[c]) << c;
  EXPECT_EQ(g->rowHeight(5), 17);
  EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Назив артикла :");
}

TEST_F(Panel, ControlsCaptionsAndPlacement) {
  EXPECT_EQ(group.title(), " Артикли : ");
  const std::pair<const char*, const char*> captions[] = {
      {"Label39", "Бр"}, {"Label18", "Назив артикла :"}, {"LabelBarkod", "Бар-код :"}, {"Label21", "Од."},
      {"Label16", "Цена :"}, {"Label17", "динара"}, {"Label6", "П. Ст."},
  };
  for (auto [name, text] : captions) {
    auto* l = group.findChild<QLabel*>(name);
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text(), QString::fromUtf8(text)) << name;
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"btnACor", "Исправка"}, {"btnAFSave", "Снимање у фаjл"}, {"btnAFLoad", "Читање из фаjла"},
      {"btnARead", "Читање из касе"}, {"btnAWrite", "Унос у касу"}, {"BtnPretraga", "Пронађи"},
  };
  for (auto [name, text] : buttons) {
    auto* b = group.findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->text(), QString::fromUtf8(text)) << name;
    // The caption must fit in the button's own font with at least 8 pixels to spare.
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << name;
  }
  EXPECT_EQ(panel.btnARead(), group.findChild<QPushButton*>("btnARead"));
  EXPECT_EQ(panel.btnAWrite(), group.findChild<QPushButton*>("btnAWrite"));
  for (const char* name : {"edtArticleName", "edtBarkod", "cbAStand", "edtAPrice", "cbATG", "BitBtn1"})
    EXPECT_NE(group.findChild<QWidget*>(name), nullptr) << name;
  // The limit of 36 equals what the name column's mask can hold, so both ways of entering a name
  // accept the same length.
  EXPECT_EQ(panel.edtArticleName->property("typingLimit").toInt(), 36);
  EXPECT_EQ(panel.edtBarkod->property("typingLimit").toInt(), 13);
  EXPECT_EQ(panel.edtAPrice->property("typingLimit").toInt(), 10);

  // Every control inside the group and none over another.
  QList<QWidget*> kids;
  // Only direct children of the group are collected, since their geometry is in the group's
  // coordinates.
  for (QObject* o : group.children())
    if (auto* w = qobject_cast<QWidget*>(o)) kids << w;
  for (QWidget* a : kids) {
    EXPECT_TRUE(QRect(0, 0, 524, 313).contains(a->geometry())) << a->objectName().toStdString();
    for (QWidget* b : kids) {
      // A control always overlaps itself, so that pair is left out.
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " / " << b->objectName().toStdString();
    }
  }
}

TEST_F(Panel, EditorFollowsTheCurrentRow) {
  panel.table().setCell(1, 5, "SOK");
  panel.table().setCell(2, 5, "860");
  panel.table().setCell(3, 5, "12");
  panel.table().setCell(4, 5, "3,50");
  panel.table().setCell(5, 5, "Ђ");
  panel.table().setCell(5, 6, "");
  panel.table().setCell(5, 7, "Ј");  // the Cyrillic letter is none of the nine
  panel.table().setCell(5, 8, "г");
  // Selecting the row is enough to fill all the editor fields from its cells.
  panel.setCurrentRow(5);
  EXPECT_EQ(panel.edtArticleName->text(), "SOK");
  EXPECT_EQ(panel.edtBarkod->text(), "860");
  EXPECT_EQ(panel.cbAStand->currentText(), "12");
  EXPECT_EQ(panel.edtAPrice->text(), "3,50");
  // Ђ is the fourth letter, at position 3.
  EXPECT_EQ(panel.cbATG->currentIndex(), 3);
  // An empty cell, the Cyrillic Ј and a small г match no letter in the box, which then goes to
  // position 2. Row 5 left it at 3, so the first step shows that the old choice is not kept. The
  // cell chosen is in column 2, so a move to any of these rows updates the editor even outside the
  // name column.
  for (int row : {6, 7, 8}) {
    panel.grid()->setCurrentIndex(panel.table().index(row, 2));
    EXPECT_EQ(panel.cbATG->currentIndex(), 2) << row;
  }
}

TEST_F(Panel, CorrectionStoresTheEditor) {
  panel.setCurrentRow(9);
  panel.edtArticleName->setText("KAFA");
  panel.edtBarkod->setText("8601234");
  panel.cbAStand->setEditText("12");  // refused only by the write to the register
  panel.cbATG->setCurrentIndex(7);
  correct("12,50");
  EXPECT_TRUE(messages.messages.isEmpty());
  const QStringList row = {panel.table().cell(1, 9), panel.table().cell(2, 9), panel.table().cell(3, 9),
                           panel.table().cell(4, 9), panel.table().cell(5, 9)};
  // The price is stored in its shortened form, and position 7 of the letter box gives the Latin J.
  EXPECT_EQ(row, QStringList({"KAFA", "8601234", "12", "12,5", "J"}));
  correct(",5");
  EXPECT_EQ(panel.table().cell(4, 9), "0,5");
}

TEST_F(Panel, BadPricesLeaveTheRow) {
  panel.setCurrentRow(9);
  panel.edtArticleName->setText("KAFA");
  // Taken after the name was typed: a refused price must also keep the new name out of the row.
  const auto before = snapshot();
  for (const char* bad : {"12,345", "10000000", "", "-0", "1-2"}) {
    correct(bad);
    // The assertion protects the access to the first message below.
    ASSERT_EQ(messages.messages.size(), 1) << bad;
    EXPECT_EQ(messages.messages[0].title, "Грешка !!! ");
    EXPECT_EQ(messages.messages[0].text, "Грешка у подацима");
    EXPECT_EQ(panel.edtAPrice->text(), QString(bad));  // the editor keeps what was typed
  }
  correct("12,3x");
  // This input holds the separator but is no number, so the text quotes it instead of giving the
  // general data error.
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].title, "Грешка !!! ");
  EXPECT_TRUE(messages.messages[0].text.contains("'12,3x'"));
  // With fractions switched off the panel refuses 12,5, which it would otherwise accept. The
  // setting is read at each correction and not only at start-up.
  reg.fractionsSetting = false;
  correct("12,5");
  EXPECT_EQ(messages.messages.size(), 1);
  // The comparison has to come before the next correction, which is accepted and changes the row.
  EXPECT_EQ(snapshot(), before);
  // This amount is allowed only without fractions. With them the limit is 9999999,99.
  correct("999999999");
  EXPECT_TRUE(messages.messages.isEmpty());
  EXPECT_EQ(panel.table().cell(4, 9), "999999999");
}

class PointPanel : public Panel {
 protected:
  // This locale uses the point, and the base constructor sets it before the panel is built.
  PointPanel() : Panel(QLocale(QLocale::English, QLocale::UnitedStates)) {}
};

TEST_F(PointPanel, CorrectionWithThePoint) {
  EXPECT_EQ(panel.table().cell(4, 3000), "0.00");
  EXPECT_EQ(panel.edtAPrice->text(), "0.00");
  correct("12.50");
  EXPECT_EQ(panel.table().cell(4, 1), "12.5");
  correct("1e3");
  EXPECT_EQ(panel.table().cell(4, 1), "1000");
  correct("12,5");  // no decimal separator here: not a plain number
  EXPECT_EQ(messages.messages.size(), 1);
  // The refused text leaves the result of the correction before it.
  EXPECT_EQ(panel.table().cell(4, 1), "1000");
}

TEST_F(Panel, SaveWritesTheFileAndConfirms) {
  serial = "12345678";
  files.save = dir.filePath("ART_12345678.CSV");
  panel.table().setCell(1, 1, "A;\"B\"");
  panel.btnAFSave->click();
  EXPECT_EQ(files.proposals, QStringList({"ART_12345678.CSV"}));
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].title, "Информација !!!");
  EXPECT_EQ(messages.messages[0].text, "Подаци су успешно уписани!...");
  const QByteArray bytes = readFile(files.save);
  // Text fields are quoted and a quote inside them is doubled, so A;"B" is written as "A;""B""".
  // The number, unit and price stand without quotes, the letter А is the single Windows-1251 byte
  // C0, and lines end with CR and LF.
  EXPECT_TRUE(bytes.startsWith("1;\"A;\"\"B\"\"\";\"\";1;0,00;\"\xC0\"\r\n2;")) << bytes.left(40).toStdString();
  // One line for each article. The header row is not written.
  EXPECT_EQ(bytes.count('\n'), 3000);

  serial.clear();
  files.save.clear();  // cancelled: nothing written, nothing shown
  panel.btnAFSave->click();
  // An empty serial number still gives a usable proposal.
  EXPECT_EQ(files.proposals.last(), "ART_.CSV");
  EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(Panel, SaveThenLoadRestoresTheTable) {
  files.save = files.open = dir.filePath("a.csv");
  // Separators, single and doubled quotes, a lone space and Cyrillic letters are the texts that a
  // careless writer or reader of the format would damage.
  const QString names[] = {"A;B", "x\"\"y", "КАФА", "\"", " ", "a,b;c"};
  for (int k = 0; k < 6; ++k) {
    // The names go to rows 1, 501, 1001 and so on up to 2501, so they are spread over the file.
    panel.table().setCell(1, 1 + k * 500, names[k]);
    panel.table().setCell(4, 1 + k * 500, "12,5");
    // The small letter is stored directly and must come back small, because loading does not
    // capitalise it.
    panel.table().setCell(5, 1 + k * 500, "ж");
  }
  const auto saved = snapshot();
  panel.btnAFSave->click();
  ArticleTable& t = panel.table();
  // Overwriting the names ensures that the comparison below can succeed only if the load brings
  // them back.
  for (int r = 1; r <= 3000; ++r) t.setCell(1, r, "other");
  panel.btnAFLoad->click();
  EXPECT_EQ(messages.messages.size(), 1);  // only the save's confirmation
  EXPECT_EQ(snapshot(), saved);
}

TEST_F(Panel, LoadReplacesLeadingRowsAndReloadsTheEditor) {
  panel.table().setCell(1, 11, "STAYS");
  panel.setCurrentRow(40);
  // Ten lines for a table of 3000 articles. The first has a number that is not its row and a digit
  // in place of the tax letter.
  files.open = writeFile("ten.csv", QByteArray("77;\"PRVI\";\"5\";4;1,00;7\r\n") +
                                        QByteArray("2;\"\";\"\";1;0,00;\"\xC0\"\r\n").repeated(9));
  panel.btnAFLoad->click();
  EXPECT_TRUE(messages.messages.isEmpty());
  // The number is taken from the file as it stands, while the position of the line decides the
  // row: the tenth line says 2 and lands in row 10.
  EXPECT_EQ(panel.table().cell(0, 1), "77");
  // A digit in the tax field is translated to its letter, so 7 becomes J.
  EXPECT_EQ(panel.table().cell(5, 1), "J");
  EXPECT_EQ(panel.table().cell(0, 10), "2");
  // Rows beyond the last line of the file keep their contents.
  EXPECT_EQ(panel.table().cell(1, 11), "STAYS");
  EXPECT_EQ(panel.grid()->currentIndex(), panel.table().index(1, 1));
  EXPECT_EQ(panel.edtArticleName->text(), "PRVI");
  EXPECT_EQ(panel.cbAStand->currentText(), "4");
  EXPECT_EQ(panel.cbATG->currentIndex(), 7);
}

TEST_F(Panel, CancelledLoadStillGoesToRowOne) {
  panel.table().setCell(1, 1, "ROW ONE");
  panel.setCurrentRow(40);
  panel.edtArticleName->setText("typed");
  files.open.clear();
  panel.btnAFLoad->click();
  EXPECT_EQ(panel.grid()->currentIndex(), panel.table().index(1, 1));
  // The editor is reloaded from row 1 even though no file was read, so text typed but not stored
  // is lost.
  EXPECT_EQ(panel.edtArticleName->text(), "ROW ONE");
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(Panel, FailedLoadChangesNothing) {
  struct Case {
    const char* what;
    QString path;
    QString message;  // expected part of the message
  };
  QDir(dir.path()).mkdir("folder");
  // The first line is valid and the second is not, so a loader that stored lines as it read them
  // would leave NEW in row 1.
  const QString bad = writeFile("bad.csv", "1;\"NEW\";\"\";1;0,00;\"\xC0\"\r\n2;\"NEW\";\"\";1;0,00;1x\r\n");
  const Case cases[] = {
      {"sixth field 1x", bad, "'1x'"},
      {"missing file", dir.filePath("none.csv"), ""},
      {"a folder", dir.filePath("folder"), ""},
  };
  panel.table().setCell(1, 1, "OLD");
  panel.setCurrentRow(40);
  panel.edtArticleName->setText("typed");
  const auto before = snapshot();
  for (const Case& c : cases) {
    messages.messages.clear();
    files.open = c.path;
    panel.btnAFLoad->click();
    ASSERT_EQ(messages.messages.size(), 1) << c.what;
    EXPECT_EQ(messages.messages[0].title, "Грешка !!! ") << c.what;
    EXPECT_FALSE(messages.messages[0].text.isEmpty()) << c.what;
    // An empty expectation is contained in any text, so for the last two cases only the check for
    // a non-empty message counts.
    EXPECT_TRUE(messages.messages[0].text.contains(c.message)) << c.what;
    EXPECT_EQ(snapshot(), before) << c.what;
    // Unlike a cancelled load, a failed one keeps the current row and the text being typed.
    EXPECT_EQ(panel.currentRow(), 40) << c.what;
    EXPECT_EQ(panel.edtArticleName->text(), "typed") << c.what;
  }
}

TEST_F(Panel, FailedSaveKeepsTheOldFile) {
  const QString old = writeFile("old.csv", "OLD CONTENT");
  files.save = old;

  // A cell that Windows-1251 cannot hold refuses the save.
  panel.table().setCell(1, 17, "KAFA \u0101");
  panel.btnAFSave->click();
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].title, "Грешка !!! ");
  // The panel moves to the row with the character it could not write, so the operator can find it.
  EXPECT_EQ(panel.currentRow(), 17);
  EXPECT_EQ(readFile(old), "OLD CONTENT");
  // The cell is made writable again, so the next failure can come only from the size limit.
  panel.table().setCell(1, 17, "KAFA");

  // The disk fills part way: the file size limit stops the write.
  messages.messages.clear();
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal ignored
  // the write fails with EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Each of the 3000 lines takes more than ten bytes, so the file passes 4096 bytes long before
  // its end.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  panel.btnAFSave->click();
  // The limit and the handler apply to the whole process. They are restored before the assertions,
  // since a failing one leaves the test at once.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].title, "Грешка !!! ");
  EXPECT_EQ(messages.messages[0].text, qt_error_string(EFBIG));  // the error that stopped the write
  EXPECT_EQ(readFile(old), "OLD CONTENT");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"old.csv"}));  // no temporary left

  // A folder that does not exist.
  messages.messages.clear();
  files.save = dir.filePath("missing/a.csv");
  panel.btnAFSave->click();
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].title, "Грешка !!! ");
}

}  // namespace
