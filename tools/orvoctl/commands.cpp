/*
 * Turns one orvoctl command line into work on a cash register and an exit status. runCommandLine
 * hands the arguments to runCommand, which parses the options, finds the command in the table and
 * checks its argument count and options before a Runner runs it. A Runner method first checks what
 * it can without the register, then opens a session with start, runs one exchange or profile run,
 * prints text or JSON, and leaves through end so that the session is closed. The Runner's session
 * is shared by its methods and does not exist until makeSession has made it. Problems travel as
 * exit statuses or empty optionals, the message already printed where the problem was found.
 */
#include "commands.h"

#include "output.h"
#include "session.h"
#include "words.h"

#include "catalogue/articlefile.h"
#include "catalogue/articleimport.h"
#include "catalogue/articletable.h"
#include "exchange/articlesexchange.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/taxletters.h"
#include "params/win1251.h"
#include "profile/profile.h"
#include "profile/profilecompare.h"
#include "profile/profilefile.h"
#include "profile/profilerunner.h"
#include "profile/profiletext.h"
#include "serial/qtserialport.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>
#include <optional>

namespace orvo::ctl {

namespace {

// Declared ahead because Command holds a pointer to a Runner member function, while Runner is
// defined further down.
class Runner;

// What one command takes: its words, how many arguments, which options,
// and what runs it.
struct Command {
  // The first word on the command line; two entries may share it when their second words differ,
  // as the two "articles" ones do.
  const char* name;
  const char* sub;  // the second word of "articles read", or nullptr
  // Inclusive bounds on the words left after the command's own. The run methods index their
  // arguments without a check, so minArgs must cover the highest index they use: write reads
  // argument 1 and so needs 2.
  int minArgs, maxArgs;
  // Long option names without dashes, besides those in kGlobal. An option given but missing here
  // is refused, so a new option must be added to this list as well as to the parser.
  QStringList options;
  // Runs the command on a Runner made for this one command line and returns the exit status.
  int (Runner::*run)();
};

// Options each command accepts, by long name. Help and version are missing because runCommand
// answers them before it checks a command's options.
const QStringList kGlobal = {QStringLiteral("port"), QStringLiteral("model"), QStringLiteral("json"),
                             QStringLiteral("quiet")};

// Why a command line cannot be taken, with a pointer to --help.
int usage(const Output& out, const QString& why) {
  out.error(why);
  out.error(Orvoctl::tr("Try \"orvoctl --help\"."));
  // Returned so that a caller can write "return usage(...)"; callers that give back an optional
  // drop it and return nullopt instead.
  return ExitUsage;
}

// Finds the area whose file key equals the name, ignoring case; nullopt when there is none, and
// the caller does the reporting.
std::optional<ProfileArea> areaNamed(const QString& name) {
  for (ProfileArea a : kProfileAreas)
    if (areaKey(a).compare(name, Qt::CaseInsensitive) == 0) return a;
  return std::nullopt;
}

// Built from the same list that areaNamed searches, so the names offered in messages and help are
// the names accepted.
QString areaNames() {
  QStringList names;
  for (ProfileArea a : kProfileAreas) names.append(areaKey(a));
  return names.join(QStringLiteral(", "));
}

// Area names from the arguments or a comma-separated list; none on a name
// that is no area (reported).
std::optional<QList<ProfileArea>> areasNamed(const Output& out, const QStringList& names) {
  // Keeps the order in which the names were given, which need not be the profile's order.
  QList<ProfileArea> areas;
  for (const QString& n : names) {
    const auto a = areaNamed(n.trimmed());
    if (!a) {
      // The first unknown name ends the whole list, so a command never goes on with only the names
      // it understood.
      usage(out, Orvoctl::tr("\"%1\" is no area; the areas are %2.").arg(n, areaNames()));
      return std::nullopt;
    }
    // A repeated name is taken once: the names A, B, a give the areas A and B.
    if (!areas.contains(*a)) areas.append(*a);
  }
  return areas;
}

// The JSON form of the rows, shared by a comparison's output and by the areas a restore found
// different.
QJsonArray jsonDifferences(const std::vector<ProfileDifference>& rows) {
  QJsonArray out;
  for (const ProfileDifference& d : rows)
    out.append(QJsonObject{{QStringLiteral("area"), areaKey(d.area)},
                           {QStringLiteral("key"), d.key},
                           {QStringLiteral("inFile"), d.inFile},
                           {QStringLiteral("inRegister"), d.inRegister}});
  return out;
}

// One aligned line per difference. Both values go into a single arg() call, so a "%2" inside the
// file's value is not taken for a placeholder.
QStringList textDifferences(const std::vector<ProfileDifference>& rows) {
  std::vector<std::pair<QString, QString>> lines;
  for (const ProfileDifference& d : rows)
    lines.emplace_back(d.key, Orvoctl::tr("in the file: %1, in the register: %2").arg(d.inFile, d.inRegister));
  return alignedLines(lines);
}

// The areas of a profile as "key  value" lines, the keys as the file has them.
QStringList textAreas(const RegisterProfile& p, const QList<ProfileArea>& areas, bool header) {
  // Area keys, compared below with the first part of each field's key.
  QSet<QString> wanted;
  for (ProfileArea a : areas) wanted.insert(areaKey(a));
  std::vector<std::pair<QString, QString>> rows;
  for (auto& [key, value] : profileFields(p)) {
    // Cuts a field's key down to its top name, first at the dot and then at the bracket: a key of
    // the form "name[3].part" becomes "name[3]" and then "name".
    const QString top = key.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('['), 0, 0);
    const bool isHeader = top == QLatin1String("model") || top == QLatin1String("registerSerial") ||
                          top == QLatin1String("fmSerial");
    // The header keys belong to no area, so they appear only when the caller asks for the header;
    // the rest need their area to be wanted.
    if ((header && isHeader) || wanted.contains(top)) rows.emplace_back(key, value);
  }
  return alignedLines(rows);
}

// Carries out one command of one command line. Each method checks its arguments and files first,
// since nothing has to be undone then, and calls start afterwards. From start on, returns go
// through end, also when start itself failed, because the session may be partly open by then.
class Runner {
 public:
  Runner(Output& out, QCommandLineParser& parser, const QStringList& args)
      : out_(out), p_(parser), args_(args) {}

  int ports();
  int identity();
  int read();
  int write();
  int backup();
  int compare();
  int restore();
  int articlesRead();
  int articlesWrite();

  // Builds the session's options from the command line; nullopt when the port is missing or the
  // model is unknown, which has been reported.
  std::optional<SessionOptions> sessionOptions();

