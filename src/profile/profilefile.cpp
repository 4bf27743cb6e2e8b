/*
 * Turns a RegisterProfile into JSON text and back, and saves and loads it as a file. Writing
 * builds one OrderedJson tree, from which come both the file's text and the list of its fields.
 * Reading goes in stages, each resting on the one before: size, UTF-8, JSON syntax, repeated keys,
 * format and version, header, then the areas in order. One Reader goes through all the area
 * functions and keeps the first fault; a profile is handed out only when there is none. The writer
 * and the reader of an area must agree on its keys and on where null may stand.
 */
#include "profile/profilefile.h"

#include "catalogue/atomicfile.h"
#include "catalogue/regularfile.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/moment.h"
#include "params/taxletters.h"
#include "params/typedprice.h"
#include "params/win1251.h"
#include "profile/duplicatekey.h"
#include "profile/orderedjson.h"
#include "profile/profiletext.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>


namespace orvo {

namespace {

namespace t = text::profile;
using namespace profiletext;

// Field widths in characters (Windows-1251: one byte each), as each
// area's codec takes them; a text field leaves room for its ending zero.
constexpr int kSerialChars = kSerialFieldWidth - 1;
constexpr int kTaxNumberChars = kTaxNumberFieldWidth - 1;
constexpr int kMerchantChars = kMerchantFieldWidth - 1;
constexpr int kMessageChars = kMessageFieldWidth - 1;
constexpr int kArticleNameChars = kArticleNameBytes;


// Filled into the BadMoment message. The quotes belong to the example, since a moment is a JSON
// string in the file.
const QString kMomentExample = QStringLiteral("\"2024-05-31 14:30\"");
const QString kReadAtExample = QStringLiteral("\"2024-05-31T12:30:00Z\"");


// The moment of the read in UTC to the second, "2024-05-31T12:30:00Z".
QString readAtText(const QDateTime& at) {
  // The Z is put on by hand after the change to UTC, and parseMoment asks for it when zulu is set.
  // An invalid moment would come out as "TZ", which does not read back, so readAt must be valid
  // before a profile is saved.
  const QDateTime utc = at.toUTC();
  return utc.date().toString(u"yyyy-MM-dd") + u'T' + utc.time().toString(u"HH:mm:ss") + u'Z';
}
// The date and time of a text written as above, read back to the same text
// (no lenient "2024-5-31"); each part on its own, so that no time zone of
// this computer can void or shift it. Invalid when it is no such text.
std::pair<QDate, QTime> parseMoment(const QString& s, QChar between, QStringView timeFormat, bool zulu) {
  // With "2024-05-31T12:30:00Z" the separator is at 10, the rest is "12:30:00Z", and the time is
  // parsed from "12:30:00" once the Z is off.
  const qsizetype at = s.indexOf(between);
  if (at < 0) return {};
  const QString rest = s.mid(at + 1);
  if (zulu && !rest.endsWith(u'Z')) return {};
  const QDate date = QDate::fromString(s.left(at), u"yyyy-MM-dd");
  const QTime time = QTime::fromString(zulu ? rest.chopped(1) : rest, timeFormat);
  if (!date.isValid() || !time.isValid()) return {};
  // Writing the parsed parts out again and comparing holds the file to one spelling for each
  // moment. Both parts are valid on success and both invalid on failure, so callers need to test
  // only one.
  const QString again = date.toString(u"yyyy-MM-dd") + between + time.toString(timeFormat);
  if (again + (zulu ? QStringLiteral("Z") : QString()) != s) return {};
  return {date, time};
}

// ---- Writing ----------------------------------------------------------

using Json = OrderedJson;

Json jsonMoment(const std::optional<QDateTime>& m) {
  // No moment is written as null, which Reader::moment gives back as no value.
  return m ? Json::text(momentText(m->date(), m->time())) : Json::null();
}

Json taxLetterJson(int index) {
  // A tax byte without a letter becomes null, and Reader::taxIndex turns null back into -1.
  const auto letter = taxLetterText(index);
  return letter ? Json::text(*letter) : Json::null();
}

Json identityJson(const IdentityInfo& id) {
  // The two serial numbers of the identity are left out here. The header holds them once, and
  // profileFromJson copies them from there into the identity.
  return Json::object()
      .add(QStringLiteral("taxNumber"), Json::text(id.taxNumber))
      .add(QStringLiteral("fiscalized"), Json::boolean(id.fiscalized))
      .add(QStringLiteral("commissioned"), jsonMoment(id.commissioned));
}

Json merchantJson(const MerchantData& m) {
  return Json::object()
      .add(QStringLiteral("name"), Json::text(m.name))
      .add(QStringLiteral("premises"), Json::text(m.premises))
      .add(QStringLiteral("address"), Json::text(m.address))
      .add(QStringLiteral("phone"), Json::text(m.phone))
      .add(QStringLiteral("statNo"), Json::text(m.statNo));
}

Json messagesJson(const MessageLines& lines) {
  Json out = Json::array();
  for (const MessageLine& line : lines)
    out.append(Json::object(true)
                   .add(QStringLiteral("text"), Json::text(line.text))
                   .add(QStringLiteral("printed"), Json::boolean(line.printed)));
  return out;
}

Json taxRatesJson(const TaxRateValues& v) {
  Json rates = Json::object();
  for (int k = 0; k < kTaxGroups; ++k)
    rates.add(taxLetter(k), v.rates[k].isEmpty() ? Json::null() : Json::text(v.rates[k]));
  // Half a moment cannot be written, so both parts must be valid; otherwise the key holds null and
  // reads back as an invalid date and time.
  const bool changed = v.changeDate.isValid() && v.changeTime.isValid();
  return Json::object()
      .add(QStringLiteral("fractions"), Json::boolean(v.fractions))
      .add(QStringLiteral("rates"), std::move(rates))
      .add(QStringLiteral("changed"), changed ? Json::text(momentText(v.changeDate, v.changeTime)) : Json::null());
}

Json departmentsJson(const DepartmentRows& rows) {
  Json out = Json::array();
  for (int d = 0; d < kDepartments; ++d)
    out.append(Json::object(true)
                   .add(QStringLiteral("number"), Json::integer(d))
                   .add(QStringLiteral("name"), Json::text(rows[d].name))
                   .add(QStringLiteral("price"), Json::text(rows[d].price))
                   .add(QStringLiteral("tax"), taxLetterJson(rows[d].taxIndex)));
  return out;
}

Json articlesJson(const std::vector<ArticleRow>& rows) {
  Json out = Json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ArticleRow& row = rows[i];
    // A department text that is no integer is written as that text, since toInt would give a
    // misleading 0 for it. readArticles takes only an integer from 0 to 255.
    bool isNumber = false;
    const int department = row.department.toInt(&isNumber);
    out.append(Json::object(true)
                   .add(QStringLiteral("number"), Json::integer(qint64(i) + 1))
                   .add(QStringLiteral("name"), Json::text(row.name))
                   .add(QStringLiteral("barcode"), Json::text(row.barcode))
                   .add(QStringLiteral("department"), isNumber ? Json::integer(department) : Json::text(row.department))
                   .add(QStringLiteral("price"), Json::text(row.price))
                   .add(QStringLiteral("tax"), row.taxLetter.isEmpty() ? Json::null() : Json::text(row.taxLetter)));
  }
  return out;
}

Json cashiersJson(const CashierList& list, bool passwords) {
  Json out = Json::object();
  // Without passwords their keys are left out altogether, not written empty. The header's
  // "passwords" flag tells readCashiers which set of keys to expect, so the same flag must steer
  // both.
  if (passwords) {
    out.add(QStringLiteral("adminPassword"), Json::text(list.adminPassword));
    out.add(QStringLiteral("servicePassword"), Json::text(list.servicePassword));
  }
  Json rows = Json::array();
  for (int k = 0; k < kCashierCount; ++k) {
    Json row = Json::object(true);
    row.add(QStringLiteral("number"), Json::integer(k + 1));
    row.add(QStringLiteral("name"), Json::text(list.cashiers[k].name));
    if (passwords) row.add(QStringLiteral("password"), Json::text(list.cashiers[k].password));
    rows.append(std::move(row));
  }
  out.add(QStringLiteral("list"), std::move(rows));
  return out;
}

Json currenciesJson(const CurrencyTexts& currencies) {
  Json out = Json::array();
  for (const CurrencyText& c : currencies)
    out.append(Json::object(true)
                   .add(QStringLiteral("name"), Json::text(c.name))
                   .add(QStringLiteral("rate"), Json::text(c.rate)));
  return out;
}

Json logoJson(const LogoData& logo) {
  Json rows = Json::array();
  // One string for each row of dots, from y = 0, so the picture can be seen in the file. readLogo
  // asks for exactly kLogoHeight rows.
  for (int y = 0; y < kLogoHeight; ++y) {
    rows.append(Json::text(logoRowText(logo.bitmap, y)));
  }
  return Json::object()
      .add(QStringLiteral("print"), Json::boolean(logo.print))
      .add(QStringLiteral("rows"), std::move(rows));
}

Json clockJson(const ClockInfo& clock) {
  return Json::object()
      .add(QStringLiteral("time"), jsonMoment(clock.clock))
      .add(QStringLiteral("lowerBound"), jsonMoment(clock.lowerBound));
}

template <typename T, typename F>
Json optionalArea(const std::optional<T>& area, F toJson) {
  // An area the profile does not hold still gets its key, with null. That keeps "not held" apart
  // from a key that was lost, which profileFromJson refuses as a missing area.
  return area ? toJson(*area) : Json::null();
}

// ---- Reading ----------------------------------------------------------

bool isPlainDecimal(const QString& s) {
  // Takes digits, then optionally a point with one or two digits after it. "12.50" has its point
  // at 2 and 5 - 2 - 1 = 2 decimals, so it passes. ".5" has no whole part, "12." has no decimals
  // and "1.234" has three, so they fail, as does an empty text. Only the first point is skipped in
  // the digit check, so a second one, a sign or a comma fails too.
  const qsizetype point = s.indexOf(u'.');
  const qsizetype whole = point < 0 ? s.size() : point;
  if (whole == 0) return false;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (i != point && (s[i] < u'0' || s[i] > u'9')) return false;
  const qsizetype decimals = point < 0 ? 0 : s.size() - point - 1;
  return point < 0 || (decimals >= 1 && decimals <= 2);
}

// Walks the parsed document, keeping the first fault. Once one is kept the
// rest still runs but keeps nothing, and the result is thrown away.
class Reader {
 public:
  bool failed() const { return failed_; }
  const QString& key() const { return key_; }
  const QString& reason() const { return reason_; }

