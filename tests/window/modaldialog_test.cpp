// The real window with its real modal message dialog: a response handler's
// dialog runs a nested event loop while the register's next answer arrives.

#include "exchange/cashiersexchange.h"
#include "link/texttable.h"
#include "profile/profilefile.h"
#include "profile/profilerunner.h"
#include "ui/cashierspanel.h"
#include "ui/profilepanel.h"
#include "modalmessenger.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace orvo;

namespace {

class ModalWindow : public orvo::testing::WindowTest {
 public:
  ModalWindow() { messengerSeam = &modal; }
  void SetUp() override {
    WindowTest::SetUp();
    modal.attach(*form->Dialog);
  }
  void answerAfter(int ms) {
    SimLinkOptions options;
    options.answerDelayMs = ms;
    link.setOptions(options);
  }
  bool quiet() { return modal.openDialogs() == 0; }

  orvo::testing::ModalMessenger modal;
};

// The tax-rate read pressed twice: the second answer comes while the first
// answer's dialog is open. It is read once that dialog closes, and nothing is
// left on the line to spoil the next read.
TEST_F(ModalWindow, AnswerBehindAHandlersDialogIsReadWhenItCloses) {
  enterServiceMode();
  answerAfter(300);
  modal.openMs = 500;
  click("btnTGRead");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return modal.messages.size() == 2 && quiet(); }, 3000))
      << modal.messages.size() << " of 2 answers handled";
  const QString changes = text::TaxChangesPrefix + "30" + text::TimesSuffix;
  EXPECT_EQ(modal.messages[0].text, changes);
  EXPECT_EQ(modal.messages[1].text, changes);
  // The second answer waited for the first dialog and its handler.
  EXPECT_GE(modal.messages[1].shownAtMs - modal.messages[0].shownAtMs, modal.openMs - 50);
  EXPECT_EQ(tool.bytesWaiting(), 0);
  EXPECT_EQ(form->engine().snapshot().RxCount, 0);

  // The next read is answered on its first transmission.
  sent();
  const qint64 start = modal.elapsed();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return !get<QLineEdit>("edtFP_Ser_No")->text().isEmpty(); }, 2000));
  EXPECT_LT(modal.elapsed() - start, 1500);
  EXPECT_EQ(sent(), QByteArray::fromHex("5f20000d"));
  EXPECT_EQ(modal.messages.size(), 2);
}

// Entering service mode pressed twice while the register refuses: both
// refusals are shown, and the next press, which the register grants, enters
// service mode instead of timing out on a stale answer.
TEST_F(ModalWindow, ServiceModePressedTwiceAfterARefusal) {
  openPort();
  reg.refusals = 2;
  answerAfter(300);
  modal.openMs = 500;
  click("btnServiceMode");
  QTest::qWait(100);  // a second press, as a hand makes it
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return modal.messages.size() == 2 && quiet(); }, 3000))
      << modal.messages.size() << " of 2 refusals shown";
  EXPECT_EQ(modal.messages[0].text, text::TryAgain);
  EXPECT_EQ(modal.messages[1].text, text::TryAgain);
  EXPECT_EQ(tool.bytesWaiting(), 0);

  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }, 2000));
  EXPECT_EQ(modal.messages.size(), 2);
  EXPECT_FALSE(form->engine().snapshot().timerActive);
}

// A cashier password of two digits, written with the dialog closed at
// once and with it left open past the register's time-out for a request:
// the result is the same. The cashier group's own button shows its data-
// error dialog and its write ends refused, not as a register that stopped
// answering; the profile page names the field and its rule and sends
// nothing of the cashiers.
TEST_F(ModalWindow, ResultDoesNotDependOnHowLongADialogStaysOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  files.profilePath = dir.filePath("profile.json");
  enterServiceMode();
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnProfileBackup") && quiet(); }, 3000));
  get<QCheckBox>("cbProfilePasswords")->setChecked(true);
  click("btnProfileBackup");
  ASSERT_TRUE(waitFor([&] { return !form->profile().runner().busy() && QFile::exists(files.profilePath); }, 10000));
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  RegisterProfile file = *read.profile;
  file.cashiers->cashiers[2].password = QStringLiteral("12");
  file.merchant->name = QStringLiteral("Пекара Зора");
  ASSERT_EQ(saveProfile(files.profilePath, file), QString());
  click("btnORead");
  ASSERT_TRUE(waitFor([&] { return ownEnabled("btnOWrite") && !form->engine().snapshot().RequestPending; }, 3000));

  const struct {
    const char* name;
    int openMs;
    QString merchant;  // the merchant data go on: written by the first run
  } cases[] = {{"closed at once", 300, text::profile::Verified},
               {"left open past the time-out", 5500, text::profile::AlreadySo}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    modal.openMs = c.openMs;
    modal.messages.clear();
    form->cashiers().edtOPass[2]->setText(QStringLiteral("12"));
    click("btnOWrite");
    ASSERT_TRUE(waitFor([&] { return !form->cashiersExchange().busy() && quiet(); }, c.openMs + 3000));
    ASSERT_EQ(modal.messages.size(), 1);
    EXPECT_EQ(modal.messages[0].text, text::DataErrorCancelled);
    EXPECT_EQ(form->cashiersExchange().lastOutcome().kind, Outcome::Refused);
    EXPECT_EQ(form->cashiersExchange().lastOutcome().field, QStringLiteral("cashiers.3.password"));

    modal.messages.clear();
    sent();
    click("btnProfileRestore");
    auto* table = get<QTableWidget>("tblProfile");
    ASSERT_TRUE(waitFor([&] { return !form->profile().runner().busy() && table->rowCount() > 0 && quiet(); }, 10000));
    QMap<QString, QString> rows;
    for (int r = 0; r < table->rowCount(); ++r)
      rows[table->item(r, 0)->text()] = table->item(r, 1)->text();
    EXPECT_EQ(rows[areaTitle(ProfileArea::Cashiers)],
              text::profile::NotWritten.arg(QStringLiteral("Касир 3: лозинка, 4 до 8 цифара")));
    EXPECT_EQ(rows[areaTitle(ProfileArea::Merchant)], c.merchant);
    EXPECT_TRUE(modal.messages.isEmpty()) << modal.messages[0].text.toStdString();
    EXPECT_FALSE(sent().contains(QByteArray::fromHex("5f9520"))) << "nothing of the cashiers sent";
  }
}

}  // namespace
