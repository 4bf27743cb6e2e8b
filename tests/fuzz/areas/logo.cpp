// Logo answer (0x50): the block number, 16 rows of 12 bytes (bit 7 the
// leftmost dot, a set bit black) and the print flag; the block painted into
// the logo picture and sampled back, and the 0x55 payload built from it.

#include "area.h"

#include "logo/logopicture.h"

#include <QImage>

namespace orvo::fuzz {
namespace {

void checkLogo(QByteArrayView p) {
  const LogoBlock block = decodeLogoRecord(p);
  const int b = at(p, 0);
  FUZZ_CHECK(block.block == b, std::to_string(block.block));
  FUZZ_CHECK(block.print == (at(p, 193) == 0xCC), "print flag");
  QByteArray rows(192, '\0');
  for (int i = 0; i < 192; ++i) rows[i] = char(at(p, 1 + i));
  FUZZ_CHECK(block.rows == rows, show(block.rows));

  // Painted into the picture: dot (8j + k, 16b + r) black exactly when bit
  // 7 - k of row byte 12r + j is set; other rows untouched. A block above
  // 2 names rows outside the logo and paints nothing.
  static const QImage before = toLogoPicture(builtInLogo());
  QImage picture = before;
  const bool painted = drawLogoBlock(picture, block);
  FUZZ_CHECK(painted == (b <= 2), "painted " + std::to_string(painted));
  if (b > 2) {
    FUZZ_CHECK(picture == before, "a block outside the logo changed the picture");
    return;
  }
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 96; ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (y / 16 != b) {
        FUZZ_CHECK(pixel == before.pixel(x, y), "row " + std::to_string(y) + " changed");
        continue;
      }
      const bool black = (std::uint8_t(rows[12 * (y % 16) + x / 8]) >> (7 - x % 8)) & 1;
      FUZZ_CHECK(pixel == (black ? qRgb(0, 0, 0) : qRgb(255, 255, 255)),
                 "dot " + std::to_string(x) + "," + std::to_string(y));
    }
  }

  // Sampled for a write, the block goes back as it came, with the flag as
  // 0xCC / 0x33.
  const LogoBitmap bitmap = sampleLogo(picture);
  for (const bool print : {true, false}) {
    const QByteArray out = encodeLogoRecord(b, bitmap, print);
    const QByteArray expect = QByteArray(1, char(b)) + rows + char(print ? 0xCC : 0x33);
    FUZZ_CHECK(out == expect, show(out));
  }
}

}  // namespace
ORVO_FUZZ_AREA(0x50, checkLogo);
}  // namespace orvo::fuzz
