/*
 * Checks the search for an article by name or bar code, first as a function on a filled table and
 * then through the search window attached to a real panel. The function gives the row found, or 0
 * for none. The window turns that into a message and moves the panel's current row, which in turn
 * fills the editor. The two kinds of search compare differently: names match by part and bar codes
 * only as a whole.
 */
#include "ui/articlepanel.h"
#include "catalogue/articlesearch.h"
#include "ui/filechooser.h"
#include "ui/pretraga.h"
#include "link/registerstate.h"
#include "recording.h"

#include "scriptedfiles.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace orvo;

namespace {

class SearchTable : public ::testing::Test {
 protected:
  // Column 1 holds names and column 2 bar codes. The rows are chosen to collide: 10 and 20 both
  // contain KAFA, 30 is the same word in Cyrillic, 10 and 25 share a bar code, and 12 differs from
  // them by a leading blank.
  void SetUp() override {
    t.fillStartup(u',');
    t.setCell(1, 10, "CRNA KAFA");
    t.setCell(1, 20, "KAFA MLEVENA");
    t.setCell(1, 30, "КАФА");
    t.setCell(1, 40, " ");
    t.setCell(2, 10, "123");
    t.setCell(2, 11, "1234");
    t.setCell(2, 12, " 123");
    t.setCell(2, 25, "123");
    t.setCell(2, 26, "AbC");
  }
  ArticleTable t;
};

// The text may match anywhere in a name, even across a blank: "A M" is found inside "KAFA
// MLEVENA". Text that is empty after trimming finds nothing, although an empty string is part of
// every name.
TEST_F(SearchTable, ByName) {
  struct Case {
    QString text;
    int row;
  };
  const Case cases[] = {
      {"kafa", 10},       // Latin letters fold to capitals; the first match wins
      {"  kafa \t", 10},  // blanks and control characters around it are dropped
      {"mlevena", 20},
      {"A M", 20},
      {"КАФА", 30},
      {"кафа", 0},        // Cyrillic is compared as typed
      {"   ", 0},         // nothing left to look for
      {"\t\r\n", 0},
      {"", 0},
      {"čaj", 0},
      {"CRNA KAFA ", 10},
      {"CRNA  KAFA", 0},  // inner blanks stay
  };
  for (const Case& c : cases) EXPECT_EQ(findArticle(t, c.text, SearchBy::Name), c.row) << c.text.toStdString();
}

// Bar codes are compared exactly, without trimming or folding: " 123" finds row 12, "123 " finds
// nothing, and "abc" does not find "AbC". Unlike the name search, the last match wins, so "123"
// gives 25 and not 10.
TEST_F(SearchTable, ByBarcode) {
  struct Case {
    QString text;
    int row;
  };
  const Case cases[] = {
      {"123", 25},  // the last of equal bar codes
      {"1234", 11}, {" 123", 12}, {"123 ", 0}, {"12", 0}, {"abc", 0}, {"AbC", 26}, {"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findArticle(t, c.text, SearchBy::Barcode), c.row) << c.text.toStdString();
}

// With rows 10 and 20 emptied no name holds a Latin A; the one in row 30 is Cyrillic.
TEST_F(SearchTable, EmptyNamesNeverMatch) {
  t.setCell(1, 10, "");
  t.setCell(1, 20, "");
  EXPECT_EQ(findArticle(t, "A", SearchBy::Name), 0);
}

// The search window working on a real article panel.
class SearchWindow : public ::testing::Test {
 protected:
  // The panel keeps the window's address, so window must stay declared before it.
  SearchWindow() : panel(&group, messages, files, reg, &window, nullptr, [] { return QString(); }) {
    group.resize(524, 313);
    // The window's start-up steps for the article group.
    panel.startup();
    panel.selectEditorDefaults();
    panel.setSearchCaptions();
    panel.table().setCell(1, 10, "CRNA KAFA");
    panel.table().setCell(2, 10, "555");
    panel.table().setCell(2, 2000, "777");
    panel.table().setCell(1, 2000, "SOK");
  }
  // Goes through the button as a user would; the outcome shows in LblTrazi and in the panel's
  // current row.
  void search(const QString& text, SearchBy by) {
    window.EdtTrazi->setText(text);
    window.setSearchBy(by);
    window.BtnTrazi->click();
  }
  QGroupBox group;
  orvo::testing::RecordingMessenger messages;
  orvo::testing::ScriptedFiles files;
  RegisterState reg;
  TfrmTrazi window;
  ArticlePanel panel;
};

TEST_F(SearchWindow, LooksAsDefined) {
  EXPECT_EQ(window.windowTitle(), "Pretraživanje");
  EXPECT_EQ(window.size(), QSize(199, 95));
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.BtnTrazi->text(), "Тражи");
  EXPECT_EQ(window.rbBarKod->text(), "BarKod");
  EXPECT_EQ(window.rbNaziv->text(), "Naziv");
  EXPECT_EQ(window.searchBy(), SearchBy::Barcode);
  EXPECT_EQ(window.LblTrazi->text(), "");
  for (const char* name : {"EdtTrazi", "RadioGroup1", "BtnTrazi", "LblTrazi"})
    EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
}

// An empty or unsuccessful search changes only the message and leaves row 1 current. A match
// changes the row but keeps the column, and the editor then shows the article found.
TEST_F(SearchWindow, MessagesAndCurrentRow) {
  search("", SearchBy::Name);
  EXPECT_EQ(window.LblTrazi->text(), "Унесите податак за претраживање!!!");
  search("čaj", SearchBy::Name);
  EXPECT_EQ(window.LblTrazi->text(), "Артикал није пронађен");
  EXPECT_EQ(panel.currentRow(), 1);

  panel.grid()->setCurrentIndex(panel.table().index(1, 4));  // column 4 stays
  search("kafa", SearchBy::Name);
  EXPECT_EQ(window.LblTrazi->text(), "Пронађен артикал");
  EXPECT_EQ(panel.currentRow(), 10);
  EXPECT_EQ(panel.grid()->currentIndex().column(), 4);
  EXPECT_EQ(panel.edtArticleName->text(), "CRNA KAFA");
  EXPECT_EQ(panel.edtBarkod->text(), "555");

  search("777", SearchBy::Barcode);
  EXPECT_EQ(panel.currentRow(), 2000);
  EXPECT_EQ(panel.edtArticleName->text(), "SOK");
}

// The second search finds the row that is already current. Filling the editor again would lose
// what the user has typed but not yet stored.
TEST_F(SearchWindow, FoundCurrentRowKeepsTheEditor) {
  search("555", SearchBy::Barcode);
  ASSERT_EQ(panel.currentRow(), 10);
  panel.edtArticleName->setText("typed, not yet corrected");
  search("555", SearchBy::Barcode);
  EXPECT_EQ(window.LblTrazi->text(), "Пронађен артикал");
  EXPECT_EQ(panel.edtArticleName->text(), "typed, not yet corrected");
}

TEST_F(SearchWindow, ReaderCodeSelectsBarcodeSearch) {
  window.setSearchBy(SearchBy::Name);
  window.setBarcode("777");
  EXPECT_EQ(window.EdtTrazi->text(), "777");
  EXPECT_EQ(window.searchBy(), SearchBy::Barcode);
}

TEST_F(SearchWindow, FindButtonShowsTheWindow) {
  int shown = 0;
  // Replaces the showing of the window, which is modal, so the click can be tested without a user
  // to close it.
  panel.setSearchShower([&](TfrmTrazi& w) {
    EXPECT_EQ(&w, &window);
    ++shown;
  });
  EXPECT_EQ(panel.BtnPretraga->text(), "Пронађи");
  panel.BtnPretraga->click();
  EXPECT_EQ(shown, 1);
}

}  // namespace
