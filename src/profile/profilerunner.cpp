#include "profile/profilerunner.h"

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
#include "link/messenger.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/moment.h"
#include "profile/profilequestions.h"

#include <QDateTime>
#include <QTimer>
#include <memory>
#include <type_traits>

namespace orvo {

namespace t = text::profile;

// The exchange's own reason wins over the general text for its kind. Done without a reason gives
// an empty string.
QString outcomeText(const Outcome& o) {
  if (!o.reason.isEmpty()) return o.reason;
  switch (o.kind) {
    case Outcome::NotInServiceMode: return text::NotInServiceMode;
    case Outcome::NoAnswer: return text::NoResponse;
    case Outcome::Refused: return text::DataError;
    case Outcome::LineLost: return t::RunLineLost;
    case Outcome::Cancelled: return t::RunCancelled;
    case Outcome::Done: break;
  }
  return QString();
}

namespace {

// A run that stopped on `failed`: which area, how, and why in the window's words.
void stoppedAt(ProfileRunResult& r, const Outcome& o, ProfileArea failed) {
  // Leaves r.ok alone; the runs set it only after their last step has succeeded.
  r.failedArea = failed;
  r.failure = o;
  r.reason = t::RunAreaFailed.arg(areaTitle(failed), outcomeText(o));
}

// The chosen areas in file order, each once.
QList<ProfileArea> inFileOrder(const QList<ProfileArea>& chosen) {
  // Walking kProfileAreas instead of the choice gives both properties at once: the order is the
  // table's, and an area chosen twice is still appended once.
  QList<ProfileArea> out;
  for (ProfileArea a : kProfileAreas)
    if (chosen.contains(a)) out.append(a);
  return out;
}

// Copies one area's value from `from` into `to`.
void copyArea(RegisterProfile& to, const RegisterProfile& from, ProfileArea area) {
  // The value is assigned whole, so an area that `from` does not hold becomes unheld in `to` as
  // well.
  switch (area) {
    case ProfileArea::Identity: to.identity = from.identity; break;
    case ProfileArea::Merchant: to.merchant = from.merchant; break;
    case ProfileArea::Messages: to.messages = from.messages; break;
    case ProfileArea::TaxRates: to.taxRates = from.taxRates; break;
    case ProfileArea::Departments: to.departments = from.departments; break;
    case ProfileArea::Articles: to.articles = from.articles; break;
    case ProfileArea::Cashiers: to.cashiers = from.cashiers; break;
    case ProfileArea::Currencies: to.currencies = from.currencies; break;
    case ProfileArea::Logo: to.logo = from.logo; break;
    case ProfileArea::Clock: to.clock = from.clock; break;
  }
}

// The profile's header (model, serials, passwords flag) without any area.
RegisterProfile headerOf(const RegisterProfile& p) {
  // The moment of the read is not carried over.
  RegisterProfile out;
  out.modelId = p.modelId;
  out.registerSerial = p.registerSerial;
  out.fmSerial = p.fmSerial;
  out.passwordsIncluded = p.passwordsIncluded;
  return out;
}

// The profile with only the given area kept (serials stay).
RegisterProfile only(const RegisterProfile& p, ProfileArea area) {
  RegisterProfile out = headerOf(p);
  copyArea(out, p, area);
  return out;
}

}  // namespace

ProfileRunner::ProfileRunner(const ProfileExchanges& exchanges, RegisterState& state, Messenger& messenger,
                             QObject* parent)
    : QObject(parent), ex_(exchanges), state_(state), messenger_(messenger) {
  // The articles exchange can report its counter outside a run too; busy_ keeps such reports from
  // reaching this runner's listeners.
  connect(&ex_.articles, &ArticlesExchange::counterChanged, this, [this](int value) {
    if (busy_) emit articleCounter(value);
  });
}

ProfileRunner::~ProfileRunner() = default;

// Runs one exchange operation and hands its outcome to next exactly once. The connection is made
// before start() so that an exchange finishing inside start() is still heard.
void ProfileRunner::await(Exchange& exchange, const std::function<void()>& start, Next next) {
  // The slot has to disconnect itself, but its handle exists only once connect() has returned; the
  // shared pointer lets the lambda hold it before it is filled in.
  auto conn = std::make_shared<QMetaObject::Connection>();
  *conn = connect(&exchange, &Exchange::finished, this, [this, conn, next](const Outcome& o) {
    disconnect(*conn);
    // Continuing from the event loop lets the exchange return from its own signal before the next
    // step starts it or another one, and keeps a long chain from nesting ever deeper on the stack.
    QTimer::singleShot(0, this, [next, o] { next(o); });
  });
  start();
}

// Gives the reason a run may not start, or nullopt when it may. A Limited session can still back
// up and compare; only writing is turned away. The identity must have been read because
// emptyProfile() takes the serial numbers from it.
std::optional<QString> ProfileRunner::refusal(bool forWriting) const {
  if (busy_) return text::profile::RunBusy;
  const ServiceSession& s = ex_.serviceMode.session();
  if (!s.active() || !state_.serviceModeActive) return text::NotInServiceMode;
  if (forWriting && s.phase == ServiceSession::Limited) return t::RunLimited;
  if (!s.identityRead) return t::RunIdentityFirst;
  return std::nullopt;
}

// Starts a profile with the header of the connected register and no areas. It relies on refusal()
// having passed, since the serial numbers come from the last identity read.
RegisterProfile ProfileRunner::emptyProfile() const {
  RegisterProfile p;
  const std::uint16_t model = ex_.serviceMode.session().registerModel;
  // A model number of 0 in the session counts as unknown and falls back to the one in the register
  // state.
  p.modelId = model ? model : state_.modelId;
  const IdentityInfo& id = ex_.identity.lastRead();
  p.registerSerial = id.registerSerial;
  p.fmSerial = id.fmSerial;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Rebuilding the time drops the milliseconds: 10:15:42.873 becomes 10:15:42, the precision the
  // profile file keeps for readAt.
  p.readAt = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC);
  return p;
}