 private:
  // Makes the session from the options, unless made already; false on an
  // option it cannot take (reported).
  bool makeSession();
  // Opens the port and enters service mode; an exit status.
  int start();
  // Closes the session and gives back the status that close settles on, which starts from the one
  // passed in. Without a session, as after a refused --port, the status is returned as it is.
  int end(int status) { return session_ ? session_->close(status) : status; }
  // A profile run that did not go through: its reason, its status.
  int failed(const ProfileRunResult& r);
  // True when the run ended as cancelled and the session saw an interrupt; a cancelled outcome
  // alone is not enough. It uses the session, so it may be called only once that exists.
  bool stoppedByInterrupt(const ProfileRunResult& r) const {
    return !r.ok && r.failure.kind == Outcome::Cancelled && session_->interrupted();
  }
  // named: the areas were named on the command line, so each one not
  // written is a failure; otherwise those a restore never writes are not.
  int restoreAreas(const RegisterProfile& profile, const QList<ProfileArea>& areas, bool named);
  // The areas --areas names, or without it those byDefault takes, in the
  // profile's order; nothing when --areas names an unknown area.
  std::optional<QList<ProfileArea>> chosenAreas(const std::function<bool(ProfileArea)>& byDefault);
  // The article file's field separator: --separator, or the locale's without it; nullopt when the
  // value was refused and reported.
  std::optional<QChar> separator();
  // --encoding; Guess without it (nullopt: reported).
  std::optional<ArticleEncoding> encoding();
  // Ties the progress display to the article counter. Call it once, after the session exists and
  // before the run starts, or the early counts are missed.
  void articleProgress(const QString& label);
  // Why an article file cannot be written, and that nothing was.
  void reportImportFault(const QString& path, const ArticleImportFault& f, QChar sep);

