/*
 * Checks the 52-byte article record in both directions: articlePayload turns typed text into
 * bytes, decodeArticle turns bytes back into text, and parseArticleRecord with encodeArticleRecord
 * stand for the register's side of the same format. The encoding tests compare bytes at fixed
 * offsets and look at refusals; the decoding tests feed in hand-built records, including values
 * the encoder would refuse. The last test joins the two sides, so an offset changed on one side
 * has to change on the other. The tests share no state: the fractions switch and the decimal
 * separator are passed to each conversion.
 */
#include "params/articlerecord.h"
#include "params/decimal.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvo;

namespace {

// fromHex skips characters that are no hex digits, so the spaces in the record tails below only
// group the fields.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The name, the bar code and the defaults are all valid, which leaves the price as the one reason
// a row can be refused in the price table.
ArticleRow row(QString price, QString department = "1", QString tax = QStringLiteral("А")) {
  return ArticleRow{QStringLiteral("Хлеб"), "123", department, price, tax};
}

// The two byte orders differ: number 258 is 0x0102 and goes out high byte first, while the price
// 1250 is 0x04E2 and goes out low byte first as e2 04 00 00.
TEST(ArticlePayload, Layout) {
  const auto r = articlePayload(258, ArticleRow{QStringLiteral("Хлеб бели"), "1234567890123", "7", "12.5",
                                                QStringLiteral("Ђ")},
                                true, u'.');
  ASSERT_TRUE(r.valid);
  EXPECT_TRUE(r.platformError.isEmpty());
  // Bytes that no field sets must stay zero. The nine letters of the name fill 2 to 10, so 11 to
  // 38 are zero up to the department at 39.
  QByteArray expected(52, '\0');
  expected.replace(0, 2, hex("0102"));
  expected.replace(2, 9, hex("d5ebe5e120e1e5ebe8"));
  expected[39] = 7;
  expected.replace(40, 4, hex("e2040000"));  // 1250
  expected[44] = 3;
  // Thirteen digits leave one half-byte of the seven bytes over, and it is filled with f.
  expected.replace(45, 7, hex("1234567890123f"));
  EXPECT_EQ(r.payload.toHex(' '), expected.toHex(' '));
}

// The halves of the name lie side by side, at 2 to 19 and 20 to 37, so a long name is one run.
// Four of the 40 letters are dropped without a refusal, and byte 38 must stay zero to show that
// the name stopped in time.
TEST(ArticlePayload, LongNameRunsIntoSecondHalfAndIsCutAt36) {
  const QString name = QString(40, u'Ж');
  const auto r = articlePayload(1, ArticleRow{name, "", "0", "0", "J"}, true, u'.');
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.payload.mid(2, 36), QByteArray(36, '\xC6'));
  EXPECT_EQ(r.payload[38], '\0');
  EXPECT_EQ(r.payload[44], 7);
  // No bar code is seven bytes of 0xFF and not zeros, because zeros would read back as digits.
  EXPECT_EQ(r.payload.mid(45, 7), QByteArray(7, '\xFF'));
}

struct PriceCase {
  const char16_t* price;
  // With fractions on, the count is in hundredths and "12" gives 1200; with them off it is in
  // whole units and the same text gives 12.
  bool fractions;
  QChar sep;
  bool valid;
  std::uint32_t count;  // checked when valid
  // Set when the refusal also carries the invalid-number message. A price refused for its sign,
  // its range or too many decimals leaves that message empty.
  bool platformError;
};