  void fail(const QString& key, const QString& reason) {
    // One fault often brings others with it, such as a missing key that is then also of the wrong
    // type. Only the first is worth reporting, so the order of the checks decides what the user
    // reads.
    if (failed_) return;
    failed_ = true;
    key_ = key;
    reason_ = reason;
  }

  // Every key of o is one of `keys` and every one of them is there.
  void exactKeys(const QJsonObject& o, const QString& path, const QStringList& keys) {
    // Unknown keys are looked for before missing ones, so a misspelt key is reported as it stands
    // in the file and not as the absence of the right one. The area functions call this before
    // reading any value; otherwise a missing key would be reported as a wrong type.
    for (auto it = o.begin(); it != o.end(); ++it)
      if (!keys.contains(it.key())) fail(member(path, it.key()), t::UnknownKey);
    for (const QString& k : keys)
      if (!o.contains(k)) fail(member(path, k), t::MissingKey);
  }

  QJsonObject object(const QJsonValue& v, const QString& path) {
    if (!v.isObject()) fail(path, t::WrongType.arg(t::TypeObject));
    // Gives an empty object when v is something else, so a caller can go on without a check of its
    // own; the reads that follow add nothing to the fault already kept.
    return v.toObject();
  }
  QJsonArray array(const QJsonValue& v, const QString& path, qsizetype count) {
    if (!v.isArray()) {
      fail(path, t::WrongType.arg(t::TypeArray));
      return {};
    }
    // The result has either exactly count items or, after a fault, none. The loops over it index
    // rows of fixed size with the item's position and depend on this.
    const QJsonArray a = v.toArray();
    if (a.size() != count) {
      fail(path, t::WrongCount.arg(count).arg(a.size()));
      return {};
    }
    return a;
  }
  QString string(const QJsonObject& o, const QString& path, const QString& k) {
    // A missing key gives an undefined value, which is no string and so fails here as well; the
    // result is then an empty text.
    const QJsonValue v = o.value(k);
    if (!v.isString()) fail(member(path, k), t::WrongType.arg(t::TypeText));
    return v.toString();
  }
  std::optional<QString> stringOrNull(const QJsonObject& o, const QString& path, const QString& k) {
    const QJsonValue v = o.value(k);
    // An undefined value is not null, so a missing key does not pass as null. After a fault the
    // result is still a text, an empty one, so callers look at failed_ before they use it.
    if (v.isNull()) return std::nullopt;
    if (!v.isString()) fail(member(path, k), t::WrongType.arg(t::TypeTextOrNull));
    return v.toString();
  }
  bool boolean(const QJsonObject& o, const QString& path, const QString& k) {
    const QJsonValue v = o.value(k);
    // Only true and false count; 0, 1 and "true" are refused.
    if (!v.isBool()) fail(member(path, k), t::WrongType.arg(t::TypeBool));
    return v.toBool();
  }
  std::optional<qint64> integer(const QJsonObject& o, const QString& path, const QString& k) {
    const QJsonValue v = o.value(k);
    const double d = v.toDouble();
    // Whole and well inside 64 bits (no field needs more than 32).
    if (!v.isDouble() || !(std::abs(d) < 1e15) || d != double(qint64(d))) {
      fail(member(path, k), t::WrongType.arg(t::TypeInteger));
      return std::nullopt;
    }
    return qint64(d);
  }

