// The real window and its QtSerialPort against regsim on a pseudo-terminal:
// a whole session, a line closed under the tool, and junk on the line.

#include "catalogue/filechooser.h"
#include "link/qtserialport.h"
#include "link/texttable.h"
#include "modalmessenger.h"
#include "params/logo.h"
#include "params/logopanel.h"
#include "params/logoview.h"
#include "params/taxratespanel.h"
#include "sim/simlogo.h"
#include "recording.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "windowdriver.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <memory>

namespace orvo {
namespace {

using testing::RecordingMessenger;

// What the platform says about a line that hung up under an open port: any
// further I/O on it fails with EIO.
QString hangUpText() { return QString::fromLocal8Bit(std::strerror(EIO)); }

class ToolOnRegsim : public ::testing::Test, public testing::WindowDriver {
 public:
  void TearDown() override {
    form.reset();
    serial_.close();
    sim_.reset();
    QLocale::setDefault(QLocale::c());
  }

  // Starts regsim with the options and the window on its terminal, the
  // path typed into the port box and confirmed with Enter.
  void start(const QStringList& args) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString program = qEnvironmentVariable("REGSIM");
    ASSERT_FALSE(program.isEmpty());
    sim_ = std::make_unique<testing::RegsimProcess>(program, args);
    path_ = sim_->path();
    ASSERT_TRUE(path_.startsWith("/dev/")) << path_.toStdString();

    MainFormSeams seams;
    seams.messenger = realDialogs ? static_cast<Messenger*>(&modal) : &messenger;
    seams.files = &files_;
    seams.registerPort = [this](const QString&) -> SerialPort* { return &serial_; };
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &serial_; };
    form = std::make_unique<TMainForm>(seams);
    if (realDialogs) modal.attach(*form->Dialog);
    form->show();
    auto* box = get<QComboBox>("CB_ComPort");
    box->lineEdit()->setText(path_);
    QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
  }

  QString status() { return get<QLabel>("Status")->text(); }

  void openPort() {
    click("btnCOM");
    ASSERT_TRUE(serial_.isOpen()) << (messenger.messages.isEmpty() ? "" : messenger.messages.last().text.toStdString());
    EXPECT_EQ(serial_.portName(), path_);
    EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::ClosePort);
  }
  void enterServiceMode() {
    openPort();
    click("btnServiceMode");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->registerState().serviceModeActive; }, 3000));
  }

  RecordingMessenger messenger;
  // With realDialogs set before start(), messages go through the window's
  // real modal dialog instead.
  bool realDialogs = false;
  testing::ModalMessenger modal;
  std::unique_ptr<testing::RegsimProcess> sim_;
  QString path_;
  testing::ScriptedFiles files_;
  QtSerialPort serial_{57600};
};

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
  EXPECT_FALSE(form->engine().RequestPending);
  EXPECT_EQ(messenger.messages.size(), 1);

  click("btnCOM");
  EXPECT_FALSE(serial_.isOpen());
  EXPECT_EQ(get<QAbstractButton>("btnCOM")->text(), text::OpenPort);
}

// The logo half of a service session: read the register's logo, write a
// picture loaded from a file, and read it back equal.
TEST_F(ToolOnRegsim, SessionReadsWritesAndReadsBackTheLogo) {
  start({});
  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return get("GBLogo")->isEnabled(); }, 3000));
  LogoPanel& logo = form->logo();
  auto readLogo = [&] {
    click("btnLogoRead");
    EXPECT_EQ(status(), text::Reading);
    return QTest::qWaitFor([&] { return status() == text::InServiceMode && !form->engine().RequestPending; }, 3000);
  };
  ASSERT_TRUE(readLogo());
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), SimLogo().bitmap);
  EXPECT_FALSE(logo.chbLogo->isChecked());
  EXPECT_TRUE(ownEnabled("btnLogoWrite"));

  QTemporaryDir dir;
  const QString file = dir.filePath("logo.png");
  QImage mine(96, 48, QImage::Format_RGB32);
  mine.fill(Qt::white);
  for (int x = 0; x < 96; ++x) mine.setPixel(x, (x * 5) % 48, qRgb(0, 0, 0));
  mine.setPixel(95, 47, qRgb(0, 0, 0));
  ASSERT_TRUE(mine.save(file));
  logo.setPictureChooser([&] { return file; });
  logo.chbLogo->setChecked(true);
  click("btnLogoOpen");
  click("btnLogoWrite");
  EXPECT_EQ(status(), text::Writing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return status() == text::InServiceMode; }, 3000));
  EXPECT_EQ(get<QProgressBar>("PBar")->value(), 0);

  logo.imgGraphLogo->setPicture(builtInLogo());
  logo.chbLogo->setChecked(false);
  ASSERT_TRUE(readLogo());
  EXPECT_EQ(sampleLogo(logo.imgGraphLogo->picture()), sampleLogo(mine));
  EXPECT_TRUE(logo.chbLogo->isChecked());

  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->registerState().serviceModeActive; }, 3000));
  EXPECT_TRUE(messenger.messages.isEmpty());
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

  // The waiting read gives up at its time-out without a resend on the closed port.
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 2);
  EXPECT_EQ(messenger.messages[1].text, text::NoResponse);

  // The tool goes on: a further read reports the failed write.
  click("btnTGRead");
  ASSERT_EQ(messenger.messages.size(), 3);
  EXPECT_EQ(messenger.messages[2].title, text::TitleError);
  EXPECT_TRUE(messenger.messages[2].text.startsWith("WriteFile function failed")) << messenger.messages[2].text.toStdString();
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

