// A whole register carried from one regsim to another through the real
// window and the real serial port: back up the first (articles included),
// restore into a second started with other values, compare equal.

#include "link/texttable.h"
#include "profile/profilefile.h"
#include "regsimwindow.h"
#include "ui/profilepanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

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
  startReady({});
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
  startReady({"--numbered-articles"});
  const QStringList before = run("btnProfileCompare");
  QSet<QString> areas;
  for (const QString& row : before) areas.insert(row.section(" | ", 0, 0));
  EXPECT_TRUE(areas.contains(areaTitle(ProfileArea::Articles))) << before.join('\n').toStdString();
  EXPECT_TRUE(areas.contains(areaTitle(ProfileArea::Merchant))) << before.join('\n').toStdString();

  const QStringList restored = run("btnProfileRestore");
  QSet<QString> verified;
  for (const QString& row : restored)
    if (row.endsWith(" | " + t::Verified)) verified.insert(row.section(" | ", 0, 0));
  for (ProfileArea a : {ProfileArea::Merchant, ProfileArea::Messages, ProfileArea::Departments, ProfileArea::Articles,
                        ProfileArea::Cashiers, ProfileArea::Currencies, ProfileArea::Logo})
    EXPECT_TRUE(verified.contains(areaTitle(a))) << areaKey(a).toStdString() << "\n"
                                                 << restored.join('\n').toStdString();
  // Equal tax rates ask nothing, and a run's reads show no message.
  for (const auto& m : messenger.messages) ADD_FAILURE() << m.text.toStdString();

  const QStringList after = run("btnProfileCompare");
  ASSERT_EQ(after.size(), 1) << after.join('\n').toStdString();
  EXPECT_TRUE(after[0].endsWith(t::Matches)) << after[0].toStdString();
}

}  // namespace
