// The profile page through the real window against the simulated register:
// back up to a file, compare after the register changed, restore, compare
// again; the buttons' enable rule and a refused file.

#include "link/texttable.h"
#include "params/currencies.h"
#include "params/taxletters.h"
#include "profile/profilefile.h"
#include "ui/articlepanel.h"
#include "ui/profilepanel.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabWidget>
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

// What the test changes in the register, the field each change shows as
// and its key in the file.
struct Change {
  const char* name;
  void (*apply)(SimRegister&);
  ProfileArea area;
  QString key;
  QString field;
};
namespace f = text::field;
const std::vector<Change> kChanges = {
    {"a tax rate", [](SimRegister& r) { r.rates[1] = 1800; }, ProfileArea::TaxRates,
     QStringLiteral("taxRates.rates.") + taxLetter(1), f::TaxRate.arg(text::caption::TaxRateShort, taxLetter(1))},
    {"a currency's name",
     [](SimRegister& r) {
       r.currencies.record = encodeCurrencyRecord({QByteArray("EUR"), QByteArray("GBP"), QByteArray("CHF")},
                                                  {11720, 10050, 12515});
     },
     ProfileArea::Currencies, QStringLiteral("currencies[1].name"), f::Row.arg(f::Currency.arg(2), f::Name)},
    {"a logo dot", [](SimRegister& r) { r.logo.bitmap.setDot(5, 0, !r.logo.bitmap.dot(5, 0)); }, ProfileArea::Logo,
     QStringLiteral("logo.rows[0]"), f::LogoRow.arg(1)},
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
    EXPECT_EQ(diff[i].field, kChanges[i].field);
    EXPECT_EQ(table()->item(int(i), 1)->toolTip(), kChanges[i].key) << "the file's key";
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

// A compare lists each differing field by the window's name and number, its
// values as the window shows them (here under a comma locale), the file's
// key in the tool tip; passwords in clear only while the window shows them.
TEST_F(ProfilePage, CompareNamesFieldsAsTheWindowDoes) {
  rebuildUnderCommaLocale();
  ready();
  get<QCheckBox>("cbProfilePasswords")->setChecked(true);
  run("btnProfileBackup");
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  RegisterProfile p = *read.profile;
  const RegisterProfile reg = p;
  p.merchant->name = QStringLiteral("Нова радња");
  p.messages->at(1).printed = !reg.messages->at(1).printed;
  p.departments->at(4).price = QStringLiteral("45.5");
  p.cashiers->cashiers[2].name = QStringLiteral("Марко");
  p.cashiers->cashiers[0].password = QStringLiteral("9999");
  ASSERT_EQ(saveProfile(files.profilePath, p), QString());
  run("btnProfileCompare");

  const QString yes = f::Yes, no = f::No;
  struct Expected {
    QString key, field, inFile;
  };
  const Expected expected[] = {
      {QStringLiteral("merchant.name"), QStringLiteral("Назив трговца"), QStringLiteral("Нова радња")},
      {QStringLiteral("messages[1].printed"), QStringLiteral("Други ред, штампа се"), p.messages->at(1).printed ? yes : no},
      {QStringLiteral("departments[4].price"), QStringLiteral("Одељење 4, цена"), QStringLiteral("45,5")},
      {QStringLiteral("cashiers.list[0].password"), QStringLiteral("Касир 1, лозинка"), kMaskedPassword},
      {QStringLiteral("cashiers.list[2].name"), QStringLiteral("Касир 3, назив"), QStringLiteral("Марко")},
  };
  const std::vector<Row> r = rows();
  ASSERT_EQ(r.size(), std::size(expected));
  for (size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(expected[i].key.toStdString());
    EXPECT_EQ(r[i].field, expected[i].field);
    EXPECT_EQ(r[i].inFile, expected[i].inFile);
    EXPECT_EQ(table()->item(int(i), 1)->toolTip(), expected[i].key);
  }
  EXPECT_EQ(r[3].inRegister, kMaskedPassword);

  // The register's value as the window's own read shows it.
  click("btnSTRead");
  ASSERT_TRUE(waitFor([&] { return !get<QLineEdit>("edtS5Price")->text().isEmpty(); }));
  settle();
  EXPECT_EQ(r[2].inRegister, get<QLineEdit>("edtS5Price")->text());

  get<QCheckBox>("chbShowPasswords")->setChecked(true);
  EXPECT_EQ(rows()[3].inFile, QStringLiteral("9999"));
  EXPECT_EQ(rows()[3].inRegister, reg.cashiers->cashiers[0].password);
  get<QCheckBox>("chbShowPasswords")->setChecked(false);
  EXPECT_EQ(rows()[3].inFile, kMaskedPassword);
}

// Every value of the three pages and the identity fields, each control's
// enable state, and the article table, as one text.
QString windowState(TMainForm& form) {
  QStringList out;
  QList<QWidget*> widgets;
  for (const char* page : {"TabCompany", "tabTaxGroups", "tabOperators"})
    widgets += form.findChild<QWidget*>(page)->findChildren<QWidget*>();
  for (const char* top : {"edtETAFP_Ser_No", "edtFP_Ser_No", "edtDZL_DanNo", "dtpDate", "dtpTime", "btnRead", "btnWrite"})
    widgets += form.findChild<QWidget*>(top);
  for (QWidget* w : widgets) {
    if (w->objectName().isEmpty()) continue;
    QString value;
    if (auto* e = qobject_cast<QLineEdit*>(w)) value = e->text();
    else if (auto* c = qobject_cast<QComboBox*>(w)) value = c->currentText();
    else if (auto* b = qobject_cast<QCheckBox*>(w)) value = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) value = d->dateTime().toString(Qt::ISODate);
    out << w->objectName() + u'=' + value + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
  }
  const ArticleTable& t = form.articles().table();
  for (int n = 1; n <= kArticleCount; ++n)
    for (int c = 0; c < kArticleColumns; ++c) out << t.cell(c, n);
  return out.join(u'\n');
}

