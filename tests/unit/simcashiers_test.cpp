// The simulated register's cashier and currency commands, as the window
// tests rely on them.

#include "link/frame.h"
#include "params/cashiers.h"
#include "sim/simregister.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

SimRegister inServiceMode() {
  SimRegister reg;
  reg.handle(0x00, hex("0211"));
  return reg;
}

TEST(SimCashiers, ReadAnswersTheEntryAskedFor) {
  SimRegister reg = inServiceMode();
  const struct {
    int asked, answeredIndex;
  } cases[] = {{0, 0}, {1, 1}, {16, 16}, {17, 17}, {255, 17}};
  for (const auto& c : cases) {
    const char k = char(c.asked);
    const QList<QByteArray> out = reg.handle(0x90, QByteArrayView(&k, 1));
    ASSERT_EQ(out.size(), 1) << c.asked;
    ASSERT_EQ(out[0].size(), 36) << c.asked;
    EXPECT_EQ(out[0].left(3), hex("5f9020")) << c.asked;
    EXPECT_EQ(std::uint8_t(out[0][3]), c.answeredIndex) << c.asked;
  }
  EXPECT_TRUE(SimRegister().handle(0x90, hex("00")).isEmpty());  // outside service mode
}

TEST(SimCashiers, WriteAsksForTheNextEntryUntilTheLast) {
  SimRegister reg = inServiceMode();
  EXPECT_EQ(reg.handle(0x95, *encodeAdminEntry("1234", "5678")), QList<QByteArray>{hex("5f9501010d")});
  EXPECT_EQ(reg.handle(0x95, *encodeCashierEntry(15, "AB", "1234")), QList<QByteArray>{hex("5f9501100d")});
  EXPECT_TRUE(reg.handle(0x95, *encodeCashierEntry(16, "LAST", "1234")).isEmpty());
  EXPECT_EQ(reg.cashiers.entry(16).name, "LAST");
  EXPECT_EQ(reg.cashiers.entry(0).servicePassword, "5678");
  // An entry past 16 is neither stored nor answered.
  QByteArray far = *encodeCashierEntry(16, "FAR", "1234");
  far[0] = char(17);
  EXPECT_TRUE(reg.handle(0x95, far).isEmpty());
  EXPECT_EQ(reg.cashiers.entry(16).name, "LAST");
  // A register told to ask for one index always asks for it.
  reg.cashiers.askFor = 0;
  EXPECT_EQ(reg.handle(0x95, *encodeCashierEntry(16, "AB", "1234")), QList<QByteArray>{hex("5f9501000d")});
}

TEST(SimCurrencies, StoresWhatIsWrittenAndAnswersIt) {
  SimRegister reg = inServiceMode();
  const QByteArray record = QByteArray(68, 'x') + "y";
  EXPECT_TRUE(reg.handle(0xB5, record).isEmpty());
  EXPECT_EQ(reg.handle(0xB0, {}), QList<QByteArray>{frameBytes(0xB0, record)});
  reg.handle(0xB5, hex("4142"));  // bytes not sent are zero
  EXPECT_EQ(reg.currencies.record, hex("4142") + QByteArray(67, '\0'));
}

}  // namespace