  // A text the register keeps in a field of maxChars characters.
  QString field(const QJsonObject& o, const QString& path, const QString& k, int maxChars) {
    // string may already have failed; checkField then returns at once and the first fault stands.
    // An empty text is a good field.
    const QString s = string(o, path, k);
    checkField(member(path, k), s, maxChars);
    return s;
  }
  void checkField(const QString& key, const QString& s, int maxChars) {
    if (failed_) return;
    // Length is counted in UTF-16 units, which equals the bytes needed for any text that also
    // passes the Windows-1251 check below. A text at fault in both ways is reported as too long.
    if (s.size() > maxChars) {
      fail(key, t::TooLong.arg(maxChars));
      return;
    }
    // The text field's own rule: Windows-1251, no control character.
    if (!fitsWin1251(s)) fail(key, t::BadCharacter);
  }

  // Up to maxDigits decimal digits, as packed digits hold them.
  QString digits(const QJsonObject& o, const QString& path, const QString& k, int maxDigits) {
    const QString s = string(o, path, k);
    // An empty text passes, since all_of holds for no characters. The comparison with '0' and '9'
    // is deliberate: QChar::isDigit would also take the digits of other scripts.
    const bool ok = s.size() <= maxDigits &&
                    std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok) fail(member(path, k), t::DigitsOnly.arg(maxDigits));
    return s;
  }

