#include "params/win1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace orvo;

// The table-driven encoder agrees with the platform's codec for every
// character of the basic plane, and refuses exactly what the codec cannot hold;
// the decoder agrees with it for every byte.
TEST(Win1251, AgreesWithThePlatformCodec) {
  int encodable = 0;
  for (char32_t u = 1; u < 0x10000; ++u) {
    if (u >= 0xD800 && u < 0xE000) continue;
    const QString text{QChar(char16_t(u))};
    QStringEncoder codec("windows-1251");
    const QByteArray expected = codec(text);
    const auto ours = toWin1251(text);
    if (u < 0x20) {  // control characters: valid Windows-1251, refused on purpose
      ASSERT_FALSE(ours.has_value()) << std::hex << unsigned(u);
    } else if (codec.hasError()) {
      ASSERT_FALSE(ours.has_value()) << std::hex << unsigned(u);
    } else {
      ASSERT_TRUE(ours.has_value()) << std::hex << unsigned(u);
      ASSERT_EQ(*ours, expected) << std::hex << unsigned(u);
      ++encodable;
    }
  }
  EXPECT_GE(encodable, 220);
  // Every byte decodes as the codec decodes it.
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  QStringDecoder decoder("windows-1251");
  const QString expected = decoder(all);
  ASSERT_EQ(expected.size(), 256);
  const QString ours = fromWin1251(all);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(ours.at(i), expected.at(i)) << std::hex << i;
}

// Line ends, TAB and every other byte below 0x20 never leave as text: a CR LF
// inside a cell splits a line of the article file, and inside a register
// field it corrupts a command that may be sent only once.
TEST(Win1251, ControlCharactersAreRefused) {
  for (const char* bad : {"\r\n", "8601\r8602", "A\tB", "\x01", "\x1F"}) {
    EXPECT_FALSE(toWin1251(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(fitsWin1251(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(hasControlCharacter(QString::fromLatin1(bad))) << bad;
  }
  EXPECT_FALSE(toWin1251(QString(QChar(u'\0'))));
  EXPECT_EQ(toWin1251(QStringLiteral(" \x7F")), QByteArray(" \x7F"));  // DEL is not below 0x20
  EXPECT_EQ(withoutControlCharacters(QStringLiteral("\t86\r\n01\n")), QStringLiteral("8601"));
  EXPECT_FALSE(hasControlCharacter(QStringLiteral("KAFA \u00AD")));
}

TEST(Win1251, TextBothWays) {
  const QString serbian = QString::fromUtf8("ЂЈЉЊЋЏђјљњћџ Ж J");
  const auto bytes = toWin1251(serbian);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, QByteArray::fromHex("80a38a8c8e8f90bc9a9c9e9f20c6204a"));
  EXPECT_EQ(fromWin1251(*bytes), serbian);
  EXPECT_FALSE(toWin1251(QString::fromUtf8("čaj")));        // Latin č has no byte
  EXPECT_FALSE(toWin1251(QString::fromUtf8("A\U0001F600")));  // nor has an emoji
  EXPECT_TRUE(fitsWin1251(QString()));
}