// Reads through one exchange and calls store before next, so the step after it already finds the
// value in place. After a failed read store is skipped and the outcome is passed on unchanged.
template <class Ex>
void ProfileRunner::readThen(Ex& exchange, std::function<void()> store, Next next) {
  await(exchange, [&exchange] {
    // A run's rate reads leave out the changes-left message (see TaxRatesExchange::read).
    if constexpr (std::is_same_v<Ex, TaxRatesExchange>)
      exchange.read(TaxRatesExchange::ChangesLeft::NotShown);
    else
      exchange.read();
  }, [store = std::move(store), next](const Outcome& o) {
    if (o.ok()) store();
    next(o);
  });
}

// Queues the read of one area into `into`, which is kept as a pointer until the exchange finishes;
// it must outlive the step, as the member read_ does. Values are converted with the decimal
// separator in force when the step starts.
void ProfileRunner::readArea(ProfileArea area, RegisterProfile& into, bool withPasswords, Next next) {
  const QChar sep = decimalSeparator();
  RegisterProfile* p = &into;
  switch (area) {
    case ProfileArea::Identity:
      return readThen(ex_.identity, [this, p] {
        // A fresh identity also replaces the header's serial numbers, so the two cannot disagree
        // within one profile.
        p->identity = ex_.identity.lastRead();
        p->registerSerial = p->identity->registerSerial;
        p->fmSerial = p->identity->fmSerial;
      }, next);
    case ProfileArea::Merchant:
      return readThen(ex_.merchant, [this, p] { p->merchant = ex_.merchant.lastRead(); }, next);
    case ProfileArea::Messages:
      return readThen(ex_.messages, [this, p] { p->messages = ex_.messages.lastRead(); }, next);
    case ProfileArea::TaxRates:
      return readThen(ex_.taxRates, [this, p] { p->taxRates = taxRateValues(ex_.taxRates.lastRead()); }, next);
    case ProfileArea::Departments:
      return readThen(ex_.departments, [this, p, sep] {
        // A read that succeeds without leaving a list leaves the area unheld instead of
        // dereferencing nothing; currencies are treated the same way.
        if (ex_.departments.lastRead()) p->departments = fromExchange(*ex_.departments.lastRead(), sep);
      }, next);
    case ProfileArea::Articles:
      return readThen(ex_.articles, [this, p, sep] { p->articles = fromExchange(ex_.articles.lastRead(), sep); }, next);
    case ProfileArea::Cashiers:
      return readThen(ex_.cashiers, [this, p, withPasswords] {
        // The passwords are cleared in a copy, so the exchange's own last read keeps them.
        CashierList list = ex_.cashiers.lastRead();
        if (!withPasswords) {
          list.adminPassword.clear();
          list.servicePassword.clear();
          for (Cashier& c : list.cashiers) c.password.clear();
        }
        p->cashiers = list;
        p->passwordsIncluded = withPasswords;
      }, next);
    case ProfileArea::Currencies:
      return readThen(ex_.currencies, [this, p, sep] {
        if (ex_.currencies.lastRead()) p->currencies = fromExchange(*ex_.currencies.lastRead(), sep);
      }, next);
    case ProfileArea::Logo:
      return readThen(ex_.logo, [this, p] { p->logo = ex_.logo.lastRead(); }, next);
    case ProfileArea::Clock:
      return readThen(ex_.clock, [this, p] { p->clock = ex_.clock.lastRead(); }, next);
  }
}

