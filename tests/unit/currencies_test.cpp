/*
 * Checks how three currency names and rates pass between typed text and the register's 69-byte
 * record. A currency takes 23 bytes: a 19-byte name field closed by a zero, then the rate in
 * hundredths as a 32-bit little-endian number. Names therefore start at 0, 23 and 46, rates at 19,
 * 42 and 65. Encoding refuses the whole record for one bad field, which currencyFault names, while
 * decoding also takes a short answer.
 */
#include "link/frame.h"
#include "params/currencies.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

TEST(CurrencyDecode, NamesAndRatesUnderBothSeparators) {
  QByteArray p(kCurrencyRecordSize, '\0');
  p.replace(0, 3, "EUR");
  // 0x3039 is 12345 hundredths, low byte first, so the text is 123.45 or 123,45.
  p.replace(19, 4, hex("39300000"));  // 12345
  p.replace(23, 4, hex("c4eeebe0"));  // Дола
  p.replace(42, 4, hex("0c300000"));  // 12300
  p.replace(46, 19, QByteArray(19, 'X'));
  p.replace(65, 4, hex("00000000"));
  const CurrencyTexts point = decodeCurrencies(p, u'.');
  const CurrencyTexts comma = decodeCurrencies(p, u',');
  EXPECT_EQ(point[0].name, "EUR");
  EXPECT_EQ(point[0].rate, "123.45");
  EXPECT_EQ(comma[0].rate, "123,45");
  EXPECT_EQ(point[1].name, QString::fromUtf8("Дола"));
  EXPECT_EQ(point[1].rate, "123");
  EXPECT_EQ(point[2].name, QString(18, u'X'));  // 18 of the 19 bytes
  EXPECT_EQ(point[2].rate, "0");

  // Bytes past the end of a short answer read as zero, giving rate 0 and empty names rather than a
  // failure.
  const CurrencyTexts shortAnswer = decodeCurrencies(hex("4142"), u'.');
  EXPECT_EQ(shortAnswer[0].name, "AB");
  EXPECT_EQ(shortAnswer[0].rate, "0");
  EXPECT_EQ(shortAnswer[2].name, "");
}

