#include "catalogue/articletable.h"
#include "link/texttable.h"
#include "printers.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

// The window under a locale with the comma as decimal separator, where the
// point is "the other separator".
class CommaWindow : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    rebuildUnderCommaLocale();
  }
  // Types the price into the editor and presses "Исправка" on row 1.
  bool correct(const QString& price) {
    messenger.messages.clear();
    form->articles().edtAPrice->setText(price);
    click("btnACor");
    return messenger.messages.isEmpty();
  }
  ArticleTable& table() { return form->articles().table(); }
};

// A plain number is digits, optionally a point with digits.
TEST_F(CommaWindow, CorrectionRefusesAPointWithoutDigitsOnBothSides) {
  for (const char* bad : {"5.", ".5", "5.e1"}) {
    table().setCell(ColPrice, 1, "1");
    ASSERT_FALSE(correct(bad)) << bad;
    EXPECT_EQ(messenger.messages.last().text, text::DataError) << bad;
    EXPECT_EQ(table().cell(ColPrice, 1), "1") << bad;
  }
  EXPECT_TRUE(correct(",5"));  // the locale's own form may start with its separator
  EXPECT_EQ(table().cell(ColPrice, 1), "0,5");
  EXPECT_TRUE(correct("0.5"));
  EXPECT_EQ(table().cell(ColPrice, 1), "0,5");
}

// Whatever the correction stores, the article write takes: one rule for a
// typed price, whichever separator it was typed with.
TEST_F(CommaWindow, WhatTheCorrectionStoresTheWriteSends) {
  readyForArticles();
  QCheckBox* fractions = get<QCheckBox>("chbRealNumbers");
  struct Case {
    const char* typed;
    bool fractions;
    bool taken;
  };
  const Case cases[] = {
      {"34.312", true, false}, {"1.999", true, false}, {"12.5", false, false},  {"1.23456e2", true, false},
      {"12.999", false, false}, {"34.31", true, true},  {"12.50", true, true},   {"1e3", false, true},
      {"12,5", true, true},     {"12", false, true},    {"12.500", true, true},  {"1.5e1", false, true},  {"1.2345e2", true, true},
  };
  for (const Case& c : cases) {
    fractions->setChecked(c.fractions);
    table().setCell(ColPrice, 1, "0");
    EXPECT_EQ(correct(c.typed), c.taken) << c.typed;
    if (!c.taken) {
      EXPECT_EQ(table().cell(ColPrice, 1), "0") << c.typed;
      continue;
    }
    messenger.messages.clear();
    click("btnAWrite");
    const QByteArray frame = sent();
    EXPECT_EQ(frame.size(), 56) << c.typed << " stored as " << table().cell(ColPrice, 1).toStdString();
    EXPECT_TRUE(messenger.messages.isEmpty()) << c.typed;
    click("btnOtkaz");
    settle();
    sent();
  }
}

// The write itself refuses a price with more decimals than the register
// counts, instead of sending it cut short.
TEST_F(CommaWindow, WriteRefusesAPriceItWouldCutShort) {
  readyForArticles();
  get<QCheckBox>("chbRealNumbers")->setChecked(false);
  table().setCell(ColPrice, 1, "12.999");
  click("btnAWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  settle();
}

}  // namespace