  // A decimal text with a point, then the area's own check of its value.
  template <typename Check>
  QString decimal(const QJsonObject& o, const QString& path, const QString& k, Check holds) {
    const QString s = string(o, path, k);
    // After a fault the text may be empty only because its type was wrong, so neither check is run
    // on it.
    if (failed_) return s;
    // Form comes before value, so "12,5" is reported as no decimal and a well-formed number that
    // is too large as out of range. The text is returned as the file has it: "12.50" is not
    // shortened to "12.5".
    if (!isPlainDecimal(s))
      fail(member(path, k), t::NotDecimal);
    else if (!holds(s))
      fail(member(path, k), t::OutOfRange);
    return s;
  }

  // A tax-group letter, or null for a tax byte without one: its index, -1.
  int taxIndex(const QJsonObject& o, const QString& path, const QString& k) {
    const auto s = stringOrNull(o, path, k);
    // -1 stands for null and for a fault alike; only failed() tells them apart.
    if (!s || failed_) return -1;
    for (int i = 0; i < int(TaxGroupLetters.size()); ++i)
      if (*s == taxLetter(i)) return i;
    fail(member(path, k), t::NotTaxLetter);
    return -1;
  }

  // A wall-clock moment to the minute, or null.
  std::optional<std::pair<QDate, QTime>> moment(const QJsonObject& o, const QString& path, const QString& k) {
    const auto s = stringOrNull(o, path, k);
    if (!s || failed_) return std::nullopt;
    const auto m = parseMoment(*s, u' ', u"HH:mm", false);
    // parseMoment gives both parts or neither, so the date answers for the time too.
    if (!m.first.isValid()) {
      fail(member(path, k), t::BadMoment.arg(kMomentExample));
      return std::nullopt;
    }
    return m;
  }

 private:
  bool failed_ = false;
  QString key_;
  QString reason_;
};

// A price must be well formed, have a value and give a count that fits the unsigned 32 bits
// checked here. With fractions on, the count is in hundredths: "12.50" counts 1250, and the
// highest count, 4294967295, is a price of 42949672.95. The same text can therefore pass under one
// setting and fail under the other.
bool priceHolds(const QString& s, bool fractions) {
  const TypedPrice typed = readTypedPrice(s, u'.', fractions);
  if (!typed.wellFormed || !typed.value) return false;
  const auto count = typedPriceCount(*typed.value, fractions);
  return count && *count <= std::numeric_limits<std::uint32_t>::max();
}

IdentityInfo readIdentity(Reader& r, const QJsonObject& o, const QString& path) {
  // The serial numbers are not among the keys of this area; the caller fills them in from the
  // header.
  r.exactKeys(o, path, {QStringLiteral("taxNumber"), QStringLiteral("fiscalized"), QStringLiteral("commissioned")});
  IdentityInfo id;
  id.taxNumber = r.field(o, path, QStringLiteral("taxNumber"), kTaxNumberChars);
  id.fiscalized = r.boolean(o, path, QStringLiteral("fiscalized"));
  // As the identity read gives it: a register moment.
  if (const auto m = r.moment(o, path, QStringLiteral("commissioned"))) id.commissioned = wallClock(m->first, m->second);
  return id;
}

MerchantData readMerchant(Reader& r, const QJsonObject& o, const QString& path) {
  // All five keys must be there, but each text may be empty. The fields are read in the order the
  // file lists them, so of several bad fields the first one is reported.
  r.exactKeys(o, path, {QStringLiteral("name"), QStringLiteral("premises"), QStringLiteral("address"),
                        QStringLiteral("phone"), QStringLiteral("statNo")});
  MerchantData m;
  m.name = r.field(o, path, QStringLiteral("name"), kMerchantChars);
  m.premises = r.field(o, path, QStringLiteral("premises"), kMerchantChars);
  m.address = r.field(o, path, QStringLiteral("address"), kMerchantChars);
  m.phone = r.field(o, path, QStringLiteral("phone"), kMerchantChars);
  m.statNo = r.field(o, path, QStringLiteral("statNo"), kMerchantChars);
  return m;
}

MessageLines readMessages(Reader& r, const QJsonValue& v, const QString& path) {
  MessageLines lines;
  const QJsonArray a = r.array(v, path, kMessageLines);
  // Stops at the first fault, since whatever was read by then is thrown away. The other list
  // readers loop in the same way.
  for (qsizetype i = 0; i < a.size() && !r.failed(); ++i) {
    const QString at = item(path, i);
    const QJsonObject o = r.object(a[i], at);
    r.exactKeys(o, at, {QStringLiteral("text"), QStringLiteral("printed")});
    lines[i].text = r.field(o, at, QStringLiteral("text"), kMessageChars);
    lines[i].printed = r.boolean(o, at, QStringLiteral("printed"));
  }
  return lines;
}

