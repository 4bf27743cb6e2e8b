/*
 * Checks the exact reading of decimal and integer text, and the rounding of a parsed number to
 * whole units. parseDecimal takes a text with its accepted separators and yields a number or
 * nothing; that number is then written in its shortest form, or scaled by a power of ten and
 * rounded to a 64-bit count. The plain, locale, integer and whole-number readers differ in the
 * blanks, separators and ranges they accept. Leftover characters mean no value rather than a
 * partial one.
 */
#include "params/decimal.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvo;

namespace {

struct ReadCase {
  const char16_t* text;
  // Characters that may stand as the decimal separator; a number may hold one of them, once.
  const char16_t* marks;
  // Whether blanks after the number are allowed. Blanks before it are accepted even when this is
  // false.
  bool trailing;
  bool reads;
  const char16_t* shortest;  // with a point as separator
};

class ParseDecimalTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseDecimalTest, ReadsWholeTextOrNothing) {
  const ReadCase& c = GetParam();
  const auto n = parseDecimal(QString::fromUtf16(c.text), QString::fromUtf16(c.marks), c.trailing);
  ASSERT_EQ(n.has_value(), c.reads) << QString::fromUtf16(c.text).toStdString();
  // Rows that must not read have no shortest form, so there is nothing to compare for them.
  if (n) {
    EXPECT_EQ(n->shortest(u'.'), QString::fromUtf16(c.shortest));
  }
}

// The shortest form drops needless zeros, a bare separator, a plus and the sign of zero, and
// writes exponents out: 125e-3 becomes 0.125. A number needs at least one digit, so "." and "-"
// fail, and so does an exponent without digits, as in 1e+.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalTest,
    ::testing::Values(
        ReadCase{u"12.50", u".", false, true, u"12.5"},
        ReadCase{u"012", u".", false, true, u"12"},
        ReadCase{u"1e3", u".", false, true, u"1000"},
        ReadCase{u"1E+3", u".", false, true, u"1000"},
        ReadCase{u"125e-3", u".", false, true, u"0.125"},
        ReadCase{u"5.", u".", false, true, u"5"},
        ReadCase{u".5", u".", false, true, u"0.5"},
        ReadCase{u"  -0.05", u".", false, true, u"-0.05"},
        ReadCase{u"+7", u".", false, true, u"7"},
        ReadCase{u"-0", u".", false, true, u"0"},
        ReadCase{u"0.000", u".", false, true, u"0"},
        ReadCase{u"8,5", u",.", false, true, u"8.5"},
        ReadCase{u"8.5", u",.", false, true, u"8.5"},
        ReadCase{u"8,5", u".", false, false, nullptr},
        ReadCase{u"1.2.3", u",.", false, false, nullptr},
        ReadCase{u"1,2.3", u",.", false, false, nullptr},
        ReadCase{u"", u".", false, false, nullptr},
        ReadCase{u"   ", u".", true, false, nullptr},
        ReadCase{u".", u".", false, false, nullptr},
        ReadCase{u"-", u".", false, false, nullptr},
        ReadCase{u"1e", u".", false, false, nullptr},
        ReadCase{u"1e+", u".", false, false, nullptr},
        ReadCase{u"12 ", u".", false, false, nullptr},
        ReadCase{u"12 ", u".", true, true, u"12"},
        ReadCase{u"12x", u".", true, false, nullptr},
        ReadCase{u"1 2", u".", true, false, nullptr},
        ReadCase{u"**,**", u",.", false, false, nullptr},
        ReadCase{u"\u0661", u".", false, false, nullptr}));  // Arabic-Indic one is no digit here

struct UnitsCase {
  const char16_t* text;
  int decimals;
  RoundMode mode;
  // The value without its sign, times ten to the power of decimals, rounded; empty when the result
  // does not fit 64 bits.
  std::optional<std::uint64_t> units;
};

class MagnitudeUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(MagnitudeUnitsTest, IsExact) {
  const UnitsCase& c = GetParam();
  const auto n = parseDecimal(QString::fromUtf16(c.text), u".,");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->magnitudeUnits(c.decimals, c.mode), c.units) << QString::fromUtf16(c.text).toStdString();
}

constexpr auto Z = RoundMode::TowardZero;
constexpr auto E = RoundMode::HalfEven;

