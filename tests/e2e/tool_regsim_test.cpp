// The real window and its QtSerialPort against regsim on a pseudo-terminal:
// identity and tax rates in a session, a line closed or a register killed
// under the tool, junk on the line, slow answers and a port already held.

#include "serial/qtserialport.h"
#include "link/texttable.h"
#include "ui/taxratespanel.h"
#include "regsimwindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <cerrno>
#include <cstring>

namespace orvo {
namespace {

// What the platform says about a line that hung up under an open port: any
// further I/O on it fails with EIO.
QString hangUpText() { return QString::fromLocal8Bit(std::strerror(EIO)); }

using ToolOnRegsim = testing::RegsimWindowTest;

TEST_F(ToolOnRegsim, SessionReadsIdentityAndTaxRates) {
  start({});
  enterServiceMode();
  EXPECT_EQ(get<QAbstractButton>("btnServiceMode")->text(), text::LeaveServiceMode);
  EXPECT_EQ(status(), text::InServiceMode);

  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty(); }, 3000));
  EXPECT_EQ(get<QLineEdit>("edtFP_Ser_No")->text(), "AB1234567890");
  EXPECT_EQ(get<QLineEdit>("edtETAFP_Ser_No")->text(), "AB123456");
  EXPECT_EQ(get<QLineEdit>("edtDZL_DanNo")->text(), QString::fromUtf8("ПИБ:"));
  EXPECT_TRUE(ownEnabled("btnARead"));

  click("btnTGRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messenger.messages.isEmpty(); }, 3000));
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleAttention);
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "30" + text::TimesSuffix);
  auto* grid = get<QTableWidget>("sgTaxGroups");
  const QStringList rates = {"20", "10", "0", "**,**", "**,**", "**,**", "**,**", "**,**", "**,**"};
  for (int k = 0; k < rates.size(); ++k) {
    ASSERT_NE(grid->item(k + 1, 1), nullptr) << k;
    EXPECT_EQ(grid->item(k + 1, 1)->text(), rates[k]) << k;
  }
  EXPECT_TRUE(get<QCheckBox>("chbRealNumbers")->isChecked());
  EXPECT_TRUE(ownEnabled("btnTGWrite"));
  EXPECT_EQ(status(), text::InServiceMode);

  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->registerState().serviceModeActive; }, 3000));
  EXPECT_EQ(get<QAbstractButton>("btnServiceMode")->text(), text::EnterServiceMode);
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
  EXPECT_EQ(messenger.messages.size(), 1);

  click("btnCOM");
  EXPECT_FALSE(serial_.isOpen());
  EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
}

TEST_F(ToolOnRegsim, LineClosedUnderTheTool) {
  start({"--close-after", "3"});  // enter, identity, then the tax read closes the line
  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ownEnabled("btnARead"); }, 3000));
  ASSERT_TRUE(messenger.messages.isEmpty());

  click("btnTGRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messenger.messages.isEmpty(); }, 3000));
  // Only the port's own report, once, although Qt repeats the error.
  QTest::qWait(100);
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].title, text::TitleError);
  EXPECT_EQ(messenger.messages[0].text.toStdString(), hangUpText().toStdString());
  EXPECT_FALSE(serial_.isOpen());
  EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
  EXPECT_FALSE(ownEnabled("btnServiceMode"));

  // The waiting read was given up with the line: its time-out shows nothing more.
  EXPECT_FALSE(form->engine().snapshot().RequestPending);
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);

  // The tool goes on: a further read reports the failed write.
  click("btnTGRead");
  ASSERT_EQ(messenger.messages.size(), 2);
  EXPECT_EQ(messenger.messages[1].title, text::TitleError);
  EXPECT_TRUE(messenger.messages[1].text.startsWith("WriteFile function failed")) << messenger.messages[1].text.toStdString();
  EXPECT_TRUE(form->isVisible());
}

