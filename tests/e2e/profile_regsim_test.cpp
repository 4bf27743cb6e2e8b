// A whole register carried from one regsim to another through the real
// window and the real serial port: back up the first (articles included,
// its currency slots empty as a register's unused slots are), restore into
// a second register with its own serial number and other values, compare
// equal.

#include "link/texttable.h"
#include "profile/profilefile.h"
#include "regsimwindow.h"
#include "ui/profilepanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <map>

using namespace orvo;
using orvo::testing::RegsimWindowTest;

namespace {

namespace t = text::profile;

class ProfileRegsim : public RegsimWindowTest {
 public:
  // The window on a fresh regsim, in service mode with the identity read.
  void startReady(const QStringList& args) {
    if (form) {
      leaveServiceMode();
      TearDown();
    }
    files_.profilePath = dir.filePath("profile.json");
    start(args);
    enterServiceMode();
    readIdentity();
    ASSERT_TRUE(waitFor([&] { return ownEnabled("btnProfileBackup"); }));
    get<QCheckBox>("cbProfileArticles")->setChecked(true);
    get<QCheckBox>("cbProfilePasswords")->setChecked(true);
  }
  // Presses a run's button and returns the result table's rows, area and
  // field, once the run has ended.
  QStringList run(const char* button) {
    click(button);
    EXPECT_TRUE(waitFor([&] { return !form->profile().runner().busy() && table()->rowCount() > 0; }, 60000))
        << button;
    settle();
    QStringList rows;
    for (int r = 0; r < table()->rowCount(); ++r) {
      auto cell = [&](int c) { return table()->item(r, c) ? table()->item(r, c)->text() : QString(); };
      rows << cell(0) + " | " + cell(1);
    }
    return rows;
  }
  QTableWidget* table() { return get<QTableWidget>("tblProfile"); }
  QTemporaryDir dir;
};

TEST_F(ProfileRegsim, BackUpOneRegisterRestoreIntoAnotherCompareEqual) {
  ASSERT_TRUE(dir.isValid());
  // The first register gets a merchant name of its own through its group,
  // so that it differs from a register as delivered in more than articles.
  startReady({"--empty-currencies"});
  ASSERT_TRUE(readWith("btnCompanyRead"));
  get<QLineEdit>("edtDZL_Name")->setText(QStringLiteral("Пекара Зора"));
  get<QLineEdit>("edtDZL_Bulstat")->setText(QStringLiteral("07654321"));
  ASSERT_TRUE(ownEnabled("btnCompanyWrite"));
  click("btnCompanyWrite");
  ASSERT_TRUE(waitFor([&] { return status() == text::InServiceMode && !form->engine().snapshot().RequestPending; }));
  messenger.messages.clear();

  const QStringList backedUp = run("btnProfileBackup");
  ASSERT_EQ(backedUp.size(), 1) << backedUp.join('\n').toStdString();
  EXPECT_TRUE(backedUp[0].endsWith(t::SavedWithPasswords.arg(files_.profilePath))) << backedUp[0].toStdString();
  const ProfileRead saved = loadProfile(files_.profilePath);
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  ASSERT_TRUE(saved.profile->has(ProfileArea::Articles));
  EXPECT_EQ(saved.profile->merchant->name, QStringLiteral("Пекара Зора"));

  // The second register holds other articles and the merchant data as
  // delivered: the compare lists both areas before the restore.
  startReady({"--numbered-articles", "--empty-currencies", "--serial", "CD6543210987"});
  const QStringList before = run("btnProfileCompare");
  QSet<QString> areas;
  for (const QString& row : before) areas.insert(row.section(" | ", 0, 0));
  EXPECT_TRUE(areas.contains(areaTitle(ProfileArea::Articles))) << before.join('\n').toStdString();
  EXPECT_TRUE(areas.contains(areaTitle(ProfileArea::Merchant))) << before.join('\n').toStdString();

  messenger.messages.clear();
  const QStringList restored = run("btnProfileRestore");
  // What differs is written and verified, what is equal (the empty slots
  // among it) is left as it is; the clock is never set from the file.
  const std::map<ProfileArea, QString> expected = {
      {ProfileArea::Merchant, t::Verified},     {ProfileArea::Articles, t::Verified},
      {ProfileArea::Messages, t::AlreadySo},    {ProfileArea::TaxRates, t::AlreadySo},
      {ProfileArea::Departments, t::AlreadySo}, {ProfileArea::Cashiers, t::AlreadySo},
      {ProfileArea::Currencies, t::AlreadySo},  {ProfileArea::Logo, t::AlreadySo},
      {ProfileArea::Clock, t::NotWritten.arg(t::RunClockNotFromFile)},
  };
  ASSERT_EQ(restored.size(), int(expected.size())) << restored.join('\n').toStdString();
  for (const auto& [area, field] : expected)
    EXPECT_TRUE(restored.contains(areaTitle(area) + " | " + field)) << areaKey(area).toStdString() << "\n"
                                                                     << restored.join('\n').toStdString();
  // Another register's profile is asked about; equal tax rates ask nothing,
  // and a run's reads show no message.
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_TRUE(messenger.messages[0].question);
  EXPECT_TRUE(messenger.messages[0].text.contains(QStringLiteral("CD654321"))) << messenger.messages[0].text.toStdString();

  // The settings match; the serial numbers are the other register's own.
  const QStringList after = run("btnProfileCompare");
  ASSERT_FALSE(after.isEmpty());
  EXPECT_TRUE(after[0].endsWith(t::Matches)) << after.join('\n').toStdString();
  for (qsizetype i = 1; i < after.size(); ++i)
    EXPECT_TRUE(after[i].startsWith(t::OtherIdentity + " | ")) << after[i].toStdString();
}

}  // namespace