TaxRateValues readTaxRates(Reader& r, const QJsonObject& o, const QString& path) {
  r.exactKeys(o, path, {QStringLiteral("fractions"), QStringLiteral("rates"), QStringLiteral("changed")});
  TaxRateValues v;
  v.fractions = r.boolean(o, path, QStringLiteral("fractions"));
  const QString ratesPath = member(path, QStringLiteral("rates"));
  // If "rates" is no object, this is an empty one; the check of its letters then changes nothing
  // and the loop below does not start.
  const QJsonObject rates = r.object(o.value(QStringLiteral("rates")), ratesPath);
  QStringList letters;
  for (int k = 0; k < kTaxGroups; ++k) letters << taxLetter(k);
  r.exactKeys(rates, ratesPath, letters);
  for (int k = 0; k < kTaxGroups && !r.failed(); ++k) {
    // The rate stays an empty text, the form from which taxRatesJson writes null.
    if (rates.value(letters[k]).isNull()) continue;  // no rate for the group
    // Only a text that parses as a count is taken. The other kinds of cell are out of range here,
    // so null is the one way to say that a group has no rate.
    v.rates[k] = r.decimal(rates, ratesPath, letters[k], [](const QString& s) {
      return parseRateCell(s, u'.').kind == RateCellKind::Count;
    });
  }
  // null leaves changeDate and changeTime invalid, which means the register reported no change.
  if (const auto m = r.moment(o, path, QStringLiteral("changed"))) {
    v.changeDate = m->first;
    v.changeTime = m->second;
  }
  return v;
}

DepartmentRows readDepartments(Reader& r, const QJsonValue& v, const QString& path, bool fractions) {
  DepartmentRows rows;
  const QJsonArray a = r.array(v, path, kDepartments);
  for (qsizetype d = 0; d < a.size() && !r.failed(); ++d) {
    const QString at = item(path, d);
    const QJsonObject o = r.object(a[d], at);
    r.exactKeys(o, at, {QStringLiteral("number"), QStringLiteral("name"), QStringLiteral("price"), QStringLiteral("tax")});
    const auto number = r.integer(o, at, QStringLiteral("number"));
    // The number repeats the position, so lines that were swapped or copied in an editor are
    // noticed even when their count is still right. The item at index 3 must say 3. Without a
    // readable number the fault is already kept and nothing is compared.
    if (number && *number != d) r.fail(member(at, QStringLiteral("number")), t::WrongNumber.arg(d));
    rows[d].name = r.field(o, at, QStringLiteral("name"), kDepartmentNameChars);
    // Prices are checked in the unit set by the tax rates, which the caller passes in as
    // fractions.
    rows[d].price = r.decimal(o, at, QStringLiteral("price"),
                              [fractions](const QString& s) { return priceHolds(s, fractions); });
    rows[d].taxIndex = r.taxIndex(o, at, QStringLiteral("tax"));
  }
  return rows;
}

std::vector<ArticleRow> readArticles(Reader& r, const QJsonValue& v, const QString& path, bool fractions) {
  // Full length from the start, so article n can be put at n - 1 and the list has its size even
  // when the loop ends early.
  std::vector<ArticleRow> rows(kArticleCount);
  const QJsonArray a = r.array(v, path, kArticleCount);
  for (qsizetype i = 0; i < a.size() && !r.failed(); ++i) {
    const QString at = item(path, i);
    const QJsonObject o = r.object(a[i], at);
    r.exactKeys(o, at, {QStringLiteral("number"), QStringLiteral("name"), QStringLiteral("barcode"),
                        QStringLiteral("department"), QStringLiteral("price"), QStringLiteral("tax")});
    const auto number = r.integer(o, at, QStringLiteral("number"));
    // Articles count from 1: the item at index 0 must carry the number 1.
    if (number && *number != i + 1) r.fail(member(at, QStringLiteral("number")), t::WrongNumber.arg(i + 1));
    ArticleRow& row = rows[i];
    row.name = r.field(o, at, QStringLiteral("name"), kArticleNameChars);
    row.barcode = r.digits(o, at, QStringLiteral("barcode"), kArticleBarcodeChars);
    // The register keeps the department in a byte.
    const auto department = r.integer(o, at, QStringLiteral("department"));
    if (department && (*department < 0 || *department > 255))
      r.fail(member(at, QStringLiteral("department")), t::OutOfRange);
    // A row holds the department as text, so the checked number is turned back into one: 7 becomes
    // "7". The text is empty only after a fault.
    row.department = department ? QString::number(*department) : QString();
    row.price = r.decimal(o, at, QStringLiteral("price"),
                          [fractions](const QString& s) { return priceHolds(s, fractions); });
    const int tax = r.taxIndex(o, at, QStringLiteral("tax"));
    // An article row keeps the letter itself where a department row keeps its index, so -1 becomes
    // an empty text here.
    row.taxLetter = tax >= 0 ? taxLetter(tax) : QString();
  }
  return rows;
}

