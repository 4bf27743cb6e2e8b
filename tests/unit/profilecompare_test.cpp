/*
 * Compares two whole profiles and checks the rows that come out. The tests start from two equal
 * copies of fullProfile(), alter one and name the exact differences expected, with the file as
 * first argument and the register as second. Differences decide matches(); identity rows are kept
 * in a list of their own and do not. Values that differ only in how a number is written, or that
 * change with time, must give no row.
 */
#include "profile/profilecompare.h"

#include "link/texttable.h"
#include "printers.h"
#include "profilefixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvo;

namespace orvo {
// A row as gtest shows it in a failure.
void PrintTo(const ProfileDifference& d, std::ostream* os) {
  *os << areaKey(d.area).toStdString() << " " << d.key.toStdString() << " file=" << d.inFile.toStdString()
      << " register=" << d.inRegister.toStdString();
}
}  // namespace orvo

namespace {

using Change = std::function<void(RegisterProfile&)>;

// The base for the tests below: as equal profiles give nothing, any row found later comes from the
// change made there.
TEST(ProfileCompare, EqualProfilesGiveNoRow) {
  const ProfileComparison c = compareProfiles(fullProfile(), fullProfile());
  EXPECT_TRUE(c.matches());
  EXPECT_TRUE(c.differences.empty());
  EXPECT_TRUE(c.identity.empty());
}

// One field changed on the register's side: exactly its row.
TEST(ProfileCompare, EachChangedFieldIsOneRow) {
  // Row 0 of the logo in fullProfile() is all black, so it is written as 96 marks.
  const QString black = QString(96, u'#');
  // Indexes in the keys start at 0, while tax rates are named by their letter. A value that is not
  // set is shown as "null", which keeps it apart from a rate of "0". An area missing on one side
  // gives a single row for the whole area and not one for each field.
  const struct {
    const char* name;
    Change change;
    std::vector<ProfileDifference> rows;
  } cases[] = {
      {"merchant text", [](RegisterProfile& r) { r.merchant->statNo = "07654322"; },
       {{ProfileArea::Merchant, "merchant.statNo", "07654321", "07654322"}}},
      {"message flag", [](RegisterProfile& r) { (*r.messages)[1].printed = true; },
       {{ProfileArea::Messages, "messages[1].printed", "false", "true"}}},
      {"message text", [](RegisterProfile& r) { (*r.messages)[2].text = "Ново"; },
       {{ProfileArea::Messages, "messages[2].text", "", "Ново"}}},
      {"fractions", [](RegisterProfile& r) { r.taxRates->fractions = false; },
       {{ProfileArea::TaxRates, "taxRates.fractions", "true", "false"}}},
      {"a rate", [](RegisterProfile& r) { r.taxRates->rates[0] = "18"; },
       {{ProfileArea::TaxRates, "taxRates.rates.А", "20", "18"}}},
      {"a rate set", [](RegisterProfile& r) { r.taxRates->rates[3] = "5"; },
       {{ProfileArea::TaxRates, "taxRates.rates.Ђ", "null", "5"}}},
      {"a rate unset", [](RegisterProfile& r) { r.taxRates->rates[2].clear(); },
       {{ProfileArea::TaxRates, "taxRates.rates.Д", "0", "null"}}},
      {"department price", [](RegisterProfile& r) { (*r.departments)[3].price = "30.51"; },
       {{ProfileArea::Departments, "departments[3].price", "30.5", "30.51"}}},
      {"department tax", [](RegisterProfile& r) { (*r.departments)[9].taxIndex = -1; },
       {{ProfileArea::Departments, "departments[9].tax", "А", "null"}}},
      {"article fields", [](RegisterProfile& r) {
         (*r.articles)[2999].name = "Други";
         (*r.articles)[2999].department = "8";
         (*r.articles)[1].barcode = "13";
         (*r.articles)[1].taxLetter = taxLetter(0);
       },
       {{ProfileArea::Articles, "articles[1].barcode", "12", "13"},
        {ProfileArea::Articles, "articles[1].tax", "J", "А"},
        {ProfileArea::Articles, "articles[2999].name", "Последњи", "Други"},
        {ProfileArea::Articles, "articles[2999].department", "9", "8"}}},
      {"cashier name", [](RegisterProfile& r) { r.cashiers->cashiers[15].name = "Нико"; },
       {{ProfileArea::Cashiers, "cashiers.list[15].name", "Касир 16", "Нико"}}},
      {"currency rate", [](RegisterProfile& r) { (*r.currencies)[0].rate = "117.21"; },
       {{ProfileArea::Currencies, "currencies[0].rate", "117.2", "117.21"}}},
      {"logo", [](RegisterProfile& r) {
         r.logo->print = false;
         // One dot changes, but the row as a whole is reported: the last of its 96 marks turns
         // from # into a point.
         r.logo->bitmap.setDot(95, 0, false);
       },
       {{ProfileArea::Logo, "logo.print", "true", "false"},
        {ProfileArea::Logo, "logo.rows[0]", black, black.left(95) + u'.'}}},
      {"area only in the file", [](RegisterProfile& r) { r.currencies.reset(); },
       {{ProfileArea::Currencies, "currencies", text::profile::AreaCurrencies, text::profile::AreaAbsent}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so changes do not add up.
    RegisterProfile reg = fullProfile();
    c.change(reg);
    const ProfileComparison result = compareProfiles(fullProfile(), reg);
    // The lists must be equal in order too. The article case changes number 2999 before number 1,
    // yet the rows come by index and, within an article, by field.
    EXPECT_EQ(result.differences, c.rows);
    EXPECT_FALSE(result.matches());
    EXPECT_TRUE(result.identity.empty());
  }
}

// Prices and rates are numbers: the register's shortest form matches the
// file's trailing zeros.
TEST(ProfileCompare, NumbersCompareByValue) {
  RegisterProfile file = fullProfile();
  (*file.departments)[3].price = "30.50";
  (*file.articles)[0].price = "45.50";
  (*file.articles)[1].department = "02";
  // "8.50" in the file stands against "8.5" in the register, and below "0.00" against "0". A
  // comparison of the texts would report both.
  file.taxRates->rates[4] = "8.50";
  file.taxRates->rates[2] = "0.00";
  (*file.currencies)[2].rate = "0.0";
  // The file is the altered side here, since a person may have typed the zeros.
  EXPECT_TRUE(compareProfiles(file, fullProfile()).matches());
}

// A row for a password may say that the two differ but not what either one is, as the rows are
// meant to be shown.
TEST(ProfileCompare, PasswordsAreComparedButNeverShown) {
  RegisterProfile reg = fullProfile();
  reg.cashiers->adminPassword = "11112222";
  reg.cashiers->cashiers[4].password = "5555";
  // Both columns carry the same mask, so the two sides look alike; it is the presence of the row
  // that tells of the difference.
  const std::vector<ProfileDifference> masked = {
      {ProfileArea::Cashiers, "cashiers.adminPassword", kMaskedPassword, kMaskedPassword},
      {ProfileArea::Cashiers, "cashiers.list[4].password", kMaskedPassword, kMaskedPassword}};
  EXPECT_EQ(compareProfiles(fullProfile(), reg).differences, masked);

  // A file without passwords has none to compare.
  RegisterProfile file = fullProfile();
  // The flag and the emptied fields go together. The register still holds both changed passwords
  // from above, so comparing them with the empty texts would give rows.
  file.passwordsIncluded = false;
  file.cashiers->adminPassword.clear();
  for (Cashier& c : file.cashiers->cashiers) c.password.clear();
  EXPECT_TRUE(compareProfiles(file, reg).matches());
}

// These values differ between two reads of the same register or tell when something was set, so
// counting them would make an unchanged register look different.
TEST(ProfileCompare, ClockAndChangeMomentNeverCount) {
  RegisterProfile reg = fullProfile();
  reg.clock->clock = wallClock(QDate(2026, 1, 1), QTime(0, 0));
  reg.clock->lowerBound.reset();
  reg.taxRates->changeDate = QDate(2026, 1, 1);
  // The moment of reading lies in the header and must not turn up among the identity rows either.
  reg.readAt = reg.readAt.addDays(1);
  const ProfileComparison c = compareProfiles(fullProfile(), reg);
  EXPECT_TRUE(c.matches());
  EXPECT_TRUE(c.identity.empty());
}

// Another register's identity is shown apart and is no difference.
TEST(ProfileCompare, IdentityIsListedApart) {
  RegisterProfile reg = fullProfile();
  reg.modelId = kModelTarvel;
  // Only the serial in the header changes; the copy inside the identity area stays as it was, and
  // one row is expected.
  reg.registerSerial = "TA000001";
  reg.identity->taxNumber = "ПИБ:";
  reg.identity->fiscalized = false;
  reg.identity->commissioned.reset();
  const ProfileComparison c = compareProfiles(fullProfile(), reg);
  // It matches although five identity rows follow: a file from one register can be compared with
  // another, and only the settings count.
  EXPECT_TRUE(c.matches());
  // The model appears by its name, a flag as true or false and a missing moment as "null". The
  // fiscal memory's serial was not changed and has no row.
  const std::vector<ProfileDifference> identity = {
      {ProfileArea::Identity, "model", "Ordin", "Tarvel"},
      {ProfileArea::Identity, "registerSerial", "OR123456", "TA000001"},
      {ProfileArea::Identity, "identity.taxNumber", "ПИБ:101234567", "ПИБ:"},
      {ProfileArea::Identity, "identity.fiscalized", "true", "false"},
      {ProfileArea::Identity, "identity.commissioned", "2006-01-10 08:00", "null"}};
  EXPECT_EQ(c.identity, identity);
}

}  // namespace
