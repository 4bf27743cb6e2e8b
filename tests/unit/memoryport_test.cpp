#include "link/memoryport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

// Bytes reach the far end through the event loop, never from inside write(),
// so a chain of answers cannot recurse; several writes are announced once.
TEST(MemoryPort, DeliversThroughTheEventLoop) {
  MemoryPort a, b;
  MemoryPort::connectPair(a, b);
  a.open();
  b.open();
  QSignalSpy announced(&b, &SerialPort::rxChar);
  ASSERT_TRUE(a.write("ab").ok());
  ASSERT_TRUE(a.write("c").ok());
  EXPECT_EQ(announced.count(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(announced.count(), 1);
  EXPECT_EQ(announced[0][0].toInt(), 3);
  EXPECT_EQ(b.read(100), "abc");
}

TEST(MemoryPort, ClosedEndsNeitherHearNorWrite) {
  MemoryPort a, b;
  MemoryPort::connectPair(a, b);
  a.open();
  a.write("lost");  // b is closed: nothing waits for it
  b.open();
  QCoreApplication::processEvents();
  EXPECT_EQ(b.bytesWaiting(), 0);
  b.close();
  EXPECT_FALSE(b.write("x").ok());
  // Pulling the cable makes the other end report and close.
  b.open();
  QSignalSpy lost(&a, &SerialPort::lost);
  b.pullCable();
  QCoreApplication::processEvents();
  EXPECT_EQ(lost.count(), 1);
  EXPECT_FALSE(a.isOpen());
}

// As QSerialPort does: bytes that come while a slot of rxChar still runs
// (a handler's modal dialog, say) are not announced from inside it, nor
// after it returns; they wait, and the next bytes announce everything waiting.
TEST(MemoryPort, NeverAnnouncesFromInsideItsOwnAnnouncement) {
  MemoryPort a, b;
  MemoryPort::connectPair(a, b);
  a.open();
  b.open();
  int calls = 0, depth = 0, deepest = 0;
  QList<int> counts;
  QObject::connect(&b, &SerialPort::rxChar, [&](int count) {
    ++calls;
    deepest = std::max(deepest, ++depth);
    counts.append(count);
    b.read(count);
    if (calls == 1) {
      a.write("xy");
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    --depth;
  });
  a.write("first");
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b.bytesWaiting(), 2);
  a.write("z");
  QCoreApplication::processEvents();
  ASSERT_EQ(calls, 2);
  EXPECT_EQ(counts[1], 3);
}
