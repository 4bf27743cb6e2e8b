// Back up, compare and restore a whole register through every area's
// exchange, without a window, against the simulated register.

#include "exchange/articlesexchange.h"
#include "exchange/cashiersexchange.h"
#include "exchange/clockexchange.h"
#include "exchange/currenciesexchange.h"
#include "exchange/departmentsexchange.h"
#include "exchange/identityexchange.h"
#include "exchange/logoexchange.h"
#include "exchange/merchantexchange.h"
#include "exchange/receiptmessagesexchange.h"
#include "exchange/servicemodeexchange.h"
#include "exchange/taxratesexchange.h"
#include "exchangerig.h"
#include "link/texttable.h"
#include "params/cashiers.h"
#include "params/currencies.h"
#include "params/merchant.h"
#include "params/moment.h"
#include "params/taxletters.h"
#include "profile/profilerunner.h"

#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace orvo;
using orvo::testing::ExchangeRig;
using orvo::testing::OutcomeSpy;

namespace {

// Every area's exchange on one rig, and the runner over them.
struct RunnerRig : ExchangeRig {
  // Members are built in this order and destroyed in reverse, so serviceMode must come before
  // identity, which takes it by reference, and every exchange must come before the runner that
  // refers to them. The engine belongs to the base rig and is ready before any of them.
  ServiceModeExchange serviceMode{engine};
  IdentityExchange identity{engine, serviceMode};
  MerchantExchange merchant{engine};
  ReceiptMessagesExchange messages{engine};
  TaxRatesExchange taxRates{engine};
  DepartmentsExchange departments{engine};
  ArticlesExchange articles{engine};
  CashiersExchange cashiers{engine};
  CurrenciesExchange currencies{engine};
  LogoExchange logo{engine};
  ClockExchange clock{engine};
  // The exchanges are passed by position, which is not quite the order they are declared in:
  // serviceMode comes last here.
  ProfileRunner runner{ProfileExchanges{identity, merchant, messages, taxRates, departments, articles, cashiers,
                                        currencies, logo, clock, serviceMode},
                       state, messenger};

  // Register and program both start outside service mode, so a test that needs it must call open()
  // first, and one that wants the refusal just leaves that call out.
  RunnerRig() {
    reg.inServiceMode = false;
    state.serviceModeActive = false;
  }

  // Service mode entered and the identity read, as the buttons leave it.
  void open() {
    // The spy is made before the call, so an outcome that arrives while enter() is still running
    // is caught too. A failed ASSERT leaves only open(), not the test that called it.
    OutcomeSpy entered(serviceMode);
    serviceMode.enter();
    ASSERT_TRUE(entered.wait());
    OutcomeSpy read(identity);
    identity.read();
    ASSERT_TRUE(read.wait());
    settle();
    // From here on the received frames belong to the test alone, so a check that nothing was
    // written is not muddied by entering service mode.
    received.clear();
  }

