#include "catalogue/articletable.h"
#include "ui/articletransfer.h"
#include "link/texttable.h"
#include "params/encodings.h"
#include "windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

class Transfer : public WindowTest {
 public:
  ArticleTable& table() { return form->articles().table(); }
  bool chainIdle() {
    return !get("btnOtkaz")->isVisible() && !form->engine().snapshot().RequestPending;
  }
  StoredArticle stored(const char* name, int department, std::uint32_t price, int tax, const char* barcode) {
    StoredArticle a;
    a.name = QByteArray(name).leftJustified(36, '\0');
    a.department = std::uint8_t(department);
    a.price = price;
    a.taxIndex = std::uint8_t(tax);
    a.barcode = PackDigits(barcode, 7);
    return a;
  }
};

TEST_F(Transfer, ReadOfAllArticlesFillsTheTable) {
  reg.articles[0] = stored("KAFA", 3, 1234, 1, "123");
  reg.articles[1] = stored("CAJ", 0, 0, 7, "");
  reg.articles[2999] = stored("POSLEDNJI", 9, 99, 8, "1234567890123");
  for (int n = 4; n <= 3000; n += 997) reg.articles[size_t(n - 1)] = stored("X", 2, 500, 2, "9");
  table().setCell(ColName, 10, "stale");
  readyForArticles();
  // Every exchange starts from the event loop: each request reaches the
  // register after the handler that sent it has returned, so the stack does
  // not grow with the chain.
  int deepest = -1, requests = 0;
  QObject::connect(&link, &SimLink::frameReceived, form.get(), [&] {
    ++requests;
    deepest = std::max(deepest, form->engine().dispatchDepth());
  });
  click("btnARead");
  EXPECT_EQ(sent(), QByteArray::fromHex("5f800200010d"));
  EXPECT_TRUE(get("btnOtkaz")->isVisible());
  ASSERT_TRUE(waitFor([&] { return get<QLabel>("lblBrojac")->text() == "3001"; }, 60000));
  settle();
  EXPECT_TRUE(chainIdle());
  EXPECT_EQ(table().cell(ColName, 1), "KAFA");
  EXPECT_EQ(table().cell(ColDepartment, 1), "3");
  EXPECT_EQ(table().cell(ColPrice, 1), "12.34");
  EXPECT_EQ(table().cell(ColTax, 1), QString::fromUtf8("Г"));
  EXPECT_EQ(table().cell(ColBarcode, 1), "123");
  EXPECT_EQ(table().cell(ColTax, 2), "J");
  EXPECT_EQ(table().cell(ColName, 10), "");  // empty slots overwrite the rows
  EXPECT_EQ(table().cell(ColName, 3000), "POSLEDNJI");
  EXPECT_EQ(table().cell(ColBarcode, 3000), "1234567890123");
  EXPECT_EQ(table().cell(ColPrice, 3000), "0.99");
  EXPECT_EQ(table().cell(ColNumber, 3000), "3000");
  EXPECT_EQ(link.framesReceived(), 3 + 3000);  // enter, identity, rates, then one per article
  EXPECT_EQ(requests, 3000);
  EXPECT_EQ(deepest, 0);
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_TRUE(ownEnabled("btnAWrite"));
  EXPECT_EQ(get<QLineEdit>("edtArticleName")->text(), "KAFA");
  EXPECT_TRUE(messenger.messages.isEmpty());
}