// Under a comma separator a price may take two forms: the locale's own, which allows ",5", and a
// plain number with a point, which needs digits on both sides, so "0.29" passes and ".5" does not.
TEST(ArticlePayload, Prices) {
  const std::vector<PriceCase> cases = {
      {u"0.29", true, u'.', true, 29, false},   {u"0,29", true, u',', true, 29, false},
      {u"0.29", true, u',', true, 29, false},   // no separator: a plain number with a point
      {u"12", true, u'.', true, 1200, false},   {u"12.5", true, u'.', true, 1250, false},
      {u"12,5", true, u',', true, 1250, false}, {u"12", false, u',', true, 12, false},
      {u"1e3", false, u'.', true, 1000, false}, {u" 12,5 ", true, u',', true, 1250, false},
      {u"12.999", false, u',', false, 0, false},  // more than the register counts: never cut short
      {u"12.345", true, u',', false, 0, false},   {u"12.340", true, u',', true, 1234, false},
      {u"0.00", true, u'.', true, 0, false},      {u"0,00", true, u',', true, 0, false},
      {u",5", true, u',', true, 50, false},
      {u"42949672.95", true, u'.', true, 4294967295u, false},
      {u"42949672.96", true, u'.', false, 0, false},  // does not fit 32 bits
      {u"4294967296", false, u'.', false, 0, false},
      {u"1e99999999999", false, u'.', false, 0, false},
      {u"12.345", true, u'.', false, 0, false},   {u"12,345", true, u',', false, 0, false},
      {u"-5", true, u'.', false, 0, false},       {u"-5", true, u',', false, 0, false},
      {u"-0", true, u'.', false, 0, false},       {u"1e-2", true, u'.', false, 0, false},  // any "-"
      {u"125e2", true, u'.', true, 1250000, false}, {u"5.5e0", false, u',', false, 0, false},
      {u"5.5e1", false, u',', true, 55, false},   {u"1.2345e2", true, u',', true, 12345, false},
      {u"5.", true, u',', false, 0, false},       {u".5", true, u',', false, 0, false},  // plain: digits both sides
      {u".5", true, u'.', true, 50, false},       {u"5.", true, u'.', true, 500, false},  // the locale's own form
      {u"", true, u'.', false, 0, false},         {u"", true, u',', false, 0, false},
      {u"abc", true, u',', false, 0, false},      {u"12 ", true, u'.', false, 0, false},
      {u"12,50", false, u',', false, 0, false},   {u"12.50", false, u'.', false, 0, false},
      {u"12,5x", true, u',', false, 0, true},     {u"1,2,3", true, u',', false, 0, true},
      {u"12.5x", true, u'.', false, 0, true},     {u"12,5", true, u'.', false, 0, false},
      // A control character is a data error, never a number message.
      {u"12\n", true, u'.', false, 0, false},     {u"1,5\t", true, u',', false, 0, false},
      {u"\t12", true, u',', false, 0, false}};
  for (const auto& c : cases) {
    const QString price = QString::fromUtf16(c.price);
    const auto r = articlePayload(1, row(price), c.fractions, c.sep);
    const std::string what = price.toStdString() + (c.fractions ? " on " : " off ") + char(c.sep.unicode());
    EXPECT_EQ(r.valid, c.valid) << what;
    EXPECT_EQ(r.platformError, c.platformError ? invalidFloatMessage(price) : QString()) << what;
    if (c.valid) {
      const QByteArray amount = r.payload.mid(40, 4);
      std::uint32_t count = 0;
      // Rebuilds the count from its highest byte down: e2 04 00 00 gives 0, 0, 4 and then 4 * 256
      // + 226 = 1250. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended where
      // char is signed.
      for (int i = 3; i >= 0; --i) count = (count << 8) | std::uint8_t(amount[i]);
      EXPECT_EQ(count, c.count) << what;
    }
  }
}

