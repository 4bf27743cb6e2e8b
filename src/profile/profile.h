#pragma once
#include "params/articlerecord.h"
#include "params/cashiers.h"
#include "params/clock.h"
#include "params/currencies.h"
#include "params/departments.h"
#include "params/identity.h"
#include "params/logo.h"
#include "params/merchant.h"
#include "params/receiptmessages.h"
#include "params/taxrates.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvo {

// The areas a profile can hold, in the order the file lists them.
enum class ProfileArea {
  Identity,
  Merchant,
  Messages,
  TaxRates,
  Departments,
  Articles,
  Cashiers,
  Currencies,
  Logo,
  Clock,
};
inline constexpr std::array<ProfileArea, 10> kProfileAreas = {
    ProfileArea::Identity,    ProfileArea::Merchant, ProfileArea::Messages,   ProfileArea::TaxRates,
    ProfileArea::Departments, ProfileArea::Articles, ProfileArea::Cashiers,   ProfileArea::Currencies,
    ProfileArea::Logo,        ProfileArea::Clock};

// The area's key in the file ("merchant", "taxRates", ...).
QString areaKey(ProfileArea area);
// The area's name as the window shows it.
QString areaTitle(ProfileArea area);

inline constexpr int kProfileFormatVersion = 1;
inline const QString kProfileFormatName = QStringLiteral("orvo-register-profile");

// "Tarvel" or "Ordin" for the two model ids; empty for any other.
QString modelName(std::uint16_t modelId);
// The id of a model name; none for a name that is neither.
std::optional<std::uint16_t> modelFromName(const QString& name);

// A whole register as plain values: what a backup read, what a profile file
// holds, what a restore writes.
//
// Each area is the plain struct its exchange reads and writes, so a restore
// hands it on as it is, with one exception: decimal texts (department and
// article prices, tax rates, currency rates) are held with a point whatever
// the locale, as the file writes them, and cross to an exchange through
// toExchange and fromExchange below. Inside a profile they are therefore
// comparable and locale-free; at the exchange they carry the locale's
// separator, as the window's fields do. In detail:
//  - taxRates: a rate of "" is a group without a rate; changeDate and
//    changeTime are the register's last change as it reported it (invalid
//    when it reported none), kept for reference;
//  - departments, articles: prices count in the register's unit, as the
//    taxRates' fractions setting says (hundredths when the profile holds no
//    tax rates); a department taxIndex of -1 and an article's empty tax
//    letter are a tax byte without a letter, as a read gives them;
//  - articles: all 3000, article n at n - 1;
//  - cashiers: the passwords are empty unless passwordsIncluded;
//  - identity: its two serial numbers are the profile's own (registerSerial,
//    fmSerial); it and the clock are recorded for reference and never
//    written back.
struct RegisterProfile {
  int version = kProfileFormatVersion;
  std::uint16_t modelId = 0;
  QString registerSerial;
  QString fmSerial;
  QDateTime readAt;  // UTC, to the second
  bool passwordsIncluded = false;

  std::optional<IdentityInfo> identity;
  std::optional<MerchantData> merchant;
  std::optional<MessageLines> messages;
  std::optional<TaxRateValues> taxRates;
  std::optional<DepartmentRows> departments;
  std::optional<std::vector<ArticleRow>> articles;
  std::optional<CashierList> cashiers;
  std::optional<CurrencyTexts> currencies;
  std::optional<LogoData> logo;
  std::optional<ClockInfo> clock;

  bool has(ProfileArea area) const;
  // Whether prices count hundredths: the tax rates' setting, on when the
  // profile holds no tax rates.
  bool fractions() const { return taxRates ? taxRates->fractions : true; }

  friend bool operator==(const RegisterProfile&, const RegisterProfile&) = default;
};

// The one crossing between a profile's decimal texts (point) and an
// exchange's (the locale's separator sep), per text and per area.
QString toExchange(const QString& decimal, QChar sep);
QString fromExchange(const QString& decimal, QChar sep);
TaxRateValues toExchange(TaxRateValues values, QChar sep);
TaxRateValues fromExchange(TaxRateValues values, QChar sep);
DepartmentRows toExchange(DepartmentRows rows, QChar sep);
DepartmentRows fromExchange(DepartmentRows rows, QChar sep);
std::vector<ArticleRow> toExchange(std::vector<ArticleRow> rows, QChar sep);
std::vector<ArticleRow> fromExchange(std::vector<ArticleRow> rows, QChar sep);
CurrencyTexts toExchange(CurrencyTexts currencies, QChar sep);
CurrencyTexts fromExchange(CurrencyTexts currencies, QChar sep);

// A tax-rate read as a profile holds it: every count in the shortest form
// with a point, a count of 10000 or more as no rate, the moment of the last
// change as its date and time (invalid when the register reported none).
TaxRateValues taxRateValues(const TaxRateInfo& info);

}  // namespace orvo
