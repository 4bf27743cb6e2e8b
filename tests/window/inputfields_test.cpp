#include "catalogue/articletable.h"
#include "ui/pretraga.h"
#include "link/texttable.h"
#include "params/win1251.h"
#include "printers.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class Fields : public WindowTest {
 public:
  ArticleTable& table() { return form->articles().table(); }
  // Pastes text into a line edit as Ctrl+V would; returns what it then holds.
  static QString pasteInto(QLineEdit* e, const QString& clip) {
    QApplication::clipboard()->setText(clip);
    e->end(false);
    e->paste();
    return e->text();
  }
  // Opens the in-place editor of a cell of the grid and returns it.
  static QLineEdit* openEditor(QAbstractItemView* grid, const QModelIndex& index) {
    grid->setCurrentIndex(index);
    grid->edit(index);
    return qobject_cast<QLineEdit*>(grid->indexWidget(index));
  }
  void readIdentity() {
    enterServiceMode();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnWrite"); }));
    settle();
    messenger.messages.clear();
    sent();
  }
};

// A code copied from a spreadsheet cell carries its line end; no field
// takes it, typed or pasted, so it can never reach a file or the register.
TEST_F(Fields, PastedControlCharactersAreRefusedByEveryField) {
  readIdentity();
  ArticlePanel& a = form->articles();
  const std::pair<const char*, QLineEdit*> fields[] = {
      {"edtArticleName", a.edtArticleName},
      {"edtBarkod", a.edtBarkod},
      {"cbAStand", a.cbAStand->lineEdit()},
      {"edtAPrice", a.edtAPrice},
      {"edtDZL_DanNo", get<QLineEdit>("edtDZL_DanNo")},
      {"EdtTrazi", form->searchWindow().EdtTrazi},
  };
  for (auto [name, e] : fields) {
    ASSERT_NE(e, nullptr) << name;
    e->setText("12");
    for (const char* bad : {"34\r\n", "34\n", "3\t4", "\x01", "3\r4"})
      EXPECT_EQ(pasteInto(e, bad), "12") << name << " " << QByteArray(bad).toHex().toStdString();
    EXPECT_EQ(pasteInto(e, "34"), "1234") << name;  // a clean paste goes in
  }
}

// The same for every text field the window has, the port boxes and the
// fields of areas added later included: a name pasted with its line end
// into a port box is refused whole like any other paste.
TEST_F(Fields, NoTextFieldOfTheWindowTakesAControlCharacter) {
  QStringList checked;
  for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
    if (e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;  // pickers: digits only
    QString name = e->objectName();
    for (QObject* o = e; name.isEmpty() || name.startsWith("qt_"); o = o->parent()) name = o->parent()->objectName();
    e->setText("12");
    for (const char* bad : {"34\r\n", "34\n", "3\t4", "\x1f"})
      EXPECT_EQ(pasteInto(e, bad), "12") << name.toStdString() << " " << QByteArray(bad).toHex().toStdString();
    checked << name;
  }
  for (const char* name : {"CB_ComPort", "cbBCCom", "edtDZL_Name", "edtFTop", "edtS1Name", "edtOp1",
                           "edtValuta1", "edtRate1", "edtArticleName"})
    EXPECT_TRUE(checked.contains(name)) << name;
}

TEST_F(Fields, GridEditorsRefuseControlCharacters) {
  auto* grid = form->articles().grid();
  for (int column = ColName; column <= ColTax; ++column) {
    QLineEdit* e = openEditor(grid, table().index(7, column));
    ASSERT_NE(e, nullptr) << column;
    const QString before = e->text();
    e->end(false);
    QApplication::clipboard()->setText("5\r\n");
    e->paste();
    EXPECT_EQ(e->text(), before) << column;
    QTest::keyClick(e, Qt::Key_Escape);
  }
  auto* rates = get<QTableWidget>("sgTaxGroups");
  QLineEdit* e = openEditor(rates, rates->model()->index(1, 1));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(pasteInto(e, "20\n"), "");
  EXPECT_EQ(pasteInto(e, "20"), "20");
  QTest::keyClick(e, Qt::Key_Return);
  settle();
  EXPECT_EQ(rates->item(1, 1)->text(), "20");
}