// The register's process killed under an open port, several times over: the
// message names the hang-up that ended the line, the same every time, not
// whatever an earlier call left behind.
TEST_F(ToolOnRegsim, KilledRegisterReportsTheHangUpEveryTime) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    messenger.messages.clear();
    start({});
    enterServiceMode();
    sim_->process().kill();
    ASSERT_TRUE(sim_->process().waitForFinished(3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messenger.messages.isEmpty(); }, 3000));
    QTest::qWait(50);
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(messenger.messages[0].text.toStdString(), hangUpText().toStdString());
    EXPECT_FALSE(serial_.isOpen());
    EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
    form.reset();
    sim_.reset();
  }
}

TEST_F(ToolOnRegsim, JunkBeforeEachAnswerIsShownAndTheAnswerTaken) {
  start({"--junk", "4142"});  // "AB" before every answer
  openPort();

  // Entering service mode is never resent, yet goes through: the text in
  // front of the answer cannot start a frame, so the frame behind it is taken.
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000)) << status().toStdString();
  EXPECT_TRUE(messenger.messages.isEmpty());

  // A read is answered at its first transmission, with no time-out run.
  auto* grid = get<QTableWidget>("sgTaxGroups");
  form->taxRates().btnTGReadClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messenger.messages.isEmpty(); }, 3000));
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "30" + text::TimesSuffix);
  EXPECT_EQ(grid->item(1, 1)->text(), "20");
  EXPECT_EQ(form->engine().snapshot().RetryCount, 0);
}

// On the real QSerialPort an answer that comes while a response handler's
// dialog is open is not announced again; it is read once the handler has
// returned. The tax-rate read pressed twice with a slow register.
TEST_F(ToolOnRegsim, AnswerBehindAHandlersDialogIsRead) {
  realDialogs = true;
  start({"--delay", "300"});
  enterServiceMode();
  modal.openMs = 500;
  click("btnTGRead");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnTGRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return modal.messages.size() == 2 && modal.openDialogs() == 0; }, 3000))
      << modal.messages.size() << " of 2 answers handled";
  EXPECT_EQ(modal.messages[1].text, text::TaxChangesPrefix + "30" + text::TimesSuffix);
  EXPECT_EQ(serial_.bytesWaiting(), 0);

  // The identity read is answered on its first transmission.
  const qint64 start = modal.elapsed();
  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty(); }, 2000));
  EXPECT_LT(modal.elapsed() - start, 1500);
  EXPECT_EQ(modal.messages.size(), 2);
}

// Entering service mode pressed twice while the register refuses, then once
// more when it grants: service mode is entered at once.
TEST_F(ToolOnRegsim, ServiceModePressedTwiceAfterARefusal) {
  realDialogs = true;
  start({"--delay", "300", "--refuse-first", "2"});
  openPort();
  modal.openMs = 500;
  click("btnServiceMode");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return modal.messages.size() == 2 && modal.openDialogs() == 0; }, 3000))
      << modal.messages.size() << " of 2 refusals shown";
  EXPECT_EQ(modal.messages[0].text, text::TryAgain);
  EXPECT_EQ(modal.messages[1].text, text::TryAgain);
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 2000));
  EXPECT_EQ(modal.messages.size(), 2);
}

// A port already held, here by the register link, cannot be opened a second
// time: the could-not-open message carries EBUSY (16), the system's number
// for a device in use. The holder's lock file is how the refusal is found,
// but its EEXIST (17) says nothing to a technician, and a holder that takes
// the device exclusively without a lock file gives EBUSY itself.
TEST_F(ToolOnRegsim, HeldPortCannotBeOpenedAgain) {
  start({});
  openPort();
  QtSerialPort second(38400);
  second.setPortName(path_);
  const QString error = portErrorText(second.open());
  EXPECT_EQ(error.toStdString(), "Ne mogu da otvorim com port (win error code: 16)");
  EXPECT_FALSE(second.isOpen());
  // And a device that does not exist.
  QtSerialPort missing(57600);
  missing.setPortName("/dev/orvo-no-such-port");
  EXPECT_EQ(portErrorText(missing.open()), "Ne mogu da otvorim com port (win error code: 2)");
}

}  // namespace
}  // namespace orvo
