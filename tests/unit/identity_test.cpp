/*
 * Checks both directions of the identity data: decoding the register's 77-byte response and
 * encoding the 76-byte fiscalization payload. The decode tests build their input with response(),
 * which puts raw bytes at fixed offsets, so they do not depend on the encoder. The last test joins
 * the two sides by decoding what encodeIdentityResponse produced.
 */
#include "params/identity.h"
#include "params/moment.h"
#include "params/win1251.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvo;

namespace {

// A 0x20 response payload with the given fields written at their offsets.
QByteArray response(QByteArray fm, QByteArray dateTime, QByteArray tax, char flag) {
  // Each replacement is as long as what it overwrites, so the payload stays 77 bytes and a short
  // field is followed by zeros. The caller must keep texts within their slots: a tax number of
  // more than 19 bytes would run from 57 into the flag at 76 or past it.
  QByteArray p(77, '\0');
  p.replace(20, fm.size(), fm);
  p.replace(40, dateTime.size(), dateTime);
  p.replace(57, tax.size(), tax);
  p[76] = flag;
  return p;
}

// Bytes 0 to 19 stay zero here, so the expected register serial AB123456 can come only from the
// first eight characters of the other serial. CF C8 C1 are the letters ПИБ in Windows-1251.
TEST(IdentityDecode, SerialsTaxNumberAndFlag) {
  const auto info = decodeIdentity(response("AB1234567890", "05.03.2004 09:07", "\xCF\xC8\xC1:123", '\x33'));
  EXPECT_EQ(info.fmSerial, QStringLiteral("AB1234567890"));
  EXPECT_EQ(info.registerSerial, QStringLiteral("AB123456"));
  EXPECT_EQ(info.taxNumber, QStringLiteral("ПИБ:123"));
  EXPECT_FALSE(info.fiscalized);
  EXPECT_EQ(info.commissioned, wallClock(QDate(2004, 3, 5), QTime(9, 7)));
}

// Nineteen characters fill bytes 20 to 38 and leave byte 39 as the zero that ends the text.
TEST(IdentityDecode, NineteenByteSerialAndEmptyFields) {
  const auto full = decodeIdentity(response("1234567890123456789", "", "", '\xCC'));
  EXPECT_EQ(full.fmSerial, QStringLiteral("1234567890123456789"));
  const auto empty = decodeIdentity(response("", "", "", '\xCC'));
  EXPECT_EQ(empty.fmSerial, QString());
  EXPECT_EQ(empty.registerSerial, QString());
  EXPECT_EQ(empty.taxNumber, QString());
}

// A first byte of 0xFF means that no number is stored, and the bare prefix is shown. An all-zero
// field gives an empty text instead.
TEST(IdentityDecode, NoTaxNumberStoredShowsPrefix) {
  EXPECT_EQ(decodeIdentity(response("X", "", "\xFF", '\xCC')).taxNumber, QStringLiteral("ПИБ:"));
}

TEST(IdentityDecode, OnlyThirtyThreeIsNotFiscalized) {
  for (char flag : {'\xCC', '\x00', '\x01'}) EXPECT_TRUE(decodeIdentity(response("", "", "", flag)).fiscalized);
  EXPECT_FALSE(decodeIdentity(response("", "", "", '\x33')).fiscalized);
}

// Each text breaks one thing: a day the month lacks, hour 24, minute 60, a letter among the
// digits, or no text at all.
TEST(IdentityDecode, InvalidCommissioningGivesNoValue) {
  for (const char* text : {"31.02.2004 09:07", "05.03.2004 24:00", "05.03.2004 09:60", "0a.03.2004 09:07",
                           "05.03.20x4 09:07", ""})
    EXPECT_FALSE(decodeIdentity(response("", text, "", '\xCC')).commissioned.has_value()) << text;
  // Separators are not read.
  EXPECT_TRUE(decodeIdentity(response("", "05/03/2004-09.07", "", '\xCC')).commissioned.has_value());
}

// The length 24 must be given, because the literal starts with a zero byte and would otherwise
// count as empty. The text AB12 takes bytes 20 to 23.
TEST(IdentityDecode, ShortPayloadReadsZeros) {
  const auto info = decodeIdentity(QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0AB12", 24));
  EXPECT_EQ(info.fmSerial, QStringLiteral("AB12"));
  EXPECT_EQ(info.taxNumber, QString());
  EXPECT_TRUE(info.fiscalized);  // byte 76 reads 0x00
  EXPECT_FALSE(info.commissioned.has_value());
  EXPECT_EQ(decodeIdentity({}).fmSerial, QString());
}

// The time is given with 45 seconds, but the 16-character text ends at the minute. The payload is
// one byte shorter than the response because it carries no flag.
TEST(IdentityEncode, Layout) {
  const auto r = encodeFiscalization("AB123456", "AB1234567890", QDate(2004, 3, 5), QTime(9, 7, 45),
                                     QStringLiteral("ПИБ:101"));
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.payload.size(), 76);
  QByteArray expected(76, '\0');
  expected.replace(0, 8, "AB123456");
  expected.replace(20, 12, "AB1234567890");
  expected.replace(40, 16, "05.03.2004 09:07");
  expected.replace(57, 7, "\xCF\xC8\xC1:101");
  EXPECT_EQ(r.payload.toHex(' '), expected.toHex(' '));
}

// The prefix takes four characters and at least one must follow. Fourteen digits make 18
// characters, which is accepted, and fifteen make 19, which is refused. With several faults, the
// serial is named before the tax number.
TEST(IdentityEncode, TaxNumberAndTextChecks) {
  // field: the value a refusal names; empty when the payload is accepted.
  struct Case { QString reg, fm, tax; const char* field; };
  const char* const tax = "identity.taxnumber";
  const std::vector<Case> cases = {
      {"A", "B", QStringLiteral("ПИБ:"), tax},              // bare prefix, 4 characters
      {"A", "B", QStringLiteral("ПИБ:1"), ""},
      {"A", "B", QStringLiteral("123456789"), tax},         // no prefix
      {"A", "B", QStringLiteral("PIB:123"), tax},           // Latin prefix
      {"A", "B", QStringLiteral("ПИБ:1€"), ""},             // the euro sign is in Windows-1251
      {"A", "B", QStringLiteral("ПИБ:1✓"), tax},            // a check mark is not
      {QStringLiteral("A✓"), "B", QStringLiteral("ПИБ:1"), "identity.registerserial"},
      {"A", QStringLiteral("B✓"), QStringLiteral("ПИБ:1"), "identity.fmserial"},
      {"A", QStringLiteral("B✓"), QStringLiteral("ПИБ"), "identity.fmserial"},  // the first at fault
      {"A", "B", QStringLiteral("ПИБ:12345678901234"), ""},  // 18 characters
      {"A", "B", QStringLiteral("ПИБ:123456789012345"), tax},
      {"A", "1234567890123456789", QStringLiteral("ПИБ:1"), ""},
      {"A", "12345678901234567890", QStringLiteral("ПИБ:1"), "identity.fmserial"}};
  for (const auto& c : cases) {
    const auto r = encodeFiscalization(c.reg, c.fm, QDate(2024, 1, 1), QTime(0, 0), c.tax);
    EXPECT_EQ(r.ok, *c.field == 0) << c.reg.toStdString() << " " << c.fm.toStdString() << " " << c.tax.toStdString();
    EXPECT_EQ(r.field, QString::fromLatin1(c.field)) << c.tax.toStdString();
  }
}

// The moment has no seconds, because the stored text ends at the minute and anything finer would
// be lost on the way back.
TEST(IdentityResponse, RoundTripsThroughDecode) {
  const QDateTime when = wallClock(QDate(2023, 12, 31), QTime(23, 59));
  const QByteArray p = encodeIdentityResponse("AB123456", "AB1234567890", QStringLiteral("ПИБ:77"), when, true);
  ASSERT_EQ(p.size(), 77);
  const auto info = decodeIdentity(p);
  EXPECT_EQ(info.fmSerial, QStringLiteral("AB1234567890"));
  EXPECT_EQ(info.taxNumber, QStringLiteral("ПИБ:77"));
  EXPECT_TRUE(info.fiscalized);
  EXPECT_EQ(info.commissioned, when);
  const QByteArray fresh = encodeIdentityResponse("AB123456", "AB1234567890", {}, std::nullopt, false);
  // Plain char may be signed, and 0xFF would then compare as -1, hence the cast.
  EXPECT_EQ(std::uint8_t(fresh[57]), 0xFF);
  EXPECT_EQ(std::uint8_t(fresh[76]), 0x33);
}

}  // namespace
