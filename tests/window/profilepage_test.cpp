// The profile page through the real window against the simulated register:
// back up to a file, compare after the register changed, restore, compare
// again; the buttons' enable rule and a refused file.

#include "link/texttable.h"
#include "params/currencies.h"
#include "params/taxletters.h"
#include "profile/profilefile.h"
#include "ui/profilepanel.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

using namespace orvo;
using orvo::testing::WindowTest;

namespace {

namespace t = text::profile;

struct Row {
  QString area, field, inFile, inRegister;
};

class ProfilePage : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    files.profilePath = dir.filePath("profile.json");
  }
  // In service mode with the identity read.
  void ready() {
    enterServiceMode();
    click("btnRead");
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnProfileBackup"); }));
    settle();
    messenger.messages.clear();
    sent();
  }
  // Presses a run's button and waits until the run has shown its result.
  void run(const char* button) {
    click(button);
    ASSERT_TRUE(waitFor([&] { return !form->profile().runner().busy() && table()->rowCount() > 0; }, 20000))
        << button;
    settle();
  }
  QTableWidget* table() { return get<QTableWidget>("tblProfile"); }
  std::vector<Row> rows() {
    std::vector<Row> out;
    QTableWidget* t = table();
    auto cell = [t](int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); };
    for (int r = 0; r < t->rowCount(); ++r) out.push_back({cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)});
    return out;
  }
  QTemporaryDir dir;
};

// What the test changes in the register, and the field each change shows as.
struct Change {
  const char* name;
  void (*apply)(SimRegister&);
  ProfileArea area;
  QString key;
};
const std::vector<Change> kChanges = {
    {"a tax rate", [](SimRegister& r) { r.rates[1] = 1800; }, ProfileArea::TaxRates,
     QStringLiteral("taxRates.rates.") + taxLetter(1)},
    {"a currency's name",
     [](SimRegister& r) {
       r.currencies.record = encodeCurrencyRecord({QByteArray("EUR"), QByteArray("GBP"), QByteArray("CHF")},
                                                  {11720, 10050, 12515});
     },
     ProfileArea::Currencies, QStringLiteral("currencies[1].name")},
    {"a logo dot", [](SimRegister& r) { r.logo.bitmap.setDot(5, 0, !r.logo.bitmap.dot(5, 0)); }, ProfileArea::Logo,
     QStringLiteral("logo.rows[0]")},
};

TEST_F(ProfilePage, PageButtonFollowsTheOthers) {
  QPushButton* b3 = get<QPushButton>("btPage3");
  QPushButton* b4 = get<QPushButton>("btPage4");
  ASSERT_TRUE(b3 && b4);
  EXPECT_EQ(b4->text(), t::PageButton);
  EXPECT_EQ(b4->y(), b3->y());
  EXPECT_EQ(b4->height(), b3->height());
  EXPECT_EQ(b4->x(), b3->x() + b3->width()) << "right after the third page button";
  click("btPage4");
  EXPECT_EQ(get<QTabWidget>("Page")->currentWidget(), get("tabProfile"));
  click("btPage3");
  EXPECT_EQ(get<QTabWidget>("Page")->currentWidget(), get("tabOperators"));

  // Every settings area may be chosen; articles and passwords start off.
  for (const char* name : {"cbProfileMerchant", "cbProfileMessages", "cbProfileTaxRates", "cbProfileDepartments",
                           "cbProfileCashiers", "cbProfileCurrencies", "cbProfileLogo"})
    EXPECT_TRUE(get<QCheckBox>(name)->isChecked()) << name;
  EXPECT_FALSE(get<QCheckBox>("cbProfileArticles")->isChecked());
  EXPECT_FALSE(get<QCheckBox>("cbProfilePasswords")->isChecked());
  EXPECT_FALSE(get<QCheckBox>("cbProfileClockNow")->isChecked());
}