TEST_F(ToolOnRegsim, JunkBeforeEachAnswerDropsItAndResends) {
  start({"--junk", "4142"});  // "AB" before every answer
  openPort();

  // Entering service mode is never resent: the junked answer is shown as
  // text, and the first time-out gives up.
  click("btnServiceMode");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !status().isEmpty(); }, 3000));
  EXPECT_TRUE(status().startsWith("AB")) << status().toStdString();
  EXPECT_FALSE(form->registerState().serviceModeActive);
  form->engine().TimerTimer();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::NoResponse);
  messenger.messages.clear();

  // The register did enter service mode; only the tool never saw it
  // granted. Taken as granted, a read is resent at each time-out until it
  // gets through or is given up after three resends.
  form->registerState().serviceModeActive = true;
  auto* grid = get<QTableWidget>("sgTaxGroups");
  const QString before = grid->item(1, 1) ? grid->item(1, 1)->text() : QString();
  get<QLabel>("Status")->clear();
  form->taxRates().btnTGReadClick();
  int transmissions = 1;
  for (;;) {
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (!status().isEmpty() && status() != text::Reading) || !messenger.messages.isEmpty(); }, 3000))
        << "transmission " << transmissions << " got no answer";
    if (!messenger.messages.isEmpty()) break;  // the frame came in a read of its own
    EXPECT_TRUE(status().startsWith("AB")) << status().toStdString();
    get<QLabel>("Status")->clear();
    form->engine().TimerTimer();
    if (!messenger.messages.isEmpty()) break;
    ++transmissions;
    ASSERT_LE(transmissions, 4);
  }
  ASSERT_EQ(messenger.messages.size(), 1);
  if (messenger.messages[0].text == text::NoResponse) {
    EXPECT_EQ(transmissions, 4);
    EXPECT_EQ(messenger.messages[0].title, text::TitleError);
    EXPECT_EQ(grid->item(1, 1) ? grid->item(1, 1)->text() : QString(), before);
    for (std::uint8_t b : form->engine().TxBuffer) ASSERT_EQ(b, 0);
  } else {
    EXPECT_EQ(messenger.messages[0].text, text::TaxChangesPrefix + "30" + text::TimesSuffix);
    EXPECT_EQ(grid->item(1, 1)->text(), "20");
  }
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
  const QString error = second.open();
  EXPECT_EQ(error.toStdString(), "Ne mogu da otvorim com port (win error code: 16)");
  EXPECT_FALSE(second.isOpen());
  // And a device that does not exist.
  QtSerialPort missing(57600);
  missing.setPortName("/dev/orvo-no-such-port");
  EXPECT_EQ(missing.open(), "Ne mogu da otvorim com port (win error code: 2)");
}