// Starts a chain; done is called once, with the first failure and its area or after the last step.
// An empty list calls done at once, before runSteps returns.
void ProfileRunner::runSteps(std::vector<Step> steps, std::function<void(const Outcome&, ProfileArea)> done) {
  steps_ = std::move(steps);
  stepsDone_ = std::move(done);
  runStep(0);
}

void ProfileRunner::runStep(size_t k) {
  if (k == steps_.size()) {
    // Moved out before the call because done may itself start the next chain, as planRestore() and
    // verify() do, and that assigns stepsDone_ while the old function would still be running.
    auto done = std::move(stepsDone_);
    // The area means nothing on success; the handlers look at it only when the outcome is a
    // failure.
    done(Outcome::done(), ProfileArea::Merchant);
    return;
  }
  // Steps are counted from 1, so the first of three reports 1 of 3. Each chain of a restore starts
  // its count anew with its own total.
  emit progress(int(k) + 1, int(steps_.size()), steps_[k].area);
  const ProfileArea area = steps_[k].area;
  steps_[k].run([this, k, area](const Outcome& o) {
    if (!o.ok()) {
      auto done = std::move(stepsDone_);
      done(o, area);
      return;
    }
    runStep(k + 1);
  });
}

void ProfileRunner::end(ProfileRunResult result) {
  // The run is closed before finished is emitted, so a slot may start another run straight away;
  // clearing steps_ after the signal would wipe that new run's steps.
  busy_ = false;
  steps_.clear();
  emit finished(result);
}

// Reports a run that never started. busy_ is left as it is, because the refusal may be due to
// another run that is still under way.
void ProfileRunner::refused(const QString& why) {
  ProfileRunResult r;
  r.reason = why;
  emit finished(r);
}

// Reads the chosen areas into a new profile. It is handed over only when every step succeeded;
// after a failure the result names the area and carries no partly read profile.
void ProfileRunner::backup(const QList<ProfileArea>& areas, bool withPasswords) {
  if (auto why = refusal(false)) return refused(*why);
  busy_ = true;
  read_ = emptyProfile();
  // Only the cashiers hold passwords.
  read_.passwordsIncluded = withPasswords && areas.contains(ProfileArea::Cashiers);
  std::vector<Step> steps;
  for (ProfileArea a : inFileOrder(areas))
    steps.push_back({a, [this, a, withPasswords](Next next) { readArea(a, read_, withPasswords, next); }});
  runSteps(std::move(steps), [this](const Outcome& o, ProfileArea failed) {
    ProfileRunResult r;
    if (o.ok()) {
      r.ok = true;
      r.profile = read_;
    } else {
      stoppedAt(r, o, failed);
    }
    end(r);
  });
}

