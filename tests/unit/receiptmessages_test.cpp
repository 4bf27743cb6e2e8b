/*
 * Checks the conversion between four receipt lines and the register's 80-byte record, in both
 * directions. Expected records are built from pieces placed at offsets, then compared with what
 * the encoder gives or handed to the decoder. Valid lines must also survive encoding followed by
 * decoding. The record has four text fields of 19 bytes, at 0, 19, 38 and 57, and four flag bytes
 * from 76.
 */
#include "params/receiptmessages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvo;

namespace {

// Each piece replaces as many bytes as it has, so the size stays 80. A literal ends at its first
// zero byte: the flags ending in \x00 replace three bytes, and the fourth is zero from the fill.
QByteArray record(std::vector<std::pair<int, QByteArray>> fields) {
  QByteArray p(80, '\0');
  for (const auto& [at, bytes] : fields) p.replace(at, bytes.size(), bytes);
  return p;
}

TEST(MessagesDecode, TextsAndFlags) {
  const MessageLines l = decodeMessages(
      record({{0, "ONE"}, {19, "\xC4\xC2\xC0"}, {38, QByteArray(19, 'Z')}, {76, "\xCC\x33\xCC\x00"}}));
  EXPECT_EQ(l[0], (MessageLine{"ONE", true}));
  EXPECT_EQ(l[1], (MessageLine{QString::fromUtf8("ДВА"), false}));
  EXPECT_EQ(l[2], (MessageLine{QString(18, 'Z'), true}));  // the 19th byte is not shown
  EXPECT_EQ(l[3], (MessageLine{"", false}));
}

TEST(MessagesDecode, OnlyCcIsOn) {
  for (const char flag : {'\x33', '\x00', '\xCD', '\xFF', '\x01'})
    EXPECT_FALSE(decodeMessages(record({{77, QByteArray(1, flag)}}))[1].printed) << int(flag);
  EXPECT_TRUE(decodeMessages(record({{77, "\xCC"}}))[1].printed);
}

// The 78 bytes missing after "HI" count as zeros, which gives empty texts and flags that are off.
TEST(MessagesDecode, ShortAnswerReadsZeros) {
  const MessageLines l = decodeMessages(QByteArray("HI", 2));
  EXPECT_EQ(l[0].text, "HI");
  for (const MessageLine& line : l) EXPECT_FALSE(line.printed);
  EXPECT_EQ(decodeMessages({}), MessageLines{});
}

TEST(MessagesEncode, Layouts) {
  struct Case {
    MessageLines lines;
    std::vector<std::pair<int, QByteArray>> fields;
  };
  const std::vector<Case> cases = {
      {{{{"AB", true}, {"", false}, {"", false}, {"", false}}}, {{0, "AB"}, {76, "\xCC\x33\x33\x33"}}},
      // Texts go out whatever their flags.
      {{{{"L1", false}, {"L2", false}, {"L3", false}, {"L4", false}}},
       {{0, "L1"}, {19, "L2"}, {38, "L3"}, {57, "L4"}, {76, "\x33\x33\x33\x33"}}},
      {{{{QString(18, 'A'), true}, {"", true}, {QString::fromUtf8("ЂJ"), true}, {"", true}}},
       {{0, QByteArray(18, 'A')}, {38, "\x80J"}, {76, "\xCC\xCC\xCC\xCC"}}},
  };
  for (const auto& c : cases) {
    const MessagePayload r = encodeMessages(c.lines);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.payload.toHex(' '), record(c.fields).toHex(' '));
    EXPECT_EQ(decodeMessages(r.payload), c.lines);
  }
}

// The bad text is tried in each line in turn, since one bad line must refuse the whole record. The
// payload is then all zeros, without the texts of the good lines. 19 characters are one more than
// a line may hold.
TEST(MessagesEncode, DataErrors) {
  for (const QString& bad : {QString(19, 'A'), QString::fromUtf8("Ω"), QString("A\r\n"), QString("\t")}) {
    for (int line = 0; line < kMessageLines; ++line) {
      MessageLines l{};
      l[line].text = bad;
      const MessagePayload r = encodeMessages(l);
      EXPECT_FALSE(r.ok) << line;
      EXPECT_EQ(r.payload, QByteArray(80, '\0'));
    }
  }
}

}  // namespace