// Text is checked for whether it can be sent, not for sense: bar code "12a-" passes, while a line
// end or a character without a Windows-1251 byte refuses its column. The department is a whole
// number from 0 to 9, with spaces around it allowed.
TEST(ArticlePayload, DepartmentTaxLetterAndTextChecks) {
  // fault: the column the row is refused for, "" when it is valid.
  struct Case { ArticleRow row; const char* fault; };
  const QString a = QStringLiteral("А");
  const std::vector<Case> cases = {
      {{"", "", "0", "1", a}, ""},
      {{"", "", "9", "1", a}, ""},
      {{"", "", " 3 ", "1", a}, ""},
      {{"", "", "10", "1", a}, "department"},
      {{"", "", "-1", "1", a}, "department"},
      {{"", "", "", "1", a}, "department"},
      {{"", "", "1.0", "1", a}, "department"},
      {{"", "", "1", "1", QStringLiteral("КX")}, ""},   // only the first character counts
      {{"", "", "1", "1", QStringLiteral("Б")}, "tax"},
      {{"", "", "1", "1", QStringLiteral("Ј")}, "tax"},   // Cyrillic Je, not the Latin J
      {{"", "", "1", "1", ""}, "tax"},
      {{QStringLiteral("a✓"), "", "1", "1", a}, "name"},   // no Windows-1251 byte
      {{"", QStringLiteral("1✓"), "1", "1", a}, "barcode"},
      {{"", "12a-", "1", "1", a}, ""},                   // bar code is not validated
      {{"KAFA\r\n", "", "1", "1", a}, "name"},              // but no field carries a control byte
      {{"", "86\r\n01", "1", "1", a}, "barcode"},
      {{"", "", "1\t", "1", a}, "department"},
      // Several faults: the first in the order of the checks is named.
      {{"", "", "x", "-5", ""}, "department"},
      {{"", "", "1", "-5", ""}, "price"}};
  for (const auto& c : cases) {
    const ArticlePayload r = articlePayload(1, c.row, true, u'.');
    // An empty fault string starts with its terminator, so *c.fault == 0 means that the row is
    // expected to be valid.
    EXPECT_EQ(r.valid, *c.fault == 0) << c.row.name.toStdString() << "|" << c.row.barcode.toStdString() << "|"
                                      << c.row.department.toStdString() << "|" << c.row.taxLetter.toStdString();
    EXPECT_EQ(r.fault, QString::fromLatin1(c.fault)) << c.row.department.toStdString();
  }
}

TEST(ArticlePayload, AllChecksRunAfterAFailure) {
  // Bad department first; the price, tax letter and bar code are still encoded.
  const auto r = articlePayload(3000, ArticleRow{"AB", "12a-", "x", "12.5", QStringLiteral("К")}, true, u'.');
  EXPECT_FALSE(r.valid);
  EXPECT_EQ(r.payload.mid(0, 4), hex("0bb84142"));
  EXPECT_EQ(r.payload.mid(40, 5), hex("e204000008"));
  // The bar code bytes match the low four bits of each character code: 'a' is 0x61 and gives 1,
  // '-' is 0x2D and gives d, and the rest is filled with f.
  EXPECT_EQ(r.payload.mid(45, 7), hex("121dffffffffff"));
}

// Each half may hold at most 18 bytes, and what it leaves free stays zero. The tail must come to
// exactly 14 bytes (a zero, department, four of price, tax index, seven of bar code), since
// replace() with another length would change the size of the record.
QByteArray record(int n, QByteArray firstHalf, QByteArray secondHalf, const char* tail) {
  QByteArray p(52, '\0');
  p[0] = char(n >> 8);
  p[1] = char(n & 0xFF);
  p.replace(2, firstHalf.size(), firstHalf);
  p.replace(20, secondHalf.size(), secondHalf);
  p.replace(38, 14, hex(tail));
  return p;
}

// Each half ends at its own zero byte: in "ABCD", zero, "XYZ" the XYZ is dropped, yet the second
// half is still added. Control bytes are skipped and do not end the name.
TEST(ArticleDecode, NamesHalvesAndControlBytes) {
  struct Case { QByteArray first, second; QString name; };
  // The literals with \x1F and \x02 are split because a hex escape takes in every hex digit after
  // it, so an unsplit B or C would become part of the escape.
  const std::vector<Case> cases = {
      {QByteArray(18, 'A'), QByteArray(), QString(18, u'A')},
      {QByteArray("ABCD\0XYZ", 8), "second", "ABCDsecond"},
      {"A\x01\x1F" "B", "\x02" "C", "ABC"},
      {"\xD5\xEB\xE5\xE1", "", QStringLiteral("Хлеб")},
      {"", "", ""}};
  for (const auto& c : cases) {
    const auto r = decodeArticle(record(1, c.first, c.second, "00 01 00000000 00 ffffffffffffff"), true, u'.');
    EXPECT_EQ(r.row.name, c.name);
  }
}