// Text put in by the program, not typed, is refused where it leaves the tool.
TEST_F(Fields, ControlCharactersNeverReachTheRegister) {
  readIdentity();
  get<QLineEdit>("edtDZL_DanNo")->setText(QString::fromUtf8("ПИБ:101234567\r\n"));
  click("btnWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_FALSE(messenger.messages.isEmpty());
  EXPECT_EQ(messenger.messages.last().text, text::DataError);
  EXPECT_TRUE(ownEnabled("btnWrite"));

  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnTGWrite"); }));
  settle();
  sent();
  messenger.messages.clear();
  get<QTableWidget>("sgTaxGroups")->item(1, 1)->setText("20\n");
  click("btnTGWrite");
  EXPECT_TRUE(sent().isEmpty());  // not sent as "not set", no change used up
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
}

TEST_F(Fields, ArticleWithALineEndIsNotSent) {
  readyForArticles();
  for (int column : {int(ColName), int(ColBarcode)}) {
    table().setCell(ColName, 1, "KAFA");
    table().setCell(ColBarcode, 1, "8601");
    table().setCell(column, 1, "86\r\n01");
    click("btnAWrite");
    EXPECT_TRUE(sent().isEmpty()) << column;
    ASSERT_FALSE(messenger.messages.isEmpty()) << column;
    EXPECT_EQ(messenger.messages.last().title, text::TitleAttention);
    EXPECT_EQ(messenger.messages.last().text, text::DataErrorCancelled);
  }
}

// A register may answer with a control byte in a text (written there by
// another tool, say). The field keeps the text as it came, and the area's
// write refuses it with its data error instead of sending it back.
TEST_F(Fields, ControlBytesReadFromTheRegisterAreNotWrittenBack) {
  readIdentity();
  struct Case {
    const char* field;
    const char* readButton;
    const char* writeButton;
    QByteArray* record;
    int at;  // a byte inside the field's text
    QString error;
  };
  const Case cases[] = {
      {"edtFTop", "btnReadCliche", "btnWriteCliche", &reg.messages.record, 1, text::DataError},
      {"edtValuta1", "btnVRead", "btnVWrite", &reg.currencies.record, 1, text::DataErrorCancelled},
      {"edtOp1", "btnORead", "btnOWrite", &reg.cashiers.entries[1], 2, text::DataErrorCancelled},
      {"edtS1Name", "btnSTRead", "btnSTWrite", &reg.departments.record, 1, text::DataErrorCancelled},
  };
  for (const Case& c : cases) {
    (*c.record)[c.at] = '\t';
    const QByteArray stored = *c.record;
    auto* e = get<QLineEdit>(c.field);
    ASSERT_NE(e, nullptr) << c.field;
    e->clear();
    click(c.readButton);
    ASSERT_TRUE(waitFor([&] { return !e->text().isEmpty() && !form->engine().snapshot().RequestPending; })) << c.field;
    settle();
    EXPECT_TRUE(e->text().contains('\t')) << c.field;
    messenger.messages.clear();
    sent();
    click(c.writeButton);
    ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }, 2000)) << c.field;
    settle();
    EXPECT_FALSE(sent().contains('\t')) << c.field;
    EXPECT_EQ(*c.record, stored) << c.field;
    ASSERT_EQ(messenger.messages.size(), 1) << c.field;
    EXPECT_EQ(messenger.messages[0].text, c.error) << c.field;
  }
}

// Opening a cell's editor and leaving it without typing never changes the
// cell, whatever it holds: the name mask cannot show every character.
TEST_F(Fields, OpeningAndLeavingAnEditorKeepsTheCell) {
  struct Case {
    int column;
    QString text;
  };
  const Case cases[] = {
      {ColName, QString::fromUtf8("KAFA\u00ADESPRESSO")},  // soft hyphen
      {ColName, QStringLiteral("KAFA\u0098ESPRESSO")},    // byte 0x98
      {ColName, QStringLiteral("KAFA\x7F" "ESPRESSO")},  // DEL
      {ColName, QStringLiteral("KAFA\tESPRESSO")},        // TAB from a file
      {ColName, QStringLiteral("MLEKO 1.5% TETRA PAK 1L")},
      {ColName, QString(40, u'N')},                       // longer than the mask
      {ColName, QString()},
      {ColBarcode, QStringLiteral("86\t01")},
      {ColDepartment, QStringLiteral("12")},
      {ColPrice, QStringLiteral("0,5")},
      {ColTax, QString::fromUtf8("г")},  // a small letter from a file stays small
  };
  auto* grid = form->articles().grid();
  for (const Case& c : cases) {
    table().setCell(c.column, 9, c.text);
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
      QLineEdit* e = openEditor(grid, table().index(9, c.column));
      ASSERT_NE(e, nullptr) << c.column;
      QTest::keyClick(e, Qt::Key(key));
      settle();
      EXPECT_EQ(table().cell(c.column, 9), c.text) << c.column << " " << c.text.toStdString();
    }
    // Leaving by moving to another cell commits the editor too.
    openEditor(grid, table().index(9, c.column));
    grid->setCurrentIndex(table().index(10, c.column));
    settle();
    EXPECT_EQ(table().cell(c.column, 9), c.text) << c.column << " moved " << c.text.toStdString();
  }
}

// What is typed is still stored, with the mask's point left out.
TEST_F(Fields, TypingIntoTheNameEditorStoresWhatItShows) {
  auto* grid = form->articles().grid();
  table().setCell(ColName, 9, QString::fromUtf8("KAFA\u00ADESPRESSO"));
  QLineEdit* e = openEditor(grid, table().index(9, ColName));
  ASSERT_NE(e, nullptr);
  e->setCursorPosition(0);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Return);
  settle();
  // The character the mask could not show sat in a position of its own and
  // is a blank now, as the editor showed it.
  EXPECT_EQ(table().cell(ColName, 9), " AFA ESPRESSO");
}

}  // namespace
