/*
 * Names the areas of a register profile, tells which of them a profile holds, and converts decimal
 * texts between a point and a display separator. The toExchange() and fromExchange() overloads
 * come down to swapMark() on one text: the first turns points into the separator, the second does
 * the reverse. The list overloads change only rates or prices and work on copies. taxRateValues()
 * turns a decoded register answer into rates with a point, the form fromExchange() also gives.
 */
#include "profile/profile.h"

#include "link/registerstate.h"
#include "link/texttable.h"
#include "params/encodings.h"

namespace orvo {

QString areaKey(ProfileArea area) {
  // With no default case, a compiler can warn when a new area lacks a key; a value outside the
  // enum ends in an empty text.
  switch (area) {
    case ProfileArea::Identity: return QStringLiteral("identity");
    case ProfileArea::Merchant: return QStringLiteral("merchant");
    case ProfileArea::Messages: return QStringLiteral("messages");
    case ProfileArea::TaxRates: return QStringLiteral("taxRates");
    case ProfileArea::Departments: return QStringLiteral("departments");
    case ProfileArea::Articles: return QStringLiteral("articles");
    case ProfileArea::Cashiers: return QStringLiteral("cashiers");
    case ProfileArea::Currencies: return QStringLiteral("currencies");
    case ProfileArea::Logo: return QStringLiteral("logo");
    case ProfileArea::Clock: return QStringLiteral("clock");
  }
  return {};
}

QString areaTitle(ProfileArea area) {
  namespace t = text::profile;
  switch (area) {
    case ProfileArea::Identity: return t::AreaIdentity;
    case ProfileArea::Merchant: return t::AreaMerchant;
    case ProfileArea::Messages: return t::AreaMessages;
    case ProfileArea::TaxRates: return t::AreaTaxRates;
    case ProfileArea::Departments: return t::AreaDepartments;
    case ProfileArea::Articles: return t::AreaArticles;
    case ProfileArea::Cashiers: return t::AreaCashiers;
    case ProfileArea::Currencies: return t::AreaCurrencies;
    case ProfileArea::Logo: return t::AreaLogo;
    case ProfileArea::Clock: return t::AreaClock;
  }
  return {};
}

// An id other than these two gives an empty name, which modelFromName() in turn refuses.
QString modelName(std::uint16_t modelId) {
  if (modelId == kModelTarvel) return QStringLiteral("Tarvel");
  if (modelId == kModelOrdin) return QStringLiteral("Ordin");
  return {};
}

// The match is exact, including case, so the spellings here and in modelName() must stay the same
// for a name to convert back to its id.
std::optional<std::uint16_t> modelFromName(const QString& name) {
  if (name == QLatin1String("Tarvel")) return kModelTarvel;
  if (name == QLatin1String("Ordin")) return kModelOrdin;
  return std::nullopt;
}

// An area counts as present once its optional holds a value, even one whose texts are all empty.
bool RegisterProfile::has(ProfileArea area) const {
  switch (area) {
    case ProfileArea::Identity: return identity.has_value();
    case ProfileArea::Merchant: return merchant.has_value();
    case ProfileArea::Messages: return messages.has_value();
    case ProfileArea::TaxRates: return taxRates.has_value();
    case ProfileArea::Departments: return departments.has_value();
    case ProfileArea::Articles: return articles.has_value();
    case ProfileArea::Cashiers: return cashiers.has_value();
    case ProfileArea::Currencies: return currencies.has_value();
    case ProfileArea::Logo: return logo.has_value();
    case ProfileArea::Clock: return clock.has_value();
  }
  return false;
}

namespace {
QString swapMark(QString text, QChar from, QChar to) {
  // Every occurrence is replaced without parsing: with a comma as separator, toExchange() makes
  // "12.50" into "12,50", and text that is no number is treated the same way.
  if (from != to) text.replace(from, to);
  return text;
}
}  // namespace

QString toExchange(const QString& decimal, QChar sep) { return swapMark(decimal, u'.', sep); }
QString fromExchange(const QString& decimal, QChar sep) { return swapMark(decimal, sep, u'.'); }

// Each rate goes through the text overload; the fractions setting, date and time stay as they are.
TaxRateValues toExchange(TaxRateValues values, QChar sep) {
  for (QString& rate : values.rates) rate = toExchange(rate, sep);
  return values;
}
TaxRateValues fromExchange(TaxRateValues values, QChar sep) {
  for (QString& rate : values.rates) rate = fromExchange(rate, sep);
  return values;
}

DepartmentRows toExchange(DepartmentRows rows, QChar sep) {
  for (DepartmentRow& row : rows) row.price = toExchange(row.price, sep);
  return rows;
}
DepartmentRows fromExchange(DepartmentRows rows, QChar sep) {
  for (DepartmentRow& row : rows) row.price = fromExchange(row.price, sep);
  return rows;
}

std::vector<ArticleRow> toExchange(std::vector<ArticleRow> rows, QChar sep) {
  for (ArticleRow& row : rows) row.price = toExchange(row.price, sep);
  return rows;
}
std::vector<ArticleRow> fromExchange(std::vector<ArticleRow> rows, QChar sep) {
  for (ArticleRow& row : rows) row.price = fromExchange(row.price, sep);
  return rows;
}

CurrencyTexts toExchange(CurrencyTexts currencies, QChar sep) {
  for (CurrencyText& c : currencies) c.rate = toExchange(c.rate, sep);
  return currencies;
}
CurrencyTexts fromExchange(CurrencyTexts currencies, QChar sep) {
  for (CurrencyText& c : currencies) c.rate = fromExchange(c.rate, sep);
  return currencies;
}

TaxRateValues taxRateValues(const TaxRateInfo& info) {
  TaxRateValues out;
  // Counts above 9999, 0xFFFF among them, become an empty text rather than the "**,**" of
  // rateTexts; the point is fixed, so the result does not depend on the display separator.
  for (int k = 0; k < kTaxGroups; ++k)
    out.rates[k] = info.counts[k] > kMaxRateCount ? QString() : amountToText(info.counts[k], true, u'.');
  out.fractions = info.fractions;
  // With no known moment of change, date and time both stay null, so neither is set without the
  // other.
  if (info.changedAt) {
    out.changeDate = info.changedAt->date();
    out.changeTime = info.changedAt->time();
  }
  return out;
}

}  // namespace orvo