// The buttons are on only in service mode after the identity read.
TEST_F(ProfilePage, ButtonsNeedServiceModeAndIdentity) {
  const char* buttons[] = {"btnProfileBackup", "btnProfileCompare", "btnProfileRestore"};
  auto all = [&](bool on) {
    for (const char* b : buttons)
      if (ownEnabled(b) != on) return false;
    return true;
  };
  EXPECT_TRUE(all(false)) << "at start";
  openPort();
  EXPECT_TRUE(all(false)) << "port open";
  click("btnServiceMode");
  ASSERT_TRUE(waitFor([&] { return form->registerState().serviceModeActive; }));
  settle();
  EXPECT_TRUE(all(false)) << "in service mode, identity not read";
  sent();
  click("btnProfileBackup");
  settle();
  EXPECT_TRUE(sent().isEmpty()) << "a disabled button sends nothing";
  click("btnRead");
  ASSERT_TRUE(waitFor([&] { return all(true); })) << "after the identity read";
  click("btnServiceMode");
  EXPECT_TRUE(waitFor([&] { return all(false); })) << "after leaving service mode";
}

TEST_F(ProfilePage, BackUpChangeCompareRestoreCompare) {
  ready();
  run("btnProfileBackup");
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(rows()[0].field, t::Saved.arg(files.profilePath));
  EXPECT_TRUE(files.profileSaving);
  const ProfileRead saved = loadProfile(files.profilePath);
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  EXPECT_FALSE(saved.profile->passwordsIncluded);
  EXPECT_FALSE(saved.profile->has(ProfileArea::Articles)) << "articles are off by default";
  EXPECT_TRUE(saved.profile->has(ProfileArea::Identity));
  // Identity, the seven areas ticked, clock.
  EXPECT_EQ(get<QLabel>("lblProfileProgress")->text(), t::Progress.arg(9).arg(9).arg(areaTitle(ProfileArea::Clock)));

  run("btnProfileCompare");
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(rows()[0].field, t::Matches) << "unchanged register";

  for (const Change& c : kChanges) c.apply(reg);
  reg.clock.setTo = reg.clock.setTo.addDays(-3);  // never a difference
  run("btnProfileCompare");
  std::vector<Row> diff = rows();
  ASSERT_EQ(diff.size(), kChanges.size());
  for (size_t i = 0; i < kChanges.size(); ++i) {
    SCOPED_TRACE(kChanges[i].name);
    EXPECT_EQ(diff[i].area, areaTitle(kChanges[i].area));
    EXPECT_EQ(diff[i].field, kChanges[i].key);
    EXPECT_NE(diff[i].inFile, diff[i].inRegister);
  }
  EXPECT_EQ(diff[0].inFile, QStringLiteral("10"));
  EXPECT_EQ(diff[0].inRegister, QStringLiteral("18"));
  EXPECT_EQ(diff[1].inFile, QStringLiteral("USD"));
  EXPECT_EQ(diff[1].inRegister, QStringLiteral("GBP"));

  // The page with the differences, for a person to look at.
  click("btPage4");
  settle();
  if (const QByteArray png = qgetenv("ORVO_PROFILE_PAGE_PNG"); !png.isEmpty())
    form->grab().save(QString::fromLocal8Bit(png));

  messenger.answer = true;  // the tax-rate question
  run("btnProfileRestore");
  std::vector<Row> restored = rows();
  // The changed areas are written and verified, the others left as they are.
  std::map<QString, QString> shown;
  for (const Row& r : restored) shown[r.area] = r.field;
  for (ProfileArea a : {ProfileArea::TaxRates, ProfileArea::Currencies, ProfileArea::Logo})
    EXPECT_EQ(shown[areaTitle(a)], t::Verified) << areaKey(a).toStdString();
  for (ProfileArea a : {ProfileArea::Merchant, ProfileArea::Messages, ProfileArea::Departments, ProfileArea::Cashiers})
    EXPECT_EQ(shown[areaTitle(a)], t::AlreadySo) << areaKey(a).toStdString();
  EXPECT_EQ(reg.rates[1], 1000);

  run("btnProfileCompare");
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(rows()[0].field, t::Matches) << rows()[0].area.toStdString();
}