  // Held by reference, like the parser below: both must outlive the Runner, which runCommand
  // ensures by making the Runner last, on its own stack.
  Output& out_;
  QCommandLineParser& p_;
  QStringList args_;
  // Null until makeSession succeeds. Members that use it without a check rely on start or
  // makeSession having gone through.
  std::unique_ptr<Session> session_;
  SessionOptions options_;
};

// The table runCommand searches and the only place where a command is tied to its method. It is
// built once and lives until the program ends, so pointers to its entries stay valid.
const std::vector<Command>& commands() {
  static const std::vector<Command> all = {
      {"ports", nullptr, 0, 0, {}, &Runner::ports},
      {"identity", nullptr, 0, 0, {}, &Runner::identity},
      {"read", nullptr, 1, 10, {QStringLiteral("passwords")}, &Runner::read},
      {"write", nullptr, 2, 2, {QStringLiteral("allow-tax-change"), QStringLiteral("set-clock-now"), QStringLiteral("yes")}, &Runner::write},
      {"backup", nullptr, 1, 1, {QStringLiteral("articles"), QStringLiteral("passwords"), QStringLiteral("areas")}, &Runner::backup},
      {"compare", nullptr, 1, 1, {QStringLiteral("areas")}, &Runner::compare},
      {"restore", nullptr, 1, 1,
       {QStringLiteral("areas"), QStringLiteral("allow-tax-change"), QStringLiteral("set-clock-now"), QStringLiteral("yes")},
       &Runner::restore},
      {"articles", "read", 1, 1, {QStringLiteral("separator"), QStringLiteral("keep-partial"), QStringLiteral("encoding")},
       &Runner::articlesRead},
      {"articles", "write", 1, 1, {QStringLiteral("separator"), QStringLiteral("encoding")}, &Runner::articlesWrite},
  };
  return all;
}


// Only reads options and touches no port, so a bad --port or --model ends the command before any
// contact with the register.
std::optional<SessionOptions> Runner::sessionOptions() {
  SessionOptions o;
  o.port = p_.value(QStringLiteral("port")).trimmed();
  // A missing --port and one holding only blanks look the same here, as the value was trimmed, and
  // both are refused.
  if (o.port.isEmpty()) {
    usage(out_, Orvoctl::tr("This command needs the register's port: --port NAME, a device path or DEMO."));
    return std::nullopt;
  }
  // Compared in lower case, so "Tarvel" is taken too; an absent or empty value means ordin. The
  // message below quotes the value as it was typed.
  const QString model = p_.value(QStringLiteral("model")).toLower();
  if (model == QLatin1String("tarvel")) o.model = kModelTarvel;
  else if (model == QLatin1String("ordin") || model.isEmpty()) o.model = kModelOrdin;
  else {
    usage(out_, Orvoctl::tr("--model %1: the model is ordin or tarvel.").arg(p_.value(QStringLiteral("model"))));
    return std::nullopt;
  }
  // Stays false for commands that do not list "yes", because runCommand has already refused the
  // option there.
  o.yes = p_.isSet(QStringLiteral("yes"));
  return o;
}

bool Runner::makeSession() {
  // A second call keeps the session already made. articlesWrite depends on this: it makes the
  // session early to read the price setting, and start then opens that same one.
  if (session_) return true;
  const auto o = sessionOptions();
  if (!o) return false;
  session_ = std::make_unique<Session>(out_, *o);
  return true;
}

// Opens the port, then enters service mode, and stops at the first step that fails. Any status but
// ExitDone means the command must not go on, and the caller still passes it through end.
int Runner::start() {
  if (!makeSession()) return ExitUsage;
  if (const int s = session_->open(); s != ExitDone) return s;
  return session_->enter();
}

// Reports why a run failed and picks the exit status; call it only when r.ok is false. The order
// of the cases matters: an interrupt comes first, then a failure tied to an area, then a failure
// without one, and last a run that stopped for a reason of its own although no exchange failed.
int Runner::failed(const ProfileRunResult& r) {
  // A run given up by Ctrl-C says so, not the outcome's log name.
  if (stoppedByInterrupt(r)) {
    session_->report(r.failure);
    return session_->statusOf(r.failure);
  }
  if (!r.failure.ok() && r.failedArea) {
    // runReason makes the text from the whole result, where the case below has only the failed
    // outcome to report.
    session_->report(runReason(r));
    return session_->statusOf(r.failure);
  }
  if (!r.failure.ok()) {
    session_->report(r.failure);
    return session_->statusOf(r.failure);
  }
  // No outcome failed here, so there is none to derive a status from: the reason is printed as
  // text and the run counts as refused.
  session_->report(r.reason);
  return ExitRefused;
}

// Lists the ports without a session, so it needs no --port and does not go through end.
int Runner::ports() {
  QList<PortChoice> choices = availablePortChoices();
  // The simulated register is added by hand after the ports found on this computer, so the list
  // holds at least one entry.
  choices.append({RegisterSession::demoName(), text::DemoPortTip});
  // The JSON gives device and description separately, while the text form joins them; the demo
  // entry has an empty device in both.
  if (out_.json) {
    QJsonArray list;
    for (const PortChoice& c : choices)
      list.append(QJsonObject{{QStringLiteral("name"), c.name},
                              {QStringLiteral("device"), RegisterSession::isDemo(c.name) ? QString() : deviceForPortName(c.name)},
                              {QStringLiteral("description"), c.description}});
    out_.document(list);
    return ExitDone;
  }
  std::vector<std::pair<QString, QString>> rows;
  for (const PortChoice& c : choices) {
    QString about = RegisterSession::isDemo(c.name) ? QString() : deviceForPortName(c.name);
    // The two blanks stand only between a device and a description, so an entry without a device
    // starts straight with its description.
    if (!c.description.isEmpty()) about += (about.isEmpty() ? QString() : QStringLiteral("  ")) + c.description;
    rows.emplace_back(c.name, about);
  }
  // Trimmed so that an entry with neither device nor description leaves no blanks after its name.
  for (const QString& l : alignedLines(rows)) out_.line(l.trimmed());
  return ExitDone;
}

// Prints what the session knows after start; no profile run is needed. The values are put into a
// profile so that the same code words them as for a profile file.
int Runner::identity() {
  if (const int s = start(); s != ExitDone) return end(s);
  RegisterProfile p;
  p.modelId = session_->registerModel();
  // Must be filled before the two lines below, which read through it to copy the serial numbers
  // into the profile's header.
  p.identity = session_->identity();
  p.registerSerial = p.identity->registerSerial;
  p.fmSerial = p.identity->fmSerial;
  if (out_.json) {
    // The profile file's own header and identity.
    QJsonObject o{{QStringLiteral("model"), modelName(p.modelId)},
                  {QStringLiteral("registerSerial"), p.registerSerial},
                  {QStringLiteral("fmSerial"), p.fmSerial},
                  {QStringLiteral("limitedServiceMode"), session_->limited()}};
    // Serialises the whole profile and lifts out its identity object, so the keys and value forms
    // here cannot drift from those of the profile file.
    const QJsonObject identity =
        QJsonDocument::fromJson(profileToJson(p)).object().value(areaKey(ProfileArea::Identity)).toObject();
    // The identity's fields go beside the header, not into a nested object; a field with a
    // header's key would replace it.
    for (auto it = identity.begin(); it != identity.end(); ++it) o.insert(it.key(), it.value());
    out_.document(o);
  } else {
    // With the header asked for, the model and serial numbers are printed along with the
    // identity's own fields.
    for (const QString& l : textAreas(p, {ProfileArea::Identity}, true)) out_.line(l);
  }
  return end(ExitDone);
}

// Reads the named areas by way of a backup run whose profile is printed instead of saved. The
// names are checked before start, so a misspelt area costs no contact with the register.
int Runner::read() {
  const auto areas = areasNamed(out_, args_);
  if (!areas) return ExitUsage;
  if (const int s = start(); s != ExitDone) return end(s);
  // Connected before the run, and only when articles are read, since the progress display counts
  // articles.
  if (areas->contains(ProfileArea::Articles)) articleProgress(text::profile::AreaArticles);
  const bool passwords = p_.isSet(QStringLiteral("passwords"));
  const ProfileRunResult r = session_->runProfile([&] { session_->runner().backup(*areas, passwords); });
  session_->progress().finish();
  // Nothing of a run that failed is printed as a result, even if some areas had been read by then.
  if (!r.ok) return end(failed(r));
  // The same bytes form a profile file, so redirected output can be given to write, restore or
  // compare.
  if (out_.json) out_.raw(profileToJson(r.profile));
  else
    for (const QString& l : textAreas(r.profile, *areas, false)) out_.line(l);
  return end(ExitDone);
}

// Reads a profile for a write, a compare or a restore: a file that is not
// one ends the command before the port is opened.
std::optional<RegisterProfile> readProfile(const Output& out, const QString& path) {
  const ProfileRead r = loadProfile(path);
  if (!r.ok()) {
    // The path is put before the reason, and both go into one arg() call so that a "%2" in the
    // path stays text.
    out.error(QStringLiteral("%1: %2").arg(path, fileErrorWords(r.systemCode, r.error)));
    return std::nullopt;
  }
  return r.profile;
}

// Writes one area through the same path as restore. The area name and the file are both checked
// before the port is opened.
int Runner::write() {
  const auto areas = areasNamed(out_, {args_[0]});
  if (!areas) return ExitUsage;
  const auto profile = readProfile(out_, args_[1]);
  if (!profile) return ExitUsage;
  // One name was passed, so the list holds one area and front() is valid. The clock is let through
  // even when the file lacks it, because --set-clock-now needs no value from the file.
  if (!profile->has(areas->front()) && areas->front() != ProfileArea::Clock) {
    out_.error(Orvoctl::tr("%1: the profile does not hold the area %2.").arg(args_[1], areaKey(areas->front())));
    return ExitUsage;
  }
  if (const int s = start(); s != ExitDone) return end(s);
  // The area counts as named, so if it is not written the command fails, whatever the rule behind
  // it.
  return end(restoreAreas(*profile, *areas, true));
}

// Writes the file's areas, or those of --areas, and reports on each. The areas are settled before
// start, so a bad list sends nothing.
int Runner::restore() {
  const auto profile = readProfile(out_, args_[0]);
  if (!profile) return ExitUsage;
  // Without --areas, what the file holds that a restore writes.
  const auto chosen = chosenAreas([&](ProfileArea a) {
    // By default the clock is included only with --set-clock-now, even if the file holds one; the
    // identity is left out altogether.
    if (a == ProfileArea::Clock) return p_.isSet(QStringLiteral("set-clock-now"));
    return profile->has(a) && a != ProfileArea::Identity;
  });
  if (!chosen) return ExitUsage;
  const QList<ProfileArea>& areas = *chosen;
  if (const int s = start(); s != ExitDone) return end(s);
  // Whether --areas was given decides how strict the status is: an area asked for by name and not
  // written is a failure, while one merely found in the file may be skipped by rule.
  return end(restoreAreas(*profile, areas, p_.isSet(QStringLiteral("areas"))));
}

// Runs the restore and turns each area's result into a text line, a JSON object and a share of the
// exit status. The areas can only raise the status from ExitDone; a run that failed as a whole
// then sets it anew. The caller must have started the session and passes the status to end.
int Runner::restoreAreas(const RegisterProfile& profile, const QList<ProfileArea>& areas, bool named) {
  RestoreOptions options;
  options.setClockNow = p_.isSet(QStringLiteral("set-clock-now"));
  // A tax-rate change is counted by the register for good: rates that
  // differ are written only when asked for.
  if (!p_.isSet(QStringLiteral("allow-tax-change")))
    options.taxRatesHeldBack = Orvoctl::tr("Tax rates are written only with --allow-tax-change.");
  if (areas.contains(ProfileArea::Articles)) articleProgress(text::profile::AreaArticles);
  const ProfileRunResult r = session_->runProfile([&] { session_->runner().restore(profile, areas, options); });
  session_->progress().finish();

  // Text and JSON are both collected during the loop, and the choice between them is made once at
  // the end.
  int status = ExitDone;
  QJsonArray json;
  std::vector<std::pair<QString, QString>> lines;
  QStringList differences;
  // Records one area in both forms. Empty reason, field and differences are left out of the JSON,
  // so a script must expect those keys to be absent; in the text the refused field follows in
  // brackets.
  auto add = [&](ProfileArea area, const QString& state, const QString& text, const QString& reason,
                 const std::vector<ProfileDifference>& diffs, const QString& field = {}) {
    QJsonObject o{{QStringLiteral("area"), areaKey(area)}, {QStringLiteral("status"), state}};
    if (!reason.isEmpty()) o.insert(QStringLiteral("reason"), reason);
    if (!field.isEmpty()) o.insert(QStringLiteral("field"), field);
    if (!diffs.empty()) o.insert(QStringLiteral("differences"), jsonDifferences(diffs));
    json.append(o);
    lines.emplace_back(areaKey(area), field.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, field));
    differences += textDifferences(diffs);
  };
  const bool interrupted = stoppedByInterrupt(r);
  for (const AreaResult& a : r.areas) {
    // The area Ctrl-C stopped in, and those that took the run's reason.
    const bool cut = interrupted && (a.status == AreaResult::NotWritten || a.status == AreaResult::PartlyWritten) &&
                     (a.outcome.kind == Outcome::Cancelled || a.reason == r.reason);
    const QString reason = cut ? Orvoctl::tr("Interrupted.") : areaReason(a);
    // The value an area's write refused, as the profile file spells its key.
    const QString field = a.outcome.kind == Outcome::Refused ? profiletext::fileKeyOfField(a.outcome.field) : QString();
    switch (a.status) {
      case AreaResult::Verified:
        add(a.area, QStringLiteral("verified"), text::profile::Verified, {}, {});
        break;
      case AreaResult::Differs:
        // Written, but the read-back does not agree. This counts as a refusal, not as the
        // ExitDiffers that compare returns.
        add(a.area, QStringLiteral("differs"), text::profile::Differs, {}, a.differences);
        status = qMax(status, int(ExitRefused));
        break;
      case AreaResult::WrittenUnchecked:
        // Leaves the status alone: an area written but not checked is reported as such and is no
        // failure.
        add(a.area, QStringLiteral("written"), text::profile::WrittenUnchecked, {}, {});
        break;
      case AreaResult::AlreadySo:
        add(a.area, QStringLiteral("already-so"), text::profile::AlreadySo, {}, {});
        break;
      case AreaResult::PartlyWritten: {
        add(a.area, QStringLiteral("partly-written"), text::profile::PartlyWritten.arg(reason),
            reason, {}, field);
        // An area written in part is a failure even when it was not named, unlike one left
        // unwritten by rule.
        status = qMax(status, int(ExitRefused));
        break;
      }
      case AreaResult::NotWritten: {
        add(a.area, QStringLiteral("not-written"), text::profile::NotWritten.arg(reason), reason, {},
            field);
        // Nothing to do is no failure: the identity and the file's clock,
        // which a restore never writes, and rates held back.
        const bool nothingToDo = !named && a.byRule;
        if (!nothingToDo) status = qMax(status, int(ExitRefused));
        break;
      }
    }
  }
  // Replaces the status gathered from the areas instead of taking the larger, so that a lost line
  // is not reported as a refusal. ExitRefused is used when the run failed without a failed
  // exchange.
  if (!r.ok) status = r.failure.ok() ? int(ExitRefused) : session_->statusOf(r.failure);
  // An interrupt is reported by its outcome alone; any other failed run gives its full reason, if
  // it has one.
  if (interrupted) session_->report(r.failure);
  else if (!r.ok && !r.reason.isEmpty()) session_->report(runReason(r));
  if (out_.json) {
    // "ok" follows the final status, so it agrees with the areas' share of it and not only with
    // the run.
    out_.document(QJsonObject{{QStringLiteral("ok"), status == ExitDone}, {QStringLiteral("areas"), json}});
  } else {
    for (const QString& l : alignedLines(lines)) out_.line(l);
    // The differences of all areas come after the area lines and are indented, so they read as
    // details of them.
    for (const QString& l : differences) out_.line(QStringLiteral("  ") + l);
  }
  return status;
}

