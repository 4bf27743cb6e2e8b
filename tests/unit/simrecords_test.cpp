// The simulated register's merchant data and receipt messages: each write
// is kept as sent and answered to the next read, nothing answers a write.

#include "link/frame.h"
#include "sim/simregister.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

TEST(SimRecords, WriteIsKeptAndReadBack) {
  struct Case {
    std::uint8_t read, write;
    int size;
  };
  for (const Case c : {Case{0x30, 0x35, 95}, Case{0x40, 0x45, 80}}) {
    SimRegister reg;
    EXPECT_TRUE(reg.handle(c.read, {}).isEmpty()) << int(c.read);  // outside service mode
    reg.handle(0x00, QByteArray::fromHex("0211"));
    const QList<QByteArray> first = reg.handle(c.read, {});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].size(), c.size + 4);

    QByteArray record(c.size, '\0');
    for (int i = 0; i < c.size; ++i) record[i] = char(i * 7 + 1);  // 0x0D and 0x5F among them
    EXPECT_TRUE(reg.handle(c.write, record).isEmpty());
    EXPECT_EQ(reg.handle(c.read, {}), QList<QByteArray>{frameBytes(c.read, record)});

    // A short write is kept with zeros after it; a long one is cut to the record.
    reg.handle(c.write, QByteArray("AB"));
    EXPECT_EQ(reg.handle(c.read, {})[0], frameBytes(c.read, QByteArray("AB").leftJustified(c.size, '\0')));
    reg.handle(c.write, QByteArray(c.size + 5, 'Z'));
    EXPECT_EQ(reg.handle(c.read, {})[0], frameBytes(c.read, QByteArray(c.size, 'Z')));
  }
}

}  // namespace
