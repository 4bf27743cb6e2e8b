// orvoctl as a script meets it: the real program as a child process against
// DEMO and against regsim on a pseudo-terminal, its output, its exit codes,
// its JSON, its languages, a Ctrl-C in an article write and a line cut in a
// backup.

#include "fileio.h"
#include "heldterminal.h"
#include "link/texttable.h"
#include "orvoctlrun.h"
#include "regsimprocess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace {

using orvo::testing::environment;
using orvo::testing::HeldTerminal;
using orvo::testing::json;
using orvo::testing::orvoctl;
using orvo::testing::articleFile;
using orvo::testing::Ran;
using orvo::testing::readFile;
using orvo::testing::regsim;
using orvo::testing::RegsimProcess;
using orvo::testing::run;
using orvo::testing::shown;
using orvo::testing::writeFile;

// One row of a table for check(). An empty list of pieces leaves that stream unchecked.
struct Case {
  const char* what;
  QStringList args;
  int exit;
  QStringList out;  // pieces standard output holds
  QStringList err;  // pieces standard error holds
};

// Runs the rows one after the other as separate processes. The checks are EXPECT and not ASSERT,
// so a failing row does not hide the ones after it, and the trace names the row that failed.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ran r = run(c.args);
    EXPECT_EQ(r.exit, c.exit) << shown(r);
    for (const QString& piece : c.out) EXPECT_TRUE(r.out.contains(piece)) << piece.toStdString() << "\n" << shown(r);
    for (const QString& piece : c.err) EXPECT_TRUE(r.err.contains(piece)) << piece.toStdString() << "\n" << shown(r);
  }
}

TEST(Orvoctl, CommandsAgainstDemo) {
  ASSERT_FALSE(orvoctl().isEmpty());
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.json");
  // The closing brace is missing, so this fails in the JSON parser, before any key can be looked
  // at.
  writeFile(bad, "{\"format\": \"orvo-register-profile\", \"version\": 1");
  // The rows also fix the exit codes scripts rely on: 2 for a command line or file that cannot be
  // taken, 3 for a register that does not suit the command, 4 for a device that cannot be reached.
  // The hint about passwords is expected on standard error although that backup succeeds.
  check({
      {"help", {"--help"}, 0, {"Usage: orvoctl", "Commands:", "articles write FILE", "Exit status:", "130"}, {}},
      {"version", {"--version"}, 0, {"orvoctl " ORVO_VERSION}, {}},
      {"ports", {"ports"}, 0, {"COM1", "/dev/ttyS0", "DEMO"}, {}},
      {"identity", {"--port", "DEMO", "identity"}, 0, {"model", "Ordin", "registerSerial", "identity.fiscalized"}, {}},
      {"identity of the wrong model", {"--port", "DEMO", "--model", "tarvel", "identity"}, 3, {},
       {"not meant for the connected register model"}},
      {"read two areas", {"-p", "DEMO", "read", "merchant", "departments"}, 0,
       {"merchant.name", "departments[9].tax"}, {}},
      {"unknown option", {"--port", "DEMO", "--bogus", "identity"}, 2, {}, {"Unknown option: bogus", "--help"}},
      {"option of another command", {"--port", "DEMO", "--articles", "identity"}, 2, {}, {"--articles"}},
      {"no command", {"--port", "DEMO"}, 2, {}, {"No command"}},
      {"unknown command", {"--port", "DEMO", "fly"}, 2, {}, {"Unknown command: fly"}},
      {"read without area", {"--port", "DEMO", "read"}, 2, {}, {"takes"}},
      {"no such area", {"--port", "DEMO", "read", "taxes"}, 2, {}, {"\"taxes\" is no area", "taxRates"}},
      {"no port", {"identity"}, 2, {}, {"--port"}},
      {"bad model", {"--port", "DEMO", "--model", "x", "identity"}, 2, {}, {"ordin or tarvel"}},
      {"malformed profile", {"--port", "DEMO", "restore", bad}, 2, {}, {"bad.json", "not valid JSON"}},
      {"missing file", {"--port", "DEMO", "compare", dir.filePath("none.json")}, 2, {}, {"none.json"}},
      {"a device that does not exist", {"--port", "/dev/orvo-none", "identity"}, 4, {}, {"/dev/orvo-none", "does not exist"}},
      {"backup with passwords", {"--port", "DEMO", "backup", dir.filePath("pw.json"), "--passwords"}, 0, {},
       {"pw.json. The file holds passwords: keep it from others."}},
  });
}

