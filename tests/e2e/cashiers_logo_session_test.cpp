// One service session on regsim's pseudo-terminal through the real window
// and QtSerialPort: the cashiers are read, changed, written and read back.
// The logo's session on regsim is in tool_regsim_test.

#include "catalogue/filechooser.h"
#include "link/qtserialport.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "params/cashierspanel.h"
#include "recording.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "windowdriver.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

namespace orvo {
namespace {

using testing::RecordingMessenger;

class SessionOnRegsim : public ::testing::Test, public testing::WindowDriver {
 public:
  void TearDown() override {
    form.reset();
    serial_.close();
    sim_.reset();
    QLocale::setDefault(QLocale::c());
  }

  void start() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString program = qEnvironmentVariable("REGSIM");
    ASSERT_FALSE(program.isEmpty());
    sim_ = std::make_unique<testing::RegsimProcess>(program, QStringList{});
    ASSERT_TRUE(sim_->path().startsWith("/dev/")) << sim_->path().toStdString();
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files_;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &serial_; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &serial_; };
    form = std::make_unique<TMainForm>(seams);
    form->show();
    auto* box = get<QComboBox>("CB_ComPort");
    box->lineEdit()->setText(sim_->path());
    QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  }

  QString status() { return get<QLabel>("Status")->text(); }
  CashiersPanel& cashiers() { return form->cashiers(); }
  QStringList cashierFields() {
    QStringList out;
    for (int k = 0; k < kCashierCount; ++k)
      out << cashiers().edtOp[size_t(k)]->text() << cashiers().edtOPass[size_t(k)]->text();
    out << cashiers().edtAdminPass->text() << cashiers().edtServicePass->text();
    return out;
  }
  // The read chain has run when the last entry has come and nothing waits.
  bool readCashiers() {
    cashiers().edtOp[15]->clear();
    click("btnORead");
    return QTest::qWaitFor([&] { return !cashiers().edtOp[15]->text().isEmpty() && !form->engine().RequestPending; },
                           5000);
  }

  RecordingMessenger messenger;
  std::unique_ptr<testing::RegsimProcess> sim_;
  testing::ScriptedFiles files_;
  QtSerialPort serial_{57600};
};

TEST_F(SessionOnRegsim, ReadsWritesAndReadsBackTheCashiers) {
  start();
  click("btnCOM");
  ASSERT_TRUE(serial_.isOpen());
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000));
  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return get("gbOperators")->isEnabled(); }, 3000));

  // Cashiers: what the register holds.
  ASSERT_TRUE(readCashiers());
  EXPECT_EQ(cashiers().edtOp[0]->text(), QStringLiteral("Касир 1"));
  EXPECT_EQ(cashiers().edtOPass[0]->text(), "1001");
  EXPECT_EQ(cashiers().edtOp[15]->text(), QStringLiteral("Касир 16"));
  EXPECT_EQ(cashiers().edtAdminPass->text(), "20030101");
  EXPECT_EQ(status(), text::InServiceMode);
  ASSERT_TRUE(ownEnabled("btnOWrite"));

  // Changed, written, and read back equal.
  for (int k = 0; k < kCashierCount; ++k) {
    cashiers().edtOp[size_t(k)]->setText(QStringLiteral("Ђорђе %1").arg(k + 1));
    cashiers().edtOPass[size_t(k)]->setText(QString::number(87654300 + k));
  }
  cashiers().edtAdminPass->setText("4321");
  cashiers().edtServicePass->setText("99887766");
  const QStringList written = cashierFields();
  click("btnOWrite");
  // The register drives the chain and does not acknowledge the last entry:
  // the chain is over once the tool has sent entry 16.
  const auto& tx = form->engine().TxBuffer;
  ASSERT_TRUE(QTest::qWaitFor([&] { return tx[1] == 0x95 && tx[3] == kCashierCount; }, 5000));
  EXPECT_TRUE(messenger.messages.isEmpty());
  EXPECT_EQ(status(), text::InServiceMode);
  for (int k = 0; k < kCashierCount; ++k) {
    cashiers().edtOp[size_t(k)]->clear();
    cashiers().edtOPass[size_t(k)]->clear();
  }
  cashiers().edtAdminPass->clear();
  cashiers().edtServicePass->clear();
  ASSERT_TRUE(readCashiers());
  EXPECT_EQ(cashierFields(), written);
  EXPECT_TRUE(messenger.messages.isEmpty());

  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->registerState().serviceModeActive; }, 3000));
}

}  // namespace
}  // namespace orvo
