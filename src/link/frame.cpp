/*
 * Builds outgoing frames in a caller's buffer and judges received bytes, keeping no state between
 * calls. On receive, resyncOffset finds where a frame may begin, then isCompleteFrame and
 * isAcceptedResponse decide whether it is dispatched. A resend has no stored length, so
 * retransmitLength recovers it from the buffer.
 */
#include "link/frame.h"

#include <algorithm>

namespace orvo {

int buildFrame(FrameBuffer& buffer, std::uint8_t code, QByteArrayView payload) {
  // Leftovers of a longer earlier frame would otherwise be counted by retransmitLength and resent.
  buffer.fill(0);
  // The length must fit one byte; 255 gives a 259-byte frame, inside the 260-byte buffer.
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

bool canStartFrame(const std::uint8_t* bytes, int count) {
  if (count < 1 || bytes[0] != kFrameStart) return false;
  if (count < 2) return true;
  const std::uint8_t code = bytes[1];
  if (count < 3)
    return std::any_of(kResponseCodes.begin(), kResponseCodes.end(),
                       [code](const CodeEntry& e) { return e.code == code; });
  const int len = bytes[2];
  if (!isAcceptedResponse(code, len)) return false;
  // A partial frame passes; the end byte is read only once count covers it.
  return count < len + 4 || bytes[len + 3] == kFrameEnd;
}

int resyncOffset(const FrameBuffer& buffer, int count) {
  count = std::clamp(count, 0, kBufferSize);
  if (count == 0 || canStartFrame(buffer.data(), count)) return 0;
  for (int k = 1; k < count; ++k)
    if (buffer[k] == kFrameStart && canStartFrame(buffer.data() + k, count - k)) return k;
  return -1;
}

int retransmitLength(const FrameBuffer& buffer) {
  // The non-zero end byte protects trailing zero payload bytes: 5F 50 01 00 0D gives 5.
  for (int i = 250; i >= 0; --i)
    if (buffer[i] != 0) return i + 1;
  return 0;
}

}  // namespace orvo