// Reads from the register the areas chosen for comparison and compares them with the same areas of
// the given profile. Nothing is written.
void ProfileRunner::compare(const RegisterProfile& profile, const QList<ProfileArea>& areas) {
  if (auto why = refusal(false)) return refused(*why);
  busy_ = true;
  // The clock is never compared, so it is not read either.
  QList<ProfileArea> chosen = inFileOrder(areas);
  chosen.removeAll(ProfileArea::Clock);
  // Only the areas to be compared are copied, so those left out of the choice are held by neither
  // side.
  file_ = headerOf(profile);
  // Identity is taken along whether chosen or not. Its counterpart comes from the last identity
  // read, which refusal() requires, so no step reads it again.
  file_.identity = profile.identity;
  for (ProfileArea a : chosen)
    if (a != ProfileArea::Identity) copyArea(file_, profile, a);
  read_ = emptyProfile();
  read_.identity = ex_.identity.lastRead();
  // Passwords are kept in the reading only when the given profile includes them; otherwise blank
  // ones would be set against real ones.
  const bool withPasswords = profile.passwordsIncluded;
  read_.passwordsIncluded = withPasswords;
  std::vector<Step> steps;
  for (ProfileArea a : chosen)
    if (a != ProfileArea::Identity)
      steps.push_back({a, [this, a, withPasswords](Next next) { readArea(a, read_, withPasswords, next); }});
  runSteps(std::move(steps), [this](const Outcome& o, ProfileArea failed) {
    ProfileRunResult r;
    if (o.ok()) {
      r.ok = true;
      r.profile = read_;
      r.comparison = compareProfiles(file_, read_);
    } else {
      stoppedAt(r, o, failed);
    }
    end(r);
  });
}

namespace {
// Null when the area was not chosen. The pointer leads into r.areas and holds only while that list
// is not resized.
AreaResult* resultOf(ProfileRunResult& r, ProfileArea area) {
  for (AreaResult& a : r.areas)
    if (a.area == area) return &a;
  return nullptr;
}
}  // namespace

void ProfileRunner::restore(const RegisterProfile& profile, const QList<ProfileArea>& areas,
                            const RestoreOptions& options) {
  ProfileRunResult r;
  chosen_ = inFileOrder(areas);
  for (ProfileArea a : chosen_) r.areas.push_back({a, AreaResult::NotWritten, {}, {}, {}});
  auto refuse = [&](const QString& why) {
    r.reason = why;
    for (AreaResult& a : r.areas) a.reason = why;
    emit finished(r);
  };
  if (auto why = refusal(true)) return refuse(*why);

  const RegisterProfile here = emptyProfile();
  if (profile.modelId != here.modelId || profile.registerSerial != here.registerSerial) {
    const QString question =
        t::RunOtherRegister.arg(modelName(profile.modelId), profile.registerSerial, modelName(here.modelId),
                                here.registerSerial);
    if (!messenger_.askWithButtons(text::TitleAttention, question, t::RunWrite, t::RunDontWrite))
      return refuse(t::RunNotConfirmed);
  }

  busy_ = true;
  file_ = profile;
  options_ = options;
  for (AreaResult& a : r.areas) {
    if (a.area == ProfileArea::Identity) {
      a.reason = t::RunNeverWritten;
      a.byRule = true;
    } else if (a.area == ProfileArea::Clock && !options.setClockNow) {
      a.reason = t::RunClockNotFromFile;
      a.byRule = true;
    } else if (a.area != ProfileArea::Clock && !profile.has(a.area)) {
      a.reason = t::RunNotInFile;
    }
  }
  result_ = r;

  // Every area to write is read first: one the register already holds is
  // left alone. The rates' read also gives the changes left, the cashiers'
  // the passwords a file without them keeps, the clock's its lower bound.
  before_ = emptyProfile();
  std::vector<Step> steps;
  for (const AreaResult& a : result_.areas) {
    if (!a.reason.isEmpty()) continue;
    const ProfileArea area = a.area;
    if (area == ProfileArea::Clock) {
      steps.push_back({area, [this](Next next) { readThen(ex_.clock, [] {}, next); }});
      continue;
    }
    steps.push_back({area, [this, area](Next next) {
                       readArea(area, before_, true, [this, area, next](const Outcome& o) {
                         if (o.ok() && area == ProfileArea::TaxRates) registerRates_ = ex_.taxRates.lastRead();
                         next(o);
                       });
                     }});
  }
  runSteps(std::move(steps), [this](const Outcome& o, ProfileArea failed) {
    if (!o.ok()) {
      // Nothing was written: the area whose read failed says why, the
      // others that the run was stopped before them.
      ProfileRunResult r = result_;
      stoppedAt(r, o, failed);
      for (AreaResult& a : r.areas) {
        if (!a.reason.isEmpty()) continue;
        if (a.area == failed) a.outcome = o;
        a.reason = a.area == failed ? outcomeText(o) : t::RunStopped;
      }
      return end(r);
    }
    planRestore();
  });
}