// 0.285 and 0.295 are ties at two decimals, 28.5 and 29.5, and go to the even 28 and 30; 0.2851 is
// past the tie and gives 29. Rounding can itself overflow: 18446744073709551615.5 is a tie after
// an odd digit, so it goes up and no longer fits. Exponents too large for 64 bits must not wrap:
// the negative one gives 0, the positive one no value.
INSTANTIATE_TEST_SUITE_P(
    Values, MagnitudeUnitsTest,
    ::testing::Values(
        UnitsCase{u"0.29", 2, Z, 29}, UnitsCase{u"0.285", 2, E, 28}, UnitsCase{u"0.295", 2, E, 30},
        UnitsCase{u"0.2851", 2, E, 29}, UnitsCase{u"0.285", 2, Z, 28}, UnitsCase{u"0.289", 2, Z, 28},
        UnitsCase{u"99.995", 2, E, 10000}, UnitsCase{u"8,5", 2, E, 850}, UnitsCase{u"12.5", 0, E, 12},
        UnitsCase{u"13.5", 0, E, 14}, UnitsCase{u"0.5", 0, E, 0}, UnitsCase{u"0.05", 0, E, 0},
        UnitsCase{u"0.0051", 2, E, 1}, UnitsCase{u"-5", 2, Z, 500}, UnitsCase{u"1e3", 2, Z, 100000},
        UnitsCase{u"12e-1", 0, Z, 1}, UnitsCase{u"0", 2, E, 0},
        UnitsCase{u"18446744073709551615", 0, Z, std::numeric_limits<std::uint64_t>::max()},
        UnitsCase{u"18446744073709551615.5", 0, E, std::nullopt},
        UnitsCase{u"18446744073709551616", 0, Z, std::nullopt},
        UnitsCase{u"184467440737095516.16", 2, Z, std::nullopt},
        UnitsCase{u"1e20", 0, Z, std::nullopt},
        UnitsCase{u"1e999999999999999999999", 2, E, std::nullopt},
        UnitsCase{u"1e-999999999999999999999", 2, E, 0}));

TEST(Decimal, ShortestUsesTheGivenSeparator) {
  const auto n = parseDecimal(u"-0012.3400", u".");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->shortest(u','), QStringLiteral("-12,34"));
  // The zero in front of the separator is kept, and so is the one behind it, which is part of the
  // value.
  EXPECT_EQ(parseDecimal(u"0.07", u".")->shortest(u','), QStringLiteral("0,07"));
}

TEST(Decimal, LocaleNumberAllowsTrailingBlanksAndOnlyItsSeparator) {
  EXPECT_TRUE(parseLocaleNumber(u"12,5 ", u','));
  EXPECT_FALSE(parseLocaleNumber(u"12.5", u','));
  EXPECT_FALSE(parsePlainNumber(u"12,5"));
}

// A plain number is digits, optionally a point with digits, optionally an
// exponent; the locale's form may start or end with its separator.
TEST(Decimal, PlainNumberNeedsDigitsOnBothSidesOfThePoint) {
  for (const char16_t* bad : {u"5.", u".5", u"5.e1", u".5e1", u" .5", u"-.5", u"."})
    EXPECT_FALSE(parsePlainNumber(bad)) << QString::fromUtf16(bad).toStdString();
  // A blank or a sign in front is fine as long as a digit comes before the point.
  for (const char16_t* good : {u"5", u"5.0", u"0.5", u" +5.25e1", u"5e1", u"05.50"})
    EXPECT_TRUE(parsePlainNumber(good)) << QString::fromUtf16(good).toStdString();
  EXPECT_EQ(parseLocaleNumber(u",5", u',')->shortest(u','), QStringLiteral("0,5"));
  EXPECT_EQ(parseLocaleNumber(u"5,", u',')->shortest(u','), QStringLiteral("5"));
}

TEST(Decimal, Messages) {
  EXPECT_EQ(invalidFloatMessage("12,3x"), QStringLiteral("'12,3x' is not a valid floating point value"));
  EXPECT_EQ(invalidIntegerMessage("1x"), QStringLiteral("'1x' is not a valid integer value"));
}

TEST(Decimal, ParseInteger) {
  EXPECT_EQ(parseInteger(u" 7 "), 7);
  EXPECT_EQ(parseInteger(u"-1"), -1);
  EXPECT_EQ(parseInteger(u"+09"), 9);
  EXPECT_EQ(parseInteger(u"2147483647"), 2147483647);
  EXPECT_EQ(parseInteger(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
  // 2147483648 is one past the largest 32-bit value. The 20-digit text is past 64 bits as well and
  // must fail instead of wrapping.
  for (const char16_t* bad : {u"", u"-", u"1x", u"1.0", u"2147483648", u"99999999999999999999", u"1 2"})
    EXPECT_FALSE(parseInteger(bad).has_value()) << QString::fromUtf16(bad).toStdString();
  // The whole-number reader takes the same texts, except blanks after the digits.
  EXPECT_EQ(parseWholeNumber(u" 7"), 7);
  EXPECT_EQ(parseWholeNumber(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
  // A tab after the digits is refused like a space.
  for (const char16_t* bad : {u"7 ", u" 7 ", u"7\t", u"", u" ", u"1x", u"1 2"})
    EXPECT_FALSE(parseWholeNumber(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

}  // namespace
