/*
 * Turns two register profiles into rows, one for each compared field whose values differ.
 * compareProfiles hands each settings area, as a pair of optionals, to the area helper, which
 * calls that area's compare function when both sides are present. The compare functions build the
 * field paths and pass both values to a Rows object, whose methods decide what counts as equal for
 * that kind of value and append to the output vector. Identity fields go through a second Rows
 * into a separate list, so they have no effect on matches().
 */
#include "profile/profilecompare.h"

#include "link/texttable.h"
#include "params/decimal.h"
#include "params/taxletters.h"
#include "profile/profiletext.h"

namespace orvo {

namespace {

using profiletext::item;
QString member(const QString& path, const char* key) { return profiletext::member(path, QLatin1String(key)); }

// Values as the file writes them.
QString shown(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString shownOrNull(const QString& s) { return s.isEmpty() ? QStringLiteral("null") : s; }
// An index without a letter reads null here, the same word taxLetterJson puts in the file for it.
QString shownTax(int index) { return profiletext::taxLetterText(index).value_or(QStringLiteral("null")); }
QString shownMoment(const std::optional<QDateTime>& m) {
  return m ? profiletext::momentText(m->date(), m->time()) : QStringLiteral("null");
}

// Two decimal texts with a point hold the same number (to the hundredth,
// which is all any field keeps); texts that are no number compare as texts.
bool sameNumber(const QString& a, const QString& b) {
  // Identical texts are settled before any parsing, so two empty prices are equal. Past this line
  // a text that does not parse makes the pair different.
  if (a == b) return true;
  const auto x = parsePlainNumber(a), y = parsePlainNumber(b);
  if (!x || !y) return false;
  // Both are cut to whole hundredths: "12.5" and "12.50" each give 1250. The units are a magnitude
  // without a sign, so the sign is compared separately, or 3 and -3 would pass as equal.
  const auto cx = x->magnitudeUnits(2, RoundMode::TowardZero), cy = y->magnitudeUnits(2, RoundMode::TowardZero);
  return cx && cy && *cx == *cy && x->negative == y->negative;
}

// Appends the differing fields of one area. It keeps a reference to the caller's vector, which
// must outlive it.
class Rows {
 public:
  Rows(std::vector<ProfileDifference>& out, ProfileArea area) : out_(out), area_(area) {}

  void text(const QString& key, const QString& file, const QString& reg) {
    if (file != reg) add(key, file, reg);
  }
  void flag(const QString& key, bool file, bool reg) {
    if (file != reg) add(key, shown(file), shown(reg));
  }
  void number(const QString& key, const QString& file, const QString& reg) {
    if (!sameNumber(file, reg)) add(key, file, reg);
  }
  // The real values are compared but the mask goes into both columns. In such a row inFile equals
  // inRegister, so the row's presence is the only sign of a difference.
  void password(const QString& key, const QString& file, const QString& reg) {
    if (file != reg) add(key, kMaskedPassword, kMaskedPassword);
  }
  void add(const QString& key, const QString& file, const QString& reg) {
    out_.push_back({area_, key, file, reg});
  }

 private:
  std::vector<ProfileDifference>& out_;
  ProfileArea area_;
};

void compareMerchant(Rows& rows, const MerchantData& f, const MerchantData& r) {
  const QString a = QStringLiteral("merchant");
  rows.text(member(a, "name"), f.name, r.name);
  rows.text(member(a, "premises"), f.premises, r.premises);
  rows.text(member(a, "address"), f.address, r.address);
  rows.text(member(a, "phone"), f.phone, r.phone);
  rows.text(member(a, "statNo"), f.statNo, r.statNo);
}

void compareMessages(Rows& rows, const MessageLines& f, const MessageLines& r) {
  for (int i = 0; i < kMessageLines; ++i) {
    const QString at = item(QStringLiteral("messages"), i);
    rows.text(member(at, "text"), f[i].text, r[i].text);
    rows.flag(member(at, "printed"), f[i].printed, r[i].printed);
  }
}

void compareTaxRates(Rows& rows, const TaxRateValues& f, const TaxRateValues& r) {
  const QString a = QStringLiteral("taxRates");
  rows.flag(member(a, "fractions"), f.fractions, r.fractions);
  for (int k = 0; k < kTaxGroups; ++k) {
    // No rate is not the same as a rate of zero: "" against "0" adds a row reading null and 0,
    // while two empty rates add nothing.
    const bool fileSet = !f.rates[k].isEmpty(), regSet = !r.rates[k].isEmpty();
    if (fileSet != regSet || (fileSet && !sameNumber(f.rates[k], r.rates[k])))
      rows.add(member(a, "rates") + u'.' + taxLetter(k), shownOrNull(f.rates[k]), shownOrNull(r.rates[k]));
  }
}

void compareDepartments(Rows& rows, const DepartmentRows& f, const DepartmentRows& r) {
  for (int d = 0; d < kDepartments; ++d) {
    const QString at = item(QStringLiteral("departments"), d);
    rows.text(member(at, "name"), f[d].name, r[d].name);
    rows.number(member(at, "price"), f[d].price, r[d].price);
    if (f[d].taxIndex != r[d].taxIndex) rows.add(member(at, "tax"), shownTax(f[d].taxIndex), shownTax(r[d].taxIndex));
  }
}

void compareArticles(Rows& rows, const std::vector<ArticleRow>& f, const std::vector<ArticleRow>& r) {
  // The lists may differ in length. Past the end of the shorter one a default row stands in, so
  // what the longer list holds there still shows up as differences.
  const std::size_t n = std::max(f.size(), r.size());
  const ArticleRow none;
  for (std::size_t i = 0; i < n; ++i) {
    const ArticleRow& a = i < f.size() ? f[i] : none;
    const ArticleRow& b = i < r.size() ? r[i] : none;
    // Paths count from zero, so article number 1 is articles[0].
    const QString at = item(QStringLiteral("articles"), int(i));
    rows.text(member(at, "name"), a.name, b.name);
    rows.text(member(at, "barcode"), a.barcode, b.barcode);
    // Departments are compared as integers when both texts parse, so two spellings of one number
    // are equal. If either does not parse, the texts must match exactly.
    const auto da = parseInteger(a.department), db = parseInteger(b.department);
    if (!(da && db ? *da == *db : a.department == b.department))
      rows.add(member(at, "department"), a.department, b.department);
    rows.number(member(at, "price"), a.price, b.price);
    if (a.taxLetter != b.taxLetter) rows.add(member(at, "tax"), shownOrNull(a.taxLetter), shownOrNull(b.taxLetter));
  }
}

void compareCashiers(Rows& rows, const CashierList& f, const CashierList& r, bool passwords) {
  const QString a = QStringLiteral("cashiers");
  // A profile read without passwords holds empty ones. Comparing those with real passwords would
  // report a difference that only means they were not read.
  if (passwords) {
    rows.password(member(a, "adminPassword"), f.adminPassword, r.adminPassword);
    rows.password(member(a, "servicePassword"), f.servicePassword, r.servicePassword);
  }
  for (int k = 0; k < kCashierCount; ++k) {
    const QString at = item(member(a, "list"), k);
    rows.text(member(at, "name"), f.cashiers[k].name, r.cashiers[k].name);
    if (passwords) rows.password(member(at, "password"), f.cashiers[k].password, r.cashiers[k].password);
  }
}

void compareCurrencies(Rows& rows, const CurrencyTexts& f, const CurrencyTexts& r) {
  for (int c = 0; c < kCurrencyCount; ++c) {
    const QString at = item(QStringLiteral("currencies"), c);
    rows.text(member(at, "name"), f[c].name, r[c].name);
    rows.number(member(at, "rate"), f[c].rate, r[c].rate);
  }
}

// One changed dot gives one row showing the whole line on both sides, so the logo adds at most
// kLogoHeight rows and the print flag.
void compareLogo(Rows& rows, const LogoData& f, const LogoData& r) {
  rows.flag(QStringLiteral("logo.print"), f.print, r.print);
  for (int y = 0; y < kLogoHeight; ++y)
    rows.text(item(QStringLiteral("logo.rows"), y), profiletext::logoRowText(f.bitmap, y), profiletext::logoRowText(r.bitmap, y));
}

// Calls compare(file's, register's) when both hold the area, one row when
// only one does.
template <typename T, typename F>
void area(std::vector<ProfileDifference>& out, ProfileArea a, const std::optional<T>& f, const std::optional<T>& r,
          F compare) {
  // When neither side holds the area nothing is added. When one does, its column shows the area's
  // title.
  Rows rows(out, a);
  if (f && r)
    compare(rows, *f, *r);
  else if (f || r)
    rows.add(areaKey(a), f ? areaTitle(a) : text::profile::AreaAbsent, r ? areaTitle(a) : text::profile::AreaAbsent);
}

}  // namespace

ProfileComparison compareProfiles(const RegisterProfile& file, const RegisterProfile& reg) {
  ProfileComparison out;
  auto& d = out.differences;
  // Nothing is sorted afterwards: the order of these calls is the order of the rows.
  area(d, ProfileArea::Merchant, file.merchant, reg.merchant, compareMerchant);
  area(d, ProfileArea::Messages, file.messages, reg.messages, compareMessages);
  area(d, ProfileArea::TaxRates, file.taxRates, reg.taxRates, compareTaxRates);
  area(d, ProfileArea::Departments, file.departments, reg.departments, compareDepartments);
  area(d, ProfileArea::Articles, file.articles, reg.articles, compareArticles);
  // The area helper passes its compare function just the rows and the two values, so this flag
  // travels in the lambda's capture.
  const bool passwords = file.passwordsIncluded && reg.passwordsIncluded;
  area(d, ProfileArea::Cashiers, file.cashiers, reg.cashiers,
       [passwords](Rows& rows, const CashierList& f, const CashierList& r) { compareCashiers(rows, f, r, passwords); });
  area(d, ProfileArea::Currencies, file.currencies, reg.currencies, compareCurrencies);
  area(d, ProfileArea::Logo, file.logo, reg.logo, compareLogo);

  Rows id(out.identity, ProfileArea::Identity);
  if (file.modelId != reg.modelId) id.add(QStringLiteral("model"), modelName(file.modelId), modelName(reg.modelId));
  id.text(QStringLiteral("registerSerial"), file.registerSerial, reg.registerSerial);
  id.text(QStringLiteral("fmSerial"), file.fmSerial, reg.fmSerial);
  // An identity area held by one side alone adds no row here, unlike a settings area. The model
  // and serial numbers above are the profile's own fields and are compared either way.
  if (file.identity && reg.identity) {
    id.text(QStringLiteral("identity.taxNumber"), file.identity->taxNumber, reg.identity->taxNumber);
    id.flag(QStringLiteral("identity.fiscalized"), file.identity->fiscalized, reg.identity->fiscalized);
    id.text(QStringLiteral("identity.commissioned"), shownMoment(file.identity->commissioned),
            shownMoment(reg.identity->commissioned));
  }
  return out;
}

}  // namespace orvo
