/*
 * Builds outgoing frames in a fixed buffer and checks received ones by layout, code and payload
 * length.
 */
#include "link/frame.h"

#include <algorithm>

namespace orvo {

int buildFrame(FrameBuffer& buffer, std::uint8_t code, QByteArrayView payload) {
  buffer.fill(0);
  // L is a single byte; at 255 the frame takes 259 bytes and still fits the buffer.
  const int len = int(std::min<qsizetype>(payload.size(), 255));
  buffer[0] = kFrameStart;
  buffer[1] = code;
  buffer[2] = std::uint8_t(len);
  for (int i = 0; i < len; ++i) buffer[3 + i] = std::uint8_t(payload[i]);
  buffer[3 + len] = kFrameEnd;
  return len + 4;
}

QByteArray frameBytes(std::uint8_t code, QByteArrayView payload) {
  FrameBuffer b;
  const int n = buildFrame(b, code, payload);
  return QByteArray(reinterpret_cast<const char*>(b.data()), n);
}

bool isCompleteFrame(const FrameBuffer& buffer, int count) {
  if (count < 4 || count > kBufferSize) return false;
  if (buffer[0] != kFrameStart) return false;
  const int len = buffer[2];
  // With L = 2 the count must be 6 and the end byte must sit at offset 5.
  return count == len + 4 && buffer[len + 3] == kFrameEnd;
}

bool isAcceptedResponse(std::uint8_t code, int payloadLength) {
  for (const auto& e : kResponseCodes) {
    if (e.code != code) continue;
    switch (e.shape) {
      case Shape::AnyLength: return true;
      case Shape::Empty: return payloadLength == 0;
      case Shape::TwoBytes: return payloadLength == 2;
    }
  }
  return false;
}

int retransmitLength(const FrameBuffer& buffer) {
  // The non-zero end byte stops the scan, so zeros inside the payload are kept: a 6-byte frame
  // gives 6. This relies on buildFrame clearing the rest.
  for (int i = 250; i >= 0; --i)
    if (buffer[i] != 0) return i + 1;
  return 0;
}

}  // namespace orvo