// The separator decides how the text is read. With it, the text is a decimal number, may have an
// exponent and is cut to hundredths; without it, the text must be a whole number, which is then
// multiplied by 100. So 1.5e1 gives 1500 but 1e2 is refused, and 42949673 fails because 4294967300
// is above 4294967295.
TEST(CurrencyRate, TypedTextToHundredths) {
  struct Case {
    const char* text;
    char16_t sep;
    std::optional<std::uint32_t> count;
  };
  const Case cases[] = {
      {"2", u'.', 200},
      {"1.5", u'.', 150},
      {"1,5", u',', 150},
      {"1.5", u',', std::nullopt},  // read as a whole number
      {"0.29", u'.', 29},           // exact, not 28
      {"1.239", u'.', 123},         // cut toward zero
      {" 1.5", u'.', 150},
      {"1.5 ", u'.', std::nullopt},
      {" 2", u'.', 200},
      {"2 ", u'.', std::nullopt},   // refused like "1.5 ": the text must read to its end
      {"2\t", u'.', std::nullopt},
      {"1,5 ", u',', std::nullopt},
      {"1.5e1", u'.', 1500},
      {"+2", u'.', 200},
      {"", u'.', std::nullopt},
      {"abc", u'.', std::nullopt},
      {"1x", u'.', std::nullopt},
      {"1e2", u'.', std::nullopt},  // no separator: a whole number only
      {"-1", u'.', std::nullopt},
      {"-1.5", u'.', std::nullopt},
      {"-0.001", u'.', 0},          // cuts to zero
      {"42949672.95", u'.', 4294967295u},
      {"42949672.96", u'.', std::nullopt},  // does not fit 32 bits
      {"42949673", u'.', std::nullopt},
      {"2147483647", u'.', std::nullopt},
      {"1e30.", u'.', std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseCurrencyRate(QString::fromLatin1(c.text), QChar(c.sep)), c.count) << c.text << " sep " << char(c.sep);
}

TEST(CurrencyEncode, FrameBytes) {
  CurrencyTexts typed{{{"EUR", "2"}, {QString::fromUtf8("Долар"), "1.5"}, {"CHF", "123.45"}}};
  const auto p = encodeCurrencies(typed, u'.');
  ASSERT_TRUE(p.has_value());
  ASSERT_EQ(p->size(), kCurrencyRecordSize);
  EXPECT_EQ(p->left(4), "EUR\0"_qba.left(4));
  EXPECT_EQ(p->mid(19, 4), hex("c8000000"));
  // The record holds one byte per letter: the five letters of Долар, then the closing zero.
  EXPECT_EQ(p->mid(23, 6), hex("c4eeebe0f000"));
  EXPECT_EQ(p->mid(42, 4), hex("96000000"));
  EXPECT_EQ(p->mid(46, 4), "CHF\0"_qba.left(4));
  EXPECT_EQ(p->mid(65, 4), hex("39300000"));  // currency 3 at 65-68
  const QByteArray frame = frameBytes(0xB5, *p);
  // Start byte, command, length byte 0x45 for 69, the 69 payload bytes and the end byte make 73.
  ASSERT_EQ(frame.size(), 73);
  EXPECT_EQ(frame.left(3), hex("5fb545"));
  EXPECT_EQ(frame.at(72), '\x0d');
  // Read back equals what was written.
  const CurrencyTexts back = decodeCurrencies(*p, u'.');
  for (int c = 0; c < kCurrencyCount; ++c) EXPECT_EQ(back[c].name, typed[c].name) << c;
  EXPECT_EQ(back[2].rate, "123.45");

  const auto comma = encodeCurrencies({{{"EUR", "1,5"}, {"USD", "2"}, {"CHF", "0"}}}, u',');
  ASSERT_TRUE(comma.has_value());
  EXPECT_EQ(comma->mid(19, 4), hex("96000000"));
}

TEST(CurrencyEncode, AnyBadFieldRefusesTheWhole) {
  const CurrencyTexts good{{{"EUR", "2"}, {"USD", "1"}, {"CHF", "3"}}};
  ASSERT_TRUE(encodeCurrencies(good, u'.').has_value());
  EXPECT_EQ(currencyFault(good, u'.'), "");
  struct Case {
    int c;
    bool rate;
    QString value;
  };
  // One letter is too short for a name and 19 are too long, since the field's last byte is kept
  // for the zero. A line break and letters without a one-byte code are refused too.
  for (const Case& bad : {Case{0, false, "E"}, Case{1, false, ""}, Case{2, false, QString(19, u'A')},
                          Case{0, false, "E\nU"}, Case{1, false, QString::fromUtf8("中文")},
                          Case{2, true, "-1"}, Case{0, true, ""}, Case{1, true, "1,5"}}) {
    CurrencyTexts typed = good;
    (bad.rate ? typed[bad.c].rate : typed[bad.c].name) = bad.value;
    EXPECT_FALSE(encodeCurrencies(typed, u'.').has_value()) << bad.c << " " << bad.value.toStdString();
    // Indexes count from 0 but field keys from 1: a bad name at index 2 is reported as
    // currencies.3.name.
    EXPECT_EQ(currencyFault(typed, u'.'),
              QStringLiteral("currencies.%1.%2").arg(bad.c + 1).arg(bad.rate ? "rate" : "name"))
        << bad.value.toStdString();
  }
  // Names are checked before rates.
  CurrencyTexts both = good;
  // Currency 1 has the bad rate and currency 3 the bad name, so a check going currency by currency
  // would report the rate first.
  both[0].rate = "x";
  both[2].name = "C";
  EXPECT_EQ(currencyFault(both, u'.'), "currencies.3.name");
}

}  // namespace
