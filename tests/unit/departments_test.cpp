/*
 * Checks the conversion between the 240-byte department record and ten rows of name, price and tax
 * index, in both directions. The record holds ten 19-byte names from offset 0, ten little-endian
 * 32-bit price counts from 190 and ten tax bytes from 230. Decoding tests place raw bytes and read
 * rows back. Encoding tests start from a valid set, change some values, and compare the result of
 * encodeDepartments with departmentFault, which names the refused value by a department number
 * counted from 1. The last test joins both directions and expects identical bytes.
 */
#include "params/departments.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Ten valid rows: names "D0".."D9", price "1", letter А.
DepartmentRows validRows() {
  DepartmentRows rows;
  // Other tests rely on these defaults: price "1" with fractions is the count 100, and tax index 0
  // is a zero byte.
  for (int d = 0; d < kDepartments; ++d) rows[d] = {QStringLiteral("D%1").arg(d), "1", 0};
  return rows;
}

TEST(DepartmentDecode, NamesPricesAndTaxLetters) {
  // Starts all zero, so departments left alone, such as 2 and 3, show what zero bytes decode to:
  // an empty name, price "0" and index 0.
  QByteArray p(kDepartmentRecordSize, '\0');
  p.replace(0, 3, "ABC");
  p.replace(19, 19, QByteArray(19, 'N'));  // the 19th byte of a slot is never read
  // Offsets are 19 * d for a name, 190 + 4 * d for a count and 230 + d for a tax byte, so
  // department 9 sits at 171, 226 and 239.
  p.replace(171, 2, "Z9");
  // Low byte first: D2 04 00 00 is 0x04D2, or 1234, and B0 04 00 00 below is 1200.
  p.replace(190, 4, hex("D2040000"));
  p.replace(194, 4, hex("B0040000"));
  p.replace(226, 4, hex("FFFFFFFF"));
  p[230] = 3;
  p[231] = 8;
  p[232] = 9;
  p[239] = char(0xFF);

  const auto point = decodeDepartments(p, true, u'.');
  EXPECT_EQ(point[0].name, "ABC");
  EXPECT_EQ(point[1].name, QString(18, u'N'));
  EXPECT_EQ(point[9].name, "Z9");
  EXPECT_EQ(point[2].name, "");
  // The count is in hundredths: 1234 gives "12.34", while 1200 gives "12" because trailing zeros
  // go, and the separator with them.
  EXPECT_EQ(point[0].price, "12.34");
  EXPECT_EQ(point[1].price, "12");
  EXPECT_EQ(point[9].price, "42949672.95");
  EXPECT_EQ(point[2].price, "0");
  EXPECT_EQ(point[0].taxIndex, 3);
  EXPECT_EQ(point[1].taxIndex, 8);
  EXPECT_EQ(point[2].taxIndex, -1);  // no letter for 9 or more
  EXPECT_EQ(point[9].taxIndex, -1);
  EXPECT_EQ(point[3].taxIndex, 0);

  // The separator and the fractions flag change only the shown text; the same four bytes give
  // "12,34" here and "1234" in whole units.
  EXPECT_EQ(decodeDepartments(p, true, u',')[0].price, "12,34");
  const auto whole = decodeDepartments(p, false, u'.');
  EXPECT_EQ(whole[0].price, "1234");
  EXPECT_EQ(whole[9].price, "4294967295");
}

TEST(DepartmentDecode, ShortAnswerReadsAsZero) {
  const auto rows = decodeDepartments(QByteArrayView("AB"), true, u'.');
  EXPECT_EQ(rows[0].name, "AB");
  for (const auto& row : rows) {
    EXPECT_EQ(row.price, "0");
    EXPECT_EQ(row.taxIndex, 0);
  }
}

