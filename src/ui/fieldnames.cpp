/*
 * Turns profile keys such as departments[4].price, and the values stored under them, into the
 * names and texts the window shows. One regular expression splits a key into area, index and rest;
 * windowFieldName follows these parts to a caption, while windowFieldValue first sorts the key
 * into a kind and formats by that. Both hand back their input when nothing fits, so an unknown key
 * or an odd value still reaches the user. The password lookup splits its keys the same way.
 */
#include "ui/fieldnames.h"

#include "link/texttable.h"
#include "params/cashiers.h"
#include "params/decimal.h"
#include "params/encodings.h"
#include "params/taxrates.h"
#include "profile/profile.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

namespace orvo {

namespace {

namespace c = text::caption;
namespace f = text::field;

// A key as the file spells it: an area, an optional list index, the rest.
struct Key {
  QString area;
  std::optional<int> index;
  QString rest;
};

// departments[4].price gives area departments, index 4 and rest price; model gives the area alone,
// with no index and an empty rest. The area takes Latin letters only, and a key of another shape,
// an empty one included, gives nothing.
std::optional<Key> splitKey(const QString& key) {
  static const QRegularExpression re(QStringLiteral("^([A-Za-z]+)(?:\\[(\\d+)\\])?(?:\\.(.+))?$"));
  const QRegularExpressionMatch m = re.match(key);
  if (!m.hasMatch()) return std::nullopt;
  Key k{m.captured(1), std::nullopt, m.captured(3)};
  if (m.capturedLength(2) > 0) k.index = m.captured(2).toInt();
  return k;
}

// "rows[3]" -> 3.
std::optional<int> indexIn(const QString& part, const QString& name) {
  // Only the head of the part counts, so list[2].name asked for as list gives 2. Another name, or
  // the right name without brackets, gives nothing.
  const std::optional<Key> k = splitKey(part);
  return k && k->area == name ? k->index : std::nullopt;
}

QString inRow(const QString& row, const QString& column) { return f::Row.arg(row, column); }

// Null for a line outside 0 to 3; the caller must test for it and then falls back to the raw key.
const Text* messageCaption(int line) {
  static const Text* captions[] = {&c::Line1, &c::Line2, &c::Line3, &c::Line4};
  return line >= 0 && line < 4 ? captions[line] : nullptr;
}

// Price stands apart from Hundredths because its unit follows the fractions setting, while rates
// are counted in hundredths whatever that setting is.
enum class Kind { Text, Flag, Hundredths, Price, Rate, Moment, Tax };

// What kind of value a key holds, as the window shows it.
Kind kindOf(const QString& key) {
  const std::optional<Key> k = splitKey(key);
  if (!k) return Kind::Text;
  // Without a dot in the rest, section returns all of it, so messages[0].printed and logo.print
  // both reach the flag test.
  const QString last = k->rest.section(u'.', -1);
  if (last == u"printed" || last == u"fractions" || last == u"print" || last == u"fiscalized") return Kind::Flag;
  if (k->area == u"taxRates" && k->rest.startsWith(u"rates.")) return Kind::Rate;
  if (k->area == u"currencies" && last == u"rate") return Kind::Hundredths;
  if ((k->area == u"departments" || k->area == u"articles") && last == u"price") return Kind::Price;
  if ((k->area == u"departments" || k->area == u"articles") && last == u"tax") return Kind::Tax;
  if (key == u"identity.commissioned") return Kind::Moment;
  return Kind::Text;
}

// A decimal text with a point as a count of hundredths or whole units.
std::optional<std::uint32_t> countOf(const QString& decimal, bool hundredths) {
  const auto number = parsePlainNumber(decimal);
  if (!number || number->negative) return std::nullopt;
  const auto units = number->magnitudeUnits(hundredths ? 2 : 0, RoundMode::TowardZero);
  // Beyond 4294967295 the cast at the end would lose the upper bits, so such a number is refused.
  if (!units || *units > 0xFFFFFFFFu) return std::nullopt;
  // A value finer than the unit is shown as the file writes it.
  const auto finer = number->magnitudeUnits(hundredths ? 4 : 2, RoundMode::TowardZero);
  // The number is taken again two decimals finer and must agree: 12.5 in hundredths gives 1250 and
  // 125000, which match, while 12.345 gives 1234 and 123450 instead of 123400 and is refused. In
  // whole units 12.50 fails the same way, 12 against 1250.
  if (!finer || *finer != *units * 100) return std::nullopt;
  return std::uint32_t(*units);
}

}  // namespace

QString bareCaption(const QString& caption) {
  // Trimmed twice, since a blank may also stand before the colon. Only one colon is taken off.
  QString s = caption.trimmed();
  if (s.endsWith(u':')) s.chop(1);
  return s.trimmed();
}

QString windowFieldName(const QString& key) {
  const std::optional<Key> k = splitKey(key);
  if (!k) return key;
  const QString& a = k->area;
  const QString& rest = k->rest;
  // Neither index nor rest: the key names a whole profile area or a single value at the top level,
  // such as model.
  if (rest.isEmpty() && !k->index) {
    for (ProfileArea area : kProfileAreas)
      if (areaKey(area) == a) return areaTitle(area);
    if (a == u"model") return f::Model;
    if (a == u"registerSerial") return bareCaption(c::RegisterSerial);
    if (a == u"fmSerial") return bareCaption(c::FmSerial);
    return key;
  }
  if (a == u"merchant") {
    if (rest == u"name") return bareCaption(c::MerchantName);
    if (rest == u"premises") return bareCaption(c::PremisesName);
    if (rest == u"address") return bareCaption(c::MerchantAddress);
    if (rest == u"phone") return bareCaption(c::MerchantPhone);
    if (rest == u"statNo") return bareCaption(c::MerchantStatNo);
  } else if (a == u"identity") {
    if (rest == u"taxNumber") return bareCaption(c::TaxNumber);
    if (rest == u"fiscalized") return f::Fiscalized;
    if (rest == u"commissioned") return bareCaption(c::Commissioning);
  } else if (a == u"messages" && k->index) {
    if (const Text* line = messageCaption(*k->index)) {
      if (rest == u"text") return bareCaption(*line);
      if (rest == u"printed") return inRow(bareCaption(*line), f::Printed);
    }
  } else if (a == u"taxRates") {
    if (rest == u"fractions") return bareCaption(c::Fractions);
    // Cuts off the six characters of "rates." and keeps what follows as the group's name.
    if (rest.startsWith(u"rates.")) return f::TaxRate.arg(c::TaxRateShort, rest.mid(6));
  } else if (a == u"departments" && k->index) {
    // The department's index is shown as it stands, so departments[4] is number 4. Articles,
    // cashiers, currencies and logo rows count from 0 in the key and get one added: articles[0] is
    // number 1.
    const QString row = f::Department.arg(*k->index);
    if (rest == u"name") return inRow(row, f::Name);
    if (rest == u"price") return inRow(row, f::Price);
    if (rest == u"tax") return inRow(row, f::TaxGroup);
  } else if (a == u"articles" && k->index) {
    const QString row = f::Article.arg(*k->index + 1);
    if (rest == u"name") return inRow(row, f::Name);
    if (rest == u"barcode") return inRow(row, f::Barcode);
    if (rest == u"department") return inRow(row, f::DepartmentOf);
    if (rest == u"price") return inRow(row, f::Price);
    if (rest == u"tax") return inRow(row, f::TaxGroup);
  } else if (a == u"cashiers") {
    if (rest == u"adminPassword") return f::AdminPassword;
    if (rest == u"servicePassword") return f::ServicePassword;
    // Here the index sits inside the rest, not behind the area, so the rest is split once more:
    // list[2].name gives 2, shown as cashier 3.
    if (const auto n = indexIn(rest, QStringLiteral("list"))) {
      const QString row = f::Cashier.arg(*n + 1);
      if (rest.endsWith(u".name")) return inRow(row, f::Name);
      if (rest.endsWith(u".password")) return inRow(row, f::Password);
    }
  } else if (a == u"currencies" && k->index) {
    const QString row = f::Currency.arg(*k->index + 1);
    if (rest == u"name") return inRow(row, f::Name);
    if (rest == u"rate") return inRow(row, f::Rate);
  } else if (a == u"logo") {
    if (rest == u"print") return bareCaption(c::PrintLogo);
    if (const auto y = indexIn(rest, QStringLiteral("rows"))) return f::LogoRow.arg(*y + 1);
  }
  // Also the way out for a known area with an unknown rest or a missing index, such as
  // departments.name.
  return key;
}

QString windowFieldValue(const QString& key, const QString& value, bool fractions) {
  const QChar sep = decimalSeparator();
  switch (kindOf(key)) {
    case Kind::Text: return value;
    case Kind::Flag:
      if (value == u"true") return f::Yes;
      if (value == u"false") return f::No;
      return value;
    case Kind::Rate:
      // A group without a rate shows the grid's not-set mark.
      if (value == u"null") return rateText(kMaxRateCount + 1, sep);
      [[fallthrough]];
    case Kind::Hundredths:
      // Overrides the caller's setting so that rates can share the price case: 20.5 becomes the
      // count 2050 even when prices are in whole units.
      fractions = true;
      [[fallthrough]];
    case Kind::Price:
      // Both calls must get the same fractions flag, or the count would be formatted in the wrong
      // unit.
      if (const auto count = countOf(value, fractions)) return amountToText(*count, fractions, sep);
      return value;
    case Kind::Tax: return value == u"null" ? QString() : value;
    case Kind::Moment: {
      const QDateTime m = QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm"));
      return m.isValid() ? m.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : value;
    }
  }
  return value;
}

bool isPasswordKey(const QString& key) {
  // The shortened ending matches the plain password of a list entry as well as adminPassword and
  // servicePassword.
  return key.startsWith(u"cashiers.") && key.endsWith(u"assword", Qt::CaseInsensitive);
}

QString passwordAt(const CashierList& list, const QString& key) {
  if (key == u"cashiers.adminPassword") return list.adminPassword;
  if (key == u"cashiers.servicePassword") return list.servicePassword;
  // The prefix has to go first, or the split would find the area cashiers instead of list. The
  // subtraction leaves out the literal's closing zero.
  const auto n = indexIn(key.mid(int(sizeof("cashiers.")) - 1), QStringLiteral("list"));
  // The index comes from the key's text, so it is checked against the array's size before use.
  if (n && *n >= 0 && *n < kCashierCount && key.endsWith(u".password")) return list.cashiers[size_t(*n)].password;
  return QString();
}

}  // namespace orvo
