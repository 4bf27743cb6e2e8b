// A register that sends a status text right behind every answer, on
// regsim's pseudo-terminal through the real window and QtSerialPort: each
// answer reaches the tool in one read with the text, and both are taken,
// the answer by its handler and the text onto the status line.

#include "link/frame.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "ui/cashierspanel.h"
#include "regsimwindow.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace orvo {
namespace {

using TextAfterAnswer = testing::RegsimWindowTest;

const QString kText = QStringLiteral("Каса спремна 1");

TEST_F(TextAfterAnswer, AnswersAreHandledAndTheTextShown) {
  start({"--text-after-answer", kText});
  openPort();
  auto done = [&] { return status() == kText && !form->engine().snapshot().RequestPending; };

  // Entering service mode is answered once and never resent.
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000))
      << status().toStdString();
  ASSERT_TRUE(QTest::qWaitFor(done, 3000)) << status().toStdString();
  EXPECT_EQ(get<QAbstractButton>("btnServiceMode")->text(), text::LeaveServiceMode);

  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty() && done(); },
                              3000))
      << status().toStdString();
  EXPECT_EQ(get<QLineEdit>("edtFP_Ser_No")->text(), "AB1234567890");
  EXPECT_EQ(serial_.takeWritten(), QStringList({"5f000202110d", "5f20000d"}));

  // A chain: every entry's answer comes with the text, and the chain goes on.
  click("btnORead");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return form->cashiers().edtAdminPass->text() == "20030101" && done(); }, 5000))
      << status().toStdString();
  EXPECT_EQ(form->cashiers().edtOp[15]->text(), QStringLiteral("Касир 16"));
  QStringList requests;
  for (int k = 0; k <= kCashierCount; ++k)
    requests << QString::fromLatin1(frameBytes(0x90, QByteArray(1, char(k))).toHex());
  EXPECT_EQ(serial_.takeWritten(), requests);

  // Leaving: its own status text, then the register's behind it.
  leaveServiceMode();
  EXPECT_TRUE(QTest::qWaitFor([&] { return status() == kText; }, 3000)) << status().toStdString();
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);
}

}  // namespace
}  // namespace orvo