TEST(DepartmentEncode, LayoutOfTheRecord) {
  DepartmentRows rows = validRows();
  rows[0] = {QString::fromUtf8("ХЛЕБ"), "12.34", 3};
  rows[9] = {QString(18, u'x'), "12", 8};
  const auto out = encodeDepartments(rows, true, u'.');
  ASSERT_TRUE(out.valid);
  EXPECT_TRUE(out.platformError.isEmpty());
  const QByteArray& p = out.payload;
  // Stops the test on a wrong size, because the at() calls below need an index inside the array.
  ASSERT_EQ(p.size(), 240);
  EXPECT_EQ(p.mid(0, 19), hex("D5CBC5C1") + QByteArray(15, '\0'));
  EXPECT_EQ(p.mid(19, 19), QByteArray("D1") + QByteArray(17, '\0'));
  EXPECT_EQ(p.mid(171, 19), QByteArray(18, 'x') + '\0');
  EXPECT_EQ(p.mid(190, 4), hex("D2040000"));
  // Row 1 still has the default price "1", which is 100 hundredths, or 0x64.
  EXPECT_EQ(p.mid(194, 4), hex("64000000"));
  EXPECT_EQ(p.mid(226, 4), hex("B0040000"));
  EXPECT_EQ(p.at(230), 3);
  EXPECT_EQ(p.at(231), 0);
  EXPECT_EQ(p.at(239), 8);
}

// One price text tried in row 4. The count is compared only when the price is accepted, so refused
// cases carry 0.
struct PriceCase {
  const char* text;
  bool fractions;
  QChar sep;
  bool valid;
  std::uint32_t count;
};

class DepartmentPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(DepartmentPrice, CountOrRefusal) {
  const PriceCase& c = GetParam();
  DepartmentRows rows = validRows();
  rows[4].price = QString::fromUtf8(c.text);
  const auto out = encodeDepartments(rows, c.fractions, c.sep);
  EXPECT_EQ(out.valid, c.valid) << c.text;
  EXPECT_TRUE(out.platformError.isEmpty()) << c.text;
  EXPECT_EQ(departmentFault(rows, c.fractions, c.sep), c.valid ? "" : "departments.5.price") << c.text;
  if (c.valid) {
    // Row 4 has its count at 190 + 4 * 4 = 206. Unsigned bytes keep values above 0x7F from being
    // sign-extended when they are combined.
    const auto* b = reinterpret_cast<const unsigned char*>(out.payload.constData()) + 190 + 16;
    // The top byte is widened before the shift, since 0xFF << 24 does not fit a signed int; the
    // largest count, 4294967295, has FF in all four bytes.
    EXPECT_EQ(std::uint32_t(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24), c.count) << c.text;
  }
}

// With fractions the count is the price times 100, so "1e2" gives 10000 and a third decimal is
// refused. In whole units decimals are cut instead, so "12.5" gives 12.
INSTANTIATE_TEST_SUITE_P(Cases, DepartmentPrice, ::testing::Values(
    PriceCase{"12", true, u'.', true, 1200},
    PriceCase{"12.34", true, u'.', true, 1234},
    PriceCase{"0.29", true, u'.', true, 29},        // exact, not 28
    PriceCase{"12,5", true, u',', true, 1250},
    PriceCase{"12.5", true, u',', true, 1250},      // a plain number keeps the point
    PriceCase{"12.5", false, u'.', true, 12},       // whole units: cut, not refused
    PriceCase{"12,99", false, u',', true, 12},
    PriceCase{"1e2", true, u'.', true, 10000},
    PriceCase{"  7", false, u'.', true, 7},
    PriceCase{"42949672.95", true, u'.', true, 4294967295u},
    PriceCase{"4294967295", false, u'.', true, 4294967295u},
    PriceCase{"42949672.96", true, u'.', false, 0},  // past 32 bits: refused, not its low bits
    PriceCase{"4294967296", false, u'.', false, 0},
    PriceCase{"99999999999999999999999", false, u'.', false, 0},
    PriceCase{"12.345", true, u'.', false, 0},
    PriceCase{"12,345", true, u',', false, 0},
    PriceCase{"-1", true, u'.', false, 0},
    PriceCase{"-0", true, u'.', false, 0},
    PriceCase{"1e-1", true, u'.', false, 0},  // a minus anywhere, the exponent's too
    PriceCase{"", true, u'.', false, 0},
    PriceCase{"12a", true, u'.', false, 0},
    PriceCase{"12.3", true, u',', true, 1230}));

TEST(DepartmentEncode, PriceWithTheSeparatorThatIsNoNumberStopsWithThePlatformMessage) {
  DepartmentRows rows = validRows();
  // Both this price and the one in row 5 contain the separator but are no number; the message must
  // quote the one in the lower row.
  rows[2].price = "12,3x";
  rows[5].price = "1,,2";
  const auto out = encodeDepartments(rows, true, u',');
  EXPECT_FALSE(out.valid);
  EXPECT_TRUE(out.platformError.contains("'12,3x'")) << out.platformError.toStdString();
  // The price the message quotes, before a bad name of an earlier row.
  rows[0].name = "A";
  EXPECT_EQ(departmentFault(rows, true, u','), "departments.3.price");
}