// The tax-rate question answered no: the rates are not sent, the other
// areas go on, and the table says why the rates were left.
TEST_F(ProfilePage, TaxRateQuestionAnsweredNo) {
  ready();
  run("btnProfileBackup");
  reg.rates[1] = 1800;
  reg.logo.print = !reg.logo.print;
  messenger.answer = false;
  messenger.messages.clear();
  sent();
  run("btnProfileRestore");
  int questions = 0;
  for (const auto& m : messenger.messages) questions += m.question;
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(reg.rates[1], 1800) << "nothing sent for the rates";
  bool ratesLeft = false, logoVerified = false;
  for (const Row& r : rows()) {
    if (r.area == areaTitle(ProfileArea::TaxRates)) ratesLeft = r.field == t::NotWritten.arg(t::RunTaxDeclined);
    if (r.area == areaTitle(ProfileArea::Logo)) logoVerified = r.field == t::Verified;
  }
  EXPECT_TRUE(ratesLeft);
  EXPECT_TRUE(logoVerified);
}

// A backup that stops on the way writes no file and says which area stopped
// it and why, in the window's words: the cancel button or the port's own
// button pressed during the articles, or the line cut (with the port's
// message, last: the line stays dead).
TEST_F(ProfilePage, BackupStoppedOnTheWayWritesNoFile) {
  enum Stop { CancelButton, LineCut, PortButton };
  struct Case {
    const char* name;
    Stop stop;
    QString why;  // empty: the port's own message
  };
  const Case cases[] = {
      {"cancel pressed in the articles", CancelButton, t::RunCancelled},
      {"port closed in the articles", PortButton, t::RunCancelled},
      {"line cut", LineCut, QString()},
  };
  ready();
  get<QCheckBox>("cbProfileArticles")->setChecked(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!form->registerState().serviceModeActive) ready();
    link.resetCounters();
    SimLinkOptions options;
    if (c.stop == LineCut) options.closeAfterFrames = 3;
    link.setOptions(options);
    bool pressed = false;
    QObject::connect(&link, &SimLink::frameReceived, form.get(), [&](quint8 code, const QByteArray&) {
      if (c.stop != LineCut && code == 0x80 && link.framesReceived() > 100 && !pressed) {
        pressed = true;
        click(c.stop == CancelButton ? "btnOtkaz" : "btnCOM");
      }
    });
    run("btnProfileBackup");
    QObject::disconnect(&link, &SimLink::frameReceived, form.get(), nullptr);
    EXPECT_EQ(pressed, c.stop != LineCut);
    EXPECT_FALSE(QFileInfo::exists(files.profilePath));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_EQ(table()->rowCount(), 1);
    const Row r = rows()[0];
    EXPECT_FALSE(r.area.isEmpty()) << "the area that failed";
    if (c.why.isEmpty()) {
      EXPECT_TRUE(r.field.startsWith(t::NotSaved.arg(QString()))) << r.field.toStdString();
    } else {
      EXPECT_EQ(r.area, areaTitle(ProfileArea::Articles));
      EXPECT_EQ(r.field, t::NotSaved.arg(t::RunAreaFailed.arg(r.area, c.why))) << r.field.toStdString();
    }
  }
}

// A file of another register lists its identity apart from the
// differences: the settings still match.
TEST_F(ProfilePage, OtherRegisterShowsItsIdentityApart) {
  ready();
  run("btnProfileBackup");
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  RegisterProfile other = *read.profile;
  const QString serial = other.registerSerial;
  other.registerSerial = QStringLiteral("OR999999");
  ASSERT_EQ(saveProfile(files.profilePath, other), QString());
  run("btnProfileCompare");
  const std::vector<Row> r = rows();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[0].field, t::Matches);
  bool serialRow = false;
  for (size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(r[i].area, t::OtherIdentity);
    if (r[i].inFile == QStringLiteral("OR999999") && r[i].inRegister == serial) serialRow = true;
  }
  EXPECT_TRUE(serialRow);
}

// The clock is set only to this computer's time, and only when asked.
TEST_F(ProfilePage, RestoreSetsTheClockOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool setNow;
    QString clockRow;
  };
  const Case cases[] = {
      {"not asked", false, t::NotWritten.arg(t::RunClockNotFromFile)},
      {"to this computer's time", true, t::Verified},
  };
  ready();
  run("btnProfileBackup");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    reg.clock.setTo = old;
    get<QCheckBox>("cbProfileClockNow")->setChecked(c.setNow);
    run("btnProfileRestore");
    QString clockRow;
    for (const Row& r : rows())
      if (r.area == areaTitle(ProfileArea::Clock)) clockRow = r.field;
    EXPECT_EQ(clockRow, c.clockRow);
    EXPECT_EQ(reg.clock.setTo == old, !c.setNow);
  }
}

