#include "params/clock.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

struct ClockCase {
  const char* bytes;  // clock bytes 0-4
  QDate date;
  QTime time;
};

class ClockRepair : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockRepair, RepairedClock) {
  const ClockCase& c = GetParam();
  const auto info = decodeClock(hex(c.bytes) + hex("190C070D2D"));
  ASSERT_TRUE(info.clock.has_value()) << c.bytes;
  EXPECT_EQ(info.clock->date(), c.date) << c.bytes;
  EXPECT_EQ(info.clock->time(), c.time) << c.bytes;
}

// A byte out of range falls back to its field's lowest value while the others stand: in 3201990059
// day 32 becomes 1, but month 01, year 99 and minute 59 are kept.
INSTANTIATE_TEST_SUITE_P(Cases, ClockRepair, ::testing::Values(
    ClockCase{"2512071345", QDate(2007, 12, 25), QTime(13, 45)},
    ClockCase{"0013072460", QDate(2007, 1, 1), QTime(0, 0)},   // day 0, month 13, hour 24, minute 60
    ClockCase{"3A12072F00", QDate(2007, 12, 1), QTime(0, 0)}, // not valid BCD counts as 0
    ClockCase{"3201990059", QDate(2099, 1, 1), QTime(0, 59)},  // day 32
    ClockCase{"31129923FF", QDate(2099, 12, 31), QTime(23, 0)},
    ClockCase{"2902240000", QDate(2024, 2, 29), QTime(0, 0)},
    ClockCase{"0101A00000", QDate(2000, 1, 1), QTime(0, 0)}));  // year byte not BCD: 2000

// Repair looks at one byte at a time. In 3102071345 day 31 and month 2 are each in range, so
// nothing is repaired, yet 31 February is no date and the clock stays empty.
TEST(ClockDecode, RepairedBytesThatAreStillNoDateGiveNoClock) {
  for (const char* bytes : {"3102071345", "2902231345", "3104070000"})
    EXPECT_FALSE(decodeClock(hex(bytes) + hex("190C070D2D")).clock.has_value()) << bytes;
}

TEST(ClockDecode, BoundIsPlainBinary) {
  const auto info = decodeClock(hex("2512071345" "190C070D2D"));
  ASSERT_TRUE(info.lowerBound.has_value());
  EXPECT_EQ(info.lowerBound->date(), QDate(2007, 12, 25));
  EXPECT_EQ(info.lowerBound->time(), QTime(13, 45));
  // The same day 25 as BCD would be day 37: no moment, and not repaired.
  for (const char* bound : {"2512071345", "1F02070D2D", "190C071800", "190C070D3C", "0000000000"})
    EXPECT_FALSE(decodeClock(hex("2512071345") + hex(bound)).lowerBound.has_value()) << bound;
  // Bytes the register did not send read as zero: no bound.
  EXPECT_FALSE(decodeClock(hex("2512071345")).lowerBound.has_value());
}

TEST(ClockWrite, MomentMustBeStrictlyLaterThanTheBound) {
  const QDateTime bound(QDate(2007, 12, 25), QTime(13, 45), Qt::UTC);
  EXPECT_FALSE(clockMomentAllowed(QDateTime(QDate(2007, 12, 25), QTime(13, 45)), bound));
  EXPECT_FALSE(clockMomentAllowed(QDateTime(QDate(2007, 12, 24), QTime(23, 59)), bound));
  EXPECT_TRUE(clockMomentAllowed(QDateTime(QDate(2007, 12, 25), QTime(13, 45, 1)), bound));
  EXPECT_TRUE(clockMomentAllowed(QDateTime(QDate(2007, 12, 25), QTime(13, 46)), bound));
  EXPECT_TRUE(clockMomentAllowed(QDateTime(QDate(2007, 12, 26), QTime(0, 0)), bound));
  // A bound made in the local zone compares by its reading as well.
  const QDateTime local(QDate(2006, 1, 10), QTime(8, 0));
  // In a UTC+10 zone this bound is 22:00 UTC on the 9th, so comparing instants would let 23:00 UTC
  // pass; by reading, the 9th comes before the 10th.
  EXPECT_FALSE(clockMomentAllowed(QDateTime(QDate(2006, 1, 9), QTime(23, 0), Qt::UTC), local));
  EXPECT_FALSE(clockMomentAllowed(QDateTime(QDate(2006, 1, 10), QTime(8, 0), Qt::UTC), local));
  EXPECT_TRUE(clockMomentAllowed(QDateTime(QDate(2006, 1, 10), QTime(8, 0, 1), Qt::UTC), local));
  // No bound yet: every moment.
  EXPECT_TRUE(clockMomentAllowed(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime()));
}

