/*
 * Runs the article read and write chains from start to outcome against a simulated register and
 * checks both ends of the line. A case prepares the rig and the rows, starts one operation, may
 * step in when a given frame arrives, fires time-outs by hand, and then compares the outcome, the
 * frames, the view, the messages and the stored articles. A write follows the register, whose
 * answers carry the number of the article it wants next. Two further tests cover where a write
 * takes its rows from and a write that outlasts the link's time-out.
 */
#include "exchange/articlesexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/encodings.h"
#include "params/taxletters.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvo;
using orvo::testing::ExchangeRig;
using orvo::testing::OutcomeSpy;

namespace {

using Rows = std::vector<ArticleRow>;

// What an untouched table holds.
Rows startupRows() { return Rows(size_t(kArticleCount), ArticleRow{"", "", "1", "0.00", taxLetter(0)}); }

// Every column differs from the start-up values and reads back as written.
Rows preparedRows() {
  // The department repeats every 10 rows and the tax letter every 9, so a pair of them comes back
  // only after 90 rows. Row 12 gets bar code 1000000000012, department 2, price 12.25 and tax
  // letter 3.
  Rows rows;
  for (int n = 1; n <= kArticleCount; ++n)
    rows.push_back({QStringLiteral("Артикал %1").arg(n), QString::number(1000000000000LL + n),
                    QString::number(n % 10), QStringLiteral("%1.25").arg(n), taxLetter(n % 9)});
  return rows;
}

// Builds a slot as the register holds it: the name filled up with NULs to kArticleNameBytes, the
// price in hundredths, so 1234 stands for 12.34, and the tax as an index from 0.
StoredArticle stored(const char* name, int department, std::uint32_t price, int tax, const char* barcode) {
  StoredArticle a;
  a.name = QByteArray(name).leftJustified(kArticleNameBytes, '\0');
  a.department = std::uint8_t(department);
  a.price = price;
  a.taxIndex = std::uint8_t(tax);
  a.barcode = PackDigits(barcode, 7);
  return a;
}

// The progress bar over a whole chain: the read from the answer to article 1,
// the write from its start.
QList<int> chainProgress(bool write) {
  // The bar moves one step per 192 articles: next = 2 gives 1, 192 gives 2 and 2999 gives 16. At
  // 3000 it drops to 0, and the end of the chain sets 0 once more, so a read makes 3000 entries
  // and a write 3002.
  QList<int> p;
  if (write) p << 1 << 0;
  for (int next = 2; next <= kArticleCount; ++next) p << (next > kArticleCount - 1 ? 0 : next / 192 + 1);
  p << 0;
  return p;
}

enum class Op { Read, Write };

// One run with all that must be true after it. The table fills the members by position, so one
// inserted in the middle shifts the values behind it in each entry.
struct Case {
  const char* name;
  Op op;
  std::function<void(ExchangeRig&, Rows&)> setup;  // before the operation starts
  int actAt = 0;                                   // when the register gets this frame...
  std::function<void(ExchangeRig&, ArticlesExchange&)> act;  // ...this runs
  int timeouts = 0;            // time-outs let fire once the line is quiet
  bool cancelAfter = false;    // then the cancel button, with no outcome so far
  Outcome::Kind kind;
  // A refusal is placed by row and column, as in articles.5.tax, with rows counted from 1.
  QString field, reason;
  int frames;                  // the register got articles 1 to frames...
  int resent = 0;              // ...then the last one this many times again
  int stored;                  // articles 1 to stored reached the rows (read) or the register (write)
  // A write sets it to the number the register asks for plus one, before that row is checked: with
  // row 5 bad, the answer to article 4 asks for 5 and leaves 6. A read sets it to one past the
  // article just read, so 1499 articles leave 1500.
  int counter;                 // the counter's last value, -1: never set
  bool cancelShown = false;
  QString status = text::InServiceMode;
  QString messageTitle = {}, messageText = {};  // the last message, none when empty
};

class ArticlesExchangeTest : public ::testing::Test {
 protected:
  // Pins Qt's default locale, so that number formatting which relies on it does not change with
  // the machine's settings.
  void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ArticlesExchangeTest, Chains) {
  const QString port = QStringLiteral("WriteFile function failed (win error code: 9)");
  // Makes a setup that changes one row of the start-up table. n is the article number, from 1,
  // hence the n - 1 for the index.
  auto row = [](int n, auto change) {
    return [n, change](ExchangeRig&, Rows& rows) { change(rows[size_t(n - 1)]); };
  };
  // Puts a frame on the line from the register's side. The cases pair it with silent, so that the
  // register's own answer does not arrive as well.
  auto answer = [](std::uint8_t code, QByteArray payload) {
    return [code, payload](ExchangeRig& rig, ArticlesExchange&) { rig.far.write(frameBytes(code, payload)); };
  };
  // The count is far above what a case sends, so no answer gets through. The register still takes
  // the frames, which is why an unanswered write of article 1 leaves that article stored.
  auto silent = [](ExchangeRig& rig, Rows&) {
    SimLinkOptions o;
    o.dropAnswers = 1 << 30;
    rig.sim.setOptions(o);
  };
  // Closes the line at the given frame, whose answer is then missing: after 200 frames a read has
  // 199 articles.
  auto cableAt = [](int frames) {
    return [frames](ExchangeRig& rig, Rows&) {
      SimLinkOptions o;
      o.closeAfterFrames = frames;
      rig.sim.setOptions(o);
    };
  };
  // Runs while the register is receiving the frame, before its answer is in. A read cancelled at
  // frame 1500 therefore keeps 1499 articles, whereas a write cancelled at frame 1000 has that
  // article stored.
  auto cancel = [](ExchangeRig& rig, ArticlesExchange&) { rig.engine.btnOtkazClick(); };
  auto noop = [](ExchangeRig&, Rows&) {};
  const QString attention = text::TitleAttention, error = text::TitleError;

  // Four time-outs on an armed frame make three repeats and then NoAnswer, so 2 frames with 3
  // resent means 1, 2, 2, 2, 2. Article 1 of a write is not armed, and the same four change
  // nothing there: it takes requestWaitTimeout or the cancel button to end it.
  const Case cases[] = {
      {"read of all 3000", Op::Read,
       [](ExchangeRig& rig, Rows&) {
         // Only the first and last slots are filled, which leaves slot 2 to show how an empty one
         // is read.
         rig.reg.articles[0] = stored("KAFA", 3, 1234, 1, "123");
         rig.reg.articles[2999] = stored("POSLEDNJI", 9, 99, 8, "1234567890123");
       },
       0, {}, 0, false, Outcome::Done, {}, {}, 3000, 0, 3000, 3001},
      {"write of all 3000, read back", Op::Write, [](ExchangeRig&, Rows& rows) { rows = preparedRows(); }, 0, {},
       0, false, Outcome::Done, {}, {}, 3000, 0, 3000, 3002},
      {"an untouched table writes 3000 articles", Op::Write, noop, 0, {}, 0, false, Outcome::Done, {}, {}, 3000, 0,
       3000, 3002},
      {"read outside service mode", Op::Read, [](ExchangeRig& rig, Rows&) { rig.state.serviceModeActive = false; },
       0, {}, 0, false, Outcome::NotInServiceMode, {}, {}, 0, 0, 0, -1, false, QString(), error,
       text::NotInServiceMode},
      {"write outside service mode says nothing", Op::Write,
       [](ExchangeRig& rig, Rows&) { rig.state.serviceModeActive = false; }, 0, {}, 0, false,
       Outcome::NotInServiceMode, {}, {}, 0, 0, 0, -1, false, QString()},
      {"bad first row sends nothing", Op::Write, row(1, [](ArticleRow& r) { r.department = "10"; }), 0, {}, 0,
       false, Outcome::Refused, "articles.1.department", text::DataErrorCancelled, 0, 0, 0, -1, false, QString(),
       attention, text::DataErrorCancelled},
      {"bad row 5 after rows 1 to 4", Op::Write, row(5, [](ArticleRow& r) { r.taxLetter = ""; }), 0, {}, 0, false,
       Outcome::Refused, "articles.5.tax", text::DataErrorCancelled, 4, 0, 4, 6, true, text::InServiceMode, attention,
       text::DataErrorCancelled},
      {"price with three decimals", Op::Write, row(7, [](ArticleRow& r) { r.price = "12.345"; }), 0, {}, 0, false,
       Outcome::Refused, "articles.7.price", text::DataErrorCancelled, 6, 0, 6, 8, true, text::InServiceMode,
       attention, text::DataErrorCancelled},
      {"price that is no number", Op::Write, row(9, [](ArticleRow& r) { r.price = "1.2.3"; }), 0, {}, 0, false,
       Outcome::Refused, "articles.9.price", invalidFloatMessage("1.2.3"), 8, 0, 8, 10, true, text::InServiceMode,
       error, invalidFloatMessage("1.2.3")},
      {"name without Windows-1251", Op::Write, row(2, [](ArticleRow& r) { r.name = QStringLiteral("a✓"); }), 0, {},
       0, false, Outcome::Refused, "articles.2.name", text::DataErrorCancelled, 1, 0, 1, 3, true, text::InServiceMode,
       attention, text::DataErrorCancelled},
      {"bar code with a line end, last row", Op::Write,
       row(3000, [](ArticleRow& r) { r.barcode = "86\r\n01"; }), 0, {}, 0, false, Outcome::Refused,
       "articles.3000.barcode", text::DataErrorCancelled, 2999, 0, 2999, 3001, false, text::InServiceMode, attention,
       text::DataErrorCancelled},
      {"read unanswered", Op::Read, silent, 0, {}, 4, false, Outcome::NoAnswer, {}, {}, 1, 3, 0, -1, false,
       text::Reading, error, text::NoResponse},
      {"write: armed article 2 unanswered", Op::Write, noop, 2,
       [](ExchangeRig& rig, ArticlesExchange&) {
         // Set when frame 2 arrives, so article 1 has had its answer and the chain is under way
         // before the line goes silent.
         SimLinkOptions o;
         o.dropAnswers = 1 << 30;
         rig.sim.setOptions(o);
       },
       4, false, Outcome::NoAnswer, {}, {}, 2, 3, 2, 3, false, text::InServiceMode, error, text::NoResponse},
      {"write: article 1 unanswered ends once the wait for the next request runs out", Op::Write, silent, 1,
       [](ExchangeRig&, ArticlesExchange& ex) { QTimer::singleShot(0, &ex, [&ex] { ex.requestWaitTimeout(); }); },
       4, false, Outcome::NoAnswer, {}, {}, 1, 0, 1, -1, true},
      {"write: article 1 unanswered, then cancelled", Op::Write, silent, 0, {}, 4, true, Outcome::Cancelled, {},
       {}, 1, 0, 1, -1},
      {"read cancelled half-way", Op::Read, noop, 1500, cancel, 0, false, Outcome::Cancelled, {}, {}, 1500, 0,
       1499, 1500, false, QString()},
      {"write cancelled", Op::Write, noop, 1000, cancel, 0, false, Outcome::Cancelled, {}, {}, 1000, 0, 1000, 1001, false,
       QString()},
      {"read: cable pulled: the cancel button hidden, the status cleared", Op::Read, cableAt(200), 0, {}, 0, false, Outcome::LineLost, {},
       "The device was removed or the line was closed", 200, 0, 199, 200, false, QString()},
      {"write: cable pulled: the cancel button hidden, the status cleared", Op::Write, cableAt(300), 0, {}, 0, false, Outcome::LineLost, {},
       "The device was removed or the line was closed", 300, 0, 299, 301, false, QString()},
      {"read: port closed", Op::Read, [](ExchangeRig& rig, Rows&) { rig.tool.close(); }, 0, {}, 0, false,
       Outcome::LineLost, {}, port, 0, 0, 0, -1, false, text::Reading, error, port},
      {"write: port closed", Op::Write, [](ExchangeRig& rig, Rows&) { rig.tool.close(); }, 0, {}, 0, false,
       Outcome::LineLost, {}, port, 0, 0, 0, -1, false, text::Writing, error, port},
      {"read ended by number 0", Op::Read, silent, 1, answer(0x80, encodeArticleRecord(0, stored("X", 1, 1, 0, ""))),
       0, false, Outcome::Done, {}, {}, 1, 0, 0, -1},
      {"read ended by a number past 3000", Op::Read, silent, 1,
       answer(0x80, encodeArticleRecord(3001, stored("X", 1, 1, 0, ""))), 0, false, Outcome::Done, {}, {}, 1, 0, 0,
       -1},
      {"write ended by number 0", Op::Write, silent, 1, answer(0x85, QByteArray(2, '\0')), 0, false, Outcome::Done,
       {}, {}, 1, 0, 1, 1},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExchangeRig rig;
    // Declared after the rig whose engine it works on, so it is destroyed first.
    ArticlesExchange ex(rig.engine);
    Rows rows = startupRows();
    c.setup(rig, rows);
    const bool write = c.op == Op::Write;

    // The command whose frames are recorded. The handler below holds it by reference, and the
    // read-back at the end changes it.
    std::uint8_t code = write ? 0x85 : 0x80;
    QList<int> numbers, read;
    QList<bool> armed;
    int counter = -1, completes = 0;
    QObject::connect(&rig.sim, &SimLink::frameReceived, [&](quint8 got, const QByteArray& p) {
      if (got != code) return;
      // The payload starts with the article number, high byte first: 0x0B 0xB8 is 11 * 256 + 184 =
      // 3000.
      numbers.append(std::uint8_t(p[0]) * 256 + std::uint8_t(p[1]));
      armed.append(rig.engine.snapshot().timerActive);
      // Repeats count as frames too, and the size passes actAt once, so the action runs a single
      // time.
      if (c.act && numbers.size() == c.actAt) c.act(rig, ex);
    });
    QObject::connect(&ex, &ArticlesExchange::articleRead, [&](int n, const ArticleRow&) { read.append(n); });
    QObject::connect(&ex, &ArticlesExchange::counterChanged, [&](int v) { counter = v; });
    QObject::connect(&ex, &ArticlesExchange::readComplete, [&] { ++completes; });
    // Must be listening before the operation starts, or an outcome reported from inside read() or
    // write() would be missed.
    OutcomeSpy spy(ex);

    if (write)
      ex.write(rows);
    else
      ex.read();
    rig.settle();
    // Calls the timer's handler directly instead of waiting in real time, and lets the line go
    // quiet again before the next one.
    for (int i = 0; i < c.timeouts; ++i) {
      rig.engine.TimerTimer();
      rig.settle();
    }
    if (c.cancelAfter) {
      // Shows that the time-outs alone did not end the write, so the outcome below comes from the
      // cancel button.
      EXPECT_TRUE(spy.outcomes.isEmpty());
      rig.engine.btnOtkazClick();
    }
    const auto outcome = spy.wait();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcomeName(outcome->kind), std::string(outcomeName(c.kind)));
    EXPECT_EQ(outcome->field, c.field);
    EXPECT_EQ(outcome->reason, c.reason);
    // Gives a second outcome the chance to turn up before the count is checked: an operation
    // reports exactly one.
    rig.settle();
    EXPECT_EQ(spy.outcomes.size(), 1);

    // The frames the register got, each armed but the write's first and last.
    QList<int> want;
    for (int n = 1; n <= c.frames; ++n) want.append(n);
    for (int i = 0; i < c.resent; ++i) want.append(c.frames);
    EXPECT_EQ(numbers, want);
    for (int i = 0; i < numbers.size(); ++i)
      EXPECT_EQ(armed[i], !write || (numbers[i] != 1 && numbers[i] != kArticleCount)) << "frame " << i;

    EXPECT_EQ(counter, c.counter);
    EXPECT_EQ(rig.view.cancelVisible, c.cancelShown);
    EXPECT_EQ(rig.view.statusText, c.status);
    if (c.messageText.isEmpty()) {
      EXPECT_TRUE(rig.messenger.messages.isEmpty());
    } else {
      // last() needs a list that is not empty, so the test stops here if no message was shown.
      ASSERT_FALSE(rig.messenger.messages.isEmpty());
      EXPECT_EQ(rig.messenger.messages.last().title, c.messageTitle);
      EXPECT_EQ(rig.messenger.messages.last().text, c.messageText);
    }

    if (!write) {
      // Each article is reported once, in order, and kept.
      QList<int> reported;
      for (int n = 1; n <= c.stored; ++n) reported.append(n);
      EXPECT_EQ(read, reported);
      // A read ended early by number 0 or 3001 is Done as well but does not report completion,
      // which takes all 3000 articles.
      EXPECT_EQ(completes, c.stored == kArticleCount ? 1 : 0);
      if (c.stored == kArticleCount) {
        // Tax index 1 comes back as its letter and 1234 as 12.34. The empty slot after it reads as
        // department 0 and price 0, not as the start-up row's 1 and 0.00.
        EXPECT_EQ(ex.lastRead()[0], (ArticleRow{"KAFA", "123", "3", "12.34", QStringLiteral("Г")}));
        EXPECT_EQ(ex.lastRead()[1], (ArticleRow{"", "", "0", "0", taxLetter(0)}));  // an empty slot
        EXPECT_EQ(ex.lastRead()[2999], (ArticleRow{"POSLEDNJI", "1234567890123", "9", "0.99", taxLetter(8)}));
        EXPECT_EQ(rig.view.progressHistory, chainProgress(false));
      }
      continue;
    }

    // The register holds the rows it was sent and nothing after them.
    for (int n = 1; n <= std::min(c.stored + 1, kArticleCount); ++n) {
      const QByteArray held = encodeArticleRecord(n, rig.reg.articles[size_t(n - 1)]);
      // Uses the write's own conversion, so both sides are compared as encoded bytes. For the
      // article past the last stored one, which may be the refused row, this result is not used.
      const QByteArray sent = articlePayload(n, rows[size_t(n - 1)], true, u'.').payload;
      if (n <= c.stored ? held != sent : held != encodeArticleRecord(n, StoredArticle{})) {
        ADD_FAILURE() << "article " << n << (n <= c.stored ? " not stored as sent" : " stored");
        // One mismatch is enough, as the rest could add thousands of failures.
        break;
      }
    }
    if (c.stored == kArticleCount) {
      EXPECT_EQ(rig.view.progressHistory, chainProgress(true));
    }
    if (c.stored == kArticleCount && rows == preparedRows()) {
      // What the register now holds reads back as the rows written.
      OutcomeSpy back(ex);
      // Switches the frame handler to the read's command. This case has no action, so nothing
      // steps into the second run.
      code = 0x80;
      ex.read();
      rig.settle();
      const auto again = back.wait();
      ASSERT_TRUE(again.has_value());
      EXPECT_EQ(again->kind, Outcome::Done);
      // Compared inside EXPECT_TRUE so that a failure does not try to print two tables of 3000
      // rows.
      EXPECT_TRUE(ex.lastRead() == rows);
    }
  }
}