TEST(Orvoctl, JsonOutputParses) {
  {
    const Ran r = run({"--json", "ports"});
    ASSERT_EQ(r.exit, 0) << shown(r);
    const QJsonArray ports = json(r).array();
    ASSERT_GE(ports.size(), 5);
    // The order is part of the check: COM1 comes first and DEMO last, however many ports lie
    // between them.
    EXPECT_EQ(ports.at(0)["name"].toString(), "COM1");
    EXPECT_EQ(ports.at(0)["device"].toString(), "/dev/ttyS0");
    EXPECT_EQ(ports.last()["name"].toString(), "DEMO");
  }
  {
    const Ran r = run({"--json", "--port", "DEMO", "identity"});
    ASSERT_EQ(r.exit, 0) << shown(r);
    const QJsonObject o = json(r).object();
    EXPECT_EQ(o["model"].toString(), "Ordin");
    EXPECT_EQ(o["registerSerial"].toString().size(), 8);
    EXPECT_TRUE(o["fmSerial"].toString().startsWith(o["registerSerial"].toString()));
    // toBool() gives false for a missing key as well, so isBool() is what shows that the key is
    // there with a true or false in it. Either value is accepted.
    EXPECT_TRUE(o["fiscalized"].isBool());
    EXPECT_FALSE(o["limitedServiceMode"].toBool());
  }
  {
    // A profile document holding the areas read and no other.
    const Ran r = run({"--json", "--port", "DEMO", "read", "merchant", "cashiers"});
    ASSERT_EQ(r.exit, 0) << shown(r);
    const QJsonObject o = json(r).object();
    EXPECT_EQ(o["format"].toString(), "orvo-register-profile");
    EXPECT_TRUE(o["merchant"].isObject());
    EXPECT_EQ(o["cashiers"]["list"].toArray().size(), 16);
    EXPECT_EQ(o["cashiers"]["list"][0]["name"].toString(), QStringLiteral("Касир 1"));
    EXPECT_FALSE(o["passwords"].toBool());
    // isNull() is true for a JSON null but not for a missing key, so an area that was not read has
    // to be present in the document as null.
    EXPECT_TRUE(o["departments"].isNull());
  }
}

// The command's texts in the system's language: the window's own under a
// Serbian locale, English otherwise, whatever locales the machine has.
TEST(Orvoctl, FollowsTheSystemLanguage) {
  QTemporaryDir dir;
  const QString notJson = dir.filePath("cut.json");
  writeFile(notJson, "{\"format\": ");
  const struct {
    const char* lang;
    QStringList args;
    QString out, err;
    const char* language = "";
  } cases[] = {
      {"C.UTF-8", {"--help"}, "Exit status:", {}},
      {"sr_RS.UTF-8", {"--help"}, QStringLiteral("Излазни статус:"), {}},
      {"sr_RS.UTF-8", {"--port", "DEMO", "--model", "tarvel", "identity"}, {}, orvo::text::WrongModel},
      {"C.UTF-8", {"--port", "DEMO", "--model", "tarvel", "identity"}, {}, "This program is not meant for"},
      {"sr_RS.UTF-8", {"--port", "DEMO", "fly"}, {}, QStringLiteral("Непозната наредба: fly")},
      {"de_DE.UTF-8", {"--port", "DEMO", "fly"}, {}, "Unknown command: fly"},
      // LANGUAGE comes before the locale, as it does for other programs:
      // the program's texts, the window's and Qt's alike.
      {"sr_RS.UTF-8", {"--port", "DEMO", "fly"}, {}, "Unknown command: fly", "en"},
      {"sr_RS.UTF-8", {"--port", "DEMO", "--model", "tarvel", "identity"}, {},
       "This program is not meant for the connected register model!", "en"},
      {"sr_RS.UTF-8", {"--port", "DEMO", "compare", notJson}, {},
       "The profile file is not valid JSON (byte 11: unterminated object).", "en"},
      {"sr_RS.UTF-8", {"--port", "/dev/orvo-none", "identity"}, {}, "Port /dev/orvo-none does not exist.", "en"},
      {"C.UTF-8", {"--port", "DEMO", "fly"}, {}, QStringLiteral("Непозната наредба: fly"), "sr"},
      // The system's own messages too, and Qt's for a command line.
      {"sr_RS.UTF-8", {"--port", "DEMO", "articles", "write", "nosuchfile.csv"}, {},
       QStringLiteral("nosuchfile.csv: Нема таквог фајла или фасцикле")},
      {"C.UTF-8", {"--port", "DEMO", "articles", "write", "nosuchfile.csv"}, {},
       "nosuchfile.csv: No such file or directory"},
      {"sr_RS.UTF-8", {"--port", "/dev/null", "identity"}, {}, QStringLiteral("/dev/null није серијски порт.")},
      {"sr_RS.UTF-8", {"--port", "/dev/orvo-none", "identity"}, {}, QStringLiteral("Порт /dev/orvo-none не постоjи.")},
      {"sr_RS.UTF-8", {"identity", "--port"}, {}, QStringLiteral("Недостаје вредност после „--port“.")},
      {"sr_RS.UTF-8", {"--port", "DEMO", "compare", notJson}, {}, QStringLiteral("(бајт 11: недовршен објекат)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.language);
    const Ran r = run(c.args, environment(c.lang, c.language));
    EXPECT_TRUE(r.out.contains(c.out)) << shown(r);
    EXPECT_TRUE(r.err.contains(c.err)) << shown(r);
  }
}

// Serbian Latin for sr@latin: the program's texts, the window's and Qt's,
// each the Latin of its Cyrillic, and no Cyrillic letter anywhere.
TEST(Orvoctl, SpeaksSerbianLatin) {
  QTemporaryDir dir;
  const QString notJson = dir.filePath("cut.json");
  writeFile(notJson, "{\"format\": ");
  const struct {
    const char* lang;
    const char* language;
    QStringList args;
    QString err;
  } cases[] = {
      {"C.UTF-8", "sr@latin", {"--port", "DEMO", "fly"}, QStringLiteral("Nepoznata naredba: fly")},
      {"sr_RS.UTF-8@latin", "", {"--port", "DEMO", "fly"}, QStringLiteral("Nepoznata naredba: fly")},
      {"C.UTF-8", "sr_RS@latin", {"--port", "DEMO", "--model", "tarvel", "identity"},
       QStringLiteral("Ovaj program nije predviđen za priključen model kase!!!")},
      {"C.UTF-8", "sr@latin", {"--port", "DEMO", "compare", notJson}, QStringLiteral("(bajt 11: nedovršen objekat)")},
      {"C.UTF-8", "sr@latin", {"--port", "DEMO", "articles", "write", "nosuchfile.csv"},
       QStringLiteral("nosuchfile.csv: Nema takvog fajla ili fascikle")},
      {"C.UTF-8", "sr@latin", {"identity", "--port"}, QStringLiteral("Nedostaje vrednost posle „--port“.")},
  };
  static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.language);
    const Ran r = run(c.args, environment(c.lang, c.language));
    EXPECT_TRUE(r.err.contains(c.err)) << c.err.toStdString() << "\n" << shown(r);
    EXPECT_FALSE(r.err.contains(cyrillic)) << shown(r);
  }
}

