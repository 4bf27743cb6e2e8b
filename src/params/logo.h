#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace orvo {

inline constexpr int kLogoWidth = 96;
inline constexpr int kLogoHeight = 48;
inline constexpr int kLogoRowBytes = 12;
inline constexpr int kLogoBlockRows = 16;
inline constexpr int kLogoBlocks = 3;
inline constexpr int kLogoBlockBytes = kLogoBlockRows * kLogoRowBytes;  // 192
inline constexpr int kLogoRecordSize = 1 + kLogoBlockBytes + 1;         // 194
inline constexpr int kLogoPrintAt = 193;

// The logo as the register holds it: 96 by 48 dots, 48 rows of 12 bytes,
// top row first. Bit 7 of a byte is its leftmost dot; a set bit prints black.
class LogoBitmap {
 public:
  bool dot(int x, int y) const;
  // Dots outside 96 by 48 are ignored.
  void setDot(int x, int y, bool black);
  // Rows 16b to 16b + 15 (192 bytes); all zero for a b outside 0 to 2.
  QByteArray block(int b) const;
  // Stores rows 16b to 16b + 15 from `rows`, bytes it lacks read as zero;
  // a b outside 0 to 2 stores nothing.
  void setBlock(int b, QByteArrayView rows);
  const std::array<std::uint8_t, kLogoHeight * kLogoRowBytes>& bytes() const { return bytes_; }
  friend bool operator==(const LogoBitmap&, const LogoBitmap&) = default;

 private:
  std::array<std::uint8_t, kLogoHeight * kLogoRowBytes> bytes_{};
};

// The logo and its print setting as plain values.
struct LogoData {
  LogoBitmap bitmap;
  bool print = false;
  friend bool operator==(const LogoData&, const LogoData&) = default;
};

// The 194-byte payload of a 0x55 command (and of a 0x50 answer): block
// number, its 16 rows, the print flag 0xCC or 0x33.
QByteArray encodeLogoRecord(int block, const LogoBitmap& bitmap, bool print);

// A 0x50 answer. Bytes the register did not send read as zero.
struct LogoBlock {
  int block = 0;      // payload byte 0, 0 to 255
  QByteArray rows;    // always 192 bytes
  bool print = false; // byte 193 is 0xCC
};
LogoBlock decodeLogoRecord(QByteArrayView payload);

// The block a 0x55 answer asks for next: the low four bits of byte 0.
int requestedLogoBlock(QByteArrayView payload);

}  // namespace orvo