std::optional<QList<ProfileArea>> Runner::chosenAreas(const std::function<bool(ProfileArea)>& byDefault) {
  if (p_.isSet(QStringLiteral("areas"))) {
    // Empty parts are dropped, so "a,,b" names two areas, while "," names none and is refused
    // below.
    const QStringList names = p_.value(QStringLiteral("areas")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An empty list (a script's unset variable) would compare nothing and
    // call the register equal.
    if (names.isEmpty()) {
      usage(out_, Orvoctl::tr("--areas names no area; the areas are %1.").arg(areaNames()));
      return std::nullopt;
    }
    return areasNamed(out_, names);
  }
  // Walks the full list of areas and asks byDefault about each, which is what gives the profile's
  // order and rules out duplicates.
  QList<ProfileArea> areas;
  for (ProfileArea a : kProfileAreas)
    if (byDefault(a)) areas.append(a);
  return areas;
}

// Reads the register into a profile in memory, then saves it. The file is touched only after the
// whole run went through, so a failed read leaves an older file at that path as it was.
int Runner::backup() {
  // The articles are left out unless asked for by --articles or --areas; every other area is
  // taken.
  auto chosen = chosenAreas([](ProfileArea a) { return a != ProfileArea::Articles; });
  if (!chosen) return ExitUsage;
  QList<ProfileArea>& areas = *chosen;
  // Adds to whatever was chosen, so --areas and --articles may be used together; the check keeps
  // the articles from being listed twice.
  if (p_.isSet(QStringLiteral("articles")) && !areas.contains(ProfileArea::Articles)) areas.append(ProfileArea::Articles);
  const bool passwords = p_.isSet(QStringLiteral("passwords"));
  const QString path = args_[0];
  if (const int s = start(); s != ExitDone) return end(s);
  if (areas.contains(ProfileArea::Articles)) articleProgress(text::profile::AreaArticles);
  const ProfileRunResult r = session_->runProfile([&] { session_->runner().backup(areas, passwords); });
  session_->progress().finish();
  if (!r.ok) return end(failed(r));
  int code = 0;
  if (const QString error = saveProfile(path, r.profile, &code); !error.isEmpty()) {
    out_.error(QStringLiteral("%1: %2").arg(path, fileErrorWords(code, error)));
    // A file that cannot be saved ends with ExitUsage, the status the help text gives for file
    // errors, although the register was read without trouble.
    return end(ExitUsage);
  }
  if (out_.json) {
    // Lists what the saved profile holds and not what was asked for, in the profile's order.
    QJsonArray keys;
    for (ProfileArea a : kProfileAreas)
      if (r.profile.has(a)) keys.append(areaKey(a));
    out_.document(QJsonObject{{QStringLiteral("file"), path},
                              {QStringLiteral("passwords"), r.profile.passwordsIncluded},
                              {QStringLiteral("areas"), keys}});
  } else {
    // The message follows what the profile contains, so it mentions passwords only when they are
    // really in the file.
    out_.note(r.profile.passwordsIncluded ? text::profile::SavedWithPasswords.arg(path)
                                          : text::profile::Saved.arg(path));
  }
  return end(ExitDone);
}

// Compares the register with a file and writes nothing into it. A difference has its own status,
// ExitDiffers, so a script can tell it from a failed run.
int Runner::compare() {
  const auto profile = readProfile(out_, args_[0]);
  if (!profile) return ExitUsage;
  // By default only areas the file holds are compared; one it lacks would have nothing to be
  // compared with.
  const auto chosen = chosenAreas([&](ProfileArea a) { return profile->has(a); });
  if (!chosen) return ExitUsage;
  const QList<ProfileArea>& areas = *chosen;
  if (const int s = start(); s != ExitDone) return end(s);
  if (areas.contains(ProfileArea::Articles)) articleProgress(text::profile::AreaArticles);
  const ProfileRunResult r = session_->runProfile([&] { session_->runner().compare(*profile, areas); });
  session_->progress().finish();
  if (!r.ok) return end(failed(r));
  const ProfileComparison& c = r.comparison;
  if (out_.json) {
    out_.document(QJsonObject{{QStringLiteral("matches"), c.matches()},
                              {QStringLiteral("differences"), jsonDifferences(c.differences)},
                              {QStringLiteral("identity"), jsonDifferences(c.identity)}});
  } else {
    // Differences in identity are printed under their own heading, ahead of the others and apart
    // from them.
    if (!c.identity.empty()) {
      out_.line(text::profile::OtherIdentity + QLatin1Char(':'));
      for (const QString& l : textDifferences(c.identity)) out_.line(QStringLiteral("  ") + l);
    }
    if (c.matches()) out_.note(text::profile::Matches);
    for (const QString& l : textDifferences(c.differences)) out_.line(l);
  }
  // matches() alone decides between the two statuses, in the text form and in JSON alike.
  return end(c.matches() ? ExitDone : ExitDiffers);
}

std::optional<QChar> Runner::separator() {
  // Without the option the locale decides, so that the fields are not split at the character used
  // inside prices.
  if (!p_.isSet(QStringLiteral("separator"))) return listSeparator();
  QString s = p_.value(QStringLiteral("separator"));
  // Takes the word "tab" or the two characters backslash and t, since a real tab is awkward to
  // type in a shell.
  if (s == QLatin1String("tab") || s == QLatin1String("\\t")) s = QStringLiteral("\t");
  // The size counts UTF-16 units, so an empty value, a longer text and a character that needs two
  // units are all refused. Quotes and line ends are excluded because they already have a meaning
  // in the file.
  if (s.size() != 1 || s[0] == QLatin1Char('"') || s[0] == QLatin1Char('\r') || s[0] == QLatin1Char('\n')) {
    usage(out_, Orvoctl::tr("--separator %1: one character other than a double quote or a line end.").arg(s));
    return std::nullopt;
  }
  // Checked before anything is sent: a read would otherwise fetch all the
  // articles and then find that the file cannot hold its separator.
  if (s[0] != QLatin1Char('\t') && !toWin1251(s)) {
    usage(out_, Orvoctl::tr("--separator %1: the article file (Windows-1251) has no such character.").arg(s));
    return std::nullopt;
  }
  // Exactly one unit is left at this point, so it stands for the whole value.
  return s[0];
}

// Guess matters only to a write, which then works the encoding out from the file; a read tests for
// Utf8 alone and so treats Guess like Windows-1251.
std::optional<ArticleEncoding> Runner::encoding() {
  if (!p_.isSet(QStringLiteral("encoding"))) return ArticleEncoding::Guess;
  const QString e = p_.value(QStringLiteral("encoding")).toLower();
  if (e == QLatin1String("windows-1251") || e == QLatin1String("cp1251")) return ArticleEncoding::Windows1251;
  if (e == QLatin1String("utf-8") || e == QLatin1String("utf8")) return ArticleEncoding::Utf8;
  usage(out_, Orvoctl::tr("--encoding %1: the encoding is windows-1251 or utf-8.").arg(p_.value(QStringLiteral("encoding"))));
  return std::nullopt;
}

namespace {

// A separator as the command line gives it.
QString separatorName(QChar sep) {
  // A tab is given by its word, as it would be invisible between quotes.
  return sep == u'\t' ? QStringLiteral("tab") : QStringLiteral("\"%1\"").arg(sep);
}

// Translates the importer's column key into the user's word for it. An unlisted key is called the
// tax letter, so a new column needs its own line here.
QString columnName(const QString& column) {
  if (column == u"name") return text::field::Name;
  if (column == u"barcode") return text::field::Barcode;
  if (column == u"department") return text::field::DepartmentOf;
  if (column == u"price") return text::field::Price;
  return Orvoctl::tr("tax letter");
}

// Lists the letters in index order. That order is part of the file format, as a digit in the tax
// field picks the letter in that place, 0 for the first.
QString taxLetters() {
  QStringList letters;
  for (int i = 0; i < int(TaxGroupLetters.size()); ++i) letters.append(taxLetter(i));
  return letters.join(QLatin1Char(' '));
}

}  // namespace

// Explains one import fault and adds that nothing was written. It may therefore be called only
// before the articles are sent; articlesWrite calls it before the port is opened or after the
// price unit was learnt.
void Runner::reportImportFault(const QString& path, const ArticleImportFault& f, QChar sep) {
  using F = ArticleImportFault;
  // Multi-argument arg(): a "%1" in a path or a name stays text.
  const QString at = Orvoctl::tr("%1, line %2").arg(path, QString::number(f.row));
  QString why;
  switch (f.kind) {
    // No fault prints nothing at all, not even the closing line.
    case F::None: return;
    // Uses the bare path, as there is no line to point at.
    case F::Empty: why = Orvoctl::tr("%1: the file holds no article line.").arg(path); break;
    case F::NotUtf8:
      why = Orvoctl::tr("%1: this line is not UTF-8 text; without --encoding utf-8 the file is read as Windows-1251.")
                .arg(at);
      break;
    case F::Separator:
      why = Orvoctl::tr("%1: the first line splits into %2 field(s) at the separator %3, and an article line has six.")
                .arg(path, QString::number(f.fields), separatorName(sep));
      why += QLatin1Char(' ');
      // A null suggestion means that no other separator is known to give six fields, and the user
      // is asked for it. Otherwise the character is shown ready to type, in single quotes because
      // a shell would take a bare ";" as the end of the command.
      why += f.suggested.isNull()
                 ? Orvoctl::tr("Give the file's separator with --separator (\"tab\" for a tab).")
                 : Orvoctl::tr("It splits into six at %1: give --separator %2.")
                       .arg(separatorName(f.suggested),
                            f.suggested == u'\t' ? QStringLiteral("tab") : QStringLiteral("'%1'").arg(f.suggested));
      break;
    case F::TaxNumber:
      why = Orvoctl::tr("%1: the tax letter \"%2\" starts with a digit but is no whole number.").arg(at, f.text);
      break;
    case F::TooManyLines:
      why = Orvoctl::tr("%1: the register holds %2 articles, and the file has more lines.")
                .arg(at, QString::number(kArticleCount));
      break;
    case F::FieldCount:
      // An empty line is worded apart, as "0 field(s)" would not tell the user what to look for.
      why = f.fields == 0 ? Orvoctl::tr("%1: the line is empty, and an article line has six fields.").arg(at)
                          : Orvoctl::tr("%1: the line has %2 field(s), and an article line has six.")
                                .arg(at, QString::number(f.fields));
      break;
    case F::Character:
      // The text must not be empty, as its first unit is read. A single unprintable unit is left
      // out and only its code is shown: a tab gives "" and U+0009. A pair of units is shown and
      // joined into one code point, so the number is the real character and not half of it.
      why = Orvoctl::tr("%1: the %2 holds the character \"%3\" (U+%4), which the register cannot take.")
                .arg(at, columnName(f.column), f.text.at(0).isPrint() || f.text.size() > 1 ? f.text : QString(),
                     QStringLiteral("%1").arg(f.text.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper());
      break;
    case F::NameTooLong:
      why = Orvoctl::tr("%1: the name \"%2\" has %3 characters, and the register holds at most %4.")
                .arg(at, f.text, QString::number(f.text.size()), QString::number(kArticleNameBytes));
      break;
    case F::Barcode:
      why = Orvoctl::tr("%1: the bar code \"%2\" is not 0 to %3 digits. A spreadsheet that reads the column as "
                        "numbers writes such texts (8.60E+12) and drops leading zeros: make the column text.")
                .arg(at, f.text, QString::number(kArticleBarcodeChars));
      break;
    case F::Refused:
      // The rule quoted depends on the column, with a plain wording for any other. The price
      // message names the locale's decimal separator, since a point where a comma is expected is
      // easily overlooked.
      if (f.column == u"department")
        why = Orvoctl::tr("%1: the department \"%2\" is refused: a whole number from 0 to %3.")
                  .arg(at, f.text, QString::number(kArticleDepartmentMax));
      else if (f.column == u"price")
        why = Orvoctl::tr("%1: the price \"%2\" is refused: a number not below 0, with at most two decimals after "
                          "\"%3\" (none when the register keeps whole units).")
                  .arg(at, f.text, QString(decimalSeparator()));
      else if (f.column == u"tax")
        why = Orvoctl::tr("%1: the tax letter \"%2\" is refused: one of %3, or a digit from 0 to 8.")
                  .arg(at, f.text, taxLetters());
      else
        why = Orvoctl::tr("%1: the %2 \"%3\" is refused.").arg(at, columnName(f.column), f.text);
      break;
  }
  out_.error(why);
  out_.error(Orvoctl::tr("Nothing was written into the register."));
}

void Runner::articleProgress(const QString& label) {
  ArticlesExchange* ex = &session_->articles();
  // The session is the connection's context, so the connection ends with it; the Runner owns the
  // session, so the captured pointer holds for as long as the slot can run. The count is capped
  // because the counter may pass the last article.
  QObject::connect(ex, &ArticlesExchange::counterChanged, session_.get(), [this, label](int value) {
    session_->progress().update(qMin(value, kArticleCount), kArticleCount, label);
  });
}

int Runner::articlesRead() {
  // Separator and encoding are settled before start, so a wrong option is found before thousands
  // of articles are read.
  const auto sep = separator();
  if (!sep) return ExitUsage;
  const auto enc = encoding();
  if (!enc) return ExitUsage;
  const QString path = args_[0];
  if (const int s = start(); s != ExitDone) return end(s);
  // Comes before the read because the prices are kept in the register's own unit, which has to be
  // known to word them.
  if (const int s = session_->learnPriceUnit(); s != ExitDone) return end(s);
  ArticleTable table;
  // Gives every row its start-up values first. Rows the read does not reach keep them, so a
  // partial file still has all its lines and line N stays article N.
  table.fillStartup(decimalSeparator());
  int highest = 0;
  // Each article goes into the table as it arrives, so what was read survives a broken run. The
  // captured locals outlive the run, which ends before this method returns.
  QObject::connect(&session_->articles(), &ArticlesExchange::articleRead, &table,
                   [&table, &highest](int n, const ArticleRow& row) {
                     table.setRow(n, row);
                     highest = qMax(highest, n);
                   });
  articleProgress(text::profile::AreaArticles);
  const Outcome o = session_->run(session_->articles(), [this] { session_->articles().read(); });
  session_->progress().finish();
  // Kept to the end: a partial file saved with --keep-partial still ends with the failed read's
  // status.
  int status = session_->statusOf(o);
  if (!o.ok()) {
    session_->report(o);
    if (!p_.isSet(QStringLiteral("keep-partial"))) {
      // Without --keep-partial a read that stops early leaves the file at that path untouched and
      // only tells how far it got.
      out_.note(Orvoctl::tr("Read up to article %1; nothing saved (--keep-partial saves what was read).").arg(highest));
      return end(status);
    }
  }
  // The whole table is turned into bytes before the file is opened, so a row that cannot be
  // written leaves no half-made file behind.
  const ArticleFileBytes bytes = serialiseArticles(table, *sep);
  if (!bytes.ok()) {
    out_.error(Orvoctl::tr("Article %1 cannot be saved in an article file: %2").arg(bytes.badRow).arg(QString(text::DataError)));
    // The larger status wins, so this error does not hide a worse one from a read that had already
    // failed.
    return end(qMax(status, int(ExitRefused)));
  }
  // The window's Windows-1251 file unless UTF-8 is asked for.
  const QByteArray fileBytes = *enc == ArticleEncoding::Utf8 ? fromWin1251(bytes.bytes).toUtf8() : bytes.bytes;
  int code = 0;
  if (const QString error = writeArticleFile(path, fileBytes, &code); !error.isEmpty()) {
    out_.error(QStringLiteral("%1: %2").arg(path, fileErrorWords(code, error)));
    return end(ExitUsage);
  }
  if (out_.json)
    out_.document(QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("articles"), o.ok() ? kArticleCount : highest},
                              {QStringLiteral("complete"), o.ok()}});
  else if (o.ok())
    out_.note(Orvoctl::tr("%1 articles saved to %2.").arg(kArticleCount).arg(path));
  else
    out_.note(Orvoctl::tr("Read up to article %1, saved to %2; the articles after it as at start-up.").arg(highest).arg(path));
  return end(status);
}

// Sends an article file to the register only after every line has been checked. The order is the
// point: options, file and rows are judged with the port closed, then the session starts, the real
// price unit is learnt, and the rows are judged again if that unit differs from the assumed one.
int Runner::articlesWrite() {
  const auto sep = separator();
  if (!sep) return ExitUsage;
  const auto enc = encoding();
  if (!enc) return ExitUsage;
  const QString path = args_[0];
  const ArticleFileRead file = readArticleFile(path);
  if (file.status == ArticleReadStatus::ReadError) {
    out_.error(QStringLiteral("%1: %2").arg(path, fileErrorWords(file.systemCode, file.systemError)));
    return ExitUsage;
  }
  if (file.status == ArticleReadStatus::NotArticleFile) {
    // Only a regular file is read: a folder, a device or a pipe is none.
    const bool regular = QFileInfo(path).isFile();
    out_.error(QStringLiteral("%1: %2").arg(
        path, regular ? Orvoctl::tr("not an article file (a line longer than %1 bytes)").arg(kMaxArticleLineBytes)
                      : QString(text::profile::NotRegularFile)));
    return ExitUsage;
  }
  if (file.more) {
    reportImportFault(path, {ArticleImportFault::TooManyLines, kArticleCount + 1}, *sep);
    return ExitUsage;
  }
  // Makes the session but opens no port; its engine is needed now for the price setting used in
  // the first check.
  if (!makeSession()) return ExitUsage;
  // Every row is checked by the write's own rules, with the price unit the
  // write will use, before anything goes to the register: a bad row late in
  // the file would otherwise end the write with the rows before it written.
  const bool assumedUnit = session_->engine().state().fractionsSetting;
  ArticleImport import = importArticles(file.bytes, *sep, *enc, assumedUnit, decimalSeparator());
  if (!import.ok()) {
    reportImportFault(path, import.fault, *sep);
    // Returns without end, as the port has not been opened yet.
    return ExitUsage;
  }
  if (const int s = start(); s != ExitDone) return end(s);
  // The prices go in the register's own unit: a register that keeps whole
  // units takes them again in that unit, before anything is written.
  if (const int s = session_->learnPriceUnit(); s != ExitDone) return end(s);
  // When the setting differs, the file's bytes are converted afresh, because the first rows hold
  // prices in the wrong unit. A price with decimals may pass the first check and be refused here
  // if the register keeps whole units.
  if (session_->engine().state().fractionsSetting != assumedUnit) {
    import = importArticles(file.bytes, *sep, *enc, session_->engine().state().fractionsSetting, decimalSeparator());
    if (!import.ok()) {
      reportImportFault(path, import.fault, *sep);
      // The port is open by now, so this refusal has to go through end, unlike the same one above.
      return end(ExitUsage);
    }
  }
  articleProgress(text::profile::AreaArticles);
  // The register asking for article n has stored the articles before it.
  int stored = 0;
  // The counter runs two ahead of the last stored article: at 12, articles 1 to 10 are stored. The
  // lower bound is the present value, so the number never falls and the first counts leave it at
  // 0; the upper bound is the article count.
  QObject::connect(&session_->articles(), &ArticlesExchange::counterChanged, session_.get(),
                   [&stored](int value) { stored = qBound(stored, value - 2, kArticleCount); });
  const Outcome o = session_->run(session_->articles(), [&] { session_->articles().write(import.rows); });
  session_->progress().finish();
  if (!o.ok()) {
    session_->report(o);
    // The user is told where the write broke off, as the register now holds a mix of new and old
    // articles: with 10 stored, 1 to 10 are written and 11 onwards are not.
    out_.error(stored == 0 ? Orvoctl::tr("No article was written.")
                           : Orvoctl::tr("Articles 1 to %1 written, %2 to %3 not.")
                                 .arg(stored)
                                 .arg(stored + 1)
                                 .arg(kArticleCount));
    return end(session_->statusOf(o));
  }
  if (out_.json) out_.document(QJsonObject{{QStringLiteral("file"), path}, {QStringLiteral("articles"), kArticleCount}});
  else out_.note(text::WrittenOk);
  return end(ExitDone);
}

}  // namespace