// Each test gets a fresh fixture and with it an empty folder that is removed at the end. The
// simulators are started in the test bodies, because their options differ and what one test writes
// into a register must not reach the next.
class OrvoctlRegsim : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const char* name) { return dir.filePath(name); }

  // The profile at `profile` as if read from another register (its serial
  // number's first digit changed), with `from` replaced by `to`, in other.json.
  QString otherRegisters(const QString& profile, const QByteArray& from, const QByteArray& to) {
    QByteArray other = readFile(profile);
    // The text searched for is 19 characters long, so at + 19 is the first digit of the serial
    // number. A 9 becomes 8 and any other digit becomes 9, as in 12345678 to 92345678, so the
    // result differs whatever the register has. A profile without the key gives an empty path,
    // which callers assert against.
    const int at = other.indexOf("\"registerSerial\": \"");
    if (at < 0) return {};
    other[at + 19] = other[at + 19] == '9' ? '8' : '9';
    // This replaces every occurrence of from in the file. If there is none, the copy differs in
    // the serial number alone.
    other.replace(from, to);
    const QString path = file("other.json");
    writeFile(path, other);
    return path;
  }
};

TEST_F(OrvoctlRegsim, BackupCompareWriteAndRestore) {
  RegsimProcess sim(regsim(), {});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString port = sim.path();
  const QString profile = file("reg.json");

  Ran r = run({"--port", port, "backup", profile});
  ASSERT_EQ(r.exit, 0) << shown(r);
  ASSERT_TRUE(QFile::exists(profile));
  r = run({"--port", port, "compare", profile});
  EXPECT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(r.err.contains("matches")) << shown(r);

  // A refused file is told in the window's words under a Serbian locale,
  // each part of its message in English otherwise.
  QString wrongType = QString::fromUtf8(readFile(profile));
  ASSERT_TRUE(wrongType.contains("\"statNo\": \""));
  wrongType.replace(QRegularExpression("\"statNo\": \"[^\"]*\""), "\"statNo\": 5");
  const QString wrongFile = file("wrong.json");
  writeFile(wrongFile, wrongType.toUtf8());
  const struct {
    const char* lang;
    QString err;
  } refusals[] = {
      {"C.UTF-8", "Profile not read. Key merchant.statNo: wrong type of value, text expected."},
      {"sr_RS.UTF-8", orvo::text::profile::KeyFault.arg("merchant.statNo",
                                                         orvo::text::profile::WrongType.arg(orvo::text::profile::TypeText))},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.lang);
    r = run({"--port", port, "write", "merchant", wrongFile}, environment(c.lang));
    EXPECT_EQ(r.exit, 2) << shown(r);
    EXPECT_TRUE(r.err.contains(c.err)) << c.err.toStdString() << "\n" << shown(r);
  }

  // One changed name: compare finds it, write puts it into the register.
  QByteArray changed = readFile(profile);
  const int at = changed.indexOf("\"name\": \"", changed.indexOf("\"merchant\""));
  ASSERT_GT(at, 0);
  changed.insert(at + 9, "Nova ");
  const QString edited = file("edited.json");
  writeFile(edited, changed);
  r = run({"--json", "--port", port, "compare", edited});
  EXPECT_EQ(r.exit, 1) << shown(r);
  const QJsonObject cmp = json(r).object();
  EXPECT_FALSE(cmp["matches"].toBool());
  ASSERT_EQ(cmp["differences"].toArray().size(), 1) << shown(r);
  EXPECT_EQ(cmp["differences"][0]["key"].toString(), "merchant.name");
  EXPECT_TRUE(cmp["differences"][0]["inFile"].toString().startsWith("Nova "));

  r = run({"--json", "--port", port, "write", "merchant", edited});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(json(r).object()["areas"][0]["status"].toString(), "verified") << shown(r);
  r = run({"--port", port, "compare", edited});
  EXPECT_EQ(r.exit, 0) << shown(r);

  // A restore of the first file: everything it holds but the identity and
  // the clock; the tax rates, equal here, would be written only when allowed.
  // The merchant data differ and are written; the rest is as the file has
  // it already.
  r = run({"--json", "--port", port, "restore", profile});
  ASSERT_EQ(r.exit, 0) << shown(r);
  const QJsonArray areas = json(r).object()["areas"].toArray();
  QMap<QString, QString> status;
  for (const QJsonValue& a : areas) status[a["area"].toString()] = a["status"].toString();
  EXPECT_EQ(status["merchant"], "verified") << shown(r);
  EXPECT_EQ(status["cashiers"], "already-so") << shown(r);
  EXPECT_EQ(status["logo"], "already-so") << shown(r);
  EXPECT_EQ(status["taxRates"], "already-so") << shown(r);
  r = run({"--port", port, "compare", profile});
  EXPECT_EQ(r.exit, 0) << shown(r);

  QString withoutStatNo = QString::fromUtf8(readFile(profile));
  withoutStatNo.replace(QRegularExpression("\"statNo\": \"[^\"]*\""), "\"statNo\": \"\"");
  const QString noStatNo = file("nostat.json");
  writeFile(noStatNo, withoutStatNo.toUtf8());
  QByteArray rates = readFile(profile);
  ASSERT_TRUE(rates.contains("\"А\": \"20\""));
  rates.replace("\"А\": \"20\"", "\"А\": \"21\"");
  const QString otherRates = file("rates.json");
  writeFile(otherRates, rates);

  // An area named on the command line that is not written is a failure,
  // even where a whole restore passes it by.
  const struct {
    const char* what;
    QStringList args;
    int exit;
    QString out;
  } named[] = {
      {"the identity", {"write", "identity", profile}, 3, "never written"},
      {"the clock from the file", {"write", "clock", profile}, 3, "time in the profile is not written"},
      {"other tax rates, not allowed", {"write", "taxRates", otherRates}, 3, "--allow-tax-change"},
      {"tax rates as they are, not allowed", {"write", "taxRates", profile}, 0, "Already as in the profile"},
      {"tax rates as they are", {"write", "taxRates", profile, "--allow-tax-change"}, 0, "Already as in the profile"},
      {"the clock to now", {"write", "clock", profile, "--set-clock-now"}, 0, "verified"},
      {"areas of a restore", {"restore", profile, "--areas", "logo,identity"}, 3, "never written"},
      {"a value the write refuses", {"write", "merchant", noStatNo}, 3, "(merchant.statNo)"},
  };
  for (const auto& c : named) {
    SCOPED_TRACE(c.what);
    r = run(QStringList{"--port", port} + c.args);
    EXPECT_EQ(r.exit, c.exit) << shown(r);
    EXPECT_TRUE(r.out.contains(c.out)) << shown(r);
  }
}

