#include "catalogue/scanbuffer.h"

#include <cstdint>

namespace orvo {

void ScanBuffer::clear() {
  bytes_.fill(0);
  fill_ = 0;
  discarding_ = false;
  lastDropped_ = 0;
}

std::optional<QByteArray> ScanBuffer::feed(QByteArrayView in) {
  for (char ch : in) {
    const auto b = static_cast<unsigned char>(ch);
    if (discarding_) {
      if (lastDropped_ == 0x0D && b == 0x0A) {
        discarding_ = false;
        lastDropped_ = 0;
      } else {
        lastDropped_ = b;
      }
      continue;
    }
    if (fill_ == kSize) {
      // Overflow: the read is damaged; drop it up to its end mark. The byte
      // that overflowed may itself be the LF of a CR LF already stored.
      const bool endsHere = bytes_[kSize - 1] == 0x0D && b == 0x0A;
      bytes_.fill(0);
      fill_ = 0;
      discarding_ = !endsHere;
      lastDropped_ = b;
      continue;
    }
    bytes_[fill_++] = b;
  }
  if (fill_ < 2 || bytes_[fill_ - 2] != 0x0D || bytes_[fill_ - 1] != 0x0A) return std::nullopt;
  QByteArray code(reinterpret_cast<const char*>(bytes_.data()), fill_ - 2);
  clear();
  // A control byte inside means a damaged read: two codes at once, or a
  // code whose LF was lost run into the next one ("8601\r8602").
  for (char c : code)
    if (std::uint8_t(c) < 0x20) return std::nullopt;
  return code;
}

}  // namespace orvo