TEST_F(Transfer, WriteOfAllArticlesStoresEveryRow) {
  readyForArticles();
  table().setCell(ColName, 1, "KAFA");
  table().setCell(ColPrice, 1, "12.5");
  table().setCell(ColTax, 1, "J");
  table().setCell(ColBarcode, 1, "4711");
  table().setCell(ColName, 3000, QString::fromUtf8("ЗАДЊИ АРТИКАЛ СА ДУГАЧКИМ НАЗИВОМ"));
  table().setCell(ColDepartment, 3000, "9");
  click("btnAWrite");
  const QByteArray first = sent();
  ASSERT_EQ(first.size(), 56);
  EXPECT_EQ(first.left(5), QByteArray::fromHex("5f85340001"));
  EXPECT_FALSE(form->engine().snapshot().timerActive);  // the first article goes out without a time-out
  ASSERT_TRUE(waitFor([&] { return get<QLabel>("lblBrojac")->text() == "3002"; }, 60000));
  settle();
  EXPECT_TRUE(chainIdle());
  EXPECT_FALSE(form->engine().snapshot().timerActive);  // nor does the last
  EXPECT_EQ(reg.articles[0].price, 1250u);
  EXPECT_EQ(reg.articles[0].taxIndex, 7);
  EXPECT_EQ(UnpackDigits(reg.articles[0].barcode), "4711");
  EXPECT_EQ(reg.articles[0].name.left(4), "KAFA");
  EXPECT_EQ(reg.articles[2999].department, 9);
  EXPECT_EQ(reg.articles[2999].name.left(4), QByteArray::fromHex("c7c0c48c"));
  EXPECT_EQ(reg.articles[1500].price, 0u);  // untouched rows are written too
  EXPECT_EQ(link.framesReceived(), 3 + 3000);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// Each row is taken from the table when its turn comes: a row edited while
// the write runs goes out as edited.
TEST_F(Transfer, RowEditedDuringTheWriteGoesOutAsEdited) {
  readyForArticles();
  QObject::connect(&link, &SimLink::frameReceived, form.get(), [&](quint8 code, const QByteArray& p) {
    if (code == 0x85 && p[0] == 0 && p[1] == 10) table().setCell(ColName, 2000, "EDITED");
  });
  click("btnAWrite");
  ASSERT_TRUE(waitFor([&] { return get<QLabel>("lblBrojac")->text() == "3002"; }, 60000));
  settle();
  EXPECT_EQ(reg.articles[1999].name.left(6), "EDITED");
}

TEST_F(Transfer, InvalidRowStopsTheWriteAfterTheRowsBeforeIt) {
  readyForArticles();
  for (int n = 1; n < 5; ++n) table().setCell(ColDepartment, n, "7");
  table().setCell(ColDepartment, 5, "10");
  click("btnAWrite");
  ASSERT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }));
  settle();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  EXPECT_EQ(get<QLabel>("lblBrojac")->text(), "6");
  EXPECT_EQ(reg.articles[3].department, 7);
  EXPECT_EQ(reg.articles[4].department, 0);  // never sent
  EXPECT_EQ(link.framesReceived(), 3 + 4);
  EXPECT_TRUE(get("btnOtkaz")->isVisible());  // stays until a later chain hides it
  EXPECT_EQ(get<QLabel>("Status")->text(), text::InServiceMode);
  EXPECT_EQ(retransmitLength(form->engine().snapshot().TxBuffer), 0);
}

TEST_F(Transfer, InvalidFirstRowSendsNothing) {
  readyForArticles();
  table().setCell(ColTax, 1, "");
  click("btnAWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::DataErrorCancelled);
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_TRUE(get<QLabel>("Status")->text().isEmpty());
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
}

TEST_F(Transfer, PriceThatIsNoNumberStopsWithThePlatformMessage) {
  readyForArticles();
  table().setCell(ColPrice, 1, "1.2.3");
  click("btnAWrite");
  EXPECT_TRUE(sent().isEmpty());
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_TRUE(messenger.messages[0].text.contains("1.2.3"));
}

TEST_F(Transfer, CancelHalfWayStopsEitherChain) {
  readyForArticles();
  int cancelledAt = 0;
  {
    SimLinkOptions o;
    o.answerDelayMs = 0;
    link.setOptions(o);
  }
  QObject::connect(&link, &SimLink::frameReceived, form.get(), [&](quint8 code, const QByteArray&) {
    if (code == 0x80 && link.framesReceived() == 3 + 1500 && !cancelledAt) {
      cancelledAt = 1500;
      click("btnOtkaz");
    }
  });
  click("btnARead");
  ASSERT_TRUE(waitFor([&] { return cancelledAt != 0 && !form->engine().snapshot().CancelRequested; }, 60000));
  settle();
  const int frames = link.framesReceived();
  EXPECT_EQ(frames, 3 + 1500);
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_TRUE(get<QLabel>("Status")->text().isEmpty());
  EXPECT_TRUE(waitFor([&] { return get<QLabel>("lblBrojac")->text() == "1500"; }, 1000));
  QTest::qWait(50);
  EXPECT_EQ(link.framesReceived(), frames);  // no further request

  // The write stops the same way.
  cancelledAt = 0;
  QObject::disconnect(&link, &SimLink::frameReceived, form.get(), nullptr);
  QObject::connect(&link, &SimLink::frameReceived, form.get(), [&](quint8 code, const QByteArray&) {
    if (code == 0x85 && !cancelledAt && link.framesReceived() == frames + 1000) {
      cancelledAt = 1000;
      click("btnOtkaz");
    }
  });
  click("btnAWrite");
  ASSERT_TRUE(waitFor([&] { return cancelledAt != 0 && !form->engine().snapshot().CancelRequested; }, 60000));
  settle();
  QTest::qWait(50);
  EXPECT_EQ(link.framesReceived(), frames + 1000);
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
}

// "Прекини" pressed as the chain ends lands after the last answer has hidden
// it: nothing is running, so the press is dropped and the next read's first
// answer is taken.
TEST_F(Transfer, CancelLandingAfterTheChainEndedIsDropped) {
  readyForArticles();
  click("btnARead");
  ASSERT_TRUE(waitFor([&] { return chainIdle() && get<QLabel>("lblBrojac")->text() == "3001"; }, 60000));
  settle();
  click("btnOtkaz");
  EXPECT_FALSE(form->engine().snapshot().CancelRequested);
  click("btnTGRead");
  EXPECT_TRUE(waitFor([&] { return !messenger.messages.isEmpty(); }, 1000));
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
}

TEST_F(Transfer, PulledCableMidReadKeepsTheRowsRead) {
  for (auto& a : reg.articles) a = stored("A", 1, 100, 0, "1");
  readyForArticles();
  link.resetCounters();
  {
    SimLinkOptions o;
    o.closeAfterFrames = 200;
    link.setOptions(o);
  }
  click("btnARead");
  ASSERT_TRUE(waitFor([&] { return !tool.isOpen(); }, 20000));
  settle();
  EXPECT_EQ(table().cell(ColName, 199), "A");
  EXPECT_EQ(table().cell(ColName, 200), "");
  EXPECT_EQ(get<QPushButton>("btnCOM")->text(), text::OpenPort);
  // The port's message alone: the armed request went with the line, its
  // time-out shows nothing, and the transfer's signs are cleared.
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_NE(messenger.messages[0].text, text::NoResponse);
  form->engine().TimerTimer();
  EXPECT_EQ(messenger.messages.size(), 1);
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
}

TEST_F(Transfer, ReadOutsideServiceModeIsRefused) {
  openPort();
  form->transfer().btnAReadClick();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NotInServiceMode);
  form->transfer().btnAWriteClick();
  EXPECT_EQ(messenger.messages.size(), 1);  // the write says nothing
  EXPECT_TRUE(sent().isEmpty());
}

}  // namespace

