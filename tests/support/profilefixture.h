/*
 * Builds one fixed RegisterProfile in memory for tests that need a filled one. Each area is made
 * up on its own, many in a local struct, and assigned to its member of the profile, which is
 * returned by value, so a caller can change its copy freely. The header fields come first because
 * the identity area takes both serial numbers from them.
 */
#pragma once
#include "link/registerstate.h"
#include "params/moment.h"
#include "params/taxletters.h"
#include "profile/profile.h"

#include <QDateTime>
#include <QString>

// A register profile holding every area, each field with a value of its own,
// as a backup with passwords would read it.
inline orvo::RegisterProfile fullProfile() {
  using namespace orvo;
  RegisterProfile p;
  p.modelId = kModelOrdin;
  p.registerSerial = QStringLiteral("OR123456");
  p.fmSerial = QStringLiteral("OR12345678901");
  p.readAt = QDateTime(QDate(2025, 3, 1), QTime(9, 15, 30), Qt::UTC);
  p.passwordsIncluded = true;

  IdentityInfo id;
  // Copied from the header, so the two places that hold each serial number agree.
  id.registerSerial = p.registerSerial;
  id.fmSerial = p.fmSerial;
  id.taxNumber = QStringLiteral("ПИБ:101234567");
  id.fiscalized = true;
  id.commissioned = wallClock(QDate(2006, 1, 10), QTime(8, 0));
  p.identity = id;

  // The double quotes and the backslash must be escaped in formats such as JSON, so a lost escape
  // changes these texts.
  p.merchant = MerchantData{QStringLiteral("Пекара \"Зора\""), QStringLiteral("Објекат 2"),
                            QStringLiteral("Булевар 12\\3"), QStringLiteral("011/123-456"),
                            QStringLiteral("07654321")};

  p.messages = MessageLines{{{QStringLiteral("Хвала на посети"), true},
                             {QStringLiteral("Дођите опет"), false},
                             {QString(), false},
                             {QStringLiteral("www.zora.rs"), true}}};

  TaxRateValues rates;
  rates.rates = {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0"), QString(),
                 QStringLiteral("8.5"), QStringLiteral("99.99"), QString(), QStringLiteral("0.01"), QString()};
  rates.fractions = true;
  rates.changeDate = QDate(2005, 6, 7);
  rates.changeTime = QTime(14, 30);
  p.taxRates = rates;

  DepartmentRows departments;
  // Department 3 gets "Одељење 3", "30.5" and 3; d % 9 keeps the last value within 0 to 8, so a
  // department 9 would get 0 again.
  for (int d = 0; d < kDepartments; ++d)
    departments[d] = {QStringLiteral("Одељење %1").arg(d), QStringLiteral("%1.5").arg(d * 10), d % 9};
  p.departments = departments;

  std::vector<ArticleRow> articles(kArticleCount);
  // Article n sits at index n - 1; the three assignments after the loop replace these defaults.
  for (int n = 1; n <= kArticleCount; ++n)
    articles[n - 1] = {QString(), QString(), QStringLiteral("0"), QStringLiteral("0"), taxLetter(0)};
  articles[0] = {QStringLiteral("Хлеб бели 500 г"), QStringLiteral("8600000000017"), QStringLiteral("1"),
                 QStringLiteral("45.5"), taxLetter(3)};
  articles[1] = {QStringLiteral("Mleko 1 l"), QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("119.99"),
                 taxLetter(7)};
  // Article 3000, so kArticleCount must be at least 3000: the vector's [] does not check its
  // index.
  articles[2999] = {QStringLiteral("Последњи"), QString(), QStringLiteral("9"), QStringLiteral("1"), taxLetter(8)};
  p.articles = articles;

  CashierList cashiers;
  cashiers.adminPassword = QStringLiteral("24682468");
  cashiers.servicePassword = QStringLiteral("13571357");
  for (int k = 0; k < kCashierCount; ++k)
    cashiers.cashiers[k] = {QStringLiteral("Касир %1").arg(k + 1), QString::number(90001 + k)};
  p.cashiers = cashiers;

  p.currencies = CurrencyTexts{{{QStringLiteral("EUR"), QStringLiteral("117.2")},
                                {QStringLiteral("USD"), QStringLiteral("108.05")},
                                {QStringLiteral("CHF"), QStringLiteral("0")}}};

  LogoData logo;
  logo.print = true;
  // The full line at y = 0 has no counterpart at y = 47, so a bitmap turned upside down compares
  // unequal.
  for (int x = 0; x < kLogoWidth; ++x) logo.bitmap.setDot(x, 0, true);
  logo.bitmap.setDot(0, 47, true);
  logo.bitmap.setDot(95, 47, true);
  logo.bitmap.setDot(48, 24, true);
  p.logo = logo;

  ClockInfo clock;
  clock.clock = wallClock(QDate(2025, 3, 1), QTime(10, 15));
  clock.lowerBound = wallClock(QDate(2006, 1, 10), QTime(8, 0));
  p.clock = clock;
  return p;
}