// Decoding is more lenient than encoding: department 12 is shown although articlePayload refuses
// 10, and tax index 9 gives an empty letter. The price bytes d2 04 are 1234, and a zero price is a
// bare "0" without decimals.
TEST(ArticleDecode, Fields) {
  const QByteArray p = record(3000, "X", "", "00 07 d2040000 03 123fffffffffff");
  const auto on = decodeArticle(p, true, u'.');
  EXPECT_EQ(on.number, 3000);
  EXPECT_EQ(on.row.department, QStringLiteral("7"));
  EXPECT_EQ(on.row.price, QStringLiteral("12.34"));
  EXPECT_EQ(on.row.taxLetter, QStringLiteral("Ђ"));
  EXPECT_EQ(on.row.barcode, QStringLiteral("123"));
  EXPECT_EQ(decodeArticle(p, true, u',').row.price, QStringLiteral("12,34"));
  EXPECT_EQ(decodeArticle(p, false, u',').row.price, QStringLiteral("1234"));
  EXPECT_EQ(decodeArticle(record(1, "", "", "00 00 00000000 00 ffffffffffffff"), true, u'.').row.price,
            QStringLiteral("0"));
  EXPECT_EQ(decodeArticle(record(1, "", "", "00 0c 00000000 08 ffffffffffffff"), true, u'.').row.taxLetter,
            QStringLiteral("К"));
  EXPECT_EQ(decodeArticle(record(1, "", "", "00 0c 00000000 09 ffffffffffffff"), true, u'.').row.taxLetter,
            QString());
  EXPECT_EQ(decodeArticle(record(1, "", "", "00 0c 00000000 09 ffffffffffffff"), true, u'.').row.department,
            QStringLiteral("12"));
}

// A payload that ends after the number is still decoded, with the absent bytes taken as zero. The
// bar code is therefore fourteen digits long and not empty, since f half-bytes mark the unused
// places.
TEST(ArticleDecode, ShortPayloadReadsZeros) {
  const auto r = decodeArticle(hex("0bb9"), true, u'.');
  EXPECT_EQ(r.number, 3001);
  EXPECT_EQ(r.row.name, QString());
  EXPECT_EQ(r.row.department, QStringLiteral("0"));
  EXPECT_EQ(r.row.taxLetter, QStringLiteral("А"));
  EXPECT_EQ(r.row.barcode, QString(14, u'0'));  // zero bytes are the digits 0
}

TEST(ArticleRecordSim, StoredValuesRoundTripThroughTheWire) {
  const ArticleRow typed{QStringLiteral("Млеко 1л"), "860123", "4", "99,9", QStringLiteral("J")};
  const auto sent = articlePayload(17, typed, true, u',');
  ASSERT_TRUE(sent.valid);
  int n = 0;
  // The article number is not part of StoredArticle; it comes back through the second argument and
  // has to be handed to encodeArticleRecord again to get the same bytes.
  const StoredArticle stored = parseArticleRecord(sent.payload, &n);
  EXPECT_EQ(n, 17);
  const QByteArray answer = encodeArticleRecord(n, stored);
  EXPECT_EQ(answer, sent.payload);
  const auto back = decodeArticle(answer, true, u',');
  EXPECT_EQ(back.row.name, typed.name);
  EXPECT_EQ(back.row.barcode, typed.barcode);
  EXPECT_EQ(back.row.department, typed.department);
  // This holds as text only because "99,9" has no trailing zero: "99,90" is the same count, 9990,
  // and would come back as "99,9".
  EXPECT_EQ(back.row.price, typed.price);
  EXPECT_EQ(back.row.taxLetter, typed.taxLetter);
  const QByteArray empty = encodeArticleRecord(5, StoredArticle{});
  EXPECT_EQ(empty.mid(45), QByteArray(7, '\xFF'));
  EXPECT_EQ(decodeArticle(empty, true, u'.').row.barcode, QString());
}

}  // namespace
