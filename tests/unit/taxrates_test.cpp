/*
 * Checks how tax rates are read from the register's 0x70 payload, how typed cells become counts,
 * and how a write payload is built from them. Counts are hundredths of a percent in two bytes, low
 * byte first, with FFFF for a rate that is not set. The helper response() builds payloads byte by
 * byte for the decoding tests, while the encoding tests compare whole or partial payloads in hex.
 * The last test joins both directions: what was decoded for display is encoded again and must give
 * the same bytes, apart from a count that has no text of its own.
 */
#include "params/taxrates.h"
#include "params/moment.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// A 0x70 payload with the nine counts, then flag, date, counter and time.
QByteArray response(const char* counts, char flag, const char* date, char counter, const char* time) {
  // The layout is counts at 0 to 17, flag at 18, date at 19 to 21, counter at 22 and time at 32
  // and 33. Whatever is not set here stays zero.
  QByteArray p(44, '\0');
  const QByteArray c = hex(counts);
  p.replace(0, c.size(), c);
  p[18] = flag;
  p.replace(19, 3, hex(date));
  p[22] = counter;
  p.replace(32, 2, hex(time));
  return p;
}

// Low byte first, so D007 is 0x07D0 = 2000 and 5203 is 850. 1027 is 10000, one past the highest
// rate that can be shown.
constexpr const char* kCounts = "D007 5203 0F27 1027 FFFF 0000 0100 3200 E803";

TEST(TaxRateDecode, RateTextsUnderBothSeparators) {
  // Trailing zeros are dropped (850 is "8,5", 1000 is "10"). Both 10000 and FFFF show as the
  // not-set mark, which keeps its comma under a point separator too.
  const std::vector<QString> comma = {"20", "8,5", "99,99", "**,**", "**,**", "0", "0,01", "0,5", "10"};
  const std::vector<QString> point = {"20", "8.5", "99.99", "**,**", "**,**", "0", "0.01", "0.5", "10"};
  const QByteArray p = response(kCounts, '\xCC', "070605", '\x05', "0E1E");
  const auto c = decodeTaxRates(p, u',');
  const auto d = decodeTaxRates(p, u'.');
  for (int k = 0; k < kTaxGroups; ++k) {
    EXPECT_EQ(c.rateTexts[k], comma[k]) << k;
    EXPECT_EQ(d.rateTexts[k], point[k]) << k;
  }
  EXPECT_EQ(c.counts[0], 2000);
  EXPECT_EQ(c.counts[4], 0xFFFF);
  EXPECT_TRUE(c.fractions);
  EXPECT_EQ(c.counter, 5);
  EXPECT_EQ(c.changedAt, wallClock(QDate(2005, 6, 7), QTime(14, 30)));
}

TEST(TaxRateDecode, FractionsFlagOnlyOnCC) {
  for (char flag : {'\x33', '\x00', '\xCD'})
    EXPECT_FALSE(decodeTaxRates(response(kCounts, flag, "010101", 0, "0000"), u',').fractions);
}

// Date and time of change come together or not at all.
TEST(TaxRateDecode, ChangeMomentAbsentWithoutChangeOrWhenEitherHalfIsInvalid) {
  struct Case {
    const char* what;
    const char* date;
    char counter;
    const char* time;
  };
  // The first row has a valid date and time, so the counter FF alone suppresses the moment. The
  // others have counter 1 and fail on the date, the time or both.
  for (const Case& c : {Case{"no change yet", "070605", '\xFF', "0E1E"},
                        Case{"31 February", "1F0205", '\x01', "0E1E"},
                        Case{"24:60", "070605", '\x01', "183C"},
                        Case{"both", "1F0205", '\x01', "183C"}})
    EXPECT_FALSE(decodeTaxRates(response(kCounts, '\xCC', c.date, c.counter, c.time), u',').changedAt.has_value())
        << c.what;
}

TEST(TaxRateDecode, ShortPayloadReadsZeros) {
  const auto r = decodeTaxRates(hex("D007"), u',');
  EXPECT_EQ(r.rateTexts[0], QStringLiteral("20"));
  // Missing bytes count as zero, so an absent rate reads as "0" and not as not set, which would
  // need FFFF.
  EXPECT_EQ(r.rateTexts[8], QStringLiteral("0"));
  EXPECT_EQ(r.counter, 0);
  EXPECT_FALSE(r.changedAt.has_value());  // day 0
}

