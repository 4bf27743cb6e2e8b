#include "profile/profiletext.h"

#include <gtest/gtest.h>

namespace {

// A refusal names the value as the window marks it, counting from 1; a
// script reads it as the file spells the key, lists counted from 0.
TEST(ProfileText, RefusedFieldsAsTheFileSpellsThem) {
  const struct {
    const char* field;
    QString key;
  } cases[] = {
      {"merchant.name", "merchant.name"},
      {"merchant.statno", "merchant.statNo"},
      {"messages.1.text", "messages[0].text"},
      {"rates.2", QStringLiteral("taxRates.rates.Г")},
      {"rates.8", "taxRates.rates.J"},
      {"rates.10", "rates.10"},
      {"departments.4.name", "departments[3].name"},
      {"departments.10.tax", "departments[9].tax"},
      {"articles.17.price", "articles[16].price"},
      {"cashiers.3.password", "cashiers.list[2].password"},
      {"cashiers.16.name", "cashiers.list[15].name"},
      {"cashiers.admin.password", "cashiers.adminPassword"},
      {"cashiers.service.password", "cashiers.servicePassword"},
      {"currencies.1.name", "currencies[0].name"},
      {"clock", "clock.time"},
      // Nothing of the file: as it is.
      {"cashiers.17", "cashiers.17"},
      {"departments.0.name", "departments.0.name"},
      {"model", "model"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(orvo::profiletext::fileKeyOfField(QString::fromLatin1(c.field)).toStdString(), c.key.toStdString())
        << c.field;
}

}  // namespace
