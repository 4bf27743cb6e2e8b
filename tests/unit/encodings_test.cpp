/*
 * Checks the small conversions that parameter records are built from: packed decimal digits, tax
 * letters, fixed-size text fields, dates, times and 32-bit amounts. The writing helpers take a
 * payload and an offset, and grow the payload with zeros when it is too short, so a record can be
 * put together field by field. The two text writers differ on refusal: putTextField leaves a
 * zeroed field behind, while encodeTextField leaves the payload as it was.
 */
#include "params/encodings.h"
#include "params/taxletters.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

TEST(Encodings, BcdAndHex) {
  // Two digits fit in a byte, so 59 becomes 0x59, and 100 to 255 give 0xFF. 256 gives 0x00, as its
  // low byte is zero.
  const std::vector<std::pair<int, int>> bcd = {
      {0, 0x00}, {9, 0x09}, {10, 0x10}, {59, 0x59}, {99, 0x99}, {100, 0xFF}, {255, 0xFF}, {256, 0x00}};
  for (auto [n, b] : bcd) EXPECT_EQ(BCD(n), b) << n;
  // Going back, a byte with either half above 9 gives 0, so 0x5A and 0xA5 cannot be told from a
  // real zero.
  const std::vector<std::pair<int, int>> dec = {
      {0x00, 0}, {0x59, 59}, {0x99, 99}, {0x5A, 0}, {0xA5, 0}, {0xFF, 0}};
  for (auto [b, n] : dec) EXPECT_EQ(HEX(std::uint8_t(b)), n) << b;
}

TEST(Encodings, PackDigits) {
  struct Case { QByteArray text; int size; const char* bytes; };
  // Each byte takes two digits and unused halves are filled with F. In "1 -" the space is 0x20 and
  // the minus 0x2D, so they pack as 0 and D.
  const std::vector<Case> cases = {
      {"123", 7, "123FFFFFFFFFFF"},
      {"", 7, "FFFFFFFFFFFFFF"},
      {"", 4, "FFFFFFFF"},
      {"12345678", 4, "12345678"},
      {"1234567890123", 7, "1234567890123F"},
      {"123456789", 4, "12345678"},              // at most 8 positions
      {"1 -", 7, "10DFFFFFFFFFFF"},              // low half of each code, no validation
      {"\xC0", 4, "0FFFFFFF"},                   // a Cyrillic byte packs its low half too
  };
  for (const auto& c : cases) EXPECT_EQ(PackDigits(c.text, c.size), hex(c.bytes)) << c.text.toStdString();
}