  // Starts a run, waits for finished and returns what it carried. guard is declared after result
  // and count, so it dies first and takes the connection with it before the variables the lambda
  // writes to are gone.
  ProfileRunResult run(const std::function<void()>& start) {
    std::optional<ProfileRunResult> result;
    int count = 0;
    QObject guard;
    QObject::connect(&runner, &ProfileRunner::finished, &guard, [&](const ProfileRunResult& r) {
      result = r;
      ++count;
    });
    // An event loop rather than qWaitFor: its polling would pace every one
    // of the article chain's 3000 round trips.
    QEventLoop loop;
    // Queued, so the slot that ends the loop runs only after the code emitting finished has
    // returned to the event loop.
    QObject::connect(&runner, &ProfileRunner::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Upper limit of a minute: a run that never finishes leaves count at 0 and fails the check
    // below instead of hanging the test.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    start();
    // A refused run may report from inside start(). The result is then already there, and entering
    // the loop would only wait for the time limit.
    if (!result) loop.exec();
    settle();
    // Counted after settle(), so a second result that trails the first is caught as well.
    EXPECT_EQ(count, 1) << "one result per run";
    EXPECT_FALSE(runner.busy());
    // After a timeout the caller gets an empty result, so its own checks fail in the ordinary way
    // rather than reading an empty optional.
    return result.value_or(ProfileRunResult{});
  }
  ProfileRunResult backup(const QList<ProfileArea>& areas, bool passwords = true) {
    return run([&] { runner.backup(areas, passwords); });
  }
  ProfileRunResult compare(const RegisterProfile& p, const QList<ProfileArea>& areas) {
    return run([&] { runner.compare(p, areas); });
  }
  ProfileRunResult restore(const RegisterProfile& p, const QList<ProfileArea>& areas, RestoreOptions o = {}) {
    return run([&] { runner.restore(p, areas, o); });
  }

  // The write commands the register received.
  QSet<quint8> writesReceived() const {
    // The command codes that count as writes; other received codes are dropped. A write command
    // missing from this list would go unnoticed by the tests that expect no writes. The result is
    // a set, so it tells whether a command came, not how often.
    static const QSet<quint8> writes = {0x25, 0x35, 0x45, 0x55, 0x65, 0x75, 0x85, 0x95, 0xA5, 0xB5};
    QSet<quint8> out;
    for (quint8 c : receivedCodes())
      if (writes.contains(c)) out.insert(c);
    return out;
  }
  // Adds up the question flags of the messages collected since the list was last cleared; plain
  // notices add 0.
  int questions() const {
    int n = 0;
    for (const auto& m : messenger.messages) n += m.question;
    return n;
  }
};

const QList<ProfileArea> kAll(kProfileAreas.begin(), kProfileAreas.end());
// Leaves out the identity, the clock and the articles, so tests using it are spared the long
// article chain.
const QList<ProfileArea> kSettings = {ProfileArea::Merchant,   ProfileArea::Messages, ProfileArea::TaxRates,
                                      ProfileArea::Departments, ProfileArea::Cashiers, ProfileArea::Currencies,
                                      ProfileArea::Logo};

// Turns the differences into a set, so a comparison with expected keys ignores order and repeats.
// Only the keys are compared, not the differing values.
QSet<QString> keys(const std::vector<ProfileDifference>& d) {
  QSet<QString> out;
  for (const auto& x : d) out.insert(x.key);
  return out;
}

// Returns a reference into r, so r must outlive it; do not pass a temporary and keep the
// reference. A missing area marks the test as failed but still yields an empty result, which lets
// the remaining checks run.
const AreaResult& areaOf(const ProfileRunResult& r, ProfileArea a) {
  static const AreaResult none;
  for (const AreaResult& x : r.areas)
    if (x.area == a) return x;
  ADD_FAILURE() << "no result for " << areaKey(a).toStdString();
  return none;
}

// Changes made to the register after the backup, and the key each one shows
// up under in a compare.
struct Change {
  const char* name;
  // Alters the simulated register directly, without a frame on the line, so it leaves no trace
  // among the received commands.
  std::function<void(SimRegister&)> apply;
  QString key;
};
// Other tests pick entries by index, [0] for the tax rate and [2] for the currency name, so add
// new ones at the end. Each entry must cause exactly one difference. The two logo entries invert
// what is there, which makes a change certain whatever the starting value.
const std::vector<Change> kChanges = {
    {"a tax rate", [](SimRegister& r) { r.rates[1] = 1800; }, QStringLiteral("taxRates.rates.") + taxLetter(1)},
    {"an article's price", [](SimRegister& r) { r.articles[4].price = 12345; }, QStringLiteral("articles[4].price")},
    {"a currency's name",
     [](SimRegister& r) {
       // The whole record is replaced, yet only the second name may differ from what the simulated
       // register starts with; any other deviation would add a key and break the comparison of key
       // sets.
       r.currencies.record = encodeCurrencyRecord({QByteArray("EUR"), QByteArray("GBP"), QByteArray("CHF")},
                                                  {11720, 10050, 12515});
     },
     QStringLiteral("currencies[1].name")},
    {"a logo dot", [](SimRegister& r) { r.logo.bitmap.setDot(5, 0, !r.logo.bitmap.dot(5, 0)); },
     QStringLiteral("logo.rows[0]")},
    {"the logo's print flag", [](SimRegister& r) { r.logo.print = !r.logo.print; }, QStringLiteral("logo.print")},
};

TEST(ProfileRunner, BackUpChangeCompareRestoreCompare) {
  RunnerRig rig;
  rig.open();
  QSignalSpy progress(&rig.runner, &ProfileRunner::progress);
  QSignalSpy counter(&rig.runner, &ProfileRunner::articleCounter);

  const ProfileRunResult saved = rig.backup(kAll);
  ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
  for (ProfileArea a : kProfileAreas) EXPECT_TRUE(saved.profile.has(a)) << areaKey(a).toStdString();
  EXPECT_EQ(saved.profile.registerSerial, rig.reg.registerSerial);
  EXPECT_TRUE(saved.profile.passwordsIncluded);
  ASSERT_EQ(progress.size(), kAll.size());
  EXPECT_EQ(progress.last().at(0).toInt(), kAll.size());
  EXPECT_EQ(progress.last().at(1).toInt(), kAll.size());
  EXPECT_FALSE(counter.isEmpty()) << "the article chain's counter is passed on";
  EXPECT_TRUE(rig.writesReceived().isEmpty());

  EXPECT_TRUE(rig.compare(saved.profile, kAll).comparison.matches()) << "unchanged register";

  QSet<QString> changed;
  for (const Change& c : kChanges) {
    c.apply(rig.reg);
    changed.insert(c.key);
  }
  rig.reg.clock.setTo = rig.reg.clock.setTo.addDays(-3);  // never a difference
  const ProfileRunResult before = rig.compare(saved.profile, kAll);
  ASSERT_TRUE(before.ok);
  EXPECT_EQ(keys(before.comparison.differences), changed);

  rig.messenger.messages.clear();
  const ProfileRunResult restored = rig.restore(saved.profile, kAll);
  ASSERT_TRUE(restored.ok) << restored.reason.toStdString();
  ASSERT_EQ(rig.questions(), 1) << "the tax-rate question only";
  EXPECT_EQ(rig.messenger.messages.size(), 1) << "the run's rate reads show no changes-left message";
  QString asked;
  for (const auto& m : rig.messenger.messages)
    if (m.question) asked = m.text;
  EXPECT_TRUE(asked.contains(remainingChangesMessage(kNoRateChangeYet))) << asked.toStdString();
  EXPECT_TRUE(asked.contains(text::profile::RunWithFractions)) << asked.toStdString();
  // The changed areas are written and verified; the others are left, as the register held them already.
  const QList<ProfileArea> changedAreas = {ProfileArea::TaxRates, ProfileArea::Articles, ProfileArea::Currencies,
                                          ProfileArea::Logo};
  for (ProfileArea a : kProfileAreas) {
    const AreaResult& r = areaOf(restored, a);
    const bool never = a == ProfileArea::Identity || a == ProfileArea::Clock;
    EXPECT_EQ(r.status, never                      ? AreaResult::NotWritten
                        : changedAreas.contains(a) ? AreaResult::Verified
                                                   : AreaResult::AlreadySo)
        << areaKey(a).toStdString();
  }
  EXPECT_FALSE(rig.writesReceived().contains(0x35)) << "the merchant data were equal";
  EXPECT_EQ(areaOf(restored, ProfileArea::Identity).reason, text::profile::RunNeverWritten);
  EXPECT_EQ(areaOf(restored, ProfileArea::Clock).reason, text::profile::RunClockNotFromFile);
  // Left by the restore's own rules, which a front end counts as no failure.
  EXPECT_TRUE(areaOf(restored, ProfileArea::Identity).byRule);
  EXPECT_TRUE(areaOf(restored, ProfileArea::Clock).byRule);
  EXPECT_FALSE(areaOf(restored, ProfileArea::TaxRates).byRule);
  EXPECT_FALSE(rig.writesReceived().contains(0x25)) << "no fiscalization";
  EXPECT_FALSE(rig.writesReceived().contains(0x65)) << "the clock is not set from the file";

  const ProfileRunResult after = rig.compare(saved.profile, kAll);
  ASSERT_TRUE(after.ok);
  EXPECT_TRUE(after.comparison.matches()) << keys(after.comparison.differences).values().join(u' ').toStdString();
}

// The tax rates are written only when they differ and the user says yes,
// and never when the options hold them back (left by rule, not refused).
TEST(ProfileRunner, TaxRatesOnlyWhenDifferentAndConfirmed) {
  struct Case {
    const char* name;
    bool differ;
    bool answer;
    bool asked;
    bool sent;
    AreaResult::Status status;
    QString reason;
    QString heldBack;
  };
  const QString held = QStringLiteral("held back");
  const Case cases[] = {
      {"differ, yes", true, true, true, true, AreaResult::Verified, {}, {}},
      {"differ, no", true, false, true, false, AreaResult::NotWritten, text::profile::RunTaxDeclined, {}},
      {"the same", false, true, false, false, AreaResult::AlreadySo, {}, {}},
      {"differ, held back", true, true, false, false, AreaResult::NotWritten, held, held},
      {"the same, held back", false, true, false, false, AreaResult::AlreadySo, {}, held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunnerRig rig;
    rig.open();
    const QList<ProfileArea> areas = {ProfileArea::TaxRates, ProfileArea::Currencies};
    const RegisterProfile saved = rig.backup(areas).profile;
    ASSERT_TRUE(saved.taxRates);
    if (c.differ) rig.reg.rates[0] = 1900;
    kChanges[2].apply(rig.reg);
    rig.messenger.answer = c.answer;
    rig.received.clear();
    RestoreOptions options;
    options.taxRatesHeldBack = c.heldBack;
    const ProfileRunResult r = rig.restore(saved, areas, options);
    EXPECT_EQ(rig.questions(), c.asked ? 1 : 0);
    EXPECT_EQ(rig.writesReceived().contains(0x75), c.sent);
    EXPECT_EQ(areaOf(r, ProfileArea::TaxRates).status, c.status);
    EXPECT_EQ(areaOf(r, ProfileArea::TaxRates).reason, c.reason);
    EXPECT_EQ(areaOf(r, ProfileArea::TaxRates).byRule, c.reason == held);
    EXPECT_EQ(rig.reg.rates[0], c.differ && !c.sent ? 1900 : 2000);
    EXPECT_EQ(areaOf(r, ProfileArea::Currencies).status, AreaResult::Verified) << "the rest is restored";
  }
}

// Nothing is written when the register may not take it or the user says no.
TEST(ProfileRunner, RestoreRefusedWritesNothing) {
  // setup may alter the rig, the profile or both; enter tells whether open() is called afterwards.
  struct Case {
    const char* name;
    std::function<void(RunnerRig&, RegisterProfile&)> setup;
    bool enter;
    int questions;
    QString reason;
  };
  const Case cases[] = {
      {"not in service mode", [](RunnerRig&, RegisterProfile&) {}, false, 0, text::NotInServiceMode},
      {"limited service mode", [](RunnerRig& rig, RegisterProfile&) { rig.reg.notZeroed = true; }, true, 0,
       text::profile::RunLimited},
      {"another serial number, answered no",
       [](RunnerRig&, RegisterProfile& p) { p.registerSerial = QStringLiteral("ZZ999999"); }, true, 1,
       text::profile::RunNotConfirmed},
      {"the other model, answered no", [](RunnerRig&, RegisterProfile& p) { p.modelId = kModelTarvel; }, true, 1,
       text::profile::RunNotConfirmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The profile comes from a rig of its own, closed before the one under test is built. Both
    // simulated registers start alike, so serial number and model differ only where setup makes
    // them.
    RegisterProfile profile;
    {
      RunnerRig source;
      source.open();
      profile = source.backup(kSettings).profile;
      ASSERT_TRUE(profile.merchant);
    }
    RunnerRig rig;
    // Gives the restore something to write. The changed tax rate would also raise a question of
    // its own, so a count of exactly 1 shows that the run stopped at the first no.
    kChanges[0].apply(rig.reg);
    kChanges[2].apply(rig.reg);
    // Runs before open(), so service mode is entered and the identity read with the altered
    // register already in place.
    c.setup(rig, profile);
    if (c.enter) rig.open();
    rig.messenger.answer = false;
    rig.messenger.messages.clear();
    rig.received.clear();
    const ProfileRunResult r = rig.restore(profile, kSettings);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(rig.questions(), c.questions);
    EXPECT_TRUE(rig.received.isEmpty()) << "nothing sent, not even a read";
    // Even a refused run reports on every requested area, each as not written.
    ASSERT_EQ(r.areas.size(), size_t(kSettings.size()));
    for (const AreaResult& a : r.areas) EXPECT_EQ(a.status, AreaResult::NotWritten);
  }
}

// A backup restored into another register: what the register holds
// already is left, what differs is written and read back, an area the
// write would refuse is left with nothing of it sent and the run goes on.
TEST(ProfileRunner, RestoreIntoAnotherRegister) {
  using S = AreaResult::Status;
  const QByteArray emptySlots(kCurrencyRecordSize, '\0');
  struct Case {
    const char* name;
    std::function<void(SimRegister&)> source;  // the register backed up
    std::function<void(RegisterProfile&)> file;
    std::function<void(SimRegister&)> target;  // the register restored into
    std::map<ProfileArea, S> expected;
    QSet<quint8> notSent;
    QString reason;  // of the one area left, if any
    QString field;
    QStringList dialogs = {};  // besides the question about another register
  };
  const auto emptyCurrencies = [emptySlots](SimRegister& r) { r.currencies.record = emptySlots; };
  const Case cases[] = {
      {"empty currency slots into a register with empty slots", emptyCurrencies, [](RegisterProfile&) {},
       emptyCurrencies,
       {{ProfileArea::Merchant, S::Verified}, {ProfileArea::Messages, S::AlreadySo},
        {ProfileArea::TaxRates, S::AlreadySo}, {ProfileArea::Departments, S::AlreadySo},
        {ProfileArea::Cashiers, S::Verified}, {ProfileArea::Currencies, S::AlreadySo},
        {ProfileArea::Logo, S::Verified}},
       {0x45, 0x75, 0xA5, 0xB5}, {}, {}},
      {"empty currency slots into a register with currencies", emptyCurrencies, [](RegisterProfile&) {},
       [](SimRegister&) {},
       {{ProfileArea::Merchant, S::Verified}, {ProfileArea::Cashiers, S::Verified},
        {ProfileArea::Currencies, S::NotWritten}, {ProfileArea::Logo, S::Verified}},
       {0xB5}, text::DataErrorCancelled, QStringLiteral("currencies.1.name"), {text::DataErrorCancelled}},
      {"a two-digit cashier password", [](SimRegister&) {},
       [](RegisterProfile& p) { p.cashiers->cashiers[2].password = QStringLiteral("12"); }, [](SimRegister&) {},
       {{ProfileArea::Merchant, S::Verified}, {ProfileArea::Cashiers, S::NotWritten},
        {ProfileArea::Currencies, S::AlreadySo}, {ProfileArea::Logo, S::Verified}},
       {0x95}, QStringLiteral("Касир 3: лозинка, 4 до 8 цифара"), QStringLiteral("cashiers.3.password")},
      {"a one-letter cashier name", [](SimRegister&) {},
       [](RegisterProfile& p) { p.cashiers->cashiers[15].name = QStringLiteral("А"); }, [](SimRegister&) {},
       {{ProfileArea::Cashiers, S::NotWritten}, {ProfileArea::Logo, S::Verified}},
       {0x95}, QStringLiteral("Касир 16: име, најмање 2 знака"), QStringLiteral("cashiers.16.name")},
      {"a register that asks for entry 17 after entry 16", [](SimRegister&) {}, [](RegisterProfile&) {},
       [](SimRegister& r) { r.cashiers.askPastLast = true; },
       {{ProfileArea::Cashiers, S::Verified}, {ProfileArea::Currencies, S::AlreadySo},
        {ProfileArea::Logo, S::Verified}},
       {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterProfile profile;
    {
      RunnerRig source;
      c.source(source.reg);
      source.open();
      // Merchant data, cashiers and logo of the source's own.
      MerchantData merchant;
      merchant.name = QStringLiteral("Пекара Зора");
      merchant.premises = QStringLiteral("Продавница 2");
      merchant.address = QStringLiteral("Главна 1");
      merchant.phone = QStringLiteral("011123456");
      merchant.statNo = QStringLiteral("07654321");
      OutcomeSpy written(source.merchant);
      source.merchant.write(merchant);
      ASSERT_TRUE(written.wait());
      ASSERT_TRUE(written.outcomes.last().ok());
      for (int k = 1; k <= kCashierCount; ++k)
        source.reg.cashiers.entries[size_t(k)] =
            *encodeCashierEntry(k, QStringLiteral("Радник %1").arg(k), QString::number(4000 + k));
      source.reg.logo.bitmap.setDot(7, 7, !source.reg.logo.bitmap.dot(7, 7));
      const ProfileRunResult saved = source.backup(kSettings);
      ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
      profile = saved.profile;
    }
    c.file(profile);
    RunnerRig rig;
    rig.reg.fmSerial = QStringLiteral("CD6543210987");
    c.target(rig.reg);
    rig.open();
    rig.messenger.messages.clear();
    rig.received.clear();
    const ProfileRunResult r = rig.restore(profile, kSettings);
    EXPECT_EQ(rig.questions(), 1) << "another register's profile, asked about; equal rates ask nothing";
    QStringList dialogs;
    for (const auto& m : rig.messenger.messages)
      if (!m.question) dialogs << m.text;
    EXPECT_EQ(dialogs, c.dialogs) << "the currencies' write shows its own; the cashiers' check is the run's";
    for (const auto& [area, status] : c.expected)
      EXPECT_EQ(areaOf(r, area).status, status) << areaKey(area).toStdString() << ": "
                                                << areaOf(r, area).reason.toStdString();
    for (quint8 code : c.notSent) EXPECT_FALSE(rig.writesReceived().contains(code)) << int(code);
    bool left = false;
    for (const AreaResult& a : r.areas) {
      if (a.status != S::NotWritten) continue;
      left = true;
      EXPECT_EQ(a.reason, c.reason);
      EXPECT_EQ(a.outcome.kind, Outcome::Refused);
      EXPECT_EQ(a.outcome.field, c.field);
      ASSERT_TRUE(r.failedArea);
      EXPECT_EQ(*r.failedArea, a.area);
    }
    EXPECT_EQ(left, !c.reason.isEmpty());
    EXPECT_EQ(r.ok, !left);
    if (!left)
      EXPECT_TRUE(rig.compare(profile, kSettings).comparison.matches()) << "the register holds the file";
  }
}

// Takes one rig through the preconditions in turn: no service mode, service mode without the
// identity, and finally both, where a second run is then asked for too early.
TEST(ProfileRunner, BackupNeedsServiceModeAndTheIdentity) {
  RunnerRig rig;
  ProfileRunResult r = rig.backup(kSettings);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, text::NotInServiceMode);
  // Entered by hand, because open() would also read the identity, whose absence is tested here.
  OutcomeSpy entered(rig.serviceMode);
  rig.serviceMode.enter();
  ASSERT_TRUE(entered.wait());
  rig.received.clear();
  r = rig.backup(kSettings);
  EXPECT_EQ(r.reason, text::profile::RunIdentityFirst);
  EXPECT_TRUE(rig.received.isEmpty());

  // A run asked for while one is going on is refused; the first goes on.
  OutcomeSpy read(rig.identity);
  rig.identity.read();
  ASSERT_TRUE(read.wait());
  // Collected by hand, because run() expects exactly one finished signal and here both the refused
  // and the running call report through it.
  QList<ProfileRunResult> results;
  QObject guard;
  QObject::connect(&rig.runner, &ProfileRunner::finished, &guard,
                   [&](const ProfileRunResult& x) { results.append(x); });
  rig.runner.backup(kSettings, false);
  rig.runner.restore(RegisterProfile{}, kSettings);
  ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() >= 2; }, 20000));
  rig.settle();
  ASSERT_EQ(results.size(), 2);
  // The refusal comes first in the list although its run was asked for second; the backup it could
  // not disturb ends later.
  EXPECT_EQ(results[0].reason, text::profile::RunBusy);
  EXPECT_TRUE(results[1].ok) << results[1].reason.toStdString();
  EXPECT_TRUE(results[1].profile.merchant);
  EXPECT_FALSE(results[1].profile.passwordsIncluded);
  EXPECT_FALSE(rig.writesReceived().contains(0x35)) << "the refused restore wrote nothing";
}

// A line cut in the middle: a backup gives no profile and names the area; a
// restore names the areas it had written, and the one it was cut in as
// partly written when some of its frames had gone out.
TEST(ProfileRunner, LineCutMidRun) {
  const QList<ProfileArea> areas = {ProfileArea::Merchant, ProfileArea::Messages, ProfileArea::Cashiers,
                                    ProfileArea::Currencies};
  RunnerRig rig;
  rig.open();
  RegisterProfile saved = rig.backup(areas).profile;
  ASSERT_TRUE(saved.currencies);
  // Every area of the file differs from the register, so every one is written.
  saved.merchant->name = QStringLiteral("Пекара Зора");
  (*saved.messages)[0].text = QStringLiteral("ХВАЛА");
  saved.cashiers->cashiers[0].name = QStringLiteral("Ана");
  (*saved.currencies)[1].name = QStringLiteral("GBP");

  // The line closes on the run's third frame (a backup) or on the 24th (a
  // restore: after the 20 reads of what the register holds, the merchant
  // and message writes, on the second cashier entry, a chain that waits for
  // its answers).
  SimLinkOptions cut;
  {
    cut.closeAfterFrames = 3;
    RunnerRig r1;
    r1.open();
    r1.sim.resetCounters();
    r1.sim.setOptions(cut);
    const ProfileRunResult r = r1.backup(areas);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.profile.merchant) << "no profile";
    ASSERT_TRUE(r.failedArea);
    EXPECT_EQ(*r.failedArea, ProfileArea::Cashiers);
    EXPECT_EQ(r.failure.kind, Outcome::LineLost);
    EXPECT_TRUE(r.reason.contains(areaTitle(ProfileArea::Cashiers)));
  }
  {
    RunnerRig r2;
    r2.open();
    cut.closeAfterFrames = 24;
    r2.sim.resetCounters();
    r2.sim.setOptions(cut);
    const ProfileRunResult r = r2.restore(saved, areas);
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.failedArea);
    EXPECT_EQ(*r.failedArea, ProfileArea::Cashiers);
    EXPECT_EQ(areaOf(r, ProfileArea::Merchant).status, AreaResult::WrittenUnchecked);
    EXPECT_EQ(areaOf(r, ProfileArea::Messages).status, AreaResult::WrittenUnchecked);
    EXPECT_EQ(areaOf(r, ProfileArea::Cashiers).status, AreaResult::PartlyWritten);
    EXPECT_EQ(areaOf(r, ProfileArea::Cashiers).outcome.kind, Outcome::LineLost);
    EXPECT_EQ(areaOf(r, ProfileArea::Currencies).reason, text::profile::RunStopped);
  }
}