// A backup or a compare reads into its file and its table only: a field
// typed and not written stays as typed, the article table keeps its edits,
// and the enable states stay (the tax-rate read left the articles' write
// off). A restore still shows what it wrote and read back.
TEST_F(ProfilePage, BackupAndCompareLeaveTheWindowAlone) {
  ready();
  click("btnTGRead");
  ASSERT_TRUE(waitFor([&] { return !ownEnabled("btnAWrite") && ownEnabled("btnTGWrite"); }));
  settle();
  messenger.messages.clear();
  get<QLineEdit>("edtDZL_Name")->setText(QStringLiteral("Откуцано"));
  get<QLineEdit>("edtDZL_DanNo")->setText(QStringLiteral("123456789"));
  form->articles().table().setCell(ColName, 5, QStringLiteral("Измењен"));
  get<QCheckBox>("cbProfileArticles")->setChecked(true);
  const QString before = windowState(*form);
  ASSERT_FALSE(ownEnabled("btnAWrite"));

  for (const char* button : {"btnProfileBackup", "btnProfileCompare"}) {
    SCOPED_TRACE(button);
    run(button);
    ASSERT_TRUE(rows()[0].field == t::Saved.arg(files.profilePath) || rows()[0].field == t::Matches)
        << rows()[0].field.toStdString();
    EXPECT_EQ(windowState(*form), before);
  }
  EXPECT_TRUE(messenger.messages.isEmpty());

  // The restore writes the file's merchant data and shows what it read back.
  get<QCheckBox>("cbProfileArticles")->setChecked(false);
  run("btnProfileRestore");
  EXPECT_NE(get<QLineEdit>("edtDZL_Name")->text(), QStringLiteral("Откуцано"));
  EXPECT_NE(windowState(*form), before);
}