// The bound and the moment are readings of a clock that knows no time zone:
// in the hour this computer's clock repeats in autumn (last Sunday of
// October, 02:00-03:00) and the hour it skips in spring (last Sunday of
// March), a moment is taken exactly when it reads later than the bound,
// as the register itself takes it, never an hour earlier or later because
// of the zone. The bound comes as the register sends it (plain binary).
TEST(ClockWrite, BoundInTheHoursTheComputersClockRepeatsOrSkips) {
  struct Case {
    const char* what;
    const char* boundBytes;
    QTime moment;  // on the bound's day
    bool allowed;
  };
  const Case cases[] = {
      // 26.10.2025 02:30, the repeated hour.
      {"repeated hour: a minute later", "1A0A19021E", QTime(2, 31), true},
      {"repeated hour: the bound itself", "1A0A19021E", QTime(2, 30), false},
      // Also when the computer is in its second pass through the hour: the
      // register counts 02:29 before its bound of 02:30.
      {"repeated hour: a minute earlier", "1A0A19021E", QTime(2, 29), false},
      {"repeated hour: after it", "1A0A19021E", QTime(3, 0), true},
      // 30.03.2025 02:30, a reading this computer's clock never shows.
      {"skipped hour: a minute later", "1E0319021E", QTime(2, 31), true},
      {"skipped hour: a minute earlier", "1E0319021E", QTime(2, 29), false},
      {"skipped hour: before it", "1E0319021E", QTime(1, 59), false},
      {"skipped hour: after it", "1E0319021E", QTime(3, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto info = decodeClock(hex("2512071345") + hex(c.boundBytes));
    ASSERT_TRUE(info.lowerBound.has_value());
    EXPECT_TRUE(info.lowerBound->isValid());
    EXPECT_EQ(info.lowerBound->time(), QTime(2, 30));
    EXPECT_EQ(clockMomentAllowed(wallClock(info.lowerBound->date(), c.moment), *info.lowerBound), c.allowed);
  }
}

TEST(ClockWrite, PayloadIsBcdWithoutSeconds) {
  EXPECT_EQ(encodeClock(QDateTime(QDate(2004, 3, 5), QTime(9, 7, 30))), hex("0503040907"));
  EXPECT_EQ(encodeClock(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))), hex("3112992359"));
  EXPECT_EQ(encodeClock(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), hex("0101000000"));
  // The year byte carries 2000-2099 only.
  EXPECT_FALSE(encodeClock(QDateTime(QDate(1999, 12, 31), QTime(23, 59))).has_value());
  EXPECT_FALSE(encodeClock(QDateTime(QDate(2100, 1, 1), QTime(0, 0))).has_value());
  // 256 years past 2000 would wrap to 00 in one byte, so the range must be checked before the year
  // is narrowed.
  EXPECT_FALSE(encodeClock(QDateTime(QDate(2256, 1, 1), QTime(0, 0))).has_value());
}

TEST(ClockRegisterSide, AnswerAndCommandRoundTrip) {
  const QDateTime clock(QDate(2007, 12, 25), QTime(13, 45, 20));
  const QDateTime bound(QDate(2007, 12, 25), QTime(13, 45));
  EXPECT_EQ(encodeClockResponse(clock, bound), hex("2512071345" "190C070D2D"));
  // An invalid bound is sent as five zero bytes, which decodeClock reads as no bound.
  EXPECT_EQ(encodeClockResponse(clock, QDateTime()), hex("2512071345" "0000000000"));
  const auto moment = parseClockCommand(hex("0503040907"));
  ASSERT_TRUE(moment.has_value());
  EXPECT_EQ(moment->date(), QDate(2004, 3, 5));
  EXPECT_EQ(moment->time(), QTime(9, 7));
  // Unlike decodeClock, the command parser refuses what it can't use: minute 60 is not turned into
  // 0, day byte 0A is not taken as 0, and four bytes are too few.
  for (const char* bad : {"3102040907", "0503040960", "0A03040907", "05030409"})
    EXPECT_FALSE(parseClockCommand(hex(bad)).has_value()) << bad;
}

}  // namespace