CashierList readCashiers(Reader& r, const QJsonObject& o, const QString& path, bool passwords) {
  QStringList keys{QStringLiteral("list")};
  // The flag changes the set of keys asked for. A password in a file marked as having none is
  // refused as an unknown key, and a file marked as having them must give every one, though a
  // password itself may be empty.
  if (passwords) keys << QStringLiteral("adminPassword") << QStringLiteral("servicePassword");
  r.exactKeys(o, path, keys);
  CashierList list;
  if (passwords) {
    list.adminPassword = r.digits(o, path, QStringLiteral("adminPassword"), kPasswordMaxDigits);
    list.servicePassword = r.digits(o, path, QStringLiteral("servicePassword"), kPasswordMaxDigits);
  }
  const QString listPath = member(path, QStringLiteral("list"));
  const QJsonArray a = r.array(o.value(QStringLiteral("list")), listPath, kCashierCount);
  for (qsizetype i = 0; i < a.size() && !r.failed(); ++i) {
    const QString at = item(listPath, i);
    const QJsonObject c = r.object(a[i], at);
    QStringList rowKeys{QStringLiteral("number"), QStringLiteral("name")};
    if (passwords) rowKeys << QStringLiteral("password");
    r.exactKeys(c, at, rowKeys);
    const auto number = r.integer(c, at, QStringLiteral("number"));
    // Cashiers count from 1 in the file and from 0 in the list.
    if (number && *number != i + 1) r.fail(member(at, QStringLiteral("number")), t::WrongNumber.arg(i + 1));
    list.cashiers[i].name = r.field(c, at, QStringLiteral("name"), kCashierNameBytes);
    if (passwords) list.cashiers[i].password = r.digits(c, at, QStringLiteral("password"), kPasswordMaxDigits);
  }
  return list;
}

CurrencyTexts readCurrencies(Reader& r, const QJsonValue& v, const QString& path) {
  CurrencyTexts out;
  const QJsonArray a = r.array(v, path, kCurrencyCount);
  for (qsizetype i = 0; i < a.size() && !r.failed(); ++i) {
    const QString at = item(path, i);
    const QJsonObject o = r.object(a[i], at);
    r.exactKeys(o, at, {QStringLiteral("name"), QStringLiteral("rate")});
    out[i].name = r.field(o, at, QStringLiteral("name"), kCurrencyNameBytes);
    // The rate must have at most two decimals, by the check of the form in decimal, and must also
    // be one that parseCurrencyRate takes with a point as its separator.
    out[i].rate = r.decimal(o, at, QStringLiteral("rate"),
                            [](const QString& s) { return parseCurrencyRate(s, u'.').has_value(); });
  }
  return out;
}

LogoData readLogo(Reader& r, const QJsonObject& o, const QString& path) {
  r.exactKeys(o, path, {QStringLiteral("print"), QStringLiteral("rows")});
  LogoData logo;
  logo.print = r.boolean(o, path, QStringLiteral("print"));
  const QString rowsPath = member(path, QStringLiteral("rows"));
  const QJsonArray a = r.array(o.value(QStringLiteral("rows")), rowsPath, kLogoHeight);
  for (qsizetype y = 0; y < a.size() && !r.failed(); ++y) {
    const QString at = item(rowsPath, y);
    // Reader::string works on members of an object, so an item of an array has its type tested
    // here.
    if (!a[y].isString()) {
      r.fail(at, t::WrongType.arg(t::TypeText));
      break;
    }
    const QString row = a[y].toString();
    // The width must be right before the loop below reads row[x] up to kLogoWidth.
    if (row.size() != kLogoWidth) {
      r.fail(at, t::LogoRowWidth.arg(kLogoWidth).arg(row.size()));
      break;
    }
    for (int x = 0; x < kLogoWidth; ++x) {
      // Only black dots are set; a white mark leaves the dot as a new LogoData has it. Any other
      // character is a fault of the whole row, named by the row's path and without its column.
      if (row[x] == QLatin1Char(kBlack))
        logo.bitmap.setDot(x, int(y), true);
      else if (row[x] != QLatin1Char(kWhite))
        r.fail(at, t::LogoRowMarks);
    }
  }
  return logo;
}

ClockInfo readClock(Reader& r, const QJsonObject& o, const QString& path) {
  // Both keys must be there, but either may be null, which leaves that moment without a value.
  r.exactKeys(o, path, {QStringLiteral("time"), QStringLiteral("lowerBound")});
  ClockInfo clock;
  // As the clock read gives them: wall-clock readings (see wallClock).
  if (const auto m = r.moment(o, path, QStringLiteral("time"))) clock.clock = wallClock(m->first, m->second);
  if (const auto m = r.moment(o, path, QStringLiteral("lowerBound"))) clock.lowerBound = wallClock(m->first, m->second);
  return clock;
}

// The keys that stand beside the areas at the top of the file. profileFromJson refuses any it does
// not find here and asks for each one listed, so a header key added to profileTree must be added
// here too, or files written by the program would no longer load.
const QStringList kHeaderKeys = {QStringLiteral("format"),         QStringLiteral("version"),
                                 QStringLiteral("model"),          QStringLiteral("registerSerial"),
                                 QStringLiteral("fmSerial"),       QStringLiteral("readAt"),
                                 QStringLiteral("passwords")};

ProfileRead refused(const QString& message, const QString& key = {}) {
  // Only the message and the key are filled in, with no profile set, so a caller has nothing half
  // read to use by mistake.
  ProfileRead out;
  out.error = message;
  out.key = key;
  return out;
}

// A key as a message names it: a made-up key of a megabyte is cut short.
QString named(const QString& key) {
  constexpr qsizetype kLongest = 80;
  // A longer key keeps its first 79 characters and gets an ellipsis, so the result is at most 80
  // characters long.
  return key.size() <= kLongest ? key : key.left(kLongest - 1) + QChar(0x2026);
}

}  // namespace