// The restore's questions say what they ask and their buttons what they do:
// the rates that differ, with the register's and the file's rate; the same
// buttons for a profile of another register.
TEST_F(ProfilePage, RestoreQuestionsNameTheRatesAndTheirButtons) {
  ready();
  run("btnProfileBackup");
  reg.rates[1] = 1800;
  reg.rates[7] = 550;  // the file has no rate there
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  ASSERT_TRUE(read.profile->taxRates->rates[7].isEmpty());
  RegisterProfile other = *read.profile;
  other.registerSerial = QStringLiteral("OR999999");
  ASSERT_EQ(saveProfile(files.profilePath, other), QString());
  messenger.answer = false;
  messenger.messages.clear();
  run("btnProfileRestore");
  ASSERT_EQ(messenger.messages.size(), 1) << "no further question once the first is declined";
  EXPECT_TRUE(messenger.messages[0].text.contains(QStringLiteral("OR999999")));

  messenger.answer = true;
  messenger.messages.clear();
  run("btnProfileRestore");
  ASSERT_EQ(messenger.messages.size(), 2);
  for (const auto& m : messenger.messages) {
    EXPECT_TRUE(m.question);
    EXPECT_EQ(m.yes, t::RunWrite);
    EXPECT_EQ(m.no, t::RunDontWrite);
  }
  const QString question = messenger.messages[1].text;
  EXPECT_TRUE(question.contains(t::RunTaxRateLine.arg(taxLetter(1), QStringLiteral("18"), QStringLiteral("10"))))
      << question.toStdString();
  EXPECT_TRUE(question.contains(t::RunTaxRateLine.arg(taxLetter(7), QStringLiteral("5.5"), QStringLiteral("**,**"))))
      << question.toStdString();
  EXPECT_FALSE(question.contains(taxLetter(0) + u':')) << "a rate that is the same is not listed";
  EXPECT_EQ(reg.rates[1], 1000);
}

// After every kind of result the page shows its texts whole: a line across
// the three right columns (a path with the password warning included) in a
// row tall enough for it wrapped, each field's name in its column, the
// progress beside the buttons. With ORVO_RENDER_DIR set, each result's page
// is saved there as a picture, for a person to look at.
TEST_F(ProfilePage, EveryResultShowsItsTextsWhole) {
  files.profilePath = dir.filePath(QStringLiteral("a-folder-with-a-long-name/PROFIL_AB123456.json"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(files.profilePath).path()));
  ready();
  click("btPage4");
  const QString shots = qEnvironmentVariable("ORVO_RENDER_DIR");
  auto check = [&](const char* name) {
    SCOPED_TRACE(name);
    settle();
    QTableWidget* t = table();
    const QFontMetrics fm = t->fontMetrics();
    ASSERT_GT(t->rowCount(), 0);
    for (int r = 0; r < t->rowCount(); ++r) {
      const QModelIndex at = t->model()->index(r, 1);
      const QString text = t->item(r, 1)->text();
      const QRect cell = t->visualRect(at);
      if (t->columnSpan(r, 1) > 1) {
        const QRect need = fm.boundingRect(QRect(0, 0, cell.width() - 8, 10000), Qt::TextWordWrap, text);
        EXPECT_LE(need.height(), cell.height()) << text.toStdString();
      } else {
        EXPECT_LE(fm.horizontalAdvance(text) + 8, cell.width()) << text.toStdString();
      }
    }
    QLabel* progress = get<QLabel>("lblProfileProgress");
    EXPECT_LE(progress->fontMetrics().horizontalAdvance(progress->text()), progress->width());
    if (!shots.isEmpty()) {
      EXPECT_TRUE(form->grab().save(QDir(shots).filePath(QStringLiteral("profile-%1.png").arg(name))));
    }
  };
  get<QCheckBox>("cbProfilePasswords")->setChecked(true);
  run("btnProfileBackup");
  check("backup-with-passwords");
  run("btnProfileCompare");
  check("compare-matches");
  ProfileRead read = loadProfile(files.profilePath);
  ASSERT_TRUE(read.ok());
  RegisterProfile p = *read.profile;
  p.logo->print = !p.logo->print;
  p.identity->taxNumber = QStringLiteral("ПИБ:101234567");
  p.registerSerial = QStringLiteral("OR999999");
  p.cashiers->adminPassword = QStringLiteral("12345678");
  for (int k = 0; k < 12; ++k) p.cashiers->cashiers[size_t(k)].name = QStringLiteral("Касир број %1").arg(k + 1);
  ASSERT_EQ(saveProfile(files.profilePath, p), QString());
  run("btnProfileCompare");
  check("compare-differs");
  get<QCheckBox>("chbShowPasswords")->setChecked(true);
  check("compare-differs-passwords-shown");
  reg.rates[1] = 1800;
  run("btnProfileRestore");
  check("restore");
  SimLinkOptions cut;
  cut.closeAfterFrames = 3;
  link.resetCounters();
  link.setOptions(cut);
  get<QCheckBox>("cbProfilePasswords")->setChecked(false);
  run("btnProfileBackup");
  check("backup-stopped");
}

}  // namespace
