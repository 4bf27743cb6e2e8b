/*
 * Checks that a register profile survives being written to JSON and read back, and that a file
 * with a fault is refused with the right key and reason. Most tests start from fullProfile(),
 * change one value or one piece of its text, and hand the result to profileFromJson(). Values are
 * changed in the structure and written by profileToJson(), while faults that a structure cannot
 * express are made in the text by edited() or in the raw bytes. Accepted files are compared as
 * whole profiles or texts, and refusals of a named key go through expectRefused().
 */
#include "profile/profilefile.h"

#include "link/texttable.h"
#include "printers.h"
#include "profilefixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvo;
namespace t = orvo::text::profile;

namespace {

using Change = std::function<void(RegisterProfile&)>;

// Decodes the written bytes, so that Cyrillic text can be searched, counted and compared by
// character instead of by UTF-8 byte.
QString json(const RegisterProfile& p) { return QString::fromUtf8(profileToJson(p)); }

// Encodes the text first, so a case that needs malformed UTF-8 cannot come through here and has to
// call profileFromJson() with its own bytes.
ProfileRead readText(const QString& text) { return profileFromJson(text.toUtf8()); }

// The file of fullProfile() with one piece of its text replaced; the piece
// must be there exactly once, so that the case edits what it says it edits.
QString edited(const QString& from, const QString& to, RegisterProfile p = fullProfile()) {
  // The profile comes by value, so a caller can pass a variant, such as one without its merchant
  // area, and keep its own copy unchanged.
  QString text = json(p);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a wrong count the edit still goes on: with no match the text stays as it was, with two
  // both are replaced. The tables call this while they are being built, before a case name is
  // traced, so the failure shows the searched text instead.
  EXPECT_EQ(text.count(from), 1) << from.toStdString();
  return text.replace(from, to);
}

// Compares the key both as a field and inside the message, so the caller gives the bare reason and
// the KeyFault frame is added here. The two-argument arg() fills both places in one pass, so a
// percent sign in the key could not be taken for a place to fill.
void expectRefused(const ProfileRead& read, const QString& key, const QString& reason) {
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.key, key);
  EXPECT_EQ(read.error, t::KeyFault.arg(key, reason));
}

TEST(ProfileFile, EveryAreaRoundTrips) {
  const RegisterProfile p = fullProfile();
  const ProfileRead read = profileFromJson(profileToJson(p));
  // ASSERT leaves the test before the profile is dereferenced, since a refused read may have none
  // to give.
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(*read.profile, p);
}

