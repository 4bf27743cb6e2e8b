/*
 * Checks the step between a stored profile, whose decimals use a point, and the codecs, which take
 * the separator as an argument. Values go through toExchange(), an encoder, the matching decoder
 * and fromExchange(), and must come back equal to the profile they started from. The tax rates are
 * checked against raw bytes going out and, in the second test, against a decoded answer coming in.
 */
#include "profile/profile.h"

#include "printers.h"
#include "profilefixture.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

// What a profile holds goes to the area's codec as the exchange would send
// it under either separator, and what the codec reads back comes into the
// profile as it was.
TEST(ProfileDecimals, CrossToTheCodecsUnderEitherSeparator) {
  const RegisterProfile p = fullProfile();
  for (const QChar sep : {QChar(u','), QChar(u'.')}) {
    SCOPED_TRACE(QString(sep).toStdString());
    const DepartmentRows departments = toExchange(*p.departments, sep);
    // The profile holds "30.5". Only the comma shows that toExchange() converts at all, since
    // under the point the text stays the same.
    if (sep == u',') {
      EXPECT_EQ(departments[3].price, "30,5");
    }
    const DepartmentPayload payload = encodeDepartments(departments, p.fractions(), sep);
    ASSERT_TRUE(payload.valid);
    EXPECT_EQ(fromExchange(decodeDepartments(payload.payload, p.fractions(), sep), sep), *p.departments);

    const auto currencies = encodeCurrencies(toExchange(*p.currencies, sep), sep);
    ASSERT_TRUE(currencies);
    EXPECT_EQ(fromExchange(decodeCurrencies(*currencies, sep), sep), *p.currencies);

    // Article numbers start at 1 and rows at 0, hence n - 1. The three numbers take the first two
    // articles and number 3000.
    for (int n : {1, 2, 3000}) {
      const std::vector<ArticleRow> rows = toExchange(*p.articles, sep);
      const ArticlePayload article = articlePayload(n, rows[n - 1], p.fractions(), sep);
      ASSERT_TRUE(article.valid) << n;
      EXPECT_EQ(fromExchange(std::vector{decodeArticle(article.payload, p.fractions(), sep).row}, sep)[0],
                (*p.articles)[n - 1]);
    }

    const TaxRateValues rates = toExchange(*p.taxRates, sep);
    // Nine rates take two bytes each, low byte first, in hundredths: 20 becomes 2000 = 0x07d0,
    // sent as d0 07, and 8.5 becomes 850 = 0x0352, sent as 52 03. A rate not set is sent as ff ff.
    const TaxRatePayload sent = encodeTaxRates(rates.rates, sep, rates.fractions, rates.changeDate, rates.changeTime);
    ASSERT_TRUE(sent.valid);
    // 20, 10, 0, none, 8.5, 99.99, none, 0.01, none
    EXPECT_EQ(sent.payload.left(18).toHex(), "d007e8030000ffff52030f27ffff0100ffff");
  }
}

TEST(ProfileDecimals, TaxRateReadAsTheProfileHoldsIt) {
  // Counts are hundredths of a percent. 10000 would be 100 percent and reads as empty, just like
  // kRateNotSet, while 0 is a real rate.
  const std::array<std::uint16_t, kTaxGroups> counts = {2000, 850, 9999, 10000, kRateNotSet, 0, 1, 10, 1200};
  const QByteArray answer = encodeTaxRateResponse(counts, false, QDate(2005, 6, 7), QTime(14, 30), 3);
  // Decoded with a comma, yet "8.5" is expected: taxRateValues() brings the text back to the
  // point.
  const TaxRateValues v = taxRateValues(decodeTaxRates(answer, u','));
  const std::array<QString, kTaxGroups> expected = {"20", "8.5", "99.99", "", "", "0", "0.01", "0.1", "12"};
  EXPECT_EQ(v.rates, expected);
  EXPECT_FALSE(v.fractions);
  EXPECT_EQ(v.changeDate, QDate(2005, 6, 7));
  EXPECT_EQ(v.changeTime, QTime(14, 30));

  // No change reported yet: no moment.
  const TaxRateValues fresh =
      taxRateValues(decodeTaxRates(encodeTaxRateResponse(counts, true, QDate(2005, 6, 7), QTime(14, 30), 0xFF), u'.'));
  EXPECT_FALSE(fresh.changeDate.isValid());
  EXPECT_FALSE(fresh.changeTime.isValid());
  EXPECT_TRUE(fresh.fractions);
}

}  // namespace