// One row that must block the whole write. It replaces row 7, hence department 8 in the expected
// names.
struct RowCase {
  const char* what;
  DepartmentRow row;
  const char* fault;  // the value named as refused
};

class DepartmentRowRefused : public ::testing::TestWithParam<RowCase> {};

TEST_P(DepartmentRowRefused, WholeWriteRefused) {
  DepartmentRows rows = validRows();
  rows[7] = GetParam().row;
  const auto out = encodeDepartments(rows, true, u'.');
  EXPECT_FALSE(out.valid) << GetParam().what;
  EXPECT_TRUE(out.platformError.isEmpty());
  EXPECT_EQ(departmentFault(rows, true, u'.'), GetParam().fault) << GetParam().what;
}

// The last two cases fix the order within a row: with price and tax both bad the price is named,
// and with all three bad the name is.
INSTANTIATE_TEST_SUITE_P(Cases, DepartmentRowRefused, ::testing::Values(
    RowCase{"empty name", {"", "1", 0}, "departments.8.name"},
    RowCase{"one character", {"A", "1", 0}, "departments.8.name"},
    RowCase{"19 characters", {QString(19, u'A'), "1", 0}, "departments.8.name"},
    RowCase{"no Windows-1251 byte", {QString::fromUtf8("AB€\u4E2D"), "1", 0}, "departments.8.name"},
    RowCase{"line end", {"AB\r\n", "1", 0}, "departments.8.name"},
    RowCase{"tab", {"A\tB", "1", 0}, "departments.8.name"},
    RowCase{"nothing selected", {"AB", "1", -1}, "departments.8.tax"},
    RowCase{"index past the letters", {"AB", "1", 9}, "departments.8.tax"},
    RowCase{"bad price and no letter", {"AB", "", -1}, "departments.8.price"},
    RowCase{"every value bad", {"A", "x", 9}, "departments.8.name"}));

TEST(DepartmentEncode, EveryRowIsCheckedAndBuilt) {
  DepartmentRows rows = validRows();
  rows[0].name = "A";
  rows[9].price = "5";
  const auto out = encodeDepartments(rows, true, u'.');
  EXPECT_FALSE(out.valid);
  // Row 0 already makes the result invalid, yet row 9's "5" must still be there as 500, or 0x01F4,
  // stored as F4 01 00 00.
  EXPECT_EQ(out.payload.mid(226, 4), hex("F4010000"));  // later rows still encoded
  // Names are checked before prices: a later bad name is named first.
  rows[0].name = "AB";
  rows[1].price = "";
  rows[9].name = "";
  EXPECT_EQ(departmentFault(rows, true, u'.'), "departments.10.name");
}

TEST(DepartmentCodec, WhatIsReadWritesBackTheSameBytes) {
  QByteArray p(kDepartmentRecordSize, '\0');
  for (int d = 0; d < kDepartments; ++d) {
    const QByteArray name = QByteArray("\xCE\xC4 ") + QByteArray::number(d);
    p.replace(19 * d, name.size(), name);
    // Two low bytes give each department its own count: for 9, 333 is cut to 0x4D and the next
    // byte is 9, so the count is 0x094D, or 2381.
    p[190 + 4 * d] = char(d * 37);
    p[190 + 4 * d + 1] = char(d);
    // Stays within 0 to 8, because a larger byte decodes to -1, which the encoder refuses.
    p[230 + d] = char(d % 9);
  }
  for (QChar sep : {u'.', u','})
    for (bool fractions : {true, false}) {
      // Identical bytes are possible only because the record started as zeros: the tail of a name
      // slot is not carried in the row and is written back as zero.
      const auto out = encodeDepartments(decodeDepartments(p, fractions, sep), fractions, sep);
      ASSERT_TRUE(out.valid);
      EXPECT_EQ(departmentFault(decodeDepartments(p, fractions, sep), fractions, sep), "");
      EXPECT_EQ(out.payload, p) << fractions;
    }
}

}  // namespace
