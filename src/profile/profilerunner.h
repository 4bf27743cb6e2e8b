#pragma once
#include "link/outcome.h"
#include "link/registerstate.h"
#include "profile/profile.h"
#include "profile/profilecompare.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace orvo {

class Exchange;
class IdentityExchange;
class MerchantExchange;
class ReceiptMessagesExchange;
class TaxRatesExchange;
class DepartmentsExchange;
class ArticlesExchange;
class CashiersExchange;
class CurrenciesExchange;
class LogoExchange;
class ClockExchange;
class ServiceModeExchange;
class Messenger;

// Why an exchange ended, in the window's words: its own reason, or the
// window's text for how it ended.
QString outcomeText(const Outcome& outcome);

// The exchanges a profile run goes through: the same ones the area buttons
// use, so a run reads and writes exactly as the buttons do.
struct ProfileExchanges {
  IdentityExchange& identity;
  MerchantExchange& merchant;
  ReceiptMessagesExchange& messages;
  TaxRatesExchange& taxRates;
  DepartmentsExchange& departments;
  ArticlesExchange& articles;
  CashiersExchange& cashiers;
  CurrenciesExchange& currencies;
  LogoExchange& logo;
  ClockExchange& clock;
  ServiceModeExchange& serviceMode;
};

struct RestoreOptions {
  // Sets the register's clock to this computer's time (the clock in the
  // file is never written back).
  bool setClockNow = false;
  // When set, the tax rates are read and compared but never written:
  // rates that differ are left with this reason (a front end that writes
  // them only when told to).
  QString taxRatesHeldBack;
};

// How a restore left one area.
struct AreaResult {
  enum Status {
    Verified,         // written, read back, equal to the file
    Differs,          // written, read back, differences below
    WrittenUnchecked, // written, but the run stopped before it was read back
    NotWritten,       // reason (and outcome, when an exchange ended it) say why
    AlreadySo,        // the register held the file's values: nothing written
    PartlyWritten,    // some frames went out before the write ended; outcome and reason say how
  };
  ProfileArea area = ProfileArea::Merchant;
  Status status = NotWritten;
  QString reason;
  Outcome outcome;
  std::vector<ProfileDifference> differences;
  // NotWritten by the restore's own rules, not by a fault: the identity, the
  // file's clock, and tax rates the options hold back.
  bool byRule = false;
};

// The one result of a run.
struct ProfileRunResult {
  // Every step the run took ended well. A backup's profile and a compare's
  // comparison are valid only then. A restore that went on past a refused
  // area is not ok: failedArea names the first such area.
  bool ok = false;
  // Why the run did not go through: refused before anything was sent, the
  // user said no, or an area failed (failedArea with its outcome).
  QString reason;
  std::optional<ProfileArea> failedArea;
  Outcome failure;

  RegisterProfile profile;        // backup: what was read
  ProfileComparison comparison;   // compare
  std::vector<AreaResult> areas;  // restore: each chosen area, in file order
};

// Backs a register up into a profile, compares a register with a profile,
// and restores a profile into a register, area by area, each exchange after
// the previous one's outcome. A run ends with exactly one `finished`.
//
// A restore reads the chosen areas first and writes only those that differ
// from the file; an equal one is AlreadySo. An area its write refuses with
// nothing of it sent is left and the run goes on; a cashier list is
// checked whole before its first entry goes out. Every area written is read
// back and compared. Only a line that is lost or quiet, a cancel or the end
// of service mode stops the run at once; the area it stopped in is
// PartlyWritten when some of its frames went out.
//
// Restore rules: identity and fiscalization are never written; the clock
// only when the options ask for this computer's time; tax rates (with the
// fractions setting) only when they differ from the register's and the user
// says yes to the question that tells how many changes remain; a profile of
// another model or serial number only after a question. Outside service
// mode, in limited service mode or before the identity read nothing is
// written. Cashiers from a file without passwords are written with the
// register's own passwords, read first: names come from the file, passwords
// stay as they are.
class ProfileRunner : public QObject {
  Q_OBJECT
 public:
  ProfileRunner(const ProfileExchanges& exchanges, RegisterState& state, Messenger& messenger,
                QObject* parent = nullptr);
  ~ProfileRunner() override;

  bool busy() const { return busy_; }

  // Reads the chosen areas (articles only when listed); the cashiers'
  // passwords are kept only with withPasswords. Writes no file.
  void backup(const QList<ProfileArea>& areas, bool withPasswords);
  // Reads the chosen areas and compares them with the profile's.
  void compare(const RegisterProfile& profile, const QList<ProfileArea>& areas);
  void restore(const RegisterProfile& profile, const QList<ProfileArea>& areas,
               const RestoreOptions& options = {});

 signals:
  // Step k (from 1) of n has started, on this area.
  void progress(int k, int n, orvo::ProfileArea area);
  // The article chain's own counter, while articles run.
  void articleCounter(int value);
  void finished(const orvo::ProfileRunResult& result);

 private:
  using Next = std::function<void(const Outcome&)>;
  struct Step {
    ProfileArea area;
    std::function<void(Next)> run;
  };

  // Starts an exchange operation and continues with its outcome, from the
  // event loop (never inside the exchange's own signal).
  void await(Exchange& exchange, const std::function<void()>& start, Next next);
  // Reads through `exchange`; on success `store` takes what it read.
  template <class Ex>
  void readThen(Ex& exchange, std::function<void()> store, Next next);
  void readArea(ProfileArea area, RegisterProfile& into, bool withPasswords, Next next);
  void runSteps(std::vector<Step> steps, std::function<void(const Outcome&, ProfileArea)> done);
  void runStep(size_t k);
  // Ends a run that started (a refused one only emits its result: it may
  // have been refused because another run is going on).
  void end(ProfileRunResult result);
  // A run refused before it started: nothing read, nothing written.
  void refused(const QString& why);
  std::optional<QString> refusal(bool forWriting) const;
  RegisterProfile emptyProfile() const;

  void planRestore();
  // Writes one planned area and records how it ended; continues with
  // Done when the run goes on past it.
  void writeArea(ProfileArea area, Next next);
  void verify();
  // The register's side of a comparison with the file's area, read before
  // the write.
  RegisterProfile registerSide(ProfileArea area) const;
  Exchange& exchangeOf(ProfileArea area);

  ProfileExchanges ex_;
  RegisterState& state_;
  Messenger& messenger_;
  bool busy_ = false;

  std::vector<Step> steps_;
  std::function<void(const Outcome&, ProfileArea)> stepsDone_;

  RegisterProfile read_;
  RegisterProfile file_;
  QList<ProfileArea> chosen_;
  RestoreOptions options_;
  QDateTime clockSetTo_;  // the register moment a restore set the clock to
  ProfileRunResult result_;
  RegisterProfile before_;  // restore: what the register held first
  CashierList cashiersToWrite_;
  TaxRateInfo registerRates_;
};

}  // namespace orvo

Q_DECLARE_METATYPE(orvo::ProfileRunResult)
