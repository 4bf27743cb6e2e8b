// The real window and its QtSerialPort on regsim's pseudo-terminal: the
// port closed by the user while a read waits.

#include "catalogue/articletable.h"
#include "exchange/articlesexchange.h"
#include "link/texttable.h"
#include "regsimwindow.h"
#include "ui/articlepanel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace orvo {
namespace {

using PortClosedOnRegsim = testing::RegsimWindowTest;

// The register answers late, so the article read's first request still
// waits when the port is closed. The answer then reaches the line while the
// port is closed; the reopened port does not take it.
TEST_F(PortClosedOnRegsim, ClosedWhileAReadWaits) {
  start({"--delay", "300", "--numbered-articles"});
  enterServiceMode();
  readIdentity();
  ArticleTable& table = form->articles().table();
  const QString row1 = table.cell(ColName, 1);
  ASSERT_NE(row1, "ART 1");
  serial_.takeWritten();

  click("btnARead");
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f800200010d"});
  EXPECT_TRUE(get("btnOtkaz")->isVisible());
  click("btnCOM");
  EXPECT_FALSE(serial_.isOpen());
  EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
  EXPECT_FALSE(ownEnabled("btnServiceMode"));
  EXPECT_TRUE(ownEnabled("btnARead"));  // the parameter buttons stay as they were
  EXPECT_FALSE(get("btnOtkaz")->isVisible());
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);
  EXPECT_EQ(status(), QString());
  EXPECT_FALSE(form->articlesExchange().busy());
  EXPECT_EQ(form->articlesExchange().lastOutcome().kind, Outcome::Cancelled);

  // Past the time-out the request would have had: no dialog, nothing sent.
  QTest::qWait(5500);
  EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();
  EXPECT_TRUE(serial_.takeWritten().isEmpty());

  // Reopened: the late answer is not taken, so the read does not go on.
  click("btnCOM");
  ASSERT_TRUE(serial_.isOpen());
  QTest::qWait(700);
  EXPECT_TRUE(serial_.takeWritten().isEmpty());
  EXPECT_EQ(table.cell(ColName, 1), row1);
  EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();

  // The first press of the service-mode button is answered: the register
  // leaves service mode, and the next press takes it in again.
  leaveServiceMode();
  EXPECT_EQ(serial_.takeWritten(), QStringList{"5f10000d"});
  EXPECT_EQ(status(), text::NotInServiceMode);
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(messenger.messages.isEmpty()) << messenger.messages.last().text.toStdString();
}

}  // namespace
}  // namespace orvo