// Written by hand apart from the area names and tax letters, so a change to the command table, the
// options or the exit statuses must be repeated here. Both are filled in by one arg() call.
QString helpText() {
  return Orvoctl::tr(
             "Usage: orvoctl [OPTIONS] COMMAND [ARGUMENTS]\n"
             "Services a \"Tarvel\" or \"Ordin\" fiscal cash register from a terminal or a script: reads and\n"
             "writes its parameter areas, backs it up into a register profile file, compares it with one\n"
             "and restores it, and moves its 3000 articles to and from an article file.\n"
             "Every command that talks to the register enters service mode and leaves it at the end.\n"
             "\n"
             "Commands:\n"
             "  ports                    list the ports the window offers, with their descriptions\n"
             "  identity                 read the register's identity and fiscalization\n"
             "  read AREA...             read areas; text, or with --json a profile file holding them\n"
             "  write AREA FILE          write one area from a profile file, then read it back\n"
             "  backup FILE              save the register as a profile file (all areas but the articles)\n"
             "  compare FILE             compare the register with a profile file\n"
             "  restore FILE             write the areas of a profile file, then read them back\n"
             "  articles read FILE       read the 3000 articles into an article file\n"
             "  articles write FILE      write the articles of an article file\n"
             "\n"
             "Areas: %1.\n"
             "\n"
             "Options:\n"
             "  -p, --port NAME          the register's port: COM1 to COM4, a name such as ttyUSB0,\n"
             "                           a device path, or DEMO for the simulated register\n"
             "  -m, --model MODEL        the register's model, ordin (the default) or tarvel\n"
             "      --json               results as JSON on standard output\n"
             "  -q, --quiet              only errors on standard error\n"
             "      --articles           backup: the articles too\n"
             "      --passwords          backup, read: the cashiers' passwords too (the file is made 0600)\n"
             "      --areas LIST         backup, compare, restore: only these areas, comma-separated\n"
             "      --allow-tax-change   restore, write: the tax rates too (the register counts each change)\n"
             "      --set-clock-now      restore, write: set the register's clock to this computer's time\n"
             "  -y, --yes                restore, write: no question for a tax-rate change or for a\n"
             "                           profile of another register\n"
             "      --separator CHAR     articles: the field separator of the article file, or \"tab\"\n"
             "                           (default: \";\" where the decimal separator is \",\", otherwise \",\")\n"
             "      --keep-partial       articles read: save the articles read when the read stops early\n"
             "      --encoding ENC       articles: the file's text, windows-1251 or utf-8 (a write guesses\n"
             "                           it without this; a read writes windows-1251)\n"
             "  -h, --help               show this help\n"
             "  -V, --version            show the version\n"
             "\n"
             "Without --yes, a restore that would change the tax rates, or of a profile of another register\n"
             "or model, asks on the terminal, and writes nothing of it when there is no terminal.\n"
             "Ctrl-C gives the running request up, leaves service mode and closes the port.\n"
             "\n"
             "Article file:\n"
             "  One line per article, line N for article N (at most 3000), with six fields: the number\n"
             "  (not read), the name (at most 36 characters), the bar code (0 to 14 digits), the\n"
             "  department (0 to 9), the price in the register's unit with the locale's decimal\n"
             "  separator, and the tax letter: %2, or a digit\n"
             "  from 0 to 8 for the letter in that place (0 for the first). A field may stand in\n"
             "  double quotes, a double quote inside it written twice. The fields are separated by \";\"\n"
             "  where the decimal separator is \",\", by \",\" otherwise, or by --separator. The text is\n"
             "  Windows-1251, as the window writes it, or UTF-8: a write reads a file with a byte-order\n"
             "  mark, or valid UTF-8 with characters beyond ASCII, as UTF-8, and refuses a character\n"
             "  the register cannot hold. A file with fewer lines leaves the other articles at the\n"
             "  window's start-up values. A write checks every line first and sends nothing when one\n"
             "  is refused; a line lost during the write is reported with the articles written.\n"
             "  A spreadsheet that reads the bar codes as numbers drops their leading zeros and writes\n"
             "  long ones as 8.60E+12: make that column text before exporting.\n"
             "\n"
             "Exit status:\n"
             "  0    done; for compare: the register matches the file\n"
             "  1    compare: the register differs from the file\n"
             "  2    bad usage, a file that cannot be read or written, or an article file a write\n"
             "       refuses (nothing is sent then); also standard output that cannot be written (a\n"
             "       full disk, a closed pipe), said on standard error, the register's work done or not\n"
             "  3    the register refused, or is in the wrong mode or of another model\n"
             "  4    no answer from the register, the line was lost, or the port would not open\n"
             "  130  interrupted by Ctrl-C\n"
             "\n"
             "Example:\n"
             "  orvoctl --port ttyUSB0 articles write prices.csv\n"
             "\n"
             "Environment:\n"
             "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
             "                           the language of the texts: Serbian Cyrillic when they name\n"
             "                           Serbian (LANG=sr_RS.UTF-8, or LANGUAGE=sr), Serbian Latin for\n"
             "                           sr@latin (LANGUAGE=sr@latin), English otherwise; LANGUAGE\n"
             "                           comes first\n"
             "  LC_ALL, LC_NUMERIC, LANG\n"
             "                           the decimal separator of prices, and so the article file's\n"
             "                           separator\n")
      .arg(areaNames(), taxLetters());
}