namespace {

// Answers a broken register might give: nothing lands outside the article rows.
TEST_F(Transfer, OddArticleAnswersStayInBounds) {
  readyForArticles();
  const QString header = table().cell(ColName, 0);
  {
    SimLinkOptions quiet;  // only the answers below reach the tool
    quiet.dropAnswers = 1 << 30;
    link.setOptions(quiet);
    link.resetCounters();
  }
  click("btnARead");
  sent();
  StoredArticle odd = stored("ODD", 200, 1, 9, "");
  odd.barcode = QByteArray::fromHex("a1b2c3d4e5f6ff");
  regEnd.write(frameBytes(0x80, encodeArticleRecord(7, odd)));
  settle();
  EXPECT_EQ(table().cell(ColName, 7), "ODD");
  EXPECT_EQ(table().cell(ColTax, 7), "");  // index 9 has no letter
  EXPECT_EQ(table().cell(ColDepartment, 7), "200");
  EXPECT_EQ(table().cell(ColBarcode, 7), "123456");
  EXPECT_EQ(sent(), QByteArray::fromHex("5f800200080d"));
  // Number 0 stores nothing, not even in the header row, and ends the read.
  regEnd.write(frameBytes(0x80, encodeArticleRecord(0, stored("ZERO", 1, 1, 0, ""))));
  settle();
  EXPECT_EQ(table().cell(ColName, 0), header);
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  // A number past the last article is not stored either.
  regEnd.write(frameBytes(0x80, encodeArticleRecord(4000, stored("FAR", 1, 1, 0, ""))));
  settle();
  EXPECT_TRUE(sent().isEmpty());
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
}

// An answer numbered past the last article, or 0, that comes before any
// chain leaves the counter as it is: empty at start.
TEST_F(Transfer, StrayArticleAnswerBeforeAnyChainLeavesTheCounter) {
  readyForArticles();
  ASSERT_EQ(get<QLabel>("lblBrojac")->text(), "");
  for (int n : {3001, 0xFFFF, 0}) {
    regEnd.write(frameBytes(0x80, encodeArticleRecord(n, stored("FAR", 1, 1, 0, ""))));
    settle();
    QTest::qWait(60);  // past the counter's paint interval
    EXPECT_EQ(get<QLabel>("lblBrojac")->text(), "") << n;
  }
  EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