RegisterProfile ProfileRunner::registerSide(ProfileArea area) const {
  RegisterProfile out = only(before_, area);
  // Passwords count only when the file holds them.
  out.passwordsIncluded = file_.passwordsIncluded;
  return out;
}

Exchange& ProfileRunner::exchangeOf(ProfileArea area) {
  switch (area) {
    case ProfileArea::Identity: return ex_.identity;
    case ProfileArea::Merchant: return ex_.merchant;
    case ProfileArea::Messages: return ex_.messages;
    case ProfileArea::TaxRates: return ex_.taxRates;
    case ProfileArea::Departments: return ex_.departments;
    case ProfileArea::Articles: return ex_.articles;
    case ProfileArea::Cashiers: return ex_.cashiers;
    case ProfileArea::Currencies: return ex_.currencies;
    case ProfileArea::Logo: return ex_.logo;
    case ProfileArea::Clock: break;
  }
  return ex_.clock;
}

namespace {
// A cashier list's first value the write would refuse, named for the user.
QString cashierFaultText(const CashierFault& f) {
  switch (f.field) {
    case CashierFault::AdminPassword: return t::RunAdminPassword;
    case CashierFault::ServicePassword: return t::RunServicePassword;
    case CashierFault::Password: return t::RunCashierPassword.arg(f.entry);
    case CashierFault::Name: return t::RunCashierName.arg(f.entry);
  }
  return QString();
}
}  // namespace

void ProfileRunner::planRestore() {
  for (AreaResult& a : result_.areas) {
    if (!a.reason.isEmpty() || a.area == ProfileArea::Clock) continue;
    if (a.area == ProfileArea::Cashiers) {
      // A file without passwords gives the names; the passwords stay the register's.
      cashiersToWrite_ = *file_.cashiers;
      if (!file_.passwordsIncluded && before_.cashiers) {
        cashiersToWrite_.adminPassword = before_.cashiers->adminPassword;
        cashiersToWrite_.servicePassword = before_.cashiers->servicePassword;
        for (int k = 0; k < kCashierCount; ++k)
          cashiersToWrite_.cashiers[k].password = before_.cashiers->cashiers[k].password;
      }
    }
    if (compareProfiles(only(file_, a.area), registerSide(a.area)).matches()) {
      a.status = AreaResult::AlreadySo;
      continue;
    }
    if (a.area == ProfileArea::Cashiers) {
      // Found before the first entry goes out, not at its turn in the chain.
      if (const auto fault = firstCashierFault(cashiersToWrite_)) {
        a.reason = cashierFaultText(*fault);
        a.outcome = Outcome::refused(cashierFaultField(*fault), a.reason);
        if (!result_.failedArea) stoppedAt(result_, a.outcome, a.area);
      }
    }
  }
  if (AreaResult* rates = resultOf(result_, ProfileArea::TaxRates);
      rates && rates->reason.isEmpty() && rates->status == AreaResult::NotWritten) {
    if (!options_.taxRatesHeldBack.isEmpty()) {
      rates->reason = options_.taxRatesHeldBack;
      rates->byRule = true;
    } else if (!rateWriteAllowed(registerRates_.counter)) {
      rates->reason = t::RunTaxNoneLeft;
    } else {
      const QString question = taxRateQuestion(registerRates_, *file_.taxRates);
      if (!messenger_.askWithButtons(text::TitleAttention, question, t::RunWrite, t::RunDontWrite))
        rates->reason = t::RunTaxDeclined;
    }
  }

  std::vector<Step> steps;
  for (const AreaResult& a : result_.areas) {
    if (!a.reason.isEmpty() || a.status != AreaResult::NotWritten || a.area == ProfileArea::Identity) continue;
    const ProfileArea area = a.area;
    steps.push_back({area, [this, area](Next next) { writeArea(area, next); }});
  }
  runSteps(std::move(steps), [this](const Outcome& o, ProfileArea failed) {
    if (!o.ok()) {
      ProfileRunResult r = result_;
      stoppedAt(r, o, failed);
      bool after = false;
      for (AreaResult& a : r.areas) {
        if (a.area == failed) {
          after = true;
        } else if (after && a.status == AreaResult::NotWritten && a.reason.isEmpty()) {
          a.reason = t::RunStopped;
        }
      }
      return end(r);
    }
    verify();
  });
}

