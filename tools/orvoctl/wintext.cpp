#include "wintext.h"

#include "link/texttable.h"

#include <QRegularExpression>
#include <vector>

namespace orvo::ctl {

namespace {

bool gSerbian = false;

struct Pair {
  QString window;
  const char* english;
};

// Every window text the core can hand to this program, beside its English.
// %1, %2 ... stand where the window puts a value.
const std::vector<Pair>& pairs() {
  namespace p = text::profile;
  static const std::vector<Pair> all = {
      {text::NoResponse, "No response from the communication port. Please check the connections."},
      {text::NotInServiceMode, "The register is not in service mode."},
      {text::InServiceMode, "The register is in service mode..."},
      {text::WrittenOk, "The data were written."},
      {text::DataErrorCancelled, "Error in the data. Write cancelled!"},
      {text::DataError, "Error in the data."},
      {text::TryAgain, "Service mode refused. Try again!"},
      {text::NotZeroed, "The register is not zeroed. Print the daily report. Limited functions!"},
      {text::WrongModel, "This program is not meant for the connected register model!"},
      {text::TaxChangesPrefix + QStringLiteral("%1") + text::TimesSuffix,
       "The tax rates can be changed %1 more times."},
      {text::PortNoAccess,
       "Port %1: no access. The user must be in the group dialout: sudo usermod -aG dialout $USER, then log in again."},
      {text::PortBusy, "Port %1 is busy: another program holds it."},
      {text::PortMissing, "Port %1 does not exist."},
      {text::PortNotOpened, "Cannot open port %1."},
      {p::AreaIdentity, "Register identity"},
      {p::AreaMerchant, "Merchant data"},
      {p::AreaMessages, "Receipt messages"},
      {p::AreaTaxRates, "Tax rates"},
      {p::AreaDepartments, "Departments"},
      {p::AreaArticles, "Articles"},
      {p::AreaCashiers, "Cashiers"},
      {p::AreaCurrencies, "Currencies"},
      {p::AreaLogo, "Logo"},
      {p::AreaClock, "Time and date"},
      {p::FileTooLarge, "The profile file is too large (at most %1 MiB)."},
      {p::NotRegularFile, "The file chosen is not a regular file."},
      {p::NotUtf8, "The profile file is not valid UTF-8 text."},
      {p::NotJson, "The profile file is not valid JSON (byte %1: %2)."},
      {p::NotProfile, "The file is not a register profile."},
      {p::KeyFault, "Profile not read. Key %1: %2."},
      {p::WrongType, "wrong type of value, %1 expected"},
      {p::TypeText, "text"},
      {p::TypeTextOrNull, "text or null"},
      {p::TypeBool, "true or false"},
      {p::TypeInteger, "a whole number"},
      {p::TypeObject, "object"},
      {p::TypeObjectOrNull, "object or null"},
      {p::TypeArray, "array"},
      {p::TypeArrayOrNull, "array or null"},
      {p::UnknownKey, "unknown key"},
      {p::UnknownKeyOrArea, "unknown key or area"},
      {p::DuplicateKey, "the key is given twice"},
      {p::MissingKey, "missing"},
      {p::MissingArea, "the area is missing (null when the profile does not hold it)"},
      {p::NotThisFormat, "this is not a register profile"},
      {p::NewerVersion, "the profile is of version %1, and this program reads versions up to %2"},
      {p::BadVersion, "the version must be a whole number from 1 up"},
      {p::UnknownModel, "unknown register model (\"Tarvel\" or \"Ordin\")"},
      {p::TooLong, "the text is too long for the field (at most %1 characters)"},
      {p::BadCharacter, "the text holds a character the register cannot take"},
      {p::DigitsOnly, "only digits are allowed, at most %1"},
      {p::NotDecimal, "a number with a point expected, such as \"12.5\""},
      {p::OutOfRange, "a value the register cannot take"},
      {p::NotTaxLetter, "unknown tax group"},
      {p::WrongCount, "%1 items expected, and there are %2"},
      {p::WrongNumber, "the number must be %1"},
      {p::BadMoment, "a date and time expected in the form %1"},
      {p::LogoRowWidth, "a logo row must have %1 marks, and it has %2"},
      {p::LogoRowMarks, "a logo row may hold only \"#\" (black) and \".\" (white)"},
      {p::AreaAbsent, "no data"},
      {p::RunIdentityFirst, "Read the register identity first."},
      {p::RunLimited, "The register is in limited service mode: the profile is not written."},
      {p::RunBusy, "The register is busy with another operation."},
      {p::RunNotConfirmed, "Writing the profile was not confirmed."},
      {p::RunTaxDeclined, "Writing the tax rates was not confirmed."},
      {p::RunTaxNoneLeft, "The register allows no more changes of its tax rates."},
      {p::RunNotInFile, "The profile does not hold this area."},
      {p::RunNeverWritten, "The register identity and fiscalization are never written."},
      {p::RunClockNotFromFile, "The time in the profile is not written."},
      {p::RunStopped, "The write stopped before this area."},
      {p::RunAreaFailed, "Area \"%1\": %2"},
      {p::RunAdminPassword, "Administrator's password: 4 to 8 digits"},
      {p::RunServicePassword, "Service password: 4 to 8 digits"},
      {p::RunCashierPassword, "Cashier %1: password, 4 to 8 digits"},
      {p::RunCashierName, "Cashier %1: name, at least 2 characters"},
      {p::RunCancelled, "The operation was given up."},
      {p::RunLineLost, "The line to the register was lost."},
      {p::RunOtherRegister,
       "The profile was read from another register (%1, serial number %2), and the register connected is %3, "
       "serial number %4. Write the profile into this register anyway?"},
      {p::RunTaxQuestion,
       "The tax rates in the profile differ from the register's. The register records every change of its tax "
       "rates and allows 30 in its life. %1 The decimals setting is written with the rates (%2). Write the tax "
       "rates from the profile?"},
      {p::RunWithFractions, "prices with decimals"},
      {p::RunWithoutFractions, "prices without decimals"},
      {p::Saved, "The profile was saved to the file %1."},
      {p::SavedWithPasswords, "The profile was saved to the file %1. The file holds passwords: keep it from others."},
      {p::Matches, "The register matches the profile."},
      {p::OtherIdentity, "Register identity (for reference only)"},
      {p::Verified, "Written and verified."},
      {p::Differs, "Written, but it differs from the profile:"},
      {p::WrittenUnchecked, "Written, not verified."},
      {p::NotWritten, "Not written. %1"},
      {p::AlreadySo, "Already as in the profile, not written."},
      {p::PartlyWritten, "Partly written. %1"},
  };
  return all;
}

// A window template as a pattern: its text literal, each %N one part.
struct Compiled {
  QRegularExpression pattern;
  QList<int> order;  // the %N of each captured part, in the text's order
  QString english;
  qsizetype literal = 0;  // characters of the template outside its %N
};

const std::vector<Compiled>& compiled() {
  static const std::vector<Compiled> all = [] {
    std::vector<Compiled> out;
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    for (const Pair& p : pairs()) {
      Compiled c;
      QString re = QStringLiteral("^");
      qsizetype at = 0;
      for (auto m = marker.globalMatch(p.window); m.hasNext();) {
        const auto hit = m.next();
        re += QRegularExpression::escape(p.window.mid(at, hit.capturedStart() - at));
        re += QStringLiteral("(.*?)");
        c.order.append(hit.captured(1).toInt());
        at = hit.capturedEnd();
      }
      re += QRegularExpression::escape(p.window.mid(at)) + QStringLiteral("$");
      c.literal = p.window.size() - 2 * c.order.size();
      c.pattern = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
      c.english = QString::fromUtf8(p.english);
      out.push_back(std::move(c));
    }
    return out;
  }();
  return all;
}

}  // namespace

void setSerbian(bool serbian) { gSerbian = serbian; }
bool serbian() { return gSerbian; }

QString localised(const QString& windowText) {
  if (gSerbian || windowText.isEmpty()) return windowText;
  // A part may itself hold a whole sentence ("Профил jе снимљен у фаjл %1."
  // matches the text with passwords, too): the template that spells out
  // the most of the text is the one it was made from.
  const Compiled* best = nullptr;
  QRegularExpressionMatch bestMatch;
  for (const Compiled& c : compiled()) {
    if (best && c.literal <= best->literal) continue;
    QRegularExpressionMatch m = c.pattern.match(windowText);
    if (!m.hasMatch()) continue;
    best = &c;
    bestMatch = std::move(m);
  }
  if (!best) return windowText;
  QString out = best->english;
  // Put the parts in from the highest number down, so "%1" never eats
  // the start of a "%10".
  for (int k = int(best->order.size()); k >= 1; --k) {
    const int slot = best->order.indexOf(k);
    if (slot < 0) continue;
    out.replace(QStringLiteral("%%1").arg(k), localised(bestMatch.captured(slot + 1)));
  }
  return out;
}

}  // namespace orvo::ctl