namespace {

Json profileTree(const RegisterProfile& p) {
  // A model id without a name is written as four hex digits, so 26 gives "0x001a" and the id is
  // not lost. Reading takes only the names modelFromName knows, so such a file does not load as a
  // profile.
  const QString model = modelName(p.modelId);
  Json root = Json::object();
  // The order of these calls is the order in the file. The file's text and the list of fields both
  // come from this tree, so their keys and their order cannot drift apart.
  root.add(QStringLiteral("format"), Json::text(kProfileFormatName))
      .add(QStringLiteral("version"), Json::integer(p.version))
      .add(QStringLiteral("model"), Json::text(model.isEmpty() ? QStringLiteral("0x%1").arg(p.modelId, 4, 16, QLatin1Char('0')) : model))
      .add(QStringLiteral("registerSerial"), Json::text(p.registerSerial))
      .add(QStringLiteral("fmSerial"), Json::text(p.fmSerial))
      .add(QStringLiteral("readAt"), Json::text(readAtText(p.readAt)))
      .add(QStringLiteral("passwords"), Json::boolean(p.passwordsIncluded))
      .add(areaKey(ProfileArea::Identity), optionalArea(p.identity, identityJson))
      .add(areaKey(ProfileArea::Merchant), optionalArea(p.merchant, merchantJson))
      .add(areaKey(ProfileArea::Messages), optionalArea(p.messages, messagesJson))
      .add(areaKey(ProfileArea::TaxRates), optionalArea(p.taxRates, taxRatesJson))
      .add(areaKey(ProfileArea::Departments), optionalArea(p.departments, departmentsJson))
      .add(areaKey(ProfileArea::Articles), optionalArea(p.articles, articlesJson))
      .add(areaKey(ProfileArea::Cashiers),
           optionalArea(p.cashiers, [&p](const CashierList& l) { return cashiersJson(l, p.passwordsIncluded); }))
      .add(areaKey(ProfileArea::Currencies), optionalArea(p.currencies, currenciesJson))
      .add(areaKey(ProfileArea::Logo), optionalArea(p.logo, logoJson))
      .add(areaKey(ProfileArea::Clock), optionalArea(p.clock, clockJson));
  return root;
}

}  // namespace

QByteArray profileToJson(const RegisterProfile& p) {
  // toText ends without a line end, so the one a text file should close with is added here.
  return (profileTree(p).toText() + u'\n').toUtf8();
}

std::vector<std::pair<QString, QString>> profileFields(const RegisterProfile& p) {
  // An area that is not held appears as one field, the area's key with the value null. With
  // passwordsIncluded set the passwords are among the fields as plain digits, so whoever shows the
  // fields has to mask them.
  return profileTree(p).leaves();
}