TEST(TaxRateCounter, MessageAndWriteState) {
  // The number shown is 30 minus the counter, computed with a sign: 31 gives -1 and FE (254) gives
  // -224. FF means no change yet and counts as zero used.
  struct Case { int counter; const char* number; bool write; };
  const std::vector<Case> cases = {{0xFF, "30", true}, {0, "30", true}, {29, "1", true},
                                   {30, "0", false},   {31, "-1", true}, {0xFE, "-224", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(remainingChangesMessage(std::uint8_t(c.counter)),
              QStringLiteral("Можете да промените пореске стопе jош ") + c.number + QStringLiteral(" пута!!!"));
    EXPECT_EQ(rateWriteAllowed(std::uint8_t(c.counter)), c.write) << c.counter;
  }
}

struct CellCase {
  const char16_t* text;
  RateCellKind kind;
  int count;
};

// The range is judged after rounding to hundredths: 99.994 becomes 9999 and passes, 99.995 would
// become 10000 and is refused, and -0.001 becomes 0. Text that is no number counts as not set, but
// a number too large to hold is invalid.
TEST(TaxRateCell, ReadsTypedText) {
  constexpr auto N = RateCellKind::NotSet, C = RateCellKind::Count, I = RateCellKind::Invalid;
  // Cases that read the same with either display separator.
  const std::vector<CellCase> any = {
      {u"20", C, 2000},    {u"8.5", C, 850},     {u"99.99", C, 9999},  {u"0", C, 0},
      {u"0.285", C, 28},   {u"0.295", C, 30},    {u"0.2851", C, 29},   {u"99.994", C, 9999},
      {u"99.995", I, 0},   {u"100", I, 0},       {u"-1", I, 0},        {u"-0.01", I, 0},
      {u"-0.001", C, 0},   {u"-0", C, 0},        {u"  +2e1", C, 2000}, {u"85e-1", C, 850},
      {u"1e30", I, 0},     {u"", N, 0},          {u"**,**", N, 0},     {u"abc", N, 0},
      {u"20 ", N, 0},      {u"2,5.0", N, 0},     {u"1e999999999999", I, 0},
      // A control character is refused rather than sent as not set.
      {u"20\n", I, 0},     {u"\t20", I, 0},      {u"\r\n", I, 0}};
  // A point works as the decimal mark under both separators, which is why "8.5" is 850 in both
  // rounds.
  for (QChar sep : {QChar(u','), QChar(u'.')})
    for (const auto& c : any) {
      const RateCell r = parseRateCell(QString::fromUtf16(c.text), sep);
      EXPECT_EQ(r.kind, c.kind) << QString::fromUtf16(c.text).toStdString() << " sep " << char(sep.unicode());
      // The table's count for the other kinds is a filler and is not compared.
      if (c.kind == C) {
        EXPECT_EQ(r.count, c.count) << QString::fromUtf16(c.text).toStdString();
      }
    }
  EXPECT_EQ(parseRateCell("8,5", u',').count, 850);
  EXPECT_EQ(parseRateCell("8,5", u'.').kind, N);  // a comma is no mark with a point separator
}

TEST(TaxRateEncode, Layout) {
  const std::array<QString, kTaxGroups> cells = {"20", "8,5", "8.5", "99.99", "", "0", "**,**", "x", "0,285"};
  const auto r = encodeTaxRates(cells, u',', true, QDate(2005, 6, 7), QTime(14, 30));
  ASSERT_TRUE(r.valid);
  // "8,5" and "8.5" both give 5203, "0,285" gives 1C00 = 28, and the empty, marked and unreadable
  // cells give FFFF. The flag byte is CC for fractions on and 33 for off.
  EXPECT_EQ(r.payload.toHex(' '),
            hex("D007 5203 5203 0F27 FFFF 0000 FFFF FFFF 1C00 CC 070605 333333333333333333 0E1E 09 "
                "C0C3C4 80C5C6 C84ACA")
                .toHex(' '));
}

TEST(TaxRateEncode, OneBadRowRefusesAllButEveryRowIsBuilt) {
  for (const QString bad : {"100", "-1"}) {
    const std::array<QString, kTaxGroups> cells = {"20", bad, "", "", "", "", "", "", "10"};
    const auto r = encodeTaxRates(cells, u'.', false, QDate(2024, 1, 2), QTime(3, 4));
    EXPECT_FALSE(r.valid);
    ASSERT_EQ(r.payload.size(), 43);
    // The bad row is sent as 0000 and the rows after it are still encoded, so valid is what a
    // caller must check before sending.
    EXPECT_EQ(r.payload.left(6).toHex(' '), hex("D007 0000 FFFF").toHex(' '));
    EXPECT_EQ(r.payload.mid(16, 3).toHex(' '), hex("E803 33").toHex(' '));
  }
}

TEST(TaxRateResponse, ReadThenWriteSendsTheSameValues) {
  // 10000 is shown with the not-set mark, so it goes back as FFFF; the other counts survive the
  // round trip.
  const std::array<std::uint16_t, kTaxGroups> counts = {2000, 850, 9999, 0xFFFF, 10000, 0, 1, 50, 1000};
  const QByteArray resp = encodeTaxRateResponse(counts, false, QDate(2005, 6, 7), QTime(14, 30), 3);
  for (QChar sep : {QChar(u','), QChar(u'.')}) {
    const auto info = decodeTaxRates(resp, sep);
    ASSERT_TRUE(info.changedAt);
    const auto w = encodeTaxRates(info.rateTexts, sep, info.fractions, info.changedAt->date(),
                                  info.changedAt->time());
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.payload.left(22).toHex(' '),
              hex("D007 5203 0F27 FFFF FFFF 0000 0100 3200 E803 33 070605").toHex(' '));
    // The time sits at 31 in a write, one byte earlier than in a response.
    EXPECT_EQ(w.payload.mid(31, 2), hex("0E1E"));
  }
}

}  // namespace