TEST(Encodings, UnpackDigits) {
  // Halves above 9 are skipped and do not end the text: "1F2FFFFF" gives "12" and "A1" gives "1".
  const std::vector<std::pair<const char*, QString>> cases = {
      {"123FFFFF", "123"}, {"1F2FFFFF", "12"}, {"FFFFFFFF", ""}, {"A1", "1"},
      {"1234567890123F", "1234567890123"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(UnpackDigits(hex(bytes)), text) << bytes;
}

TEST(Encodings, TaxLetterIndex) {
  // The Latin J gives 7 but the Cyrillic letter that looks the same gives 2. Empty and two-letter
  // texts also give 2, so that result alone does not tell what the text was.
  const std::vector<std::pair<QString, int>> cases = {
      {QStringLiteral("А"), 0}, {QStringLiteral("Ђ"), 3}, {QStringLiteral("J"), 7},
      {QStringLiteral("К"), 8}, {QStringLiteral("Ј"), 2}, {QStringLiteral("Б"), 2},
      {QString(), 2},           {QStringLiteral("АГ"), 2}, {QStringLiteral("Д"), 2}};
  for (const auto& [text, index] : cases) EXPECT_EQ(TaxLetterIndex(text), index) << text.toStdString();
}

TEST(Encodings, TextFieldPutKeepsLastByteZero) {
  QByteArray payload(3, '\x11');
  // The field covers offsets 2 to 6, so the payload grows from 3 to 7 bytes. Four of the six
  // letters fit, because the fifth byte must stay zero.
  EXPECT_TRUE(putTextField(payload, 2, "ABCDEF", 5));
  EXPECT_EQ(payload, hex("1111414243440000").left(7));
  QByteArray empty;
  EXPECT_TRUE(putTextField(empty, 0, "", 19));
  EXPECT_EQ(empty, QByteArray(19, '\0'));
  EXPECT_TRUE(putTextField(empty, 0, "\x20\x7F\xAD\x98", 19));  // the lowest printable byte and up
}

// A byte below 0x20 in a text field is refused and the field stays zero,
// so the caller reports a data error instead of sending a broken field.
TEST(Encodings, TextFieldPutRefusesControlBytes) {
  // The explicit length 4 keeps the zero byte and the C after it in the test data; without it the
  // array would end at "AB".
  for (QByteArray bad : {QByteArray("101234567\r\n"), QByteArray("A\tB"), QByteArray("\x1F"),
                         QByteArray("AB\0C", 4)}) {
    QByteArray payload;
    EXPECT_FALSE(putTextField(payload, 1, bad, 19)) << bad.toHex().toStdString();
    // The payload still grows to offset 1 plus 19 bytes, even though the text was refused.
    EXPECT_EQ(payload, QByteArray(20, '\0')) << bad.toHex().toStdString();
  }
}

TEST(Encodings, TextFieldGet) {
  // Reading stops at the first zero, at the given limit or at the end of the data, whichever comes
  // first. A zero in front therefore hides the letters behind it.
  EXPECT_EQ(getTextField(hex("41424300000000"), 18), QStringLiteral("ABC"));
  EXPECT_EQ(getTextField(hex("00414243"), 4), QString());
  EXPECT_EQ(getTextField(hex("4142434445"), 3), QStringLiteral("ABC"));
  EXPECT_EQ(getTextField(hex("CFC8C13A"), 18), QStringLiteral("ПИБ:"));  // short field, no zero
}

TEST(Encodings, Years) {
  EXPECT_EQ(yearByte(2003), 3);
  EXPECT_EQ(yearByte(2024), 24);
  EXPECT_EQ(yearByte(2099), 99);
  QByteArray p;
  // The four fields are written end to end at offsets 0, 3, 6 and 8, with day, month and year in
  // that order. 25 is 0x19 in binary form and 0x25 in decimal form.
  putBinDate(p, 0, QDate(2024, 12, 25));
  putBcdDate(p, 3, QDate(2024, 12, 25));
  putBinTime(p, 6, QTime(14, 30));
  putBcdTime(p, 8, QTime(14, 30));
  EXPECT_EQ(p, hex("190C18 251224 0E1E 1430"));
}

TEST(Encodings, Amounts) {
  QByteArray p;
  putAmount(p, 1, 1234);
  // The byte before offset 1 did not exist and is filled with zero.
  EXPECT_EQ(p, hex("00D2040000"));
  EXPECT_EQ(getAmount(p, 1), 1234u);
  EXPECT_EQ(getAmount(hex("FFFFFFFF"), 0), 0xFFFFFFFFu);
  EXPECT_EQ(getAmount(hex("D204"), 0), 1234u);  // missing bytes read as zero

  struct Case { std::uint32_t count; bool hundredths; QChar sep; QString text; };
  // Hundredths lose their trailing zeros, so 1250 reads "12.5" and 1200 reads "12", but 5 keeps
  // its leading ones as "0,05". Whole counts ignore the separator.
  const std::vector<Case> cases = {
      {1234, true, u'.', "12.34"}, {1234, true, u',', "12,34"}, {1250, true, u'.', "12.5"},
      {1200, true, u'.', "12"},    {0, true, u'.', "0"},        {5, true, u',', "0,05"},
      {1234, false, u',', "1234"}, {4294967295u, true, u'.', "42949672.95"},
      {4294967295u, false, u'.', "4294967295"}};
  for (const auto& c : cases) EXPECT_EQ(amountToText(c.count, c.hundredths, c.sep), c.text) << c.count;
}

}  // namespace

namespace {

// A shown text into a 19-byte field: what may go out, and what is refused
// without touching the payload.
TEST(Encodings, EncodeTextField) {
  struct Case {
    QString text;
    const char* bytes;  // the 19 bytes, or nullptr when refused
  };
  const std::vector<Case> cases = {
      {"", "00000000000000000000000000000000000000"},
      {"AB", "41420000000000000000000000000000000000"},
      {QString::fromUtf8("ЂЖJ"), "80c64a00000000000000000000000000000000"},  // Ђ, Ж and the Latin J
      {QString(18, 'X'), "58585858585858585858585858585858585800"},
      {QString(19, 'X'), nullptr},
      {QString::fromUtf8("€"), "88000000000000000000000000000000000000"},
      {QString::fromUtf8("Ω"), nullptr},       // no Windows-1251 byte
      {"A\r\nB", nullptr},                     // a line end
      {"A\tB", nullptr},
      {QString(QChar(0x1F)), nullptr},
      {QString(QChar(0)), nullptr},
  };
  for (const auto& c : cases) {
    // The field takes offsets 1 to 19, which leaves a 0x77 byte on either side to show a write
    // outside it. A refused text must leave all 21 bytes at 0x77.
    QByteArray payload(21, '\x77');
    const bool ok = encodeTextField(payload, 1, c.text, 19);
    EXPECT_EQ(ok, c.bytes != nullptr) << c.text.toStdString();
    const QByteArray expected = c.bytes ? '\x77' + hex(c.bytes) + '\x77' : QByteArray(21, '\x77');
    EXPECT_EQ(payload.toHex().toStdString(), expected.toHex().toStdString()) << c.text.toStdString();
  }
}

}  // namespace
