/*
 * Checks the article table, the rules that turn typed text into cell values, and the name column's
 * editor. The table is set up by fillStartup, which takes the decimal separator, and is then read
 * back with cell, which takes the column first while index takes the row first. Tax letters,
 * correction prices and masked names are first checked as plain functions on text. The last tests
 * send real key events to the editor made by ArticleDelegate and read the result from the table,
 * so mask, delegate and model are checked together.
 */
#include "ui/articledelegate.h"
#include "catalogue/articleprice.h"
#include "catalogue/articletable.h"
#include "params/taxletters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace orvo;

namespace {

TEST(ArticleTableStartup, RowsHeadersAndFlags) {
  ArticleTable t;
  t.fillStartup(u',');
  // Row 0 holds the headers, so 3001 rows are 3000 articles, and an article's number equals its
  // row.
  EXPECT_EQ(t.rowCount(), 3001);
  EXPECT_EQ(t.columnCount(), 6);
  // Samples the first two rows, one in the middle and the last, which catches a fill that stops
  // one row short.
  for (int r : {1, 2, 1500, 3000}) {
    EXPECT_EQ(t.cell(0, r), QString::number(r));
    EXPECT_EQ(t.cell(1, r), "");
    EXPECT_EQ(t.cell(2, r), "");
    EXPECT_EQ(t.cell(3, r), "1");
    EXPECT_EQ(t.cell(4, r), "0,00");
    EXPECT_EQ(t.cell(5, r), "А");
  }
  // The headers can be reached in two ways, as the cells of row 0 and through headerData, and both
  // must give the same text.
  const QStringList headers = {"Бр", "Назив артикла :", "Бар-код :", "Од.", "Цена :", ""};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(t.cell(c, 0), headers[c]);
    EXPECT_EQ(t.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]);
  }
  // The header row and the number column are fixed.
  EXPECT_FALSE(t.flags(t.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(t.flags(t.index(7, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(t.flags(t.index(7, 1)) & Qt::ItemIsEditable);
  // A refused edit must both return false and leave the old number in the cell; a view relies on
  // the first, the data on the second.
  EXPECT_FALSE(t.setData(t.index(7, 0), "99", Qt::EditRole));
  EXPECT_EQ(t.cell(0, 7), "7");

  ArticleTable point;
  point.fillStartup(u'.');
  EXPECT_EQ(point.cell(4, 3000), "0.00");
}

// A row keeps its other start values when one cell is stored or a row is
// replaced, and start-up brings every row back to them.
TEST(ArticleTableStartup, StoredCellsAndTheStartValuesBeside) {
  ArticleTable t;
  EXPECT_EQ(t.cell(3, 5), "");  // nothing before start-up
  t.setCell(1, 5, "Хлеб");
  // Storing a name before start-up must not make the row's number or other start values appear.
  EXPECT_EQ(t.cell(0, 5), "");
  t.fillStartup(u',');
  // The name is stored again because fillStartup has just reset the row, including the name stored
  // above.
  t.setCell(1, 5, "Хлеб");
  // The list holds one row, so only row 7 changes. Row 6 is compared below to show that the
  // neighbour keeps its start values.
  t.replaceRows(7, {ArticleCells{"7", "Млеко", "123", "2", "1,50", "Г"}});
  const QStringList row5 = {"5", "Хлеб", "", "1", "0,00", "А"};
  const QStringList row7 = {"7", "Млеко", "123", "2", "1,50", "Г"};
  const QStringList row6 = {"6", "", "", "1", "0,00", "А"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(t.cell(c, 5), row5[c]) << c;
    EXPECT_EQ(t.cell(c, 6), row6[c]) << c;
    EXPECT_EQ(t.cell(c, 7), row7[c]) << c;
  }
  // A second start-up with the other separator must drop the stored names and also rewrite the
  // price text, from 1,50 in row 7 to 0.00.
  t.fillStartup(u'.');
  for (int r : {5, 7}) {
    EXPECT_EQ(t.cell(1, r), "") << r;
    EXPECT_EQ(t.cell(4, r), "0.00") << r;
    EXPECT_EQ(t.cell(0, r), QString::number(r)) << r;
  }
  EXPECT_EQ(t.cell(1, 0), "Назив артикла :");
}

// Only the first character decides: "7x" gives the letter for 7, while "xГ" gives an empty cell
// although a valid letter follows. Digits count the letters from 0 to 8, so 9 has none. Small
// Cyrillic letters become capitals, and Latin look-alikes such as A are not taken for Cyrillic
// ones.
TEST(TaxCellNormalisation, TypedTextBecomesLetterOrEmpty) {
  struct Case {
    QString typed, cell;
  };
  const Case cases[] = {
      {"0", "А"}, {"3", "Ђ"}, {"7", "J"}, {"8", "К"}, {"9", ""},
      {"А", "А"}, {"Г", "Г"}, {"Д", "Д"}, {"Ђ", "Ђ"}, {"Е", "Е"}, {"Ж", "Ж"}, {"И", "И"}, {"К", "К"},
      {"Ј", "J"}, {"ј", "J"},
      {"а", "А"}, {"г", "Г"}, {"д", "Д"}, {"е", "Е"}, {"ж", "Ж"}, {"и", "И"}, {"к", "К"},
      {"ђ", "Ђ"},
      {"A", ""}, {"J", ""}, {"j", ""}, {"Б", ""}, {"б", ""}, {"-", ""}, {" ", ""},
      {"", ""}, {"гх", "Г"}, {"7x", "J"}, {"xГ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(normaliseTaxCell(c.typed), c.cell) << c.typed.toStdString();
  // The eighth letter is the Latin J, not the Cyrillic Ј.
  EXPECT_EQ(normaliseTaxCell("7"), taxLetter(7));
  // The two letters look the same on screen, so the code unit is compared to tell them apart.
  EXPECT_EQ(normaliseTaxCell("7").front().unicode(), u'J');
}

// The same small letter goes into column 5 and column 3 through setData; only column 5 may change
// it, so the rule hangs on the column and not on editing as such.
TEST(TaxCellNormalisation, OnlyInPlaceEditsOfTheTaxColumnAreNormalised) {
  ArticleTable t;
  t.fillStartup(u',');
  EXPECT_TRUE(t.setData(t.index(4, 5), "г", Qt::EditRole));
  EXPECT_EQ(t.cell(5, 4), "Г");
  EXPECT_TRUE(t.setData(t.index(4, 3), "г", Qt::EditRole));
  EXPECT_EQ(t.cell(3, 4), "г");
  // Programmatic stores (file load, register read) keep the text as given.
  t.setCell(5, 4, "г");
  EXPECT_EQ(t.cell(5, 4), "г");
}

// One price as typed, with the text expected in the cell. The fractions flag tells whether the
// price may have decimals.
struct PriceCase {
  const char* price;
  bool fractions;
  const char* stored;  // nullptr: data error
};

// The separator is shared by the whole list. Each message carries the price and mostly the flag,
// because the same text can pass with fractions and fail without, as "12,5" does.
void checkPrices(QChar sep, const std::vector<PriceCase>& cases) {
  for (const PriceCase& c : cases) {
    const CorrectionPrice r = checkCorrectionPrice(QString::fromUtf8(c.price), sep, c.fractions);
    if (c.stored) {
      EXPECT_EQ(r.kind, CorrectionPrice::Ok) << c.price << " fractions " << c.fractions;
      EXPECT_EQ(r.stored, QString::fromUtf8(c.stored)) << c.price;
    } else {
      EXPECT_EQ(r.kind, CorrectionPrice::DataError) << c.price << " fractions " << c.fractions;
    }
  }
}

// Both upper limits come to 999999999 units. With fractions a unit is a hundredth, so 9999999,99
// just fits and 10000000, which is 1000000000 hundredths, does not; without fractions 999999999
// itself is the last good price. The stored text is tidied: "012" loses its zero and "12,50"
// becomes "12,5", but ",50" only gains a leading zero and keeps its last one.
TEST(CorrectionPrice, CommaSeparator) {
  checkPrices(u',', {
                        {"12,34", true, "12,34"},
                        {"12,345", true, nullptr},
                        {",5", true, "0,5"},
                        {",50", true, "0,50"},
                        {"12", true, "12"},
                        {"12,50", true, "12,5"},
                        {"012", true, "12"},
                        {"1e3", true, "1000"},
                        {"12.5", true, "12,5"},  // no separator: read as a plain number
                        {"12.500", true, "12,5"},
                        {"34.312", true, nullptr},  // the other separator's form, one rule:
                        {"1.999", true, nullptr},   // no more decimals than the register counts
                        {"12.5", false, nullptr},
                        {"5.", true, nullptr},      // a plain number has digits on both sides
                        {".5", true, nullptr},
                        {"9999999,99", true, "9999999,99"},
                        {"10000000", true, nullptr},
                        {"9999999.999", true, nullptr},  // 999999999.9 hundredths
                        {"", true, nullptr},
                        {"abc", true, nullptr},
                        {"12 ", true, nullptr},
                        {" 12", true, "12"},
                        {"-5", true, nullptr},
                        {"-0", true, nullptr},
                        {"5-", true, nullptr},
                        {"12,5", false, nullptr},
                        {"999999999", false, "999999999"},
                        {"1000000000", false, nullptr},
                        {"-0", false, nullptr},
                        {"0", false, "0"},
                    });
}

// With the point as separator, ".5" is accepted and completed to "0.5", while the comma list above
// refuses it, since there it is not the separator's form.
TEST(CorrectionPrice, PointSeparator) {
  checkPrices(u'.', {
                        {"12.34", true, "12.34"},
                        {"12.50", true, "12.5"},
                        {"012", true, "12"},
                        {"1e3", true, "1000"},
                        {".5", true, "0.5"},
                        {"12.345", true, nullptr},
                        {"9999999.99", true, "9999999.99"},
                        {"12.5", false, nullptr},
                        {"999999999", false, "999999999"},
                        {"-0", false, nullptr},
                    });
}

// The kind of failure depends on the separator: "12,3x" contains it and gives NotANumber with a
// message quoting the text, whereas "abc" in the comma list has none and is a DataError.
TEST(CorrectionPrice, SeparatorButNoNumberGivesThePlatformMessage) {
  const CorrectionPrice r = checkCorrectionPrice("12,3x", u',', true);
  EXPECT_EQ(r.kind, CorrectionPrice::NotANumber);
  EXPECT_TRUE(r.message.contains("'12,3x'")) << r.message.toStdString();
  EXPECT_EQ(checkCorrectionPrice("1,2,3", u',', true).kind, CorrectionPrice::NotANumber);
}

TEST(NameMask, StoredNameFromMaskedText) {
  const QString b(1, QChar(kMaskBlank));
  // Builds what the masked editor would hold: two halves of 18 places with a point between, 37
  // characters in all, unused places filled with the mask's blank.
  auto masked = [&](const QString& first, const QString& second) {
    return first.leftJustified(18, QChar(kMaskBlank)) + "." + second.leftJustified(18, QChar(kMaskBlank));
  };
  EXPECT_EQ(nameFromMaskedText(masked("", "")), "");
  EXPECT_EQ(nameFromMaskedText(masked("KAFA", "")), "KAFA");
  EXPECT_EQ(nameFromMaskedText(masked("ABCDEFGHIJKLMNOPQR", "ST")), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(nameFromMaskedText(masked("AB" + b + "C", "")), "AB C");
  // Blanks before a later character become spaces: A, then the 17 unused places of the first half,
  // then Z. Blanks at the end are dropped.
  EXPECT_EQ(nameFromMaskedText(masked("A", "Z")), "A" + QString(17, ' ') + "Z");
  // A space that was typed is not a mask blank, so it stays even at the end of the name.
  EXPECT_EQ(nameFromMaskedText(masked("CRNA KAFA ", "")), "CRNA KAFA ");
  EXPECT_EQ(nameFromMaskedText(masked(QString(18, 'x'), QString(18, 'y'))).size(), 36);
}

// Types text as a keyboard would, one character at a time (QTest's key
// clicks take Latin-1 only).
void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    // The key code is unknown on purpose; the line edit takes the character from the event's text,
    // which can hold Cyrillic.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    // sendEvent delivers before it returns, so the events may live on the stack.
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// The name column's real editor: what is typed is what the cell stores.
class NameEditor : public ::testing::Test {
 protected:
  void SetUp() override { table.fillStartup(u','); }
  // Runs one whole edit in the order a view would: create the editor, load the cell, type, store
  // back, then read the cell. With clearFirst false the loaded text stays, which shows what an
  // edit without changes does.
  QString typeInto(int row, const QString& keys, bool clearFirst = true) {
    const QModelIndex i = table.index(row, 1);
    QStyleOptionViewItem opt;
    // The editor has no parent, so the unique_ptr is its only owner and deletes it at the end of
    // the call.
    std::unique_ptr<QWidget> w(delegate.createEditor(nullptr, opt, i));
    auto* e = static_cast<QLineEdit*>(w.get());
    delegate.setEditorData(e, i);
    if (clearFirst) {
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Delete);
    }
    // Typing goes in at the cursor, so it has to stand at the first place of the mask or the name
    // would start with blanks.
    e->setCursorPosition(0);
    typeText(e, keys);
    delegate.setModelData(e, &table, i);
    return table.cell(1, row);
  }
  ArticleTable table;
  ArticleDelegate delegate;
};

TEST_F(NameEditor, TypedNamesAreStoredWithoutThePoint) {
  EXPECT_EQ(typeInto(3, "ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST");  // 20 characters
  EXPECT_EQ(typeInto(3, "CRNA KAFA"), "CRNA KAFA");
  // The mask has room for 2 times 18 characters, so the last four of the 40 are lost and nothing
  // wraps round.
  EXPECT_EQ(typeInto(3, QString(40, 'Z')), QString(36, 'Z'));
  EXPECT_EQ(typeInto(3, "КАФА"), "КАФА");
}

TEST_F(NameEditor, ExistingNameSurvivesAnEditUnchanged) {
  // The mask's point falls after the 18th character, between P and AK, and must vanish on storing,
  // while the name's own point in 1.5% must stay.
  table.setCell(1, 5, "MLEKO 1.5% TETRA PAK 1L");
  EXPECT_EQ(typeInto(5, "", false), "MLEKO 1.5% TETRA PAK 1L");
}

TEST_F(NameEditor, CharactersWithoutWindows1251AreRefused) {
  EXPECT_EQ(typeInto(3, "A€B"), "A€B");      // the euro sign has a Windows-1251 byte
  // The refused letter leaves no gap: B takes the place that it would have filled.
  EXPECT_EQ(typeInto(3, "A\u0101B"), "AB");  // ā has none
}

}  // namespace