ProfileRead profileFromJson(QByteArrayView bytes) {
  // Checked before any other work, so that an oversized input is neither decoded nor parsed.
  if (bytes.size() > kMaxProfileBytes) return refused(t::FileTooLarge.arg(kMaxProfileBytes / (1024 * 1024)));
  // A byte order mark is not part of the JSON text. With it cut off, the offset in a syntax error
  // counts from the first byte after it.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  {
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would wait for the rest in a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The text itself is not used, but it has to be made: the call returns an object that decodes
    // only when it becomes a QString, and hasError tells nothing before that.
    const QString decoded = utf8(bytes);
    if (utf8.hasError()) return refused(t::NotUtf8);
  }
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return refused(t::NotJson.arg(parseError.offset).arg(parseError.errorString()));
  if (!doc.isObject()) return refused(t::NotProfile);
  // This needs text that has parsed, and it goes back to the bytes because the document has
  // already dropped one of two equal keys. An empty key given twice at the top is not seen here,
  // but the check for unknown keys below refuses it.
  if (const QString dup = firstDuplicateKey(bytes); !dup.isEmpty())
    return refused(t::KeyFault.arg(named(dup), t::DuplicateKey), named(dup));

  const QJsonObject root = doc.object();
  Reader r;
  RegisterProfile p;
  // The format and its version first: a newer file is refused as newer,
  // whatever keys it has.
  const QString format = QStringLiteral("format"), version = QStringLiteral("version");
  if (!root.contains(format)) r.fail(format, t::MissingKey);
  if (r.string(root, {}, format) != kProfileFormatName) r.fail(format, t::NotThisFormat);
  if (!root.contains(version)) r.fail(version, t::MissingKey);
  // Version 0 is bad, 1 is taken and 2 is refused as newer. The later checks still run after a
  // refusal, but they cannot replace the fault kept here.
  if (const auto v = r.integer(root, {}, version)) {
    if (*v < 1)
      r.fail(version, t::BadVersion);
    else if (*v > kProfileFormatVersion)
      r.fail(version, t::NewerVersion.arg(*v).arg(kProfileFormatVersion));
    else
      p.version = int(*v);
  }

  QStringList keys = kHeaderKeys;
  for (ProfileArea area : kProfileAreas) keys << areaKey(area);
  // As in exactKeys, unknown keys come before missing ones. The check is written out here because
  // an area has messages of its own, both for an unknown key and for a missing one.
  for (auto it = root.begin(); it != root.end(); ++it)
    if (!keys.contains(it.key())) r.fail(it.key(), t::UnknownKeyOrArea);
  for (const QString& k : kHeaderKeys)
    if (!root.contains(k)) r.fail(k, t::MissingKey);
  for (ProfileArea area : kProfileAreas)
    if (!root.contains(areaKey(area))) r.fail(areaKey(area), t::MissingArea);

  const QString model = r.string(root, {}, QStringLiteral("model"));
  // A value that was no string arrives here as an empty text and finds no model; the wrong type is
  // already kept as the fault.
  if (const auto id = modelFromName(model))
    p.modelId = *id;
  else
    r.fail(QStringLiteral("model"), t::UnknownModel);
  p.registerSerial = r.field(root, {}, QStringLiteral("registerSerial"), kSerialChars);
  p.fmSerial = r.field(root, {}, QStringLiteral("fmSerial"), kSerialChars);
  const auto readAt = parseMoment(r.string(root, {}, QStringLiteral("readAt")), u'T', u"HH:mm:ss", true);
  // Made as UTC from its parts, so the time zone of this computer plays no part. readAtText writes
  // the same text again from it.
  if (readAt.first.isValid())
    p.readAt = QDateTime(readAt.first, readAt.second, Qt::UTC);
  else
    r.fail(QStringLiteral("readAt"), t::BadMoment.arg(kReadAtExample));
  // Must be read before the areas, since readCashiers chooses its keys by it.
  p.passwordsIncluded = r.boolean(root, {}, QStringLiteral("passwords"));

  // Each area: an object (a list for some), or null when not held.
  for (ProfileArea area : kProfileAreas) {
    if (r.failed()) break;
    const QString k = areaKey(area);
    const QJsonValue v = root.value(k);
    // The area stays without a value, so has() and a restore can tell that the file does not hold
    // it.
    if (v.isNull()) continue;
    const bool isList = area == ProfileArea::Messages || area == ProfileArea::Departments ||
                        area == ProfileArea::Articles || area == ProfileArea::Currencies;
    // Tested here and not in Reader::object or Reader::array, because at this level null is
    // allowed too and the message has to say so.
    if (isList ? !v.isArray() : !v.isObject()) {
      r.fail(k, t::WrongType.arg(isList ? t::TypeArrayOrNull : t::TypeObjectOrNull));
      break;
    }
    // Empty for a list; the readers of lists take v itself.
    const QJsonObject o = v.toObject();
    switch (area) {
      case ProfileArea::Identity:
        p.identity = readIdentity(r, o, k);
        // The identity of a profile read from a file carries the serial numbers of its header, so
        // both places agree.
        p.identity->registerSerial = p.registerSerial;
        p.identity->fmSerial = p.fmSerial;
        break;
      case ProfileArea::Merchant: p.merchant = readMerchant(r, o, k); break;
      case ProfileArea::Messages: p.messages = readMessages(r, v, k); break;
      case ProfileArea::TaxRates: p.taxRates = readTaxRates(r, o, k); break;
      case ProfileArea::Departments: p.departments = readDepartments(r, v, k, p.fractions()); break;
      case ProfileArea::Articles: p.articles = readArticles(r, v, k, p.fractions()); break;
      case ProfileArea::Cashiers: p.cashiers = readCashiers(r, o, k, p.passwordsIncluded); break;
      case ProfileArea::Currencies: p.currencies = readCurrencies(r, v, k); break;
      case ProfileArea::Logo: p.logo = readLogo(r, o, k); break;
      case ProfileArea::Clock: p.clock = readClock(r, o, k); break;
    }
  }
  // A fault in any header field or area ends here, and p is dropped with all that was read. The
  // key is given twice, once inside the message and once by itself for the caller.
  if (r.failed()) return refused(t::KeyFault.arg(named(r.key()), r.reason()), named(r.key()));
  ProfileRead out;
  out.profile = std::move(p);
  return out;
}

QString saveProfile(const QString& path, const RegisterProfile& profile, int* systemCode) {
  // A file with passwords is written with access for its owner only; any other is saved with
  // FileAccess::Keep. The whole text is built first, then given to replaceFile in one piece.
  return replaceFile(path, profileToJson(profile),
                     profile.passwordsIncluded ? FileAccess::OwnerOnly : FileAccess::Keep, systemCode);
}

ProfileRead loadProfile(const QString& path) {
  QFile in;
  QString error;
  int code = 0;
  // Only a regular file is read. When opening fails, the system's code goes along with the error
  // text.
  switch (openRegularFile(path, in, error, code)) {
    case RegularFileOpen::NotRegular: return refused(t::NotRegularFile);
    case RegularFileOpen::Failed: {
      ProfileRead out = refused(error);
      out.systemCode = code;
      return out;
    }
    case RegularFileOpen::Opened: break;
  }
  // The size is tested before reading, so that a huge file is not taken into memory just to be
  // refused.
  if (in.size() > kMaxProfileBytes) return refused(t::FileTooLarge.arg(kMaxProfileBytes / (1024 * 1024)));
  // One byte more than allowed tells a file that grew since its size was taken.
  const QByteArray bytes = in.read(kMaxProfileBytes + 1);
  // A read that fails partway still returns the bytes it got. Without this check the user would be
  // told of broken JSON instead of the read error.
  if (in.error() != QFileDevice::NoError) return refused(in.errorString());
  return profileFromJson(bytes);
}

}  // namespace orvo