namespace {

// Parses the arguments, answers help and version, finds the command and checks its words and
// options, then runs it. Every refusal here comes before a Runner exists, so no port has been
// touched.
int runCommand(Output& out, const QStringList& arguments) {
  QCommandLineParser p;
  // A single dash before several letters is read as one long option: "-json" means --json, while
  // "-qy" is an unknown option and not -q with -y.
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  auto flag = [](const QStringList& names) { return QCommandLineOption(names); };
  auto valued = [](const QStringList& names, const char* value) {
    return QCommandLineOption(names, QString(), QString::fromLatin1(value));
  };
  // In each entry the long name must come last, because the check further down takes the last name
  // as the one to look up in the command table.
  const QList<QCommandLineOption> options = {
      valued({QStringLiteral("p"), QStringLiteral("port")}, "NAME"),
      valued({QStringLiteral("m"), QStringLiteral("model")}, "MODEL"),
      flag({QStringLiteral("json")}),
      flag({QStringLiteral("q"), QStringLiteral("quiet")}),
      flag({QStringLiteral("articles")}),
      flag({QStringLiteral("passwords")}),
      valued({QStringLiteral("areas")}, "LIST"),
      flag({QStringLiteral("allow-tax-change")}),
      flag({QStringLiteral("set-clock-now")}),
      flag({QStringLiteral("y"), QStringLiteral("yes")}),
      valued({QStringLiteral("separator")}, "CHAR"),
      flag({QStringLiteral("keep-partial")}),
      valued({QStringLiteral("encoding")}, "ENC"),
      flag({QStringLiteral("h"), QStringLiteral("help")}),
      flag({QStringLiteral("V"), QStringLiteral("version")}),
  };
  p.addOptions(options);
  // parse only reports a fault, where process would end the program itself; this way the message
  // and the status stay with usage.
  if (!p.parse(arguments)) {
    if (!p.unknownOptionNames().isEmpty())
      return usage(out, Orvoctl::tr("Unknown option: %1").arg(p.unknownOptionNames().first()));
    return usage(out, p.errorText());
  }
  // Set before a command runs, because its output and messages follow these two switches.
  out.json = p.isSet(QStringLiteral("json"));
  out.quiet = p.isSet(QStringLiteral("quiet"));
  QStringList words = p.positionalArguments();
  // Tested before the command is looked up, so --help works with no command or an unknown one, and
  // "help" is accepted as a word.
  if (p.isSet(QStringLiteral("help")) || (!words.isEmpty() && words.first() == QLatin1String("help"))) {
    out.raw(helpText().toLocal8Bit());
    return ExitDone;
  }
  if (p.isSet(QStringLiteral("version"))) {
    out.line(QStringLiteral("orvoctl %1").arg(QCoreApplication::applicationVersion()));
    return ExitDone;
  }
  if (words.isEmpty()) return usage(out, Orvoctl::tr("No command given."));

  const Command* cmd = nullptr;
  for (const Command& c : commands()) {
    if (words.first() != QLatin1String(c.name)) continue;
    // An entry with a second word matches only when that word is present and equal, so "articles"
    // alone matches nothing and gets its own message below.
    if (c.sub && (words.size() < 2 || words[1] != QLatin1String(c.sub))) continue;
    cmd = &c;
    break;
  }
  if (!cmd) {
    if (words.first() == QLatin1String("articles"))
      return usage(out, Orvoctl::tr("\"articles\" takes \"read FILE\" or \"write FILE\"."));
    return usage(out, Orvoctl::tr("Unknown command: %1").arg(words.first()));
  }
  // Drops the command's own words, one or two, so that the first remaining word is argument 0 for
  // the Runner.
  words.removeFirst();
  if (cmd->sub) words.removeFirst();
  const QString name = cmd->sub ? QStringLiteral("%1 %2").arg(QLatin1String(cmd->name), QLatin1String(cmd->sub))
                                : QString::fromLatin1(cmd->name);
  // Guards the indexing in the run methods, which trust that at least minArgs words are there.
  if (words.size() < cmd->minArgs || words.size() > cmd->maxArgs)
    return usage(out, Orvoctl::tr("\"%1\" takes %2 argument(s).")
                          .arg(name, cmd->minArgs == cmd->maxArgs ? QString::number(cmd->minArgs)
                                                                  : QStringLiteral("%1-%2").arg(cmd->minArgs).arg(cmd->maxArgs)));
  // The names come as they were typed, so a short one is first turned into its long one: "-y"
  // becomes "yes", which compare does not list, and the command is refused instead of the option
  // being ignored.
  for (const QString& o : p.optionNames()) {
    QString longName = o;
    for (const QCommandLineOption& opt : options)
      if (opt.names().contains(o)) longName = opt.names().last();
    if (kGlobal.contains(longName) || cmd->options.contains(longName)) continue;
    return usage(out, Orvoctl::tr("--%1 is not an option of \"%2\".").arg(longName, name));
  }

  Runner run(out, p, words);
  // Calls the member function from the table on this Runner, whose session ends with it.
  return (run.*cmd->run)();
}

}  // namespace

// Runs the command and then makes sure that its output got out. The status is the command's own
// unless the output failed after a command that succeeded.
int runCommandLine(const QStringList& arguments) {
  Output out;
  int status = runCommand(out, arguments);
  // A result that did not reach its reader is a failure, whatever the
  // register did.
  if (const int error = out.finish()) {
    out.error(Orvoctl::tr("Standard output could not be written: %1.").arg(systemError(error)));
    // A status that already tells of a failure is kept, as it says more than the lost output does.
    if (status == ExitDone) status = ExitUsage;
  }
  return status;
}

}  // namespace orvo::ctl
