// The real window and its serial port against regsim on a pseudo-terminal,
// where the line misbehaves: a read that goes unanswered while a write is
// pressed, line noise before an answer, a cancelled read followed by a
// write, and the register killed during an article read.

#include "link/texttable.h"
#include "params/articlerecord.h"
#include "regsimwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using LinkFaults = testing::RegsimWindowTest;

// The frames of one code among those the tool wrote.
int framesOf(const QStringList& written, const char* codeHex) {
  int n = 0;
  for (const QString& frame : written)
    if (frame.mid(2, 2) == QLatin1String(codeHex)) ++n;
  return n;
}

// A tax-rate write pressed while a second read waits unanswered goes out
// once: the time-outs that follow resend nothing and show nothing, and the
// register counts one change.
TEST_F(LinkFaults, AWriteWhileAReadWaitsGoesOutOnce) {
  start({"--drop-answer", "3"});  // 1: service mode, 2: the first read, 3: the second read
  enterServiceMode();
  ASSERT_TRUE(readWith("btnTGRead"));
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "30" + text::TimesSuffix);
  messenger.messages.clear();
  serial_.takeWritten();

  click("btnTGRead");
  QTest::qWait(100);
  EXPECT_TRUE(form->engine().snapshot().RequestPending);
  click("btnTGWrite");
  for (int timeOut = 0; timeOut < 4; ++timeOut) form->engine().TimerTimer();
  QTest::qWait(100);
  const QStringList written = serial_.takeWritten();
  EXPECT_EQ(framesOf(written, "70"), 1) << written.join(' ').toStdString();
  EXPECT_EQ(framesOf(written, "75"), 1) << written.join(' ').toStdString();
  EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();

  ASSERT_TRUE(readWith("btnTGRead"));
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "29" + text::TimesSuffix);
}

// Line noise just before a read's answer, in a read of its own or in the
// answer's: the answer is taken at its first transmission.
TEST_F(LinkFaults, NoiseBeforeAnAnswerCostsNoResend) {
  struct Case {
    const char* what;
    const char* button;
    const char* code;
    QStringList options;
  } cases[] = {
      {"a start byte apart, clock", "btnReadDateTime", "60", {"--junk", "5f", "--junk-apart"}},
      {"a start byte apart, tax rates", "btnTGRead", "70", {"--junk", "5f", "--junk-apart"}},
      {"a start byte apart, merchant", "btnCompanyRead", "30", {"--junk", "5f", "--junk-apart"}},
      {"a start byte and a length apart, tax rates", "btnTGRead", "70", {"--junk", "5f09", "--junk-apart"}},
      {"a start byte in the answer's write, clock", "btnReadDateTime", "60", {"--junk", "5f"}},
      {"text in the answer's write, merchant", "btnCompanyRead", "30", {"--junk", "4142"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    messenger.messages.clear();
    start(QStringList{"--junk-at", "3"} + c.options);  // 1: service mode, 2: identity, 3: the read
    enterServiceMode();
    readIdentity();
    serial_.takeWritten();
    EXPECT_TRUE(readWith(c.button, 3000)) << status().toStdString();
    EXPECT_EQ(form->engine().snapshot().RetryCount, 0);
    const QStringList written = serial_.takeWritten();
    EXPECT_EQ(written.size(), 1) << written.join(' ').toStdString();
    EXPECT_EQ(framesOf(written, c.code), 1);
    for (const auto& m : messenger.messages) EXPECT_NE(m.text, text::NoResponse);
  }
}

// A cancelled article read that the register never answered does not stop
// the article write pressed after it.
TEST_F(LinkFaults, AWriteAfterACancelledReadRunsToItsEnd) {
  start({"--drop-answer", "3"});  // 1: service mode, 2: identity, 3: the article read
  enterServiceMode();
  readIdentity();
  click("btnARead");
  QTest::qWait(100);
  ASSERT_TRUE(get("btnOtkaz")->isVisible());
  click("btnOtkaz");
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  serial_.takeWritten();

  click("btnAWrite");
  ASSERT_TRUE(QTest::qWaitFor([&] { return get<QLabel>("lblBrojac")->text().toInt() > kArticleCount; }, 60000))
      << "stopped at " << get<QLabel>("lblBrojac")->text().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !get("btnOtkaz")->isVisible(); }, 3000));
  EXPECT_EQ(framesOf(serial_.takeWritten(), "85"), kArticleCount);
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();
}

// The register killed during an article read, with the window's real
// dialogs: the port's message once, and the transfer's progress and counter
// cleared as for a request given up.
TEST_F(LinkFaults, ARegisterKilledDuringAnArticleReadIsReportedOnce) {
  realDialogs = true;
  start({"--numbered-articles", "--delay", "1"});
  enterServiceMode();
  readIdentity();
  click("btnARead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return get<QLabel>("lblBrojac")->text().toInt() > 100; }, 20000));
  // When the port's message opens, what waited on the line has been given
  // up already: no time-out can open a second dialog over it, however long
  // the technician leaves it open.
  bool waitingAtShow = true;
  modal.onShow = [&] {
    if (modal.messages.size() == 1) waitingAtShow = form->engine().snapshot().timerActive;
  };
  sim_->process().kill();
  ASSERT_TRUE(sim_->process().waitForFinished(3000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !modal.messages.isEmpty(); }, 3000));
  EXPECT_FALSE(waitingAtShow);
  form->engine().TimerTimer();
  QTest::qWait(modal.openMs + 200);
  QStringList shown;
  for (const auto& m : modal.messages) shown << m.title + m.text;
  ASSERT_GE(modal.messages.size(), 1);
  std::printf("shown: %s\n", shown.join(" | ").toUtf8().constData());
  EXPECT_EQ(modal.messages[0].title, text::TitleError);
  EXPECT_EQ(shown.count(shown[0]), 1) << shown.join(" | ").toStdString();
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_EQ(status(), QString());
}

}  // namespace
}  // namespace orvo