// A run given up inside the article chain, by the cancel button or by the
// port closed under it, names the area and why in the window's words.
TEST(ProfileRunner, GivenUpRunSaysWhyInTheWindowsWords) {
  // Both ways of giving up must end in the same outcome and the same reason text. For the closed
  // port, the port is closed first and the engine told afterwards.
  const struct {
    const char* what;
    std::function<void(RunnerRig&)> giveUp;
  } cases[] = {
      {"cancel button", [](RunnerRig& r) { r.engine.btnOtkazClick(); }},
      {"port closed by the user", [](RunnerRig& r) {
         r.tool.close();
         r.engine.portClosed();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunnerRig rig;
    rig.open();
    // Given up from the event loop once article 100 has come, as a press would be.
    QObject guard;
    QObject::connect(&rig.articles, &ArticlesExchange::articleRead, &guard, [&](int number, const ArticleRow&) {
      // The number matches once per chain, so the run is given up a single time. The timer fires
      // inside the event loop that run() is waiting in.
      if (number == 100) QTimer::singleShot(0, &guard, [&] { c.giveUp(rig); });
    });
    const ProfileRunResult r = rig.backup({ProfileArea::Articles}, false);
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.failedArea);
    EXPECT_EQ(*r.failedArea, ProfileArea::Articles);
    EXPECT_EQ(r.failure.kind, Outcome::Cancelled);
    EXPECT_EQ(r.reason, text::profile::RunAreaFailed.arg(areaTitle(ProfileArea::Articles), text::profile::RunCancelled));
  }
}

// A file without passwords restores the cashiers' names and keeps the
// register's passwords.
TEST(ProfileRunner, CashiersWithoutPasswordsKeepTheRegisters) {
  // Numbers the names from 1, so ANA becomes ANA1, ANA2 and so on, and gives all cashiers one
  // password. The admin and service passwords are the same in every list and play no part in the
  // comparison.
  auto list = [](const QString& name, const QString& password) {
    CashierList l;
    l.adminPassword = QStringLiteral("1111");
    l.servicePassword = QStringLiteral("2222");
    for (int k = 0; k < kCashierCount; ++k) l.cashiers[k] = {name + QString::number(k + 1), password};
    return l;
  };
  RunnerRig rig;
  rig.open();
  // A failed ASSERT in here leaves only the lambda; the test goes on with whatever the register
  // then holds.
  auto write = [&](const CashierList& l) {
    OutcomeSpy spy(rig.cashiers);
    rig.cashiers.write(l);
    ASSERT_TRUE(spy.wait());
    ASSERT_TRUE(spy.outcomes.last().ok());
    rig.settle();
  };
  write(list(QStringLiteral("ANA"), QStringLiteral("1234")));
  const ProfileRunResult saved = rig.backup({ProfileArea::Cashiers}, false);
  ASSERT_TRUE(saved.ok);
  EXPECT_TRUE(saved.profile.cashiers->cashiers[0].password.isEmpty());
  // Changes names and passwords alike, so the expected mix below equals neither list written
  // before: ANA1 can only come from the file and 5678 only from the register.
  write(list(QStringLiteral("MIKA"), QStringLiteral("5678")));

  const ProfileRunResult r = rig.restore(saved.profile, {ProfileArea::Cashiers});
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  EXPECT_EQ(areaOf(r, ProfileArea::Cashiers).status, AreaResult::Verified);
  CashierList expected = list(QStringLiteral("ANA"), QStringLiteral("5678"));
  EXPECT_TRUE(rig.cashiers.lastRead() == expected) << "names from the file, passwords from the register";
}

// This computer's time stands at a reading for the life of one case.
class ComputersTimeAt {
 public:
  explicit ComputersTimeAt(const QDateTime& reading) { setThisComputersTime(reading); }
  ~ComputersTimeAt() { setThisComputersTime(QDateTime()); }
  ComputersTimeAt(const ComputersTimeAt&) = delete;
  ComputersTimeAt& operator=(const ComputersTimeAt&) = delete;
};

// The clock is set only on request, to this computer's time, and only past
// the register's lower bound. In the hour this computer's clock repeats in
// autumn (last Sunday of October, 02:00-03:00) and around the hour it skips
// in spring (last Sunday of March) the register is set to what the
// computer's clock shows and verifies, never an hour off; the bound is
// compared with that reading as the register compares it.
TEST(ProfileRunner, ClockSetToThisComputersTimeOnRequest) {
  const qint64 day = 24 * 3600;
  struct Case {
    const char* name;
    bool setNow;
    QDateTime computersTime;  // invalid: the real clock
    qint64 boundSecs;         // the register's lower bound, from this computer's time
    const char* sent;         // the setting's payload; "" any, nullptr none sent
    AreaResult::Status status;
    Outcome::Kind kind;
  };
  const Case cases[] = {
      {"not asked for", false, {}, -400 * day, nullptr, AreaResult::NotWritten, Outcome::Done},
      {"set to now", true, {}, -400 * day, "", AreaResult::Verified, Outcome::Done},
      {"now is before the lower bound", true, {}, 2 * day, nullptr, AreaResult::NotWritten, Outcome::Refused},
      {"the last minute before the skipped hour", true, wallClock(QDate(2025, 3, 30), QTime(1, 59, 40)), -400 * day,
       "3003250159", AreaResult::Verified, Outcome::Done},
      {"the first minute after the skipped hour", true, wallClock(QDate(2025, 3, 30), QTime(3, 0, 10)), -400 * day,
       "3003250300", AreaResult::Verified, Outcome::Done},
      {"in the repeated hour", true, wallClock(QDate(2025, 10, 26), QTime(2, 30)), -400 * day, "2610250230",
       AreaResult::Verified, Outcome::Done},
      {"the last second of the repeated hour", true, wallClock(QDate(2025, 10, 26), QTime(2, 59, 59)), -400 * day,
       "2610250259", AreaResult::Verified, Outcome::Done},
      // The bound 02:30 recorded in the repeated hour.
      {"repeated hour, past the bound", true, wallClock(QDate(2025, 10, 26), QTime(2, 45)), -15 * 60, "2610250245",
       AreaResult::Verified, Outcome::Done},
      {"repeated hour, second pass before the bound's reading", true, wallClock(QDate(2025, 10, 26), QTime(2, 10)),
       20 * 60, nullptr, AreaResult::NotWritten, Outcome::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputersTimeAt computer(c.computersTime);
    RunnerRig rig;
    rig.open();
    const RegisterProfile saved = rig.backup({ProfileArea::Clock}).profile;
    ASSERT_TRUE(saved.clock);
    rig.reg.clock.setTo = rig.reg.clock.setTo.addDays(-30);
    rig.reg.clock.lowerBound = thisComputersTime().addSecs(c.boundSecs);
    rig.received.clear();
    const ProfileRunResult r = rig.restore(saved, {ProfileArea::Clock}, RestoreOptions{c.setNow});
    EXPECT_EQ(rig.writesReceived().contains(0x65), c.sent != nullptr);
    if (c.sent && *c.sent) {
      for (const auto& f : rig.received) {
        if (f.first == 0x65) {
          EXPECT_EQ(f.second, QByteArray::fromHex(c.sent));
        }
      }
    }
    EXPECT_EQ(areaOf(r, ProfileArea::Clock).status, c.status);
    EXPECT_EQ(areaOf(r, ProfileArea::Clock).outcome.kind, c.kind);
    EXPECT_EQ(r.ok, c.kind == Outcome::Done);
  }
}

}  // namespace