// Departments and the clock read, written and read back in one service
// session on the real serial port.
TEST_F(ToolOnRegsim, DepartmentsAndClockWrittenAndReadBack) {
  start({});
  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return get("gbStands")->isEnabled(); }, 3000));

  auto edit = [&](const char* what, int d) {
    return form->findChild<QLineEdit*>(QStringLiteral("edtS%1%2").arg(d + 1).arg(QLatin1String(what)));
  };
  auto taxList = [&](int d) { return form->findChild<QComboBox*>(QStringLiteral("cbS%1TG").arg(d + 1)); };
  click("btnSTRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ownEnabled("btnSTWrite"); }, 3000));
  EXPECT_EQ(edit("Name", 0)->text(), QString::fromUtf8("ОДЕЉЕЊЕ 0"));
  EXPECT_EQ(edit("Price", 9)->text(), "0");
  for (int d = 0; d < 10; ++d) {
    edit("Name", d)->setText(QString::fromUtf8("ОДЕЉ %1").arg(d));
    edit("Price", d)->setText(QStringLiteral("%1.25").arg(d * 100));
    taxList(d)->setCurrentIndex(8 - d % 9);
  }
  click("btnSTWrite");
  ASSERT_TRUE(messenger.messages.isEmpty());
  for (int d = 0; d < 10; ++d) {
    edit("Name", d)->clear();
    edit("Price", d)->clear();
    taxList(d)->setCurrentIndex(0);
  }
  QTest::qWait(50);
  click("btnSTRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !edit("Name", 9)->text().isEmpty(); }, 3000));
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(edit("Name", d)->text(), QString::fromUtf8("ОДЕЉ %1").arg(d)) << d;
    EXPECT_EQ(edit("Price", d)->text(), QStringLiteral("%1.25").arg(d * 100)) << d;
    EXPECT_EQ(taxList(d)->currentIndex(), 8 - d % 9) << d;
  }

  auto* date = get<QDateEdit>("dtpSetDate");
  auto* time = get<QTimeEdit>("dtpSetTime");
  date->setDate(QDate(2001, 1, 1));
  click("btnReadDateTime");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ownEnabled("btnWriteDateTime"); }, 3000));
  // The simulated register's clock runs with the PC's.
  EXPECT_LE(std::abs(date->date().daysTo(QDate::currentDate())), 1);
  EXPECT_TRUE(form->registerState().clockLowerBound.isValid());
  date->setDate(QDate(2031, 7, 8));
  time->setTime(QTime(9, 10, 0));
  click("btnWriteDateTime");
  ASSERT_TRUE(messenger.messages.isEmpty());
  date->setDate(QDate(2001, 1, 1));
  QTest::qWait(50);
  click("btnReadDateTime");
  ASSERT_TRUE(QTest::qWaitFor([&] { return date->date() != QDate(2001, 1, 1); }, 3000));
  EXPECT_EQ(date->date(), QDate(2031, 7, 8));
  EXPECT_EQ(time->time(), QTime(9, 10));
  EXPECT_EQ(status(), text::InServiceMode);
  EXPECT_TRUE(messenger.messages.isEmpty());
}

// Merchant data and receipt messages in one service session: read the
// register's values, write changed ones, read them back.
TEST_F(ToolOnRegsim, SessionWritesAndReadsBackMerchantAndMessages) {
  start({});
  enterServiceMode();
  auto* number = get<QLineEdit>("edtDZL_Bulstat");
  auto* name = get<QLineEdit>("edtDZL_Name");
  click("btnCompanyRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ownEnabled("btnCompanyWrite"); }, 3000));
  EXPECT_EQ(number->text(), "12345678");
  EXPECT_EQ(name->text(), QString::fromUtf8("ДЕМО ТРГОВИНА"));

  auto* line4 = get<QLineEdit>("edtSBottom");
  auto* flag4 = get<QCheckBox>("chbSBottom");
  click("btnReadCliche");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ownEnabled("btnWriteCliche"); }, 3000));
  EXPECT_EQ(get<QLineEdit>("edtFTop")->text(), QString::fromUtf8("ДОБРО ДОШЛИ"));
  EXPECT_TRUE(get<QCheckBox>("chbFTop")->isChecked());
  EXPECT_EQ(line4->text(), QString::fromUtf8("ДОЂИТЕ ПОНОВО"));
  EXPECT_FALSE(flag4->isChecked());
  EXPECT_FALSE(line4->isEnabled());

  number->setText("99887766");
  name->setText(QString::fromUtf8("НОВИ ТРГОВАЦ J"));
  click("btnCompanyWrite");
  flag4->click();
  line4->setText(QString::fromUtf8("ЋЕВАПИ"));
  click("btnWriteCliche");
  EXPECT_EQ(status(), text::InServiceMode);

  number->clear();
  name->clear();
  line4->clear();
  flag4->setChecked(false);
  click("btnCompanyRead");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !number->text().isEmpty(); }, 3000));
  EXPECT_EQ(number->text(), "99887766");
  EXPECT_EQ(name->text(), QString::fromUtf8("НОВИ ТРГОВАЦ J"));
  click("btnReadCliche");
  ASSERT_TRUE(QTest::qWaitFor([&] { return flag4->isChecked(); }, 3000));
  EXPECT_EQ(line4->text(), QString::fromUtf8("ЋЕВАПИ"));
  EXPECT_TRUE(line4->isEnabled());
  EXPECT_TRUE(messenger.messages.isEmpty());
}

}  // namespace
}  // namespace orvo
