#include "params/win1251.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace orvo;

// The table-driven encoder agrees with the platform's codec for every
// character of the basic plane, and refuses exactly what the codec cannot hold.
TEST(Win1251, AgreesWithThePlatformCodec) {
  int encodable = 0;
  for (char32_t u = 1; u < 0x10000; ++u) {
    if (u >= 0xD800 && u < 0xE000) continue;
    const QString text{QChar(char16_t(u))};
    QStringEncoder codec("windows-1251");
    const QByteArray expected = codec(text);
    const auto ours = toWin1251(text);
    if (codec.hasError()) {
      ASSERT_FALSE(ours.has_value()) << std::hex << unsigned(u);
    } else {
      ASSERT_TRUE(ours.has_value()) << std::hex << unsigned(u);
      ASSERT_EQ(*ours, expected) << std::hex << unsigned(u);
      ++encodable;
    }
  }
  EXPECT_GE(encodable, 250);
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