// A backup of a register with empty currency slots restored into another
// register, as a script runs it: exit 0, every area verified or as the file
// has it already. A cashier password the register would refuse leaves the
// cashiers alone, with the field and its rule named, and the rest goes on:
// exit 3.
TEST_F(OrvoctlRegsim, RestoreIntoAnotherRegister) {
  const struct {
    const char* what;
    QByteArray from, to;  // an edit of the backup file
    int exit;
    QMap<QString, QString> status;
    QString out, serbian;  // in the JSON result; in the text result under a Serbian locale
  } cases[] = {
      {"as backed up", {}, {}, 0,
       {{"merchant", "verified"}, {"messages", "already-so"}, {"taxRates", "already-so"},
        {"departments", "already-so"}, {"cashiers", "already-so"}, {"currencies", "already-so"},
        {"logo", "already-so"}},
       {}, QStringLiteral("logo         Већ jе као у профилу, ниjе уписано.")},
      {"a two-digit password of cashier 3", "\"password\": \"1003\"", "\"password\": \"12\"", 3,
       {{"merchant", "verified"}, {"cashiers", "not-written"}, {"currencies", "already-so"},
        {"logo", "already-so"}},
       "Cashier 3: password, 4 to 8 digits",
       QStringLiteral("cashiers     Ниjе уписано. Касир 3: лозинка, 4 до 8 цифара (cashiers.list[2].password)")},
  };
  RegsimProcess source(regsim(), {"--empty-currencies"});
  ASSERT_FALSE(source.path().isEmpty());
  const QString backup = file("source.json");
  ASSERT_EQ(run({"--port", source.path(), "backup", backup, "--passwords"}).exit, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray bytes = readFile(backup);
    // The merchant data differ from the other register's.
    const int at = bytes.indexOf("\"name\": \"", bytes.indexOf("\"merchant\""));
    ASSERT_GT(at, 0);
    bytes.insert(at + 9, "Nova ");
    if (!c.from.isEmpty()) {
      ASSERT_TRUE(bytes.contains(c.from));
      bytes.replace(c.from, c.to);
    }
    const QString profile = file("restore.json");
    writeFile(profile, bytes);
    RegsimProcess target(regsim(), {"--empty-currencies", "--serial", "CD6543210987"});
    ASSERT_FALSE(target.path().isEmpty());
    Ran r = run({"--json", "--port", target.path(), "restore", profile, "--yes", "--allow-tax-change"});
    EXPECT_EQ(r.exit, c.exit) << shown(r);
    QMap<QString, QString> got;
    for (const QJsonValue& a : json(r).object()["areas"].toArray()) got[a["area"].toString()] = a["status"].toString();
    for (auto it = c.status.begin(); it != c.status.end(); ++it)
      EXPECT_EQ(got[it.key()], it.value()) << it.key().toStdString() << "\n" << shown(r);
    EXPECT_TRUE(r.out.contains(c.out)) << shown(r);
    r = run({"--port", target.path(), "restore", profile, "--yes", "--allow-tax-change"}, environment("sr_RS.UTF-8"));
    EXPECT_EQ(r.exit, c.exit) << shown(r);
    EXPECT_TRUE(r.out.contains(c.serbian)) << shown(r);
    r = run({"--port", target.path(), "compare", profile});
    EXPECT_EQ(r.exit, c.exit == 0 ? 0 : 1) << shown(r);
  }
}

