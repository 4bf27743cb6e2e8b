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
  ASSERT_TRUE(a.write("ab").isEmpty());
  ASSERT_TRUE(a.write("c").isEmpty());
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
  EXPECT_FALSE(b.write("x").isEmpty());
  // Pulling the cable makes the other end report and close.
  b.open();
  QSignalSpy lost(&a, &SerialPort::lost);
  b.pullCable();
  QCoreApplication::processEvents();
  EXPECT_EQ(lost.count(), 1);
  EXPECT_FALSE(a.isOpen());
}
