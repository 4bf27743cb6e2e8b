// The simulated register's departments and clock obey the register's rules.

#include "link/frame.h"
#include "params/moment.h"
#include "printers.h"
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

TEST(SimClock, AnswerCarriesTheClockInBcdAndTheBoundInBinary) {
  SimRegister reg = inServiceMode();
  reg.clock.standAt(wallClock(QDate(2007, 12, 25), QTime(13, 45, 20)));
  reg.clock.lowerBound = wallClock(QDate(2007, 12, 25), QTime(13, 45));
  EXPECT_EQ(reg.handle(0x60, {}), QList<QByteArray>{hex("5f600a" "2512071345" "190c070d2d" "0d")});
}

TEST(SimClock, SettingTakesOnlyAValidMomentAfterTheBound) {
  SimRegister reg = inServiceMode();
  const QDateTime start = wallClock(QDate(2010, 5, 5), QTime(5, 5));
  reg.clock.standAt(start);
  reg.clock.lowerBound = wallClock(QDate(2007, 12, 25), QTime(13, 45));
  for (const char* refused : {"2512071345", "2412072359", "3102081200", "0A01081200", "05030409"}) {
    EXPECT_TRUE(reg.handle(0x65, hex(refused)).isEmpty());
    EXPECT_EQ(reg.clock.now(), start) << refused;
  }
  reg.handle(0x65, hex("2512071346"));
  EXPECT_EQ(reg.clock.now(), wallClock(QDate(2007, 12, 25), QTime(13, 46)));
}

// The clock runs on as the register's does, knowing no time zone: through
// the hours this computer's clock skips in spring or repeats in autumn it
// simply counts on.
TEST(SimClock, RunningClockRunsOnFromTheMomentItWasSet) {
  struct Case {
    const char* what;
    QDateTime setTo;
    QDateTime after90s;
  };
  const Case cases[] = {
      {"a plain day", wallClock(QDate(2020, 1, 1), QTime(12, 0)), wallClock(QDate(2020, 1, 1), QTime(12, 1, 30))},
      {"into the hour skipped in spring", wallClock(QDate(2025, 3, 30), QTime(1, 59)),
       wallClock(QDate(2025, 3, 30), QTime(2, 0, 30))},
      {"out of the hour repeated in autumn", wallClock(QDate(2025, 10, 26), QTime(2, 59)),
       wallClock(QDate(2025, 10, 26), QTime(3, 0, 30))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimClock clock;
    clock.setTo = c.setTo;
    clock.setAt = QDateTime::currentDateTimeUtc().addSecs(-90);
    EXPECT_GE(clock.now(), c.after90s);
    EXPECT_LE(clock.now(), c.after90s.addSecs(5));
  }
  SimClock clock;
  clock.handle(0x65, hex("0102300800"));
  EXPECT_TRUE(clock.setAt.isValid());  // still running
  EXPECT_LE(std::abs(clock.now().secsTo(wallClock(QDate(2030, 2, 1), QTime(8, 0)))), 5);
}


}  // namespace