// A profile of another register, and a tax-rate change, are written only
// after a question; without a terminal to ask on, not at all, unless --yes.
TEST_F(OrvoctlRegsim, QuestionsWithoutATerminalAreNo) {
  RegsimProcess sim(regsim(), {});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString port = sim.path();
  const QString profile = file("reg.json");
  // Only two areas are saved, so in the result of a restore the tax rates stand at index 1, behind
  // the merchant.
  ASSERT_EQ(run({"--port", port, "backup", profile, "--areas", "merchant,taxRates"}).exit, 0);
  // The copy now differs in its serial number and in one tax rate, 21 instead of 20, so both
  // reasons for a question are present.
  const QString otherFile = otherRegisters(profile, "\"А\": \"20\"", "\"А\": \"21\"");
  ASSERT_FALSE(otherFile.isEmpty());

  Ran r = run({"--port", port, "restore", otherFile, "--allow-tax-change"});
  EXPECT_EQ(r.exit, 3) << shown(r);
  EXPECT_TRUE(r.err.contains("another register") && r.err.contains("--yes")) << shown(r);
  // --yes answers questions but does not stand in for --allow-tax-change. The tax rates are passed
  // by with a hint, and since they were not named on the command line the restore still succeeds.
  r = run({"--json", "--port", port, "restore", otherFile, "--yes"});
  EXPECT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(r.out.contains("--allow-tax-change")) << shown(r);
  r = run({"--json", "--port", port, "restore", otherFile, "--yes", "--allow-tax-change"});
  EXPECT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(json(r).object()["areas"][1]["status"].toString(), "verified") << shown(r);
}

TEST_F(OrvoctlRegsim, RegisterStates) {
  const struct {
    const char* what;
    QStringList sim;
    QStringList args;
    int exit;
    QString err;
  } cases[] = {
      {"refused", {"--refuse"}, {"identity"}, 3, "Service mode refused"},
      {"another model", {"--model", "tarvel"}, {"identity"}, 3, "not meant for the connected register model"},
      {"the model asked for", {"--model", "tarvel"}, {"--model", "tarvel", "identity"}, 0, {}},
      {"not zeroed: reads", {"--not-zeroed"}, {"read", "merchant"}, 0, "not zeroed"},
      {"not zeroed: no restore", {"--not-zeroed"}, {"write", "merchant", "PROFILE"}, 3, "limited service mode"},
  };
  // The table needs a valid profile before any simulator runs, so it is taken from DEMO.
  const QString profile = file("demo.json");
  ASSERT_EQ(run({"--port", "DEMO", "backup", profile}).exit, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The state is set by the simulator's start options, so each row needs a simulator of its own.
    RegsimProcess sim(regsim(), c.sim);
    ASSERT_FALSE(sim.path().isEmpty());
    QStringList args = QStringList{"--port", sim.path()} + c.args;
    // The table is built before the path is known, so it holds a placeholder. replaceInStrings()
    // works on parts of every argument, the port's path included, so the placeholder has to be a
    // word that no path here contains.
    args.replaceInStrings("PROFILE", profile);
    const Ran r = run(args);
    EXPECT_EQ(r.exit, c.exit) << shown(r);
    EXPECT_TRUE(r.err.contains(c.err)) << shown(r);
  }
}

TEST_F(OrvoctlRegsim, ArticlesReadAndWrite) {
  RegsimProcess sim(regsim(), {"--numbered-articles"});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString port = sim.path();
  const QString read = file("read.csv");
  Ran r = run({"--json", "--port", port, "articles", "read", read});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(json(r).object()["articles"].toInt(), 3000);
  const QByteArray bytes = readFile(read);
  EXPECT_EQ(bytes.count("\r\n"), 3000);
  EXPECT_TRUE(bytes.contains("17,\"ART 17\",\"17\",7,0.17,\"")) << bytes.left(300).toStdString();
  // No progress bar into a pipe.
  EXPECT_FALSE(r.err.contains('\r')) << shown(r);

  const QString mine = file("mine.csv");
  writeFile(mine, articleFile(3000));
  r = run({"--port", port, "articles", "write", mine});
  ASSERT_EQ(r.exit, 0) << shown(r);
  r = run({"--port", port, "--separator", ";", "articles", "read", read});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(readFile(read).contains("2999;\"ART 2999\";\"102999\";9;2999.5;\"\xC0\"\r\n"));

  // A price finer than the register's unit: the file is refused before
  // anything is sent, naming the line and the value, and the register keeps
  // what it held.
  QByteArray finer = articleFile(3000).replace("\"ART ", "\"NEW ");
  finer.replace("17,\"NEW 17\",\"100017\",7,17.5,", "17,\"NEW 17\",\"100017\",7,17.555,");
  const QString refused = file("finer.csv");
  writeFile(refused, finer);
  r = run({"--port", port, "articles", "write", refused});
  EXPECT_EQ(r.exit, 2) << shown(r);
  EXPECT_TRUE(r.err.contains("line 17: the price \"17.555\" is refused")) << shown(r);
  EXPECT_TRUE(r.err.contains("Nothing was written into the register.")) << shown(r);
  r = run({"--port", port, "articles", "read", read});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(readFile(read), readFile(mine));

  // A tab-separated file, as stock systems export them, both ways.
  r = run({"--port", port, "--separator", "tab", "articles", "read", read});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(readFile(read).contains("2999\t\"ART 2999\"\t\"102999\"\t9\t2999.5\t\"\xC0\"\r\n"));
  r = run({"--port", port, "--separator", "tab", "articles", "write", read});
  EXPECT_EQ(r.exit, 0) << shown(r);
}

