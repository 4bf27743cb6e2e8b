/*
 * Turns the texts the core words for the window into what this program prints. localised() is the
 * way in: port failures in Windows words are taken first, in either language. In Serbian the text
 * is then kept and only a system message in it is translated. In English the text is matched
 * against templates, and the English beside the best match is filled with the captured values,
 * each passed through localised() again. The tables are built on first use and stay constant; the
 * only state that changes is the flag set by setSerbian().
 */
#include "wintext.h"

#include "output.h"

#include "link/texttable.h"

#include <QHash>
#include <QRegularExpression>
#include <cerrno>
#include <vector>

namespace orvo::ctl {

namespace {

// False until setSerbian() is called, which makes English the default for localised() and
// systemError().
bool gSerbian = false;

// One row of the table: the text as the core gives it, %N included, and its English in UTF-8,
// which may use the same numbers in another order.
struct Pair {
  QString window;
  const char* english;
};

// Every window text the core can hand to this program, beside its English.
// %1, %2 ... stand where the window puts a value.
const std::vector<Pair>& pairs() {
  namespace p = text::profile;
  // Filled at the first call, so it does not depend on the order in which global objects are set
  // up. A row is found by its window text alone: a text whose wording differs from its row passes
  // through untranslated. The tax-changes row joins a prefix and a suffix around %1 to get a
  // template like the others.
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
       "The tax rates in the profile differ from the register's:\n%3\nThe register records every change of its "
       "tax rates and allows 30 in its life. %1 The decimals setting is written with the rates (%2). Write the tax "
       "rates from the profile?"},
      {p::RunTaxRateLine, "%1: %2 in the register, %3 in the profile"},
      {text::caption::Fractions, "Decimals"},
      {text::field::Yes, "yes"},
      {text::field::No, "no"},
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
  // For a window text "x %2 y %1" this is {2, 1}: the first group holds the value of %2, the
  // second that of %1.
  QList<int> order;  // the %N of each captured part, in the text's order
  QString english;
  // Ranks templates that match the same text; the higher count wins in localised().
  qsizetype literal = 0;  // characters of the template outside its %N
};

const std::vector<Compiled>& compiled() {
  static const std::vector<Compiled> all = [] {
    std::vector<Compiled> out;
    // Takes a single digit, so a template can number its parts %1 to %9 only: "%10" would be read
    // as %1 followed by a plain 0.
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    for (const Pair& p : pairs()) {
      Compiled c;
      QString re = QStringLiteral("^");
      qsizetype at = 0;
      for (auto m = marker.globalMatch(p.window); m.hasNext();) {
        const auto hit = m.next();
        // The fixed text between two markers is escaped, since brackets, points and question marks
        // in a sentence would otherwise act as pattern syntax.
        re += QRegularExpression::escape(p.window.mid(at, hit.capturedStart() - at));
        // Lazy, so a value ends at the first place where the rest of the template can still match;
        // an empty value matches too.
        re += QStringLiteral("(.*?)");
        c.order.append(hit.captured(1).toInt());
        at = hit.capturedEnd();
      }
      // What follows the last marker, or the whole text when there is no marker. With ^ and $ at
      // the ends, a template does not match a sentence that merely contains it.
      re += QRegularExpression::escape(p.window.mid(at)) + QStringLiteral("$");
      // Each marker is two characters, the percent sign and its digit: "x %2 y %1" has 9
      // characters and two markers, so 9 - 4 = 5.
      c.literal = p.window.size() - 2 * c.order.size();
      // Without this option a dot stops at a line break, and a value that runs over several lines
      // would not match.
      c.pattern = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
      c.english = QString::fromUtf8(p.english);
      out.push_back(std::move(c));
    }
    return out;
  }();
  return all;
}

// The system errors a user of this program meets, in the C library's
// English words; their Serbian is in orvoctl_sr.ts.
struct SystemText {
  int code;
  const char* english;
};
// QT_TRANSLATE_NOOP leaves the English text in place and only marks it for lupdate. Its context
// must stay "Orvoctl", the one Orvoctl::tr() looks in; under another context the lookup would find
// nothing and give the English back.
constexpr SystemText kSystemTexts[] = {
    {EPERM, QT_TRANSLATE_NOOP("Orvoctl", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("Orvoctl", "No such file or directory")},
    {EINTR, QT_TRANSLATE_NOOP("Orvoctl", "Interrupted system call")},
    {EIO, QT_TRANSLATE_NOOP("Orvoctl", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("Orvoctl", "No such device or address")},
    {EBADF, QT_TRANSLATE_NOOP("Orvoctl", "Bad file descriptor")},
    {EAGAIN, QT_TRANSLATE_NOOP("Orvoctl", "Resource temporarily unavailable")},
    {ENOMEM, QT_TRANSLATE_NOOP("Orvoctl", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("Orvoctl", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("Orvoctl", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("Orvoctl", "File exists")},
    {ENODEV, QT_TRANSLATE_NOOP("Orvoctl", "No such device")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Orvoctl", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("Orvoctl", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("Orvoctl", "Invalid argument")},
    {EMFILE, QT_TRANSLATE_NOOP("Orvoctl", "Too many open files")},
    {ENOTTY, QT_TRANSLATE_NOOP("Orvoctl", "Inappropriate ioctl for device")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Orvoctl", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("Orvoctl", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("Orvoctl", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("Orvoctl", "Read-only file system")},
    {EPIPE, QT_TRANSLATE_NOOP("Orvoctl", "Broken pipe")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Orvoctl", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("Orvoctl", "Too many levels of symbolic links")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("Orvoctl", "Connection timed out")},
    {EDQUOT, QT_TRANSLATE_NOOP("Orvoctl", "Disk quota exceeded")},
};

// Qt's own texts that reach this program's messages (a command line it
// cannot parse, a profile that is no JSON), translated in orvoctl_sr.ts in
// Qt's contexts; named here so that lupdate keeps them.
[[maybe_unused]] const char* const kQtTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QJsonParseError", "no error occurred"),
    QT_TRANSLATE_NOOP("QJsonParseError", "unterminated object"),
    QT_TRANSLATE_NOOP("QJsonParseError", "missing name separator"),
    QT_TRANSLATE_NOOP("QJsonParseError", "unterminated array"),
    QT_TRANSLATE_NOOP("QJsonParseError", "missing value separator"),
    QT_TRANSLATE_NOOP("QJsonParseError", "illegal value"),
    QT_TRANSLATE_NOOP("QJsonParseError", "invalid termination by number"),
    QT_TRANSLATE_NOOP("QJsonParseError", "illegal number"),
    QT_TRANSLATE_NOOP("QJsonParseError", "invalid escape sequence"),
    QT_TRANSLATE_NOOP("QJsonParseError", "invalid UTF8 string"),
    QT_TRANSLATE_NOOP("QJsonParseError", "unterminated string"),
    QT_TRANSLATE_NOOP("QJsonParseError", "object is missing after a comma"),
    QT_TRANSLATE_NOOP("QJsonParseError", "too deeply nested document"),
    QT_TRANSLATE_NOOP("QJsonParseError", "too large document"),
    QT_TRANSLATE_NOOP("QJsonParseError", "garbage at the end of the document"),
};

// The system's messages as this C library words them, with their errno.
const QHash<QString, int>& systemMessages() {
  // Built once, from message to code, for codes 1 to 133. If two codes shared a message, the later
  // insert would win and the higher code be kept.
  static const QHash<QString, int> codes = [] {
    QHash<QString, int> out;
    for (int code = 1; code < 134; ++code) out.insert(qt_error_string(code), code);
    return out;
  }();
  return codes;
}

// Matches the whole message only. 0 can stand for "none" because the table starts at code 1.
int systemErrorCode(const QString& message) { return systemMessages().value(message, 0); }

// The errno of the longest system message the text ends with, 0 for none;
// `length` is that message's length.
int trailingSystemErrorCode(const QString& text, qsizetype& length) {
  int code = 0;
  length = 0;
  for (auto it = systemMessages().begin(); it != systemMessages().end(); ++it) {
    // A hash has no fixed order, so the length decides: when one message is the tail of another,
    // the longer is taken whichever comes first. An empty message can never win, as its size is
    // not above 0.
    if (it.key().size() > length && text.endsWith(it.key())) {
      length = it.key().size();
      code = it.value();
    }
  }
  return code;
}

// The window's port texts in the Windows words it was given, and the
// errno at their end.
const QRegularExpression& winErrorText() {
  // Group 1 is the call that failed, group 2 the error number; localised() relies on there being
  // just these two calls.
  static const QRegularExpression re(QStringLiteral("^(WriteFile|SetCommState) function failed \\(win error code: (\\d+)\\)$"));
  return re;
}

}  // namespace

void setSerbian(bool serbian) { gSerbian = serbian; }
bool serbian() { return gSerbian; }

// Listed codes go through tr(), which gives the English source text when no translation is
// installed.
QString systemError(int code) {
  for (const SystemText& t : kSystemTexts)
    if (t.code == code) return Orvoctl::tr(t.english);
  // For an unlisted code there is no Serbian wording, so Serbian output names the number rather
  // than mixing in the C library's message; English output uses that message as it is.
  return gSerbian ? Orvoctl::tr("system error %1").arg(code) : qt_error_string(code);
}

QString localised(const QString& windowText) {
  if (windowText.isEmpty()) return windowText;
  // Comes before the language is looked at, since these words suit neither. On Linux "WriteFile
  // function failed (win error code: 5)" gives 5, which is EIO, and so in English "Writing to the
  // port failed: Input/output error."
  if (const QRegularExpressionMatch m = winErrorText().match(windowText); m.hasMatch()) {
    const QString error = systemError(m.captured(2).toInt());
    return m.captured(1) == u"WriteFile" ? Orvoctl::tr("Writing to the port failed: %1.").arg(error)
                                         : Orvoctl::tr("The port's settings could not be set: %1.").arg(error);
  }
  if (gSerbian) {
    // A text that is nothing but a system message is settled by one hash lookup; the scan below
    // would give the same result more slowly.
    if (const int code = systemErrorCode(windowText)) return systemError(code);
    // The window's Serbian text with the system's message at its end, as
    // an area's result gives a lost line ("Област „Касири“: Input/output error").
    qsizetype length = 0;
    const int code = trailingSystemErrorCode(windowText, length);
    // In the example above, "Input/output error" is 18 of the 35 characters, so the first 17 are
    // kept and the translated message is put after them. With no system message at the end the
    // Serbian text is already right as it stands.
    return code ? windowText.left(windowText.size() - length) + systemError(code) : windowText;
  }
  // A part may itself hold a whole sentence ("Профил jе снимљен у фаjл %1."
  // matches the text with passwords, too): the template that spells out
  // the most of the text is the one it was made from.
  const Compiled* best = nullptr;
  // Kept beside best because the captured values are needed after the loop.
  QRegularExpressionMatch bestMatch;
  for (const Compiled& c : compiled()) {
    // Skips templates that could not win before running their pattern. Equal counts are skipped
    // too, so among equals the earlier row of pairs() stays.
    if (best && c.literal <= best->literal) continue;
    QRegularExpressionMatch m = c.pattern.match(windowText);
    if (!m.hasMatch()) continue;
    best = &c;
    bestMatch = std::move(m);
  }
  // Plain values such as numbers and file names normally end here and come back unchanged, which
  // also ends the recursion below.
  if (!best) return windowText;
  QString out = best->english;
  // Put the parts in from the highest number down, so "%1" never eats
  // the start of a "%10".
  for (int k = int(best->order.size()); k >= 1; --k) {
    // The loop counts down from the number of markers, so a template's numbers must run from 1
    // without gaps. A template that repeats a number has more markers than numbers; the numbers it
    // lacks give -1 and are skipped, and a repeated one takes its first captured value.
    const int slot = best->order.indexOf(k);
    if (slot < 0) continue;
    // arg() turns "%%1" into "%2" for k = 2, the marker to look for. Group 0 is the whole match,
    // hence slot + 1. A value may be a window text itself, such as an area's name, so it is
    // translated first. A template needs some text besides its markers: a bare "%1" would capture
    // all of its input and recurse without end.
    out.replace(QStringLiteral("%%1").arg(k), localised(bestMatch.captured(slot + 1)));
  }
  return out;
}

}  // namespace orvo::ctl
