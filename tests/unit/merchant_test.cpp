#include "params/merchant.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvo;

namespace {

// A 0x30 answer with raw bytes at the given offsets.
QByteArray answer(std::vector<std::pair<int, QByteArray>> fields) {
  QByteArray p(95, '\0');
  for (const auto& [at, bytes] : fields) p.replace(at, bytes.size(), bytes);
  return p;
}

TEST(MerchantDecode, WireOrderDiffersFromScreenOrder) {
  const MerchantData d = decodeMerchant(answer(
      {{0, "PREMISES"}, {19, "011/555"}, {38, "\xD2\xD0\xC3"}, {57, "ADDR 1"}, {76, "1234"}}));
  EXPECT_EQ(d.premises, "PREMISES");
  EXPECT_EQ(d.phone, "011/555");
  EXPECT_EQ(d.name, QString::fromUtf8("ТРГ"));
  EXPECT_EQ(d.address, "ADDR 1");
  EXPECT_EQ(d.statNo, "1234");
}

TEST(MerchantDecode, EighteenBytesOfEachFieldAreShown) {
  // Every field full to its 19th byte: the 19th is never shown.
  QByteArray full(95, 'X');
  for (int at : {18, 37, 56, 75, 94}) full[at] = 'Y';
  const MerchantData d = decodeMerchant(full);
  for (const QString& t : {d.premises, d.phone, d.name, d.address, d.statNo}) EXPECT_EQ(t, QString(18, 'X'));
  // A field that starts with zero shows empty even with bytes after it.
  const MerchantData e = decodeMerchant(answer({{77, "123"}, {38, QByteArray(19, '\0')}}));
  EXPECT_EQ(e.statNo, QString());
  EXPECT_EQ(e.name, QString());
}

TEST(MerchantDecode, ShortAnswerReadsZeros) {
  const MerchantData d = decodeMerchant(QByteArray("SHOP\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" "01", 21));
  EXPECT_EQ(d.premises, "SHOP");
  EXPECT_EQ(d.phone, "01");
  EXPECT_EQ(d.statNo, QString());
  EXPECT_EQ(decodeMerchant({}), MerchantData{});
}

TEST(MerchantEncode, Layouts) {
  struct Case {
    MerchantData data;
    std::vector<std::pair<int, QByteArray>> fields;
  };
  const std::vector<Case> cases = {
      // Only the statistical number: four fields of zeros.
      {{"", "", "", "", "1234"}, {{76, "1234"}}},
      {{QString::fromUtf8("ТРГ"), "PREM", "ADDR", "011", "99"},
       {{0, "PREM"}, {19, "011"}, {38, "\xD2\xD0\xC3"}, {57, "ADDR"}, {76, "99"}}},
      // 18 characters fill a field up to its last byte, which stays zero.
      {{QString(18, 'N'), "", "", "", QString(18, '7')}, {{38, QByteArray(18, 'N')}, {76, QByteArray(18, '7')}}},
  };
  for (const auto& c : cases) {
    const MerchantPayload r = encodeMerchant(c.data);
    ASSERT_TRUE(r.ok) << c.data.statNo.toStdString();
    EXPECT_EQ(r.payload.toHex(' '), answer(c.fields).toHex(' '));
  }
}

TEST(MerchantEncode, DataErrors) {
  const MerchantData good{"NAME", "PREM", "ADDR", "011", "1234"};
  auto with = [&](QString MerchantData::*field, const QString& value) {
    MerchantData d = good;
    d.*field = value;
    return d;
  };
  const std::vector<MerchantData> refused = {
      with(&MerchantData::statNo, ""),               // required, whatever the others hold
      MerchantData{},
      with(&MerchantData::name, QString(19, 'N')),  // does not fit
      with(&MerchantData::premises, QString::fromUtf8("Ω")),
      with(&MerchantData::address, "A\r\nB"),
      with(&MerchantData::phone, "011\t2"),
      with(&MerchantData::statNo, "12\n34"),
  };
  for (const MerchantData& d : refused) {
    const MerchantPayload r = encodeMerchant(d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.payload, QByteArray(95, '\0'));
  }
  EXPECT_TRUE(encodeMerchant(good).ok);
}

TEST(MerchantEncode, DecodesBackToTheSameTexts) {
  const MerchantData d{QString::fromUtf8("ДЕМО ТРГОВИНА"), QString::fromUtf8("ПРОДАВНИЦА 1"),
                       QString::fromUtf8("КНЕЗ МИХАИЛОВА 1"), "011/123-456", "12345678"};
  EXPECT_EQ(decodeMerchant(encodeMerchant(d).payload), d);
}

}  // namespace
