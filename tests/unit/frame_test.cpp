#include "link/frame.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {
FrameBuffer bufferOf(const QByteArray& bytes) {
  FrameBuffer b{};
  for (int i = 0; i < bytes.size() && i < kBufferSize; ++i) b[i] = std::uint8_t(bytes[i]);
  return b;
}
}  // namespace

TEST(Frame, BuildClearsTheBufferAndWritesOneFrame) {
  FrameBuffer b;
  b.fill(0xAA);
  EXPECT_EQ(buildFrame(b, 0x30, {}), 4);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.data()), 4), QByteArray::fromHex("5f30000d"));
  for (int i = 4; i < kBufferSize; ++i) ASSERT_EQ(b[i], 0) << i;

  EXPECT_EQ(frameBytes(0x80, QByteArray::fromHex("0001")), QByteArray::fromHex("5f8002" "0001" "0d"));
}

TEST(Frame, CompleteFrameIsFoundByItsLengthByte) {
  struct Case {
    const char* hex;
    int count;
    bool complete;
  } cases[] = {
      {"5f10000d", 4, true},
      {"5f10000d", 3, false},          // not all bytes yet
      {"5f1001000d", 5, true},         // complete, even though 0x10 rejects this shape
      {"5f20030d0d0d0d", 7, true},     // 0x0D inside the payload does not end the frame
      {"5f20030d0d0d00", 7, false},    // wrong end byte
      {"6010000d", 4, false},          // wrong start byte
      {"5f10000d00", 5, false},        // one byte too many
  };
  for (const Case& c : cases) {
    const QByteArray bytes = QByteArray::fromHex(c.hex);
    EXPECT_EQ(isCompleteFrame(bufferOf(bytes), c.count), c.complete) << c.hex;
  }
  QByteArray longest = QByteArray::fromHex("5f20ff");
  longest.append(QByteArray(255, 'x')).append('\x0d');
  EXPECT_EQ(longest.size(), kMaxFrame);
  EXPECT_TRUE(isCompleteFrame(bufferOf(longest), kMaxFrame));
}

TEST(Frame, ResponseShapes) {
  struct Case {
    std::uint8_t code;
    int length;
    bool accepted;
  } cases[] = {
      {0x10, 0, true}, {0x10, 1, false}, {0xC0, 0, true}, {0xC5, 2, false},
      {0xF5, 2, true}, {0xF5, 3, false}, {0xFD, 2, true}, {0xFD, 0, false},
      {0x00, 2, true}, {0x00, 9, true},  {0x20, 77, true}, {0x85, 2, true},
      {0x25, 0, false},  // a write code the register never answers
      {0x75, 0, false}, {0x11, 0, false}, {0xFF, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isAcceptedResponse(c.code, c.length), c.accepted) << int(c.code) << "/" << c.length;
}

TEST(Frame, RetransmissionEndsAtTheLastNonZeroByte) {
  FrameBuffer b;
  buildFrame(b, 0x70, {});
  EXPECT_EQ(retransmitLength(b), 4);
  buildFrame(b, 0x35, QByteArray(95, '\0'));  // zero payload: the end byte is the last non-zero
  EXPECT_EQ(retransmitLength(b), 99);
  b.fill(0);
  EXPECT_EQ(retransmitLength(b), 0);
  // A byte past offset 250 is never part of a retransmission.
  b[255] = 1;
  EXPECT_EQ(retransmitLength(b), 0);
}

TEST(Frame, EveryCommandFrameHasItsLength) {
  for (const CommandEntry& e : kCommandCodes) {
    FrameBuffer b;
    EXPECT_EQ(buildFrame(b, e.code, QByteArray(e.frameBytes - 4, '\x01')), e.frameBytes);
    EXPECT_LE(e.frameBytes, 244);  // the longest frame stays below the resend scan limit
  }
}