// Rows handed to one write go out in that write only; the next plain write
// takes its rows from the standing row source again (the window's table).
TEST_F(ArticlesExchangeTest, GivenRowsServeOneWriteOnly) {
  ExchangeRig rig;
  ArticlesExchange ex(rig.engine);
  // Gives the same row for any number, so the name alone tells which source a write used.
  ex.setRowSource([](int) { return ArticleRow{"TABLE", "", "1", "0.00", taxLetter(0)}; });
  // Both names have five letters, and the cut drops the padding behind them.
  const auto firstName = [&] { return rig.reg.articles[0].name.left(5); };
  // The order matters: the plain write has to come second, on the same exchange, to show that the
  // given rows were not kept.
  for (const auto& [given, expected] : {std::pair{true, QByteArray("GIVEN")}, std::pair{false, QByteArray("TABLE")}}) {
    OutcomeSpy spy(ex);
    if (given)
      ex.write(Rows(size_t(kArticleCount), ArticleRow{"GIVEN", "", "1", "0.00", taxLetter(0)}));
    else
      ex.write();
    rig.settle();
    const auto o = spy.wait();
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->kind, Outcome::Done);
    EXPECT_EQ(firstName(), expected);
  }
}

// A write that takes longer than the link's time-out as a whole, every
// answer in time, ends Done: the wait after article 1 ends with its request.
TEST_F(ArticlesExchangeTest, LongWriteIsNoTimeOut) {
  ExchangeRig rig;
  SimLinkOptions slow;
  slow.answerDelayMs = 2;  // 3000 answers: longer than the 5 s wait
  rig.sim.setOptions(slow);
  ArticlesExchange ex(rig.engine);
  std::optional<Outcome> outcome;
  QEventLoop loop;
  QObject::connect(&ex, &ArticlesExchange::finished, &loop, [&](const Outcome& o) {
    outcome = o;
    loop.quit();
  });
  // Ends the loop if the write never finishes. The outcome is then still empty and the check on it
  // fails, instead of the test hanging.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  QElapsedTimer took;
  took.start();
  ex.write(Rows(size_t(kArticleCount), ArticleRow{"SLOW", "", "1", "0.00", taxLetter(0)}));
  loop.exec();
  // A run shorter than the 5 s wait would pass without testing anything, so the duration is
  // checked before the outcome.
  ASSERT_GT(took.elapsed(), 5000) << "the line was not slow enough to show the fault";
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcomeName(outcome->kind), std::string("done"));
  // The last article shows that the chain ran to its end and did not just report that it had.
  EXPECT_EQ(rig.reg.articles[2999].name.left(4), QByteArray("SLOW"));
}

}  // namespace