// The edge values of each field, each read back as written.
TEST(ProfileFile, EdgeValuesRoundTrip) {
  // The longest name the cases below use, refused one character later. Ж takes two bytes in UTF-8,
  // so these 18 characters fill 36 bytes of the file and show that the limit counts characters.
  const QString max18 = QString(18, u'Ж');
  const struct {
    const char* name;
    Change change;
  } cases[] = {
      {"no area held", [](RegisterProfile& p) {
         // Assigning a new profile drops the areas that fullProfile() filled, and the model and
         // the read moment are then set again for the header.
         p = RegisterProfile{};
         p.modelId = kModelTarvel;
         p.readAt = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
       }},
      {"header at its limits", [](RegisterProfile& p) {
         p.modelId = kModelTarvel;
         // Nineteen characters is the longest serial accepted; the refusal table tries twenty. The
         // identity area holds the same two serials, so they are changed along with the header's
         // to keep the profile in agreement with itself.
         p.registerSerial = QString(19, u'9');
         p.fmSerial = QString();
         p.identity->registerSerial = p.registerSerial;
         p.identity->fmSerial = p.fmSerial;
       }},
      {"identity bare", [](RegisterProfile& p) {
         // The prefix alone is accepted as a tax number. It counts towards the limit: its 4
         // characters and the 14 sevens of the next case make exactly 18.
         p.identity->taxNumber = QStringLiteral("ПИБ:");
         p.identity->fiscalized = false;
         p.identity->commissioned.reset();
       }},
      {"identity tax number of 18", [](RegisterProfile& p) { p.identity->taxNumber = QStringLiteral("ПИБ:") + QString(14, u'7'); }},
      {"merchant empty", [](RegisterProfile& p) { p.merchant = MerchantData{}; }},
      {"merchant full fields", [&](RegisterProfile& p) {
         // Quotes and backslashes are escaped in the file, so 18 of them take 36 characters there.
         // The limit must apply to the text after the escapes are resolved, or these fields would
         // be refused.
         p.merchant = MerchantData{max18, QString(18, u'"'), QString(18, u'\\'), QString(18, u'/'), QString(18, u'ђ')};
       }},
      {"messages all printed, full", [&](RegisterProfile& p) {
         for (MessageLine& line : *p.messages) line = {max18, true};
       }},
      {"rates none set, no fractions, no change yet", [](RegisterProfile& p) {
         // An empty string stands for a rate that is not set and is written as null, so it must
         // come back empty and not as "0".
         p.taxRates->rates.fill(QString());
         p.taxRates->fractions = false;
         p.taxRates->changeDate = QDate();
         p.taxRates->changeTime = QTime();
         // Whole units: department and article prices without a point.
         for (DepartmentRow& row : *p.departments) row.price = QStringLiteral("4294967295");
         // 4294967295 is the largest unsigned 32-bit number. Without fractions a price counts
         // whole units; with them it counts hundredths, which puts the same limit at 42949672.95
         // in the cases below. Both lists are rewritten because a price with decimals is refused
         // once fractions are off.
         for (ArticleRow& row : *p.articles) row.price = QStringLiteral("4294967295");
       }},
      {"rates at the ends", [](RegisterProfile& p) {
         // Rates are kept as the text that was written, not as numbers: "007", "0.00" and "1.50"
         // must come back with their zeros. A reader that tidied them would fail the comparison.
         // 99.99 is the highest value here, and 100 is refused.
         p.taxRates->rates = {QStringLiteral("0"),    QStringLiteral("99.99"), QStringLiteral("0.00"),
                              QStringLiteral("99.9"), QStringLiteral("1.50"),  QStringLiteral("007"),
                              QStringLiteral("0.5"),  QStringLiteral("50"),    QStringLiteral("1")};
       }},
      {"departments at the ends", [&](RegisterProfile& p) {
         (*p.departments)[0] = {QString(), QStringLiteral("0"), 0};
         (*p.departments)[1] = {QStringLiteral("A"), QStringLiteral("42949672.95"), 8};
         (*p.departments)[9] = {max18, QStringLiteral("0.01"), -1};  // a tax byte without a letter
       }},
      {"articles at the ends", [](RegisterProfile& p) {
         auto& a = *p.articles;
         // A name of 36 characters and a bar code of 14 digits are the longest accepted. The
         // department is text in the row but a number in the file, and runs from 0 to 255 across
         // these rows. An empty tax letter and an empty bar code are both valid.
         a[0] = {QString(36, u'Щ'), QString(14, u'9'), QStringLiteral("0"), QStringLiteral("42949672.95"), taxLetter(7)};
         a[1] = {QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("0.10"), QString()};
         a[2] = {QStringLiteral("\"\\/"), QString(), QStringLiteral("9"), QStringLiteral("0"), taxLetter(0)};
       }},
      {"articles not held", [](RegisterProfile& p) { p.articles.reset(); }},
      {"cashiers without passwords", [](RegisterProfile& p) {
         p.passwordsIncluded = false;
         // With the flag off no password is written, so the reader gives empty ones. They have to
         // be cleared here too, or the profile read back would differ from the one written.
         p.cashiers->adminPassword.clear();
         p.cashiers->servicePassword.clear();
         for (Cashier& c : p.cashiers->cashiers) c.password.clear();
       }},
      {"cashiers at the ends", [&](RegisterProfile& p) {
         p.cashiers->adminPassword = QString();
         // Eight digits is the longest password. It stays text, so "00000000" below must keep its
         // zeros and differ from the "0" of the first cashier, and an empty password is accepted.
         p.cashiers->servicePassword = QStringLiteral("99999999");
         p.cashiers->cashiers[0] = {QString(), QStringLiteral("0")};
         p.cashiers->cashiers[15] = {max18, QStringLiteral("00000000")};
       }},
      {"currencies at the ends", [&](RegisterProfile& p) {
         *p.currencies = {{{QString(), QStringLiteral("0")},
                           {max18, QStringLiteral("42949672.95")},
                           {QStringLiteral("EU"), QStringLiteral("0.01")}}};
       }},
      {"logo all black, not printed", [](RegisterProfile& p) {
         // Whether the logo is printed is held apart from its dots, so a bitmap that is fully
         // black can still be marked as not printed.
         p.logo->print = false;
         for (int y = 0; y < kLogoHeight; ++y)
           for (int x = 0; x < kLogoWidth; ++x) p.logo->bitmap.setDot(x, y, true);
       }},
      {"logo all white", [](RegisterProfile& p) { p.logo->bitmap = LogoBitmap{}; }},
      {"clock without moments", [](RegisterProfile& p) { *p.clock = ClockInfo{}; }},
      {"clock at the year's ends", [](RegisterProfile& p) {
         // The clock's moments are written to the minute and without a zone, as in "2099-12-31
         // 23:59", whereas readAt is written in UTC with seconds.
         p.clock->clock = wallClock(QDate(2099, 12, 31), QTime(23, 59));
         p.clock->lowerBound = wallClock(QDate(2000, 1, 1), QTime(0, 0));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh profile for each case, so that one change does not carry over into the next.
    RegisterProfile p = fullProfile();
    c.change(p);
    const ProfileRead read = profileFromJson(profileToJson(p));
    // A failed ASSERT leaves the whole test, so the cases after a refused one do not run.
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(*read.profile, p);
  }
}

// The file a person reads: the header, then every area in a fixed order,
// values as text, true/false, letters and null.
TEST(ProfileFile, WritesKeysInTheirOrderIndented) {
  // Built by hand with two areas, messages and tax rates. The other areas must come out as null
  // and not be left out, because the reader refuses a file in which an area is missing.
  RegisterProfile p;
  p.modelId = kModelTarvel;
  p.registerSerial = QStringLiteral("TA000001");
  p.fmSerial = QStringLiteral("TA0000011");
  p.readAt = QDateTime(QDate(2025, 3, 1), QTime(9, 15, 30), Qt::UTC);
  // The two empty pairs of braces are lines with no text that are not printed, and they still get
  // a row each: the reader wants exactly four.
  p.messages = MessageLines{{{QStringLiteral("Хвала"), true}, {}, {}, {QStringLiteral("\"x\"\\"), false}}};
  TaxRateValues rates;
  // A rate gets its letter from its place: index 0 is А, 1 is Г and 8 is К, so "8.5" must appear
  // beside К and the six empty ones as null.
  rates.rates = {QStringLiteral("20"), QStringLiteral("10"), QString(), QString(), QString(),
                 QString(),            QString(),            QString(), QStringLiteral("8.5")};
  p.taxRates = rates;
  // The text is compared whole, so the key order, the two-space steps, the rows kept on one line
  // and the final line end are all fixed here. A change to the writer's layout fails this test
  // even if the reader would still accept the file.
  const QString expected = QStringLiteral(
      "{\n"
      "  \"format\": \"orvo-register-profile\",\n"
      "  \"version\": 1,\n"
      "  \"model\": \"Tarvel\",\n"
      "  \"registerSerial\": \"TA000001\",\n"
      "  \"fmSerial\": \"TA0000011\",\n"
      "  \"readAt\": \"2025-03-01T09:15:30Z\",\n"
      "  \"passwords\": false,\n"
      "  \"identity\": null,\n"
      "  \"merchant\": null,\n"
      "  \"messages\": [\n"
      "    {\"text\": \"Хвала\", \"printed\": true},\n"
      "    {\"text\": \"\", \"printed\": false},\n"
      "    {\"text\": \"\", \"printed\": false},\n"
      "    {\"text\": \"\\\"x\\\"\\\\\", \"printed\": false}\n"
      "  ],\n"
      "  \"taxRates\": {\n"
      "    \"fractions\": true,\n"
      "    \"rates\": {\n"
      "      \"А\": \"20\",\n"
      "      \"Г\": \"10\",\n"
      "      \"Д\": null,\n"
      "      \"Ђ\": null,\n"
      "      \"Е\": null,\n"
      "      \"Ж\": null,\n"
      "      \"И\": null,\n"
      "      \"J\": null,\n"
      "      \"К\": \"8.5\"\n"
      "    },\n"
      "    \"changed\": null\n"
      "  },\n"
      "  \"departments\": null,\n"
      "  \"articles\": null,\n"
      "  \"cashiers\": null,\n"
      "  \"currencies\": null,\n"
      "  \"logo\": null,\n"
      "  \"clock\": null\n"
      "}\n");
  EXPECT_EQ(json(p), expected);
}

TEST(ProfileFile, ListsWriteOneRowPerLineAndTheLogoAsMarks) {
  const QString text = json(fullProfile());
  // The searched pieces include the indent and the line end, so a match also proves that the row
  // has a line to itself. Department numbers start at 0: number 3 is the row the reader calls
  // departments[3]. Its tax, held as an index, is written as a letter.
  EXPECT_TRUE(text.contains(QStringLiteral(
      "    {\"number\": 3, \"name\": \"Одељење 3\", \"price\": \"30.5\", \"tax\": \"Ђ\"},\n")));
  // Articles are numbered from 1, unlike departments, so number 2 is the row the reader calls
  // articles[1].
  EXPECT_TRUE(text.contains(QStringLiteral(
      "    {\"number\": 2, \"name\": \"Mleko 1 l\", \"barcode\": \"12\", \"department\": 2, \"price\": \"119.99\", \"tax\": \"J\"},\n")));
  // No comma follows, because cashier 16 is the last of the list.
  EXPECT_TRUE(text.contains(QStringLiteral("      {\"number\": 16, \"name\": \"Касир 16\", \"password\": \"90016\"}\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("    \"adminPassword\": \"24682468\",\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("      \"") + QString(96, u'#') + QStringLiteral("\",\n")));
  // Dots run from left to right, one mark each: 48 white, one black at x = 48 and 47 white make
  // the 96 of a row.
  EXPECT_TRUE(text.contains(QStringLiteral("      \"") + QString(48, u'.') + u'#' + QString(47, u'.') + QStringLiteral("\",\n")));
  // The last row of the logo, hence no comma: black at both ends with 94 white dots between them.
  EXPECT_TRUE(text.contains(QStringLiteral("      \"#") + QString(94, u'.') + QStringLiteral("#\"\n")));
}

TEST(ProfileFile, PasswordsOnlyWhenIncluded) {
  RegisterProfile p = fullProfile();
  p.passwordsIncluded = false;  // the list still holds them: none may reach the file
  const QString text = json(p);
  // The first two pieces catch the key names, the rest the digits themselves. The header's own
  // "passwords" key matches neither: it has a small p, and an s before the closing quote.
  for (const char* leak : {"Password\"", "\"password\"", "24682468", "13571357", "90001", "90016"})
    EXPECT_FALSE(text.contains(QLatin1String(leak))) << leak;
  EXPECT_TRUE(text.contains(QStringLiteral("\"passwords\": false")));
  const ProfileRead read = readText(text);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  // Leaving out the passwords must not lose the cashiers: the names are read back and the missing
  // passwords become empty.
  EXPECT_EQ(read.profile->cashiers->adminPassword, "");
  EXPECT_EQ(read.profile->cashiers->cashiers[15].password, "");
  EXPECT_EQ(read.profile->cashiers->cashiers[15].name, "Касир 16");
}

// Each field one step past what the register holds: refused, naming it.
TEST(ProfileFile, ValuesTheRegisterCannotHoldAreRefused) {
  // One character more than the 18 that the round trip accepts.
  const QString c19 = QString(19, u'Ж');
  const struct {
    const char* name;
    Change change;
    // The path uses the file's key names, not the structure's: taxLetter is "tax" and the cashiers
    // sit under "list". Rows count from 0, so the eighth article is articles[7], while a rate is
    // named by its letter.
    QString key;
    QString reason;
  } cases[] = {
      {"register serial", [&](RegisterProfile& p) { p.registerSerial = QString(20, u'1'); }, "registerSerial", t::TooLong.arg(19)},
      {"tax number", [&](RegisterProfile& p) { p.identity->taxNumber = c19; }, "identity.taxNumber", t::TooLong.arg(18)},
      {"merchant name", [&](RegisterProfile& p) { p.merchant->name = c19; }, "merchant.name", t::TooLong.arg(18)},
      {"line end in a text", [](RegisterProfile& p) { p.merchant->phone = QStringLiteral("011\n22"); }, "merchant.phone", t::BadCharacter},
      {"no Windows-1251 byte", [](RegisterProfile& p) { p.merchant->statNo = QStringLiteral("ā"); }, "merchant.statNo", t::BadCharacter},
      {"message line", [&](RegisterProfile& p) { (*p.messages)[3].text = c19; }, "messages[3].text", t::TooLong.arg(18)},
      {"rate of 100", [](RegisterProfile& p) { p.taxRates->rates[0] = QStringLiteral("100"); }, "taxRates.rates.А", t::OutOfRange},
      {"rate of three decimals", [](RegisterProfile& p) { p.taxRates->rates[8] = QStringLiteral("9.999"); }, "taxRates.rates.К", t::NotDecimal},
      {"negative rate", [](RegisterProfile& p) { p.taxRates->rates[7] = QStringLiteral("-1"); }, "taxRates.rates.J", t::NotDecimal},
      {"rate with a comma", [](RegisterProfile& p) { p.taxRates->rates[1] = QStringLiteral("8,5"); }, "taxRates.rates.Г", t::NotDecimal},
      {"rate with an exponent", [](RegisterProfile& p) { p.taxRates->rates[2] = QStringLiteral("1e1"); }, "taxRates.rates.Д", t::NotDecimal},
      {"department name", [&](RegisterProfile& p) { (*p.departments)[0].name = c19; }, "departments[0].name", t::TooLong.arg(18)},
      {"department price past 32 bits", [](RegisterProfile& p) { (*p.departments)[9].price = QStringLiteral("42949672.96"); }, "departments[9].price", t::OutOfRange},
      {"department price of three decimals", [](RegisterProfile& p) { (*p.departments)[3].price = QStringLiteral("12.345"); }, "departments[3].price", t::NotDecimal},
      {"department price without whole part", [](RegisterProfile& p) { (*p.departments)[3].price = QStringLiteral(".5"); }, "departments[3].price", t::NotDecimal},
      {"department price with a bare point", [](RegisterProfile& p) { (*p.departments)[3].price = QStringLiteral("5."); }, "departments[3].price", t::NotDecimal},
      {"department price in whole units with decimals", [](RegisterProfile& p) {
         p.taxRates->fractions = false;
         // The other departments get whole prices so that row 5 is the first fault. The articles
         // keep theirs, such as 119.99, which would be refused as well, but departments are read
         // first and the first fault is the one reported.
         for (DepartmentRow& row : *p.departments) row.price = QStringLiteral("1");
         (*p.departments)[5].price = QStringLiteral("12.5");
       }, "departments[5].price", t::OutOfRange},
      {"article name", [](RegisterProfile& p) { (*p.articles)[2999].name = QString(37, u'Щ'); }, "articles[2999].name", t::TooLong.arg(36)},
      {"article bar code of 15", [](RegisterProfile& p) { (*p.articles)[4].barcode = QString(15, u'1'); }, "articles[4].barcode", t::DigitsOnly.arg(14)},
      {"article bar code letter", [](RegisterProfile& p) { (*p.articles)[4].barcode = QStringLiteral("12a"); }, "articles[4].barcode", t::DigitsOnly.arg(14)},
      {"article department past a byte", [](RegisterProfile& p) { (*p.articles)[7].department = QStringLiteral("256"); }, "articles[7].department", t::OutOfRange},
      {"negative article department", [](RegisterProfile& p) { (*p.articles)[7].department = QStringLiteral("-1"); }, "articles[7].department", t::OutOfRange},
      {"article tax no letter", [](RegisterProfile& p) { (*p.articles)[1].taxLetter = QStringLiteral("\u0408"); }, "articles[1].tax", t::NotTaxLetter},  // Cyrillic Ј
      {"article price in whole units with decimals", [](RegisterProfile& p) {
         p.taxRates->fractions = false;
         for (DepartmentRow& row : *p.departments) row.price = QStringLiteral("1");
         // Departments are read before articles, so both lists need whole prices for the fault to
         // be found in article 0. "1.00" is refused for its decimals even though its value is
         // whole.
         for (ArticleRow& row : *p.articles) row.price = QStringLiteral("1");
         (*p.articles)[0].price = QStringLiteral("1.00");
       }, "articles[0].price", t::OutOfRange},
      {"admin password of 9", [](RegisterProfile& p) { p.cashiers->adminPassword = QStringLiteral("123456789"); }, "cashiers.adminPassword", t::DigitsOnly.arg(8)},
      {"cashier password letter", [](RegisterProfile& p) { p.cashiers->cashiers[2].password = QStringLiteral("12a4"); }, "cashiers.list[2].password", t::DigitsOnly.arg(8)},
      {"cashier name", [&](RegisterProfile& p) { p.cashiers->cashiers[15].name = c19; }, "cashiers.list[15].name", t::TooLong.arg(18)},
      {"currency rate past 32 bits", [](RegisterProfile& p) { (*p.currencies)[2].rate = QStringLiteral("42949672.96"); }, "currencies[2].rate", t::OutOfRange},
      {"currency name", [&](RegisterProfile& p) { (*p.currencies)[0].name = c19; }, "currencies[0].name", t::TooLong.arg(18)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterProfile p = fullProfile();
    c.change(p);
    // The writer puts the bad value into the file without objecting; it is the reader that refuses
    // it. Code that writes a profile therefore gets no check of its values from profileToJson().
    expectRefused(profileFromJson(profileToJson(p)), c.key, c.reason);
  }
}

TEST(ProfileFile, HostileFilesAreRefusedNamingTheKey) {
  // The first logo row, fully black, with its indent but without the comma after it. The cases
  // below cut its end: chopped(2) takes the quote and one mark, so putting the quote back leaves
  // 95 marks, and chopped(1) with one more mark gives 97.
  const QString row0 = QStringLiteral("      \"") + QString(96, u'#') + u'"';
  RegisterProfile withoutMerchant = fullProfile();
  // An area that is not held is a single line with null, which a case can remove whole to make a
  // file that lacks the area.
  withoutMerchant.merchant.reset();
  const struct {
    const char* name;
    // Cases that open an extra bracket chain a second replace() to close it, so the text stays
    // valid JSON and the fault is the type, not the syntax. That second edit is not counted as
    // edited() counts the first.
    QString text;
    QString key;
    // Some texts hold two faults, and the reason shows which comes first. A misspelt area is
    // reported as unknown before the right one is found missing, and a newer version is reported
    // before the keys that came with it.
    QString reason;
  } cases[] = {
      // Wrong types.
      {"version as text", edited("\"version\": 1", "\"version\": \"1\""), "version", t::WrongType.arg(t::TypeInteger)},
      {"version past 64 bits", edited("\"version\": 1", "\"version\": 1e300"), "version", t::WrongType.arg(t::TypeInteger)},
      {"version not whole", edited("\"version\": 1", "\"version\": 1.5"), "version", t::WrongType.arg(t::TypeInteger)},
      {"passwords as text", edited("\"passwords\": true", "\"passwords\": \"yes\""), "passwords", t::WrongType.arg(t::TypeBool)},
      {"area as a list", edited("\"clock\": {", "\"clock\": [{").replace("  }\n}\n", "  }]\n}\n"), "clock", t::WrongType.arg(t::TypeObjectOrNull)},
      {"list area as an object", edited("\"currencies\": [", "\"currencies\": {\"list\": [").replace("  ],\n  \"logo\"", "  ]},\n  \"logo\""),
       "currencies", t::WrongType.arg(t::TypeArrayOrNull)},
      {"price as a number", edited("\"price\": \"30.5\"", "\"price\": 30.5"), "departments[3].price", t::WrongType.arg(t::TypeText)},
      {"flag as text", edited("\"www.zora.rs\", \"printed\": true", "\"www.zora.rs\", \"printed\": \"true\""),
       "messages[3].printed", t::WrongType.arg(t::TypeBool)},
      {"department number as text", edited("\"department\": 2,", "\"department\": \"2\","), "articles[1].department", t::WrongType.arg(t::TypeInteger)},
      {"row as text", edited(row0, "      true"), "logo.rows[0]", t::WrongType.arg(t::TypeText)},
      {"rates as a list", edited("\"rates\": {", "\"rates\": [{").replace("\"К\": null\n    }", "\"К\": null\n    }]"), "taxRates.rates", t::WrongType.arg(t::TypeObject)},
      // Keys given twice.
      {"top-level key twice", edited("\"model\": \"Ordin\",", "\"model\": \"Ordin\",\n  \"model\": \"Tarvel\","), "model", t::DuplicateKey},
      {"row key twice", edited("\"price\": \"30.5\"", "\"price\": \"30.5\", \"price\": \"1\""), "departments[3].price", t::DuplicateKey},
      {"key twice spelt with an escape", edited("\"name\": \"Mleko 1 l\"", "\"name\": \"Mleko 1 l\", \"na\\u006De\": \"x\""), "articles[1].name", t::DuplicateKey},
      {"Cyrillic key twice", edited("\"К\": null", "\"К\": null, \"\\u041a\": \"1\""), "taxRates.rates.К", t::DuplicateKey},
      // Unknown and missing keys and areas.
      {"unknown area", edited("\"clock\": {", "\"printer\": null,\n  \"clock\": {"), "printer", t::UnknownKeyOrArea},
      {"unknown key", edited("\"statNo\": \"07654321\"", "\"statNo\": \"07654321\",\n    \"fax\": \"\""), "merchant.fax", t::UnknownKey},
      {"passwords in a file without them", edited("\"passwords\": true", "\"passwords\": false"), "cashiers.adminPassword", t::UnknownKey},
      {"missing area", edited("  \"merchant\": null,\n", "", withoutMerchant), "merchant", t::MissingArea},
      {"misspelt area", edited("\"merchant\": {", "\"merchants\": {"), "merchants", t::UnknownKeyOrArea},
      {"missing key", edited(",\n    \"statNo\": \"07654321\"", ""), "merchant.statNo", t::MissingKey},
      {"missing password", edited(", \"password\": \"90016\"", ""), "cashiers.list[15].password", t::MissingKey},
      // Wrong counts, numbers and logo rows.
      {"three message lines", edited(",\n    {\"text\": \"www.zora.rs\", \"printed\": true}", ""), "messages", t::WrongCount.arg(4).arg(3)},
      {"article out of place", edited("{\"number\": 5, \"name\": \"\", \"barcode\"", "{\"number\": 6, \"name\": \"\", \"barcode\""),
       "articles[4].number", t::WrongNumber.arg(5)},
      {"logo row short", edited(row0, row0.chopped(2) + u'"'), "logo.rows[0]", t::LogoRowWidth.arg(96).arg(95)},
      {"logo row long", edited(row0, row0.chopped(1) + QStringLiteral("#\"")), "logo.rows[0]", t::LogoRowWidth.arg(96).arg(97)},
      {"logo row with another mark", edited(row0, row0.chopped(2) + QStringLiteral("X\"")), "logo.rows[0]", t::LogoRowMarks},
      {"logo short of a row", edited(row0 + QStringLiteral(",\n"), QString()), "logo.rows", t::WrongCount.arg(48).arg(47)},
      // Header values.
      {"newer version", edited("\"version\": 1", "\"version\": 2"), "version", t::NewerVersion.arg(2).arg(1)},
      {"newer version with new keys", edited("\"version\": 1,", "\"version\": 3,\n  \"sheets\": [],"), "version", t::NewerVersion.arg(3).arg(1)},
      {"version 0", edited("\"version\": 1", "\"version\": 0"), "version", t::BadVersion},
      {"another format", edited("orvo-register-profile", "orvo-article-list"), "format", t::NotThisFormat},
      {"unknown model", edited("\"Ordin\"", "\"Orvin\""), "model", t::UnknownModel},
      {"read moment without zone", edited("\"2025-03-01T09:15:30Z\"", "\"2025-03-01T09:15:30\""), "readAt", t::BadMoment.arg("\"2024-05-31T12:30:00Z\"")},
      {"no such day", edited("\"2025-03-01 10:15\"", "\"2025-02-29 10:15\""), "clock.time", t::BadMoment.arg("\"2024-05-31 14:30\"")},
      {"moment written loosely", edited("\"commissioned\": \"2006-01-10 08:00\"", "\"commissioned\": \"2006-1-10 8:00\""),
       "identity.commissioned", t::BadMoment.arg("\"2024-05-31 14:30\"")},
  };
  // Moments are checked for both form and sense: 2025-02-29 is well formed but 2025 is no leap
  // year, while "2006-1-10 8:00" is a real moment without its leading zeros. Both get the same
  // reason.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(readText(c.text), c.key, c.reason);
  }
}

TEST(ProfileFile, AMegabyteTextIsRefusedAsTooLong) {
  // 1 << 20 is 1048576 letters. The file stays under the 4 MiB limit, so it is the length of the
  // name that must be refused, not the size of the file.
  const QString text = edited("\"name\": \"Пекара \\\"Зора\\\"\"", QStringLiteral("\"name\": \"") + QString(1 << 20, u'a') + u'"');
  ASSERT_GT(text.toUtf8().size(), 1 << 20);
  const ProfileRead read = readText(text);
  expectRefused(read, "merchant.name", t::TooLong.arg(18));
  EXPECT_LT(read.error.size(), 200);  // the message does not quote the text

  // A made-up key of a megabyte is named cut short.
  const QString longKey = QString(1 << 20, u'k');
  // The value 1 is no text either, but an unknown key is refused for its name, whatever its value.
  const ProfileRead unknown = readText(edited("\"statNo\": \"07654321\"", QStringLiteral("\"statNo\": \"07654321\", \"") + longKey + QStringLiteral("\": 1")));
  // The key is cut to 70 characters and an ellipsis added. The path before it is not counted in
  // the 70.
  const QString named = QStringLiteral("merchant.") + longKey.left(70) + QChar(0x2026);
  expectRefused(unknown, named, t::UnknownKey);
}

TEST(ProfileFile, BytesThatAreNoProfileAreRefused) {
  const QByteArray good = profileToJson(fullProfile());
  // Finds the byte offset of the first cashier's name. Its first letter К takes two bytes, which
  // is why the cases replace two bytes from here.
  const qsizetype nameAt = good.indexOf("Касир 1");
  ASSERT_GT(nameAt, 0);
  // Works on a copy, so each case starts again from the same good bytes.
  auto withBytes = [&](qsizetype at, qsizetype n, const QByteArray& bytes) {
    QByteArray b = good;
    return b.replace(at, n, bytes);
  };
  const struct {
    const char* name;
    // The lone D0 opens a two-byte letter, but the next byte is the D0 of the following letter, so
    // the first is never finished. C0 AF spells a slash in two bytes where one is enough, and ED
    // A0 80 encodes U+D800, half of a surrogate pair.
    QByteArray bytes;
    // The whole message, without the KeyFault frame: these faults concern the file as a whole, so
    // the key stays empty.
    QString error;
  } cases[] = {
      {"a byte that is no UTF-8", withBytes(nameAt, 2, "\xFF"), t::NotUtf8},
      {"an overlong encoding", withBytes(nameAt, 2, "\xC0\xAF"), t::NotUtf8},
      {"a cut sequence", withBytes(nameAt, 2, "\xD0"), t::NotUtf8},
      {"a lone surrogate", withBytes(nameAt, 2, "\xED\xA0\x80"), t::NotUtf8},
      {"top level a list", "[]", t::NotProfile},
      {"over 4 MiB", QByteArray(kMaxProfileBytes + 1, ' '), t::FileTooLarge.arg(4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The oversized case holds nothing but spaces, which is no JSON either. Expecting the size
    // error shows that the length is checked before the text is parsed.
    const ProfileRead read = profileFromJson(c.bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.key, "");
  }
  // Cut short: the parser's own words after the byte where it stopped.
  const ProfileRead cut = profileFromJson(good.left(good.size() / 2));
  EXPECT_FALSE(cut.ok());
  // Takes the part of the message before its first parenthesis, because what follows depends on
  // where the parser stopped and how it words the fault.
  EXPECT_TRUE(cut.error.startsWith(QString(t::NotJson).section(u'(', 0, 0))) << cut.error.toStdString();
  // A byte-order mark before the text is no fault.
  EXPECT_TRUE(profileFromJson("\xEF\xBB\xBF" + good).ok());
}

}  // namespace
