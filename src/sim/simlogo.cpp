#include "sim/simlogo.h"

#include "link/frame.h"
#include "params/encodings.h"

namespace orvo {

// A fresh register holds a frame with a cross, so that a first read shows
// something other than the tool's own start-up picture.
SimLogo::SimLogo() {
  for (int x = 0; x < kLogoWidth; ++x) {
    bitmap.setDot(x, 0, true);
    bitmap.setDot(x, kLogoHeight - 1, true);
  }
  for (int y = 0; y < kLogoHeight; ++y) {
    bitmap.setDot(0, y, true);
    bitmap.setDot(kLogoWidth - 1, y, true);
    bitmap.setDot(24 + y, y, true);
    bitmap.setDot(kLogoWidth - 25 - y, y, true);
  }
}

QList<QByteArray> SimLogo::read(QByteArrayView payload) const {
  const int b = byteAt(payload, 0);
  if (b >= kLogoBlocks) return {};
  return {frameBytes(byteOf(Code::ReadLogo), encodeLogoRecord(b, bitmap, print))};
}

QList<QByteArray> SimLogo::write(QByteArrayView payload) {
  const LogoBlock block = decodeLogoRecord(payload);
  if (block.block >= kLogoBlocks) return {};
  bitmap.setBlock(block.block, block.rows);
  print = block.print;
  if (block.block == kLogoBlocks - 1) return {};
  const char next = char(block.block + 1);
  return {frameBytes(byteOf(Code::WriteLogo), QByteArrayView(&next, 1))};
}

}  // namespace orvo