// A line cut in the middle of a restore: the table names the areas written
// before the cut, the one cut off half way and those never reached. Every
// area of the file but the rates differs from the register. The line closes
// on the 30th frame: after the 25 reads of what the register holds and
// three areas written, on the second cashier entry.
TEST_F(ProfilePage, LineCutDuringRestoreNamesWhatWasWritten) {
  ready();
  run("btnProfileBackup");
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  RegisterProfile file = *read.profile;
  file.merchant->name = QStringLiteral("Пекара Зора");
  (*file.messages)[0].text = QStringLiteral("ХВАЛА");
  (*file.departments)[0].name = QStringLiteral("ХЛЕБ");
  file.cashiers->cashiers[0].name = QStringLiteral("Ана");
  (*file.currencies)[1].name = QStringLiteral("GBP");
  file.logo->print = !file.logo->print;
  ASSERT_EQ(saveProfile(files.profilePath, file), QString());
  SimLinkOptions cut;
  cut.closeAfterFrames = 30;
  link.resetCounters();
  link.setOptions(cut);
  run("btnProfileRestore");
  const QString failed = QStringLiteral("failed");  // partly written, for the port's reason
  const std::map<ProfileArea, QString> expected = {
      {ProfileArea::Merchant, t::WrittenUnchecked},
      {ProfileArea::Messages, t::WrittenUnchecked},
      {ProfileArea::TaxRates, t::AlreadySo},
      {ProfileArea::Departments, t::WrittenUnchecked},
      {ProfileArea::Cashiers, failed},
      {ProfileArea::Currencies, t::NotWritten.arg(t::RunStopped)},
      {ProfileArea::Logo, t::NotWritten.arg(t::RunStopped)},
      {ProfileArea::Clock, t::NotWritten.arg(t::RunClockNotFromFile)},
  };
  const std::vector<Row> r = rows();
  ASSERT_EQ(r.size(), expected.size());
  for (const auto& [area, field] : expected) {
    SCOPED_TRACE(areaKey(area).toStdString());
    const QString title = areaTitle(area);  // clang 14 lets no lambda name a structured binding
    auto it = std::find_if(r.begin(), r.end(), [&](const Row& row) { return row.area == title; });
    ASSERT_NE(it, r.end());
    if (field == failed) {
      const QString prefix = t::PartlyWritten.arg(QString());
      EXPECT_TRUE(it->field.startsWith(prefix) && it->field.size() > prefix.size()) << it->field.toStdString();
    } else {
      EXPECT_EQ(it->field, field);
    }
  }
}

// With passwords, the result says the file holds them and only its owner
// may read it.
TEST_F(ProfilePage, BackUpWithPasswordsSaysSo) {
  ready();
  get<QCheckBox>("cbProfilePasswords")->setChecked(true);
  run("btnProfileBackup");
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(rows()[0].field, t::SavedWithPasswords.arg(files.profilePath));
  EXPECT_EQ(QFileInfo(files.profilePath).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  const ProfileRead saved = loadProfile(files.profilePath);
  ASSERT_TRUE(saved.ok());
  EXPECT_TRUE(saved.profile->passwordsIncluded);
}

// A file the profile reader refuses shows its message; nothing is sent and
// the table keeps what it showed.
TEST_F(ProfilePage, RefusedFileShowsItsMessage) {
  ready();
  run("btnProfileBackup");
  const std::vector<Row> before = rows();
  QFile f(files.profilePath);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("{\"format\": 12}");
  f.close();
  const ProfileRead refused = loadProfile(files.profilePath);
  ASSERT_FALSE(refused.ok());
  for (const char* button : {"btnProfileCompare", "btnProfileRestore"}) {
    SCOPED_TRACE(button);
    messenger.messages.clear();
    sent();
    click(button);
    settle();
    ASSERT_EQ(messenger.messages.size(), 1);
    EXPECT_EQ(messenger.messages[0].text, refused.error);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(table()->rowCount(), int(before.size()));
  }
}

}  // namespace
