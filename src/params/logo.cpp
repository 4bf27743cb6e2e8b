/*
 * Addresses the dots of a one-bit picture kept row by row, and moves it in and out of records one
 * 16-row block at a time. encodeLogoRecord() takes its rows from block(), and rows from
 * decodeLogoRecord() can go back through setBlock(). Dots and blocks out of range are dropped on
 * writing and read as white or zero.
 */
#include "params/logo.h"

#include "params/encodings.h"

namespace orvo {

namespace {
bool inLogo(int x, int y) { return x >= 0 && x < kLogoWidth && y >= 0 && y < kLogoHeight; }
}  // namespace

bool LogoBitmap::dot(int x, int y) const {
  if (!inLogo(x, y)) return false;
  // Dot (10, 2) is in byte 2 * 12 + 1 = 25, under mask 0x80 >> 2 = 0x20.
  return bytes_[size_t(y * kLogoRowBytes + x / 8)] & (0x80 >> (x % 8));
}

void LogoBitmap::setDot(int x, int y, bool black) {
  if (!inLogo(x, y)) return;
  std::uint8_t& byte = bytes_[size_t(y * kLogoRowBytes + x / 8)];
  const std::uint8_t bit = std::uint8_t(0x80 >> (x % 8));
  byte = black ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

QByteArray LogoBitmap::block(int b) const {
  if (b < 0 || b >= kLogoBlocks) return QByteArray(kLogoBlockBytes, '\0');
  return QByteArray(reinterpret_cast<const char*>(bytes_.data()) + b * kLogoBlockBytes, kLogoBlockBytes);
}

void LogoBitmap::setBlock(int b, QByteArrayView rows) {
  if (b < 0 || b >= kLogoBlocks) return;
  for (int i = 0; i < kLogoBlockBytes; ++i) bytes_[size_t(b * kLogoBlockBytes + i)] = byteAt(rows, i);
}

QByteArray encodeLogoRecord(int block, const LogoBitmap& bitmap, bool print) {
  QByteArray p;
  p.reserve(kLogoRecordSize);
  p.append(char(block));
  p.append(bitmap.block(block));
  p.append(char(flagByte(print)));
  return p;
}

LogoBlock decodeLogoRecord(QByteArrayView payload) {
  LogoBlock out;
  // Kept as sent, with no check against 0 to 2; setBlock() ignores a number outside that range.
  out.block = byteAt(payload, 0);
  out.rows = QByteArray(kLogoBlockBytes, '\0');
  for (int i = 0; i < kLogoBlockBytes; ++i) out.rows[i] = char(byteAt(payload, 1 + i));
  out.print = byteAt(payload, kLogoPrintAt) == kFlagOn;
  return out;
}

int requestedLogoBlock(QByteArrayView payload) { return byteAt(payload, 0) & 0x0F; }

}  // namespace orvo