// A command that cannot be taken ends before anything goes to the register.
TEST(OrvoctlLine, BadUsageAndBadFilesSendNothing) {
  // The test reads what arrives on this line and writes no answer, so every byte the program sends
  // can be seen.
  HeldTerminal line;
  ASSERT_FALSE(line.path().isEmpty());
  QTemporaryDir dir;
  const QString badProfile = dir.filePath("bad.json");
  // This one is complete JSON, unlike the cut text used against DEMO, so it is refused for what it
  // holds and not by the parser.
  writeFile(badProfile, "{\"format\": \"orvo-register-profile\", \"version\": 1, \"model\": \"Ordin\"}");
  const QString badArticles = dir.filePath("bad.csv");
  writeFile(badArticles, "1,\"A\",\"1\",1,1.00,\"3x\"\r\n");
  const QString longLine = dir.filePath("long.csv");
  writeFile(longLine, QByteArray(5000, 'x') + "\r\n");
  const QString goodProfile = dir.filePath("good.json");
  // A profile that can be read leaves the empty list of areas as the only reason for the last two
  // rows to fail.
  ASSERT_EQ(run({"--port", "DEMO", "backup", goodProfile}).exit, 0);
  const struct {
    const char* what;
    QStringList args;
    QString err;
  } cases[] = {
      {"bad option", {"--bogus", "identity"}, "Unknown option"},
      {"bad profile", {"restore", badProfile}, "bad.json"},
      {"bad profile for a write", {"write", "merchant", badProfile}, "bad.json"},
      {"bad article file", {"articles", "write", badArticles}, "bad.csv"},
      {"no article file", {"articles", "write", longLine}, "not an article file"},
      {"bad separator", {"--separator", "\"", "articles", "write", badArticles}, "--separator"},
      {"separator the file cannot hold", {"--separator", "✓", "articles", "read", dir.filePath("x.csv")}, "Windows-1251"},
      {"a folder for an article file", {"articles", "write", dir.path()}, "not a regular file"},
      {"no areas to compare", {"--areas", ",", "compare", goodProfile}, "--areas names no area"},
      {"no areas to restore", {"--areas", "", "restore", goodProfile}, "--areas names no area"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Ran r = run(QStringList{"--port", line.path()} + c.args);
    EXPECT_EQ(r.exit, 2) << shown(r);
    EXPECT_TRUE(r.err.contains(c.err)) << shown(r);
    // Looked at after each row, so bytes that went out are reported under the command that sent
    // them. Hex keeps a failure readable.
    EXPECT_EQ(line.sent().toHex().toStdString(), "");
  }

  // The same line does carry a command that can be taken: the service-mode
  // request goes out, and a Ctrl-C while it waits ends the program at once.
  QProcess p;
  p.setProcessEnvironment(environment());
  // run() would block until the program ends, but the signal has to be sent while it is still
  // waiting, so the process is handled here directly.
  p.start(orvoctl(), {"--port", line.path(), "identity"});
  ASSERT_TRUE(p.waitForStarted(5000));
  QByteArray got;
  QElapsedTimer t;
  t.start();
  // The interrupt waits for the first bytes on the line. Sent earlier, it could hit the program
  // while it is still starting and would say nothing about the wait for an answer.
  while (got.isEmpty() && t.elapsed() < 5000) {
    QThread::msleep(10);
    got += line.sent();
  }
  EXPECT_EQ(got.toHex().toStdString(), "5f000202110d");
  ::kill(pid_t(p.processId()), SIGINT);
  // Restarted so that the time counts from the signal. The wait is longer than the second allowed,
  // so a slow end is reported as slow and only a longer one as not ending.
  t.restart();
  ASSERT_TRUE(p.waitForFinished(3000));
  EXPECT_LT(t.elapsed(), 1000);
  // 130 is 128 plus 2, the number of SIGINT, as shells report an interrupted command.
  EXPECT_EQ(p.exitCode(), 130) << p.readAllStandardError().toStdString();
}

// Ctrl-C in the middle of an article chain: the chain is given up, the
// program says it was interrupted (not the outcome's log name) and ends
// with 130 within a second, a backup leaves no file, and the register
// takes the next command as usual.
TEST_F(OrvoctlRegsim, CtrlCInAnArticleChain) {
  // The delay stretches the article chains, so that each command is still at work when the
  // interrupt comes. The check of the process state below confirms it.
  RegsimProcess sim(regsim(), {"--delay", "3"});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString articles = file("a.csv");
  writeFile(articles, articleFile(3000));
  const QString full = file("full.json");
  ASSERT_EQ(run({"--port", "DEMO", "backup", full, "--articles"}).exit, 0);
  const QString cut = file("cut.json");
  const struct {
    const char* what;
    QStringList args;
  } cases[] = {
      {"an article write", {"articles", "write", articles}},
      {"a backup with the articles", {"backup", cut, "--articles"}},
      {"a restore with the articles", {"restore", full, "--yes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(orvoctl(), QStringList{"--port", sim.path()} + c.args);
    ASSERT_TRUE(p.waitForStarted(5000));
    QThread::msleep(700);
    ASSERT_EQ(p.state(), QProcess::Running) << "it ended before the interrupt";
    QElapsedTimer t;
    t.start();
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_LT(t.elapsed(), 1000);
    // A program killed by the signal would count as a crash here. A normal end shows that it
    // caught the signal and left by its own way out.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 130);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("Interrupted")) << err.toStdString();
    EXPECT_FALSE((out + err).contains("cancelled")) << out.toStdString() << err.toStdString();
    EXPECT_FALSE(err.contains("did not confirm leaving")) << err.toStdString();
    // Only the backup row names this file. For the other two rows the check holds in any case.
    EXPECT_FALSE(QFile::exists(cut));

    // The simulator is the same one, so a register left in the middle of the chain would show up
    // in this command.
    const Ran next = run({"--port", sim.path(), "read", "merchant"});
    EXPECT_EQ(next.exit, 0) << shown(next);
    EXPECT_TRUE(next.out.contains("merchant.name")) << shown(next);
  }
}

// What the program shows on the terminal until one of `marks` appears, it
// ends, or 10 s pass.
QByteArray shownUntil(HeldTerminal& tty, const QProcess& p, const QList<QByteArray>& marks) {
  QByteArray shown;
  QElapsedTimer t;
  t.start();
  const auto marked = [&] {
    return std::any_of(marks.begin(), marks.end(), [&](const QByteArray& m) { return shown.contains(m); });
  };
  while (!marked() && t.elapsed() < 10000 && p.state() == QProcess::Running) {
    QThread::msleep(10);
    shown += tty.sent();
  }
  return shown;
}

// On a terminal: the question waits for an answer, and a Ctrl-C while it
// waits ends the program at once with nothing written; the progress bar
// is drawn, but not under --quiet.
TEST_F(OrvoctlRegsim, OnATerminal) {
  RegsimProcess sim(regsim(), {});
  ASSERT_FALSE(sim.path().isEmpty());
  const QString port = sim.path();
  const QString profile = file("reg.json");
  ASSERT_EQ(run({"--port", port, "backup", profile, "--areas", "merchant"}).exit, 0);
  const QString otherFile = otherRegisters(profile, "\"name\": \"", "\"name\": \"X");
  ASSERT_FALSE(otherFile.isEmpty());

  {
    HeldTerminal tty;
    ASSERT_FALSE(tty.path().isEmpty());
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setStandardInputFile(tty.path());
    p.setStandardErrorFile(tty.path());
    p.start(orvoctl(), {"--port", port, "restore", otherFile});
    ASSERT_TRUE(p.waitForStarted(5000));
    const QByteArray shownOnTty = shownUntil(tty, p, {"[y/N]"});
    ASSERT_TRUE(shownOnTty.contains("another register")) << shownOnTty.toStdString();
    ::kill(pid_t(p.processId()), SIGINT);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(p.exitCode(), 130);
    EXPECT_EQ(run({"--port", port, "compare", profile}).exit, 0) << "something was written";
  }

  const struct {
    const char* what;
    QStringList options;
    bool bar;
  } bars[] = {{"a bar", {}, true}, {"no bar under --quiet", {"--quiet"}, false}};
  for (const auto& c : bars) {
    SCOPED_TRACE(c.what);
    HeldTerminal tty;
    ASSERT_FALSE(tty.path().isEmpty());
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setStandardErrorFile(tty.path());
    p.start(orvoctl(), QStringList{"--port", port, "articles", "read", file("bar.csv")} + c.options);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray drawn = tty.sent();
    EXPECT_EQ(drawn.contains("3000/3000"), c.bar) << drawn.toStdString();
  }
}

// A question's yes is "y", or the first letter of the yes its prompt shows
// in the language spoken: [д/Н], [d/N].
TEST_F(OrvoctlRegsim, YesInTheLanguageSpoken) {
  const struct {
    const char* language;
    const char* answer;
    bool written;
  } cases[] = {
      {"en", "y\n", true},         {"sr_RS", "\xd0\xb4\n", true}, {"sr_RS", "y\n", true},
      {"sr@latin", "d\n", true},   {"sr@latin", "n\n", false},    {"en", "d\n", false},
      {"sr@latin", "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.answer);
    RegsimProcess sim(regsim(), {});
    ASSERT_FALSE(sim.path().isEmpty());
    const QString profile = file("reg.json");
    ASSERT_EQ(run({"--port", sim.path(), "backup", profile, "--areas", "merchant"}).exit, 0);
    const QString otherFile = otherRegisters(profile, "\"name\": \"", "\"name\": \"X");
    ASSERT_FALSE(otherFile.isEmpty());
    HeldTerminal tty;
    ASSERT_FALSE(tty.path().isEmpty());
    QProcess p;
    p.setProcessEnvironment(environment(QStringLiteral("C.UTF-8"), QString::fromLatin1(c.language)));
    p.setStandardInputFile(tty.path());
    p.setStandardErrorFile(tty.path());
    p.start(orvoctl(), {"--port", sim.path(), "restore", otherFile});
    ASSERT_TRUE(p.waitForStarted(5000));
    const QByteArray shownOnTty = shownUntil(tty, p, {"/N]", "/\xd0\x9d]"});
    ASSERT_TRUE(tty.type(c.answer));
    ASSERT_TRUE(p.waitForFinished(10000)) << shownOnTty.toStdString();
    const Ran now = run({"--port", sim.path(), "compare", otherFile});
    EXPECT_EQ(now.exit == 0, c.written) << shownOnTty.toStdString() << "\n" << shown(now);
  }
}

// The line cut in the middle of a backup: no answer is all the program can
// say, and no file is left. In the middle of a restore of a file whose
// merchant data and first cashier differ from the register (on the 30th
// frame, the second cashier entry, after the reads of what the register
// holds and the merchant write): the result names what was written, what
// was cut off half way and what was equal already.
TEST_F(OrvoctlRegsim, LineCutInABackupAndARestore) {
  {
    RegsimProcess sim(regsim(), {"--close-after", "6"});
    ASSERT_FALSE(sim.path().isEmpty());
    const QString profile = file("cut.json");
    const Ran r = run({"--port", sim.path(), "backup", profile});
    EXPECT_EQ(r.exit, 4) << shown(r);
    EXPECT_FALSE(QFile::exists(profile));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  }
  const QString profile = file("demo.json");
  ASSERT_EQ(run({"--port", "DEMO", "backup", profile}).exit, 0);
  QByteArray changed = readFile(profile);
  const int at = changed.indexOf("\"name\": \"", changed.indexOf("\"merchant\""));
  ASSERT_GT(at, 0);
  changed.insert(at + 9, "Nova ");
  ASSERT_TRUE(changed.contains("\"Касир 1\""));
  changed.replace("\"Касир 1\"", "\"Ана\"");
  writeFile(profile, changed);
  RegsimProcess sim(regsim(), {"--close-after", "30"});
  ASSERT_FALSE(sim.path().isEmpty());
  const Ran r = run({"--json", "--port", sim.path(), "restore", profile, "--yes"});
  EXPECT_EQ(r.exit, 4) << shown(r);
  QStringList got;
  for (const QJsonValue& a : json(r).object()["areas"].toArray())
    got << a["area"].toString() + " " + a["status"].toString();
  EXPECT_EQ(got.join(", ").toStdString(),
            "merchant written, messages already-so, taxRates already-so, departments already-so, "
            "cashiers partly-written, currencies already-so, logo already-so");
  for (const QJsonValue& a : json(r).object()["areas"].toArray()) {
    if (a["status"].toString() == "partly-written") {
      EXPECT_FALSE(a["reason"].toString().isEmpty()) << "the port's message" << shown(r);
    }
  }

  // Cut during the reads before any write: the area whose read failed says
  // why, in the language of the rest, and the others that the run stopped
  // before them.
  RegsimProcess early(regsim(), {"--close-after", "5"});  // service mode, identity, merchant, messages, the rates
  ASSERT_FALSE(early.path().isEmpty());
  const Ran cut = run({"--port", early.path(), "restore", profile, "--yes"}, orvo::testing::environment("sr_RS.UTF-8"));
  EXPECT_EQ(cut.exit, 4) << shown(cut);
  QStringList rows = cut.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(rows.size(), 3) << shown(cut);
  EXPECT_TRUE(rows[0].startsWith("merchant ") && rows[0].endsWith(QStringLiteral("Упис је прекинут пре ове области.")))
      << shown(cut);
  EXPECT_TRUE(rows[2].startsWith("taxRates ")) << shown(cut);
  EXPECT_FALSE(rows[2].contains(QStringLiteral("Упис је прекинут"))) << shown(cut);
  EXPECT_FALSE(rows[2].contains("error")) << "a system message in English: " << shown(cut);
  EXPECT_FALSE(cut.err.contains("error")) << shown(cut);
}

}  // namespace

// An article read cut short saves nothing, unless what was read is asked for.
TEST(OrvoctlArticles, ReadCutShortSavesOnlyWhenAsked) {
  const struct {
    const char* what;
    QStringList options;
    bool saved;
  } cases[] = {{"by default", {}, false}, {"with --keep-partial", {"--keep-partial"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row has its own folder and simulator, so a file saved by one cannot answer for the
    // other, and each read meets a line that is still open.
    QTemporaryDir dir;
    RegsimProcess sim(regsim(), {"--numbered-articles", "--close-after", "40"});
    ASSERT_FALSE(sim.path().isEmpty());
    const QString path = dir.filePath("part.csv");
    const Ran r = run(QStringList{"--port", sim.path(), "articles", "read", path} + c.options);
    // Keeping the partial file does not make the read a success: the code is 4 with the option and
    // without it.
    EXPECT_EQ(r.exit, 4) << shown(r);
    ASSERT_EQ(QFile::exists(path), c.saved) << shown(r);
    if (c.saved) {
      const QByteArray bytes = readFile(path);
      // Article 30 is in and 39 is not, which places the cut without fixing the exact last
      // article.
      EXPECT_TRUE(bytes.contains("30,\"ART 30\"")) << shown(r);
      EXPECT_FALSE(bytes.contains("\"ART 39\"")) << shown(r);
    }
  }
}
