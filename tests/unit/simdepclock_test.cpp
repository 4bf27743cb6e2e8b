// The simulated register's departments and clock obey the register's rules.

#include "link/frame.h"
#include "sim/simregister.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// Enters by the real command, relying on a default register granting it.
SimRegister inServiceMode() {
  SimRegister reg;
  reg.handle(0x00, hex("0211"));
  return reg;
}

TEST(SimDepartments, ReadAnswersTheStoredRecordAndAWholeRecordReplacesIt) {
  SimRegister reg = inServiceMode();
  const auto fresh = reg.handle(0xA0, {});
  ASSERT_EQ(fresh.size(), 1);
  // 240 bytes of record, 0xf0 in the length byte, plus 4 of framing.
  ASSERT_EQ(fresh[0].size(), 244);
  EXPECT_EQ(fresh[0].left(3), hex("5fa0f0"));
  // The explicit length of 10 keeps the closing zero byte, at which a plain C string would end.
  EXPECT_EQ(fresh[0].mid(3, 10), QByteArray("\xCE\xC4\xC5\x8A\xC5\x8C\xC5 0\0", 10));  // ОДЕЉЕЊЕ 0

  const QByteArray record(240, '\x41');
  EXPECT_TRUE(reg.handle(0xA5, record).isEmpty());  // the write is not answered
  EXPECT_EQ(reg.departments.record, record);
  // A short record is not taken.
  EXPECT_TRUE(reg.handle(0xA5, QByteArray(239, '\x42')).isEmpty());
  EXPECT_EQ(reg.departments.record, record);
  // Outside service mode nothing is answered or stored.
  reg.handle(0x10, {});
  EXPECT_TRUE(reg.handle(0xA0, {}).isEmpty());
  reg.handle(0xA5, QByteArray(240, '\x43'));
  EXPECT_EQ(reg.departments.record, record);
}

// Both moments are day, month, year, hour, minute. The clock's 25 is sent as 0x25, the bound's 25
// as 0x19; the 20 seconds are not sent.
TEST(SimClock, AnswerCarriesTheClockInBcdAndTheBoundInBinary) {
  SimRegister reg = inServiceMode();
  reg.clock.standAt(QDateTime(QDate(2007, 12, 25), QTime(13, 45, 20)));
  reg.clock.lowerBound = QDateTime(QDate(2007, 12, 25), QTime(13, 45));
  EXPECT_EQ(reg.handle(0x60, {}), QList<QByteArray>{hex("5f600a" "2512071345" "190c070d2d" "0d")});
}

TEST(SimClock, SettingTakesOnlyAValidMomentAfterTheBound) {
  SimRegister reg = inServiceMode();
  const QDateTime start(QDate(2010, 5, 5), QTime(5, 5));
  reg.clock.standAt(start);
  reg.clock.lowerBound = QDateTime(QDate(2007, 12, 25), QTime(13, 45));
  // In order: the bound itself, a moment before it, 31 February, a byte that is not BCD, and a
  // record one byte short.
  for (const char* refused : {"2512071345", "2412072359", "3102081200", "0A01081200", "05030409"}) {
    EXPECT_TRUE(reg.handle(0x65, hex(refused)).isEmpty());
    EXPECT_EQ(reg.clock.now(), start) << refused;
  }
  // One minute past the bound is enough. The clock may go back from 2010 to 2007, because the
  // bound limits it and not the present reading.
  reg.handle(0x65, hex("2512071346"));
  EXPECT_EQ(reg.clock.now(), QDateTime(QDate(2007, 12, 25), QTime(13, 46)));
}

TEST(SimClock, RunningClockRunsOnFromTheMomentItWasSet) {
  SimClock clock;
  clock.setTo = QDateTime(QDate(2020, 1, 1), QTime(12, 0));
  // Set 90 seconds ago to 12:00:00, the clock must now read 12:01:30; the upper check allows five
  // seconds for a slow run.
  clock.setAt = QDateTime::currentDateTime().addSecs(-90);
  EXPECT_GE(clock.now(), QDateTime(QDate(2020, 1, 1), QTime(12, 1, 30)));
  EXPECT_LE(clock.now(), QDateTime(QDate(2020, 1, 1), QTime(12, 1, 35)));
  // Calls the clock itself, so no service mode is needed. The bytes mean 1 February 2030, 08:00.
  clock.handle(0x65, hex("0102300800"));
  EXPECT_TRUE(clock.setAt.isValid());  // still running
  EXPECT_LE(std::abs(clock.now().secsTo(QDateTime(QDate(2030, 2, 1), QTime(8, 0)))), 5);
}

}  // namespace