void ProfileRunner::writeArea(ProfileArea area, Next next) {
  const QChar sep = decimalSeparator();
  std::function<void()> start;
  switch (area) {
    case ProfileArea::Merchant: start = [this] { ex_.merchant.write(*file_.merchant); }; break;
    case ProfileArea::Messages: start = [this] { ex_.messages.write(*file_.messages); }; break;
    case ProfileArea::TaxRates: {
      TaxRateValues values = *file_.taxRates;
      // The moment of the last change is the register's own record.
      if (registerRates_.changedAt) {
        values.changeDate = registerRates_.changedAt->date();
        values.changeTime = registerRates_.changedAt->time();
      }
      start = [this, values, sep] { ex_.taxRates.write(toExchange(values, sep)); };
      break;
    }
    case ProfileArea::Departments:
      start = [this, sep] { ex_.departments.write(toExchange(*file_.departments, sep)); };
      break;
    case ProfileArea::Articles: start = [this, sep] { ex_.articles.write(toExchange(*file_.articles, sep)); }; break;
    case ProfileArea::Cashiers:
      // A request past entry 16 ends the chain quietly: the read-back tells what the register took.
      start = [this] { ex_.cashiers.write(cashiersToWrite_, CashiersExchange::PastLast::Quiet); };
      break;
    case ProfileArea::Currencies:
      start = [this, sep] { ex_.currencies.write(toExchange(*file_.currencies, sep)); };
      break;
    case ProfileArea::Logo: start = [this] { ex_.logo.write(file_.logo->bitmap, file_.logo->print); }; break;
    case ProfileArea::Clock:
      start = [this] {
        clockSetTo_ = thisComputersTime();
        ex_.clock.write(clockSetTo_);
      };
      break;
    case ProfileArea::Identity: return next(Outcome::done());
  }
  Exchange& exchange = exchangeOf(area);
  await(exchange, start, [this, area, &exchange, next](const Outcome& o) {
    AreaResult* res = resultOf(result_, area);
    if (o.ok()) {
      res->status = AreaResult::WrittenUnchecked;
      return next(o);
    }
    res->outcome = o;
    res->reason = outcomeText(o);
    if (exchange.framesSent() > 0) res->status = AreaResult::PartlyWritten;
    if (o.kind != Outcome::Refused) return next(o);  // the line or the user ended it: stop here
    // Refused: the area is left as it stands and the run goes on.
    if (!result_.failedArea) stoppedAt(result_, o, area);
    next(Outcome::done());
  });
}

void ProfileRunner::verify() {
  read_ = emptyProfile();
  read_.passwordsIncluded = file_.passwordsIncluded;
  std::vector<Step> steps;
  for (const AreaResult& a : result_.areas) {
    if (a.status != AreaResult::WrittenUnchecked) continue;
    const ProfileArea area = a.area;
    steps.push_back({area, [this, area](Next next) {
                       readArea(area, read_, file_.passwordsIncluded, [this, area, next](const Outcome& o) {
                         if (o.ok()) {
                           AreaResult* res = resultOf(result_, area);
                           if (area == ProfileArea::Clock) {
                             // Set to this computer's time: it reads back within a minute or two
                             // of the moment it was set to (as the clock shows it, so an hour the
                             // computer's clock repeats or skips meanwhile does not count).
                             const auto clock = read_.clock ? read_.clock->clock : std::nullopt;
                             const bool near = clock && qAbs(clockSetTo_.secsTo(*clock)) < 120;
                             res->status = near ? AreaResult::Verified : AreaResult::Differs;
                           } else {
                             res->differences = compareProfiles(only(file_, area), only(read_, area)).differences;
                             res->status = res->differences.empty() ? AreaResult::Verified : AreaResult::Differs;
                           }
                         }
                         next(o);
                       });
                     }});
  }
  runSteps(std::move(steps), [this](const Outcome& o, ProfileArea failed) {
    ProfileRunResult r = result_;
    if (o.ok()) {
      r.ok = !r.failedArea;  // an area refused on the way
    } else {
      stoppedAt(r, o, failed);
    }
    end(r);
  });
}

}  // namespace orvo
